/*
 * Declares the panel that turns manager events into rows and row presses into calls on the
 * manager.
 */
#pragma once

#include "content_framework/notifications/NotificationMessageManager.h"
#include "platform/scene/Component.h"

#include <vector>

namespace orvanta {

class UIPanelMessagesItem;

/// Lists the notifications that are posted after its first update, the newest last. A click marks
/// one as read.
class UIPanelMessages final : public platform::Component {
public:
    using Message = NotificationMessageManager::NotificationMessage;

    void HandleNotificationMessageAdded(platform::Object* sender, Message* message);
    void HandleNotificationMessageModified(platform::Object* sender, Message* message);
    void HandleNotificationMessageRemoved(platform::Object* sender, int id);
    void HandleMessageItemClosed(platform::Object* sender);
    void HandleMessageItemClicked(platform::Object* sender);

    // Null when no row has the ID. Use the pointer at once, as the row is destroyed when its
    // message is removed.
    UIPanelMessagesItem* GetMessageItem(int id) const;
    // Ignores a null item or message.
    void ConfigureMessageItem(UIPanelMessagesItem* item, const Message* message);

    void FirstUpdate() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<UIPanelMessages>& type);

private:
    Ref<platform::Transform> _uiRectTransformMessages;
    Ref<platform::SceneObject> _itemTemplate;
    Color _colorItemBackgroundRead;
    Color _colorItemBackgroundUnread;
    Color _colorItemTextRead;
    Color _colorItemTextUnread;
    // The rows this panel has made, in the order their messages came; a row's entry is taken out
    // before the row is destroyed.
    std::vector<Ref<UIPanelMessagesItem>> _messageItems;
};

}
