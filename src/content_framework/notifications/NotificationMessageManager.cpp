/*
 * Holds a bounded list of notification messages and tells listeners about each change to it.
 * Messages are held by shared pointer and found by a number given when they are added. Adding and
 * removing raise their own event first and then the count event, so listeners are told of the
 * message before the new total. Changing a message or marking it as read raises only the modified
 * event.
 */
#include "content_framework/notifications/NotificationMessageManager.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/services/WallClock.h"

#include <algorithm>

namespace orvanta {

using Message = NotificationMessageManager::NotificationMessage;

Message::NotificationMessage(int id, std::string header, std::string message,
                             NotificationMessageType type)
    : _iID(id), _type(type), _sHeader(std::move(header)), _sMessage(std::move(message)) {
    UpdateTimestamp();
}

void Message::UpdateTimestamp() {
    _dateTime = platform::WallClock::Now();
}

int NotificationMessageManager::NotificationMessageReadCount() const {
    return static_cast<int>(std::ranges::count(_notificationMessages, true, &Message::_wasRead));
}

// Derived from the other two counts, so they cannot drift apart: 5 messages with 2 read give 3.
int NotificationMessageManager::NotificationMessageUnreadCount() const {
    return NotificationMessageCount() - NotificationMessageReadCount();
}

int NotificationMessageManager::AddNotificationMessage(const std::string& header,
                                                       const std::string& message,
                                                       NotificationMessageType type) {
    // Content may post a hint every frame: the oldest messages make room, as the panel that
    // shows them drops their items when they are removed.
    while (NotificationMessageCount() >= kMostMessages) {
        // Goes through the normal removal, so listeners hear that the oldest message is gone
        // before they hear of the new one.
        RemoveNotificationMessage(_notificationMessages.front());
    }
    // The counter moves on with each message and is not set back by a removal, so an old number
    // does not come to mean a newer message.
    const auto added = std::make_shared<Message>(_iIDLast++, header, message, type);
    _notificationMessages.push_back(added);
    // Listeners get a plain pointer. The local shared pointer keeps the message alive through both
    // events, even if a listener removes it.
    _onNotficicationMessageAdded.Raise(this, added.get());
    _onNotificationMessageCountChanged.Raise(this, NotificationMessageCount());
    return added->_iID;
}

// A linear search; an unknown number gives null, which the methods below take as nothing to do.
std::shared_ptr<Message> NotificationMessageManager::GetNotificationMessage(int id) const {
    const auto found = std::ranges::find(_notificationMessages, id, &Message::_iID);
    return found == _notificationMessages.end() ? nullptr : *found;
}

// Taken by value on purpose: the caller may pass the list's own element, and the number is still
// needed after the erase. Messages are compared by pointer, so an equal-looking copy is not
// removed, and a message no longer listed raises no event.
void NotificationMessageManager::RemoveNotificationMessage(std::shared_ptr<Message> message) {
    if (std::erase(_notificationMessages, message) > 0) {
        _onNotficicationMessageRemoved.Raise(this, message->_iID);
        _onNotificationMessageCountChanged.Raise(this, NotificationMessageCount());
    }
}

void NotificationMessageManager::ModifyNotificationMessage(int id, const OptionalText& header,
                                                           const OptionalText& message,
                                                           NotificationMessageType type) {
    if (const auto listed = GetNotificationMessage(id)) {
        // A null header or message keeps the present text, whereas the type is overwritten in any
        // case. The time is renewed and the read mark stays as it was.
        listed->_sHeader = header.value_or(listed->_sHeader);
        listed->_sMessage = message.value_or(listed->_sMessage);
        listed->_type = type;
        listed->UpdateTimestamp();
        _onNotficicationMessageModified.Raise(this, listed.get());
    }
}

void NotificationMessageManager::MarkNotificationMessageAsRead(int id) {
    if (const auto listed = GetNotificationMessage(id)) {
        // The total does not change, so a display of the unread count has to listen to the
        // modified event. Marking a message twice raises that event twice, and its time stays the
        // same.
        listed->_wasRead = true;
        _onNotficicationMessageModified.Raise(this, listed.get());
    }
}

void NotificationMessageManager::Describe(platform::TypeBuilder<NotificationMessageManager>& type) {
    type.Property("NotificationMessageCount", &NotificationMessageManager::NotificationMessageCount)
        .Property("NotificationMessageReadCount",
                  &NotificationMessageManager::NotificationMessageReadCount)
        .Property("NotificationMessageUnreadCount",
                  &NotificationMessageManager::NotificationMessageUnreadCount)
        .Handler("AddHint",
                 [](NotificationMessageManager& self, const std::string& header,
                    const std::string& message) {
                     // Handlers wired in a scene supply just the two texts; the type is fixed here
                     // and the new message's number is dropped.
                     self.AddNotificationMessage(header, message, NotificationMessageType::Hint);
                 })
        .Handler("MarkNotificationMessageAsRead",
                 &NotificationMessageManager::MarkNotificationMessageAsRead);
}

}
