/*
 * Keeps the panel's rows in step with NotificationMessageManager. The manager's events create,
 * refill and destroy rows; a press on a row goes the other way, through the item's events to the
 * manager, with the row's ID as the link. The press handlers leave the rows alone, so a row
 * changes when the manager reports it and not before. FirstUpdate ties the three handlers that
 * Removed unties.
 */
#include "content_framework/notifications/UIPanelMessages.h"

#include "content_framework/notifications/UIPanelMessagesItem.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

void UIPanelMessages::FirstUpdate() {
    if (auto* manager = NotificationMessageManager::Instance()) {
        manager->OnNotficicationMessageAdded().Add(
            this, &UIPanelMessages::HandleNotificationMessageAdded);
        manager->OnNotficicationMessageModified().Add(
            this, &UIPanelMessages::HandleNotificationMessageModified);
        manager->OnNotficicationMessageRemoved().Add(
            this, &UIPanelMessages::HandleNotificationMessageRemoved);
    }
}

void UIPanelMessages::Removed() {
    // These are the same pairs of object and method as in FirstUpdate; one added there needs its
    // counterpart here, or the manager would keep a handler of a panel that is gone.
    if (auto* manager = NotificationMessageManager::InstanceQuery()) {
        manager->OnNotficicationMessageAdded().Remove(
            this, &UIPanelMessages::HandleNotificationMessageAdded);
        manager->OnNotficicationMessageModified().Remove(
            this, &UIPanelMessages::HandleNotificationMessageModified);
        manager->OnNotficicationMessageRemoved().Remove(
            this, &UIPanelMessages::HandleNotificationMessageRemoved);
    }
}

void UIPanelMessages::HandleNotificationMessageAdded(platform::Object*, Message* message) {
    platform::DropOriginalHolding(_itemTemplate, _uiRectTransformMessages, *this, "_itemTemplate");
    const auto* original =
        _itemTemplate ? _itemTemplate->GetComponent<UIPanelMessagesItem>() : nullptr;
    UIPanelMessagesItem* item =
        original ? platform::Instantiate(*original, _uiRectTransformMessages) : nullptr;
    // Without a template, or with one that lacks the item component, the message gets no row, and
    // later changes to it find none either.
    if (!item) {
        return;
    }
    ConfigureMessageItem(item, message);
    _messageItems.emplace_back(item);
}

void UIPanelMessages::HandleNotificationMessageModified(platform::Object*, Message* message) {
    // A message without a row, such as one posted before the first update, gives a null item here,
    // which ConfigureMessageItem ignores.
    ConfigureMessageItem(GetMessageItem(message->_iID), message);
}

void UIPanelMessages::HandleNotificationMessageRemoved(platform::Object*, int id) {
    if (UIPanelMessagesItem* item = GetMessageItem(id)) {
        // Taken off the list first, so that no entry is left for the destroyed row. The whole
        // scene object goes, not just the component.
        std::erase(_messageItems, item);
        platform::Destroy(&item->Owner());
    }
}

void UIPanelMessages::HandleMessageItemClosed(platform::Object* sender) {
    // A null sender or one of another type casts to null and is ignored.
    const auto* item = dynamic_cast<UIPanelMessagesItem*>(sender);
    if (auto* manager = NotificationMessageManager::Instance(); manager && item) {
        manager->RemoveNotificationMessage(item->ID());
    }
}

void UIPanelMessages::HandleMessageItemClicked(platform::Object* sender) {
    const auto* item = dynamic_cast<UIPanelMessagesItem*>(sender);
    if (auto* manager = NotificationMessageManager::Instance(); manager && item) {
        manager->MarkNotificationMessageAsRead(item->ID());
    }
}

UIPanelMessagesItem* UIPanelMessages::GetMessageItem(int id) const {
    for (UIPanelMessagesItem* item : _messageItems) {
        // An entry may be empty, so it is tested before its ID is read.
        if (item && item->ID() == id) {
            return item;
        }
    }
    return nullptr;
}

void UIPanelMessages::ConfigureMessageItem(UIPanelMessagesItem* item, const Message* message) {
    if (!item || !message) {
        return;
    }
    item->SetID(message->_iID);
    item->SetHeader(message->_sHeader);
    item->SetMessage(message->_sMessage);
    item->SetTimestamp(message->GetTimestamp("hh:mm"));
    // This runs again on the same row at each modification, hence AddOnce, so that handlers do not
    // pile up.
    item->OnMessageClosed().AddOnce(this, &UIPanelMessages::HandleMessageItemClosed);
    item->OnMessageClicked().AddOnce(this, &UIPanelMessages::HandleMessageItemClicked);

    // Chosen anew at each fill, so a row turns to the read colours once a modified event arrives
    // with _wasRead set; the icon follows the text.
    const Color textColor = message->_wasRead ? _colorItemTextRead : _colorItemTextUnread;
    item->SetTextColor(textColor);
    item->SetIconColor(textColor);
    item->SetBackgroundColor(message->_wasRead ? _colorItemBackgroundRead
                                               : _colorItemBackgroundUnread);
}

void UIPanelMessages::Describe(platform::TypeBuilder<UIPanelMessages>& type) {
    type.Field("_uiRectTransformMessages", &UIPanelMessages::_uiRectTransformMessages)
        .Field("_itemTemplate", &UIPanelMessages::_itemTemplate)
        .Field("_colorItemBackgroundRead", &UIPanelMessages::_colorItemBackgroundRead)
        .Field("_colorItemBackgroundUnread", &UIPanelMessages::_colorItemBackgroundUnread)
        .Field("_colorItemTextRead", &UIPanelMessages::_colorItemTextRead)
        .Field("_colorItemTextUnread", &UIPanelMessages::_colorItemTextUnread);
}

}
