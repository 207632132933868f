#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace orvanta {

class UIAlphaCalculator;
class UIAlphaCalculatorCanvasGroupBind;
class UILink2DToTransform;
class UILocalisedText;

/// A label with one or two texts that follows an object of the scene, in one of four corner
/// layouts. It sets its parts up when it is created.
class LMLabel final : public platform::Component {
public:
    enum class Type { TopLeft, TopRight, BottomLeft, BottomRight };

    void Created() override;

    static void Describe(platform::TypeBuilder<LMLabel>& type);

private:
    void ChooseLayout();

    std::string _id1;
    std::string _id2;
    Ref<platform::Transform> _anchor;
    Type _type = Type::TopLeft;
    Ref<UILink2DToTransform> _uiLink2DToTransform;
    Ref<UIAlphaCalculator> _uiAlphaCalculator;
    Ref<UIAlphaCalculatorCanvasGroupBind> _uiAlphaCalculatorCanvasGroupBind;
    std::vector<Ref<UILocalisedText>> _localisedTextsID1;
    std::vector<Ref<UILocalisedText>> _localisedTextsID2;
    std::vector<Ref<platform::SceneObject>> _typeSceneObjects;
};

}
