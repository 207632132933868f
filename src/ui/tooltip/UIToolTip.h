#pragma once

#include "content_framework/localisation/LanguageFollower.h"
#include "platform/ui/events/PointerHandlers.h"

#include <string>

namespace orvanta {

class UIToolTipRenderer;

/// Has the scene's renderer show a localised text while the pointer rests on a UI element, or the
/// mouse on the collider of its object.
class UIToolTip final : public LanguageFollower, public platform::HoverHandler {
public:
    UIToolTipRenderer* Renderer();
    void OnTooltipShow();
    void OnTooltipHide();

    void OnPointerEnter(const platform::PointerEvent&) override { OnTooltipShow(); }
    void OnPointerExit(const platform::PointerEvent&) override { OnTooltipHide(); }

    void FirstUpdate() override;
    void Update() override;
    /// Hides the tooltip that it asked for, which no pointer can leave any more.
    void Deactivated() override;

    static void Describe(platform::TypeBuilder<UIToolTip>& type);

private:
    void Show(const LocalisationLanguage& language) override;
    bool IsMouseOverCollider() const;

    std::string _sText;
    std::string _sTextID;
    float _fDelay = -1;
    float _fDuration = -1;
    Ref<UIToolTipRenderer> _renderer;
    bool _mouseOverCollider = false;
    bool _shown = false;
};

}
