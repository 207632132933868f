#pragma once

#include "content_framework/localisation/UILocalisedText.h"
#include "platform/ui/text/Text.h"

#include <string>
#include <vector>

namespace orvanta {

/// A callout in four variants, one for each corner that its line can leave from.
class LinedPanel final : public platform::Component {
public:
    enum class PanelQuadrant { None, TopLeft, TopRight, BotomLeft, BottomRight };
    using Texts = std::vector<Ref<platform::Text>>;

    static void SetText(const Texts& texts, const std::string& value);
    void SetTextTop(const std::string& text) { SetText(_textsTop, text); }
    void SetTextBottom(const std::string& text) { SetText(_textsBottom, text); }

    PanelQuadrant Quadrant() const { return _quadrant; }
    void SetQuadrant(PanelQuadrant quadrant);

    void FirstUpdate() override;

    static void Describe(platform::TypeBuilder<LinedPanel>& type);

private:
    Ref<platform::SceneObject> _goTopLeft;
    Ref<platform::SceneObject> _goTopRight;
    Ref<platform::SceneObject> _goBottomLeft;
    Ref<platform::SceneObject> _goBottomRight;
    Texts _textsTop;
    Texts _textsBottom;
    PanelQuadrant _quadrantInitial = PanelQuadrant::None;
    PanelQuadrant _quadrant = PanelQuadrant::None;
    /// Only kept for the scene.
    std::vector<Ref<UILocalisedText>> _localisedTexts;
};

/// Writes the text of an ID into a lined panel's top texts, bottom texts or both.
class LocalisedLinedPanel final : public UILocalisedTextBase<LinedPanel> {
public:
    using LocalisedText::SetText;
    void SetText(const std::string& text) override;

    static void Describe(platform::TypeBuilder<LocalisedLinedPanel>& type);

private:
    bool _setTop = false;
    bool _setBottom = false;
};

}
