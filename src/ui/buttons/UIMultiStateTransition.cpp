#include "ui/buttons/UIMultiStateTransition.h"

#include "core/components/ComponentHelper.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/graphics/Image.h"
#include "ui/buttons/UIButtonExtendTransition.h"
#include "ui/buttons/UIMultiStateButton.h"

namespace orvanta {

namespace {

using Item = UIMultiStateTransition::StateTransitionItem;

}

void UIMultiStateTransition::StatePictures::Describe(platform::TypeBuilder<StatePictures>& type) {
    type.Field("Highlighted", &StatePictures::highlighted)
        .Field("Pressed", &StatePictures::pressed)
        .Field("Disabled", &StatePictures::disabled);
}

void UIMultiStateTransition::StateTriggers::Describe(platform::TypeBuilder<StateTriggers>& type) {
    type.Field("Normal", &StateTriggers::normal)
        .Field("Highlighted", &StateTriggers::highlighted)
        .Field("Pressed", &StateTriggers::pressed)
        .Field("Disabled", &StateTriggers::disabled);
}

void Item::ApplyScheme() {
    const UIColorSchemeLink& link = _uiColorSchemeLink;
    if (m_TargetGraphic && link._colorSchemeAsset &&
        HasFlag(link._colorSchemeSet, EColorSchemeSet::SetTargetWhite)) {
        m_TargetGraphic->SetColor(Color::White());
    }
    link.ApplyScheme(m_Colors);
}

void Item::DoStateTransition(SelectionStatePublic state, bool instant,
                             const platform::SceneObject& object) const {
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    if (m_Transition == TransitionKind::ColorTint) {
        const auto& [normal, highlighted, pressed, disabled, multiplier, fadeDuration] = m_Colors;
        StartColorTween(
            ByState(state, normal, highlighted, pressed, disabled, Color::Black()) * multiplier,
            instant);
    } else if (m_Transition == TransitionKind::SpriteSwap) {
        const auto& [highlighted, pressed, disabled] = m_SpriteState;
        DoSpriteSwap(
            ByState<platform::Texture*>(state, nullptr, highlighted, pressed, disabled, nullptr));
    } else if (m_Transition == TransitionKind::Animation) {
        const auto& [normal, highlighted, pressed, disabled] = m_AnimationTriggers;
        TriggerAnimation(ByState(state, normal, highlighted, pressed, disabled, std::string()));
    }
}

void Item::StartColorTween(Color color, bool instant) const {
    if (m_TargetGraphic) {
        m_TargetGraphic->CrossFadeTint(color, instant ? 0 : m_Colors.fadeDuration);
    }
}

void Item::DoSpriteSwap(platform::Texture* picture) const {
    if (auto* image = dynamic_cast<platform::Image*>(m_TargetGraphic.Get())) {
        image->SetOverridePicture(picture);
    }
}

void Item::TriggerAnimation(const std::string& trigger) const {
    if (!m_Animator || !m_Animator->IsActiveAndEnabled() || !m_Animator->HasStates() ||
        trigger.empty()) {
        return;
    }
    const StateTriggers& all = m_AnimationTriggers;
    for (const std::string& other : {all.normal, all.pressed, all.highlighted, all.disabled}) {
        m_Animator->ResetTrigger(other);
    }
    m_Animator->SetTrigger(trigger);
}

void Item::Describe(platform::TypeBuilder<Item>& type) {
    type.Field("m_Transition", &Item::m_Transition)
        .Field("m_TargetGraphic", &Item::m_TargetGraphic)
        .Field("m_Colors", &Item::m_Colors)
        .Field("m_SpriteState", &Item::m_SpriteState)
        .Field("m_Animator", &Item::m_Animator)
        .Field("m_AnimationTriggers", &Item::m_AnimationTriggers)
        .Field("_uiColorSchemeLink", &Item::_uiColorSchemeLink);
}

void UIMultiStateTransition::Created() {
    auto* button = Owner().GetComponent<UIButtonExtendTransition>();
    if (!button) {
        ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this);
        return;
    }
    for (Item& item : _transitions) {
        item.ApplyScheme();
    }
    button->OnSelectionStateChanged().Add(this,
                                          &UIMultiStateTransition::HandlStateTransitionChanged);
    HandlStateTransitionChanged(button, button->State());
}

void UIMultiStateTransition::Activated() {
    if (std::exchange(_reSetColor, false)) {
        Apply();
    }
}

void UIMultiStateTransition::Removed() {
    if (auto* button = Owner().GetComponent<UIButtonExtendTransition>()) {
        button->OnSelectionStateChanged().Remove(
            this, &UIMultiStateTransition::HandlStateTransitionChanged);
    }
}

void UIMultiStateTransition::Apply() {
    HandlStateTransitionChanged(this, _stateCurrent);
}

void UIMultiStateTransition::HandlStateTransitionChanged(platform::Object*,
                                                         SelectionStatePublic state) {
    for (const Item& item : _transitions) {
        item.DoStateTransition(state, false, Owner());
    }
    _stateCurrent = state;
}

void UIMultiStateTransition::Describe(platform::TypeBuilder<UIMultiStateTransition>& type) {
    type.Field("_transitions", &UIMultiStateTransition::_transitions)
        .Handler("Apply", &UIMultiStateTransition::Apply);
}

void UIMultiStateButtonMultiStateTransitionFix::FirstUpdate() {
    _uiMultiStateTransition = Owner().GetComponent<UIMultiStateTransition>();
    auto* button = Owner().GetComponent<UIMultiStateButton>();
    if (!_uiMultiStateTransition || !button) {
        ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this);
        return;
    }
    button->OnStateChanged().Add(
        this, &UIMultiStateButtonMultiStateTransitionFix::HandleMultiStateButtonStateChanged);
    SetEnabled(false);
}

void UIMultiStateButtonMultiStateTransitionFix::Removed() {
    if (auto* button = Owner().GetComponent<UIMultiStateButton>()) {
        button->OnStateChanged().Remove(
            this, &UIMultiStateButtonMultiStateTransitionFix::HandleMultiStateButtonStateChanged);
    }
}

void UIMultiStateButtonMultiStateTransitionFix::HandleMultiStateButtonStateChanged() {
    if (_uiMultiStateTransition) {
        _uiMultiStateTransition->Apply();
    }
}

}
