#include "ui/color/ColorSchemedMultiStateTransition.h"

#include "core/components/ComponentHelper.h"
#include "platform/scene/SceneObject.h"
#include "ui/buttons/UIButtonExtendTransition.h"
#include "ui/buttons/UIMultiStateButton.h"

namespace orvanta {

namespace {

using Self = ColorSchemedMultiStateTransition;

}

void ColorSchemedStateItem::DoStateTransition(SelectionStatePublic state, float duration) const {
    if (Graphic && ColorScheme) {
        Graphic->CrossFadeTint(
            ByState(state, ColorScheme->ColorSelectableNormal,
                    ColorScheme->ColorSelectableHighlight, ColorScheme->ColorSelectablePressed,
                    ColorScheme->ColorSelectableDisabled, Color::Black()),
            duration);
    }
}

void ColorSchemedStateItem::Describe(platform::TypeBuilder<ColorSchemedStateItem>& type) {
    type.Base<ColorSchemedObjectsItem>()
        .Field("_graphic", &ColorSchemedStateItem::Graphic)
        .Field("ColorScheme", &ColorSchemedStateItem::ColorScheme);
}

void Self::Created() {
    auto* button = Owner().GetComponent<UIButtonExtendTransition>();
    if (!button) {
        ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this);
        return;
    }
    button->OnSelectionStateChanged().AddOnce(this, &Self::HandlStateTransitionChanged);
    if (auto* multiState = Owner().GetComponent<UIMultiStateButton>()) {
        multiState->OnStateChanged().Add(this, &Self::Refresh);
    }
    for (const Item& item : Items()) {
        if (platform::Graphic* graphic = item.Graphic; graphic && _monitorActiveChanged) {
            auto& helper = graphic->Owner().AddComponent<ActiveChangedHelper>();
            helper.Payload = graphic;
            helper.OnEnabled.Add(this, &Self::HandleChildActiveChanged);
        }
    }
    HandlStateTransitionChanged(button, button->State());
}

void Self::Removed() {
    if (auto* button = Owner().GetComponent<UIButtonExtendTransition>()) {
        button->OnSelectionStateChanged().Remove(this, &Self::HandlStateTransitionChanged);
    }
    if (auto* multiState = Owner().GetComponent<UIMultiStateButton>()) {
        multiState->OnStateChanged().Remove(this, &Self::Refresh);
    }
    for (const Item& item : Items()) {
        if (item.Graphic) {
            for (auto* helper : item.Graphic->Owner().GetComponents<ActiveChangedHelper>()) {
                helper->OnEnabled.Remove(this, &Self::HandleChildActiveChanged);
            }
        }
    }
}

void Self::Apply() {
    ColorSchemedObjects::Apply();
    Refresh();
}

void Self::Refresh() {
    for (const Item& item : Items()) {
        item.DoStateTransition(_stateCurrent, _fadeDuration);
    }
}

void Self::HandlStateTransitionChanged(platform::Object*, SelectionStatePublic state) {
    if (std::exchange(_stateCurrent, state) != state) {
        Refresh();
    }
}

void Self::HandleChildActiveChanged(ActiveChangedHelper* helper) {
    for (const Item& item : Items()) {
        if (helper->Payload && item.Graphic.Get() == helper->Payload.Get()) {
            item.DoStateTransition(_stateCurrent, _fadeDuration);
        }
    }
}

void Self::Describe(platform::TypeBuilder<Self>& type) {
    type.Base<ColorSchemedObjects>()
        .Field("_fadeDuration", &Self::_fadeDuration)
        .Field("_monitorActiveChanged", &Self::_monitorActiveChanged)
        .Handler("Refresh", &Self::Refresh);
}

}
