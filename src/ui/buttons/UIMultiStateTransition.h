#pragma once

#include "core/event/ArgumentEvents.h"
#include "platform/animation/Animator.h"
#include "platform/render/texture/Texture.h"
#include "platform/ui/graphics/Graphic.h"
#include "ui/color/UIColorScheme.h"

#include <string>
#include <vector>

namespace orvanta {

/// Changes several graphics with the state of the UIButtonExtendTransition on its object, without
/// which it removes itself.
class UIMultiStateTransition final : public platform::Component {
public:
    enum class TransitionKind { None, ColorTint, SpriteSwap, Animation };

    /// A missing picture shows the image's own.
    struct StatePictures {
        Shared<platform::Texture> highlighted;
        Shared<platform::Texture> pressed;
        Shared<platform::Texture> disabled;

        static void Describe(platform::TypeBuilder<StatePictures>& type);
    };

    struct StateTriggers {
        std::string normal = "Normal";
        std::string highlighted = "Highlighted";
        std::string pressed = "Pressed";
        std::string disabled = "Disabled";

        static void Describe(platform::TypeBuilder<StateTriggers>& type);
    };

    class StateTransitionItem {
    public:
        void ApplyScheme();
        /// Does nothing while `object` is inactive.
        void DoStateTransition(SelectionStatePublic state, bool instant,
                               const platform::SceneObject& object) const;
        void StartColorTween(Color color, bool instant) const;
        void DoSpriteSwap(platform::Texture* picture) const;
        void TriggerAnimation(const std::string& trigger) const;

        static void Describe(platform::TypeBuilder<StateTransitionItem>& type);

    private:
        TransitionKind m_Transition = TransitionKind::ColorTint;
        Ref<platform::Graphic> m_TargetGraphic;
        platform::StateColors m_Colors;
        StatePictures m_SpriteState;
        Ref<platform::Animator> m_Animator;
        StateTriggers m_AnimationTriggers;
        UIColorSchemeLink _uiColorSchemeLink;
    };

    /// Shows the last state again.
    void Apply();
    void HandlStateTransitionChanged(platform::Object* sender, SelectionStatePublic state);

    void Created() override;
    void Activated() override;
    void Deactivated() override { _reSetColor = true; }
    void Removed() override;

    static void Describe(platform::TypeBuilder<UIMultiStateTransition>& type);

private:
    std::vector<StateTransitionItem> _transitions;
    SelectionStatePublic _stateCurrent = SelectionStatePublic::Normal;
    bool _reSetColor = false;
};

/// Has the transition on its object show its state again whenever the multi-state button there has
/// switched its objects.
class UIMultiStateButtonMultiStateTransitionFix final : public platform::Component {
public:
    void FirstUpdate() override;
    void Removed() override;

private:
    void HandleMultiStateButtonStateChanged();

    Ref<UIMultiStateTransition> _uiMultiStateTransition;
};

}
