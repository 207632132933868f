#pragma once

#include "core/event/ArgumentEvents.h"
#include "platform/ui/graphics/Graphic.h"
#include "ui/color/ColorSchemedObjects.h"

#include <limits>

namespace orvanta {

/// A graphic that is tinted from the scheme of its key.
class ColorSchemedStateItem final : public ColorSchemedObjectsItem {
public:
    void Apply(const ColorSchemeManager& manager) override {
        ColorScheme = manager.GetColorScheme(ID());
    }
    void DoStateTransition(SelectionStatePublic state, float duration) const;

    static void Describe(platform::TypeBuilder<ColorSchemedStateItem>& type);

    Ref<platform::Graphic> Graphic;
    Shared<SOUIColorScheme> ColorScheme;
};

/// Tints several graphics by the state of the UIButtonExtendTransition on its object, without which
/// it removes itself.
class ColorSchemedMultiStateTransition final : public ColorSchemedObjects<ColorSchemedStateItem> {
public:
    using Item = ColorSchemedStateItem;

    /// Added to an item's object, to tell when that is activated.
    class ActiveChangedHelper final : public platform::Component {
    public:
        void Activated() override { OnEnabled.Raise(this); }

        Event<ActiveChangedHelper*> OnEnabled;
        /// The graphic of the item it was added for. The items may be replaced since, so the
        /// graphic is what stands for it.
        Ref<platform::Graphic> Payload;
    };

    void Apply() override;
    void Refresh();

    void Created() override;
    void Activated() override { Refresh(); }
    void Removed() override;

    static void Describe(platform::TypeBuilder<ColorSchemedMultiStateTransition>& type);

private:
    void HandlStateTransitionChanged(platform::Object* sender, SelectionStatePublic state);
    void HandleChildActiveChanged(ActiveChangedHelper* helper);

    float _fadeDuration = 0;
    bool _monitorActiveChanged = false;
    SelectionStatePublic _stateCurrent{std::numeric_limits<int>::max()};
};

}
