#pragma once

#include "platform/scene/Component.h"
#include "resources/objects/ROProductTier1.h"

#include <optional>
#include <string>
#include <vector>

namespace orvanta {

namespace platform {
class Button;
}

class ChapterProductTier1Resources;
class UILocalisedText;

/// The root of a sales argument's button.
class ArgumentButton final : public platform::Component {
public:
    platform::Button* Button() const { return _button; }
    UILocalisedText* Text() const { return _text; }

    static void Describe(platform::TypeBuilder<ArgumentButton>& type);

private:
    Ref<platform::Button> _button;
    Ref<UILocalisedText> _text;
};

/// Makes one button for each sales argument, which opens a gallery or another chapter.
class ArgumentManager final : public platform::Component {
public:
    /// Earlier buttons stay until Reset. An empty place is skipped with a warning.
    void Initialize(const std::vector<std::optional<Argument>>& arguments);
    void Reset();

    void ShowGallery(const std::string& galleryID);
    /// An unknown name opens nothing.
    void SwitchScene(const std::string& name);

    void Removed() override { Reset(); }

    static void Describe(platform::TypeBuilder<ArgumentManager>& type);

private:
    void Bind(const ArgumentButton& button, const Argument& argument);

    Ref<platform::Transform> _panelArgumentButtons;
    Ref<platform::SceneObject> _argumentButtonTemplate;
    Ref<ChapterProductTier1Resources> _resourceScript;
    std::vector<Ref<platform::SceneObject>> _argumentButtons;
};

}
