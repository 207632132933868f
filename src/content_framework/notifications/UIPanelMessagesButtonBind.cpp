/*
 * Mirrors the manager's message counts in a button and three texts. The three message events all
 * lead to UpdateCount, which asks the manager for both counts afresh instead of adjusting old
 * ones, so no count is stored here.
 */
#include "content_framework/notifications/UIPanelMessagesButtonBind.h"

#include "content_framework/Elements.h"
#include "content_framework/notifications/NotificationMessageManager.h"
#include "core/components/ComponentHelper.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/text/Text.h"

namespace orvanta {

void UIPanelMessagesButtonBind::SetCount(int count) {
    Elements::SetInteractable(_uiButton, count > 0);
}

void UIPanelMessagesButtonBind::SetCountUnread(int count) {
    // For counts from 0 up, exactly one of the two labels is shown: 0 shows the first, while 3
    // shows the second and sets the number to "3".
    Elements::SetActive(_uiTextHasNoUnread, count == 0);
    Elements::SetActive(_uiTextHasUnread, count > 0);
    Elements::SetText(_uiTextUnreadCount, std::to_string(count));
}

// Takes no arguments, so that one handler serves the events that carry a message as well as the
// one that carries an int.
void UIPanelMessagesButtonBind::UpdateCount() {
    if (const auto* manager = NotificationMessageManager::Instance()) {
        SetCount(manager->NotificationMessageCount());
        SetCountUnread(manager->NotificationMessageUnreadCount());
    }
}

void UIPanelMessagesButtonBind::FirstUpdate() {
    auto* manager = NotificationMessageManager::Instance();
    if (!manager) {
        // There is nothing to count without a manager, so the component removes itself and stays
        // unsubscribed.
        ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this, true, false);
        return;
    }
    manager->OnNotficicationMessageAdded().Add(this, &UIPanelMessagesButtonBind::UpdateCount);
    // Reading a message changes the unread count but not the total, so following additions and
    // removals alone would not do.
    manager->OnNotficicationMessageModified().Add(this, &UIPanelMessagesButtonBind::UpdateCount);
    manager->OnNotficicationMessageRemoved().Add(this, &UIPanelMessagesButtonBind::UpdateCount);
    // Counts the messages that were posted before the subscription, for which no added event comes
    // any more.
    UpdateCount();
}

void UIPanelMessagesButtonBind::Removed() {
    if (auto* manager = NotificationMessageManager::InstanceQuery()) {
        manager->OnNotficicationMessageAdded().Remove(this,
                                                      &UIPanelMessagesButtonBind::UpdateCount);
        manager->OnNotficicationMessageModified().Remove(this,
                                                         &UIPanelMessagesButtonBind::UpdateCount);
        manager->OnNotficicationMessageRemoved().Remove(this,
                                                        &UIPanelMessagesButtonBind::UpdateCount);
    }
}

void UIPanelMessagesButtonBind::Describe(platform::TypeBuilder<UIPanelMessagesButtonBind>& type) {
    type.Field("_uiTextHasNoUnread", &UIPanelMessagesButtonBind::_uiTextHasNoUnread)
        .Field("_uiTextHasUnread", &UIPanelMessagesButtonBind::_uiTextHasUnread)
        .Field("_uiTextUnreadCount", &UIPanelMessagesButtonBind::_uiTextUnreadCount)
        .Field("_uiButton", &UIPanelMessagesButtonBind::_uiButton)
        .Handler("Count", &UIPanelMessagesButtonBind::SetCount)
        .Handler("CountUnread", &UIPanelMessagesButtonBind::SetCountUnread)
        .Handler("UpdateCount", &UIPanelMessagesButtonBind::UpdateCount);
}

}
