/*
 * Holds the run's notifications and tells listeners about them through events. The messages sit in
 * one list of shared pointers. The added and modified events hand out a bare pointer, while the
 * removed event carries an int, which UIPanelMessages takes as the ID. A listener that needs a
 * message later keeps its ID and asks with it again.
 */
#pragma once

#include "core/lifecycle/SingletonComponent.h"
#include "platform/base/Event.h"
#include "platform/base/Types.h"
#include "platform/services/DateTime.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

/// The hints, warnings and errors posted for the user in this run, the latest `kMostMessages` of
/// them. IDs are never used twice, and one that is not listed is ignored.
class NotificationMessageManager final
    : public SingletonComponentNonNullablePersistent<NotificationMessageManager> {
public:
    /// Far more than a user reads; a further message removes the oldest.
    static constexpr int kMostMessages = 200;

    // Unknown comes first, so it is what a value-initialised type holds.
    enum class NotificationMessageType { Unknown, Hint, Warning, Error };

    struct NotificationMessage {
        NotificationMessage(int id, std::string header, std::string message,
                            NotificationMessageType type);

        void UpdateTimestamp();
        // Formats on each call, so a caller picks its own pattern, as the panel does with "hh:mm".
        std::string GetTimestamp(std::string_view format) const { return _dateTime.Format(format); }

        int _iID;
        NotificationMessageType _type;
        std::string _sHeader;
        std::string _sMessage;
        // A message starts as unread; the panel picks its colours by this flag.
        bool _wasRead = false;
        platform::DateTime _dateTime;
    };

    using Messages = std::vector<std::shared_ptr<NotificationMessage>>;
    using MessageEvent = Event<platform::Object*, NotificationMessage*>;

    // The live list, not a copy: adding or removing a message can invalidate iterators into it.
    const Messages& NotificationMessages() const { return _notificationMessages; }
    int NotificationMessageCount() const { return static_cast<int>(_notificationMessages.size()); }
    int NotificationMessageReadCount() const;
    int NotificationMessageUnreadCount() const;

    /// Answers the new message's ID.
    int AddNotificationMessage(const std::string& header, const std::string& message,
                               NotificationMessageType type);
    std::shared_ptr<NotificationMessage> GetNotificationMessage(int id) const;
    void RemoveNotificationMessage(std::shared_ptr<NotificationMessage> message);
    // Looks the message up and hands it to the other overload, so both ways of removing share one
    // path.
    void RemoveNotificationMessage(int id) {
        RemoveNotificationMessage(GetNotificationMessage(id));
    }
    /// An absent header or text keeps the old one.
    void ModifyNotificationMessage(int id, const OptionalText& header, const OptionalText& message,
                                   NotificationMessageType type);
    void MarkNotificationMessageAsRead(int id);

    MessageEvent& OnNotficicationMessageAdded() { return _onNotficicationMessageAdded; }
    MessageEvent& OnNotficicationMessageModified() { return _onNotficicationMessageModified; }
    Event<platform::Object*, int>& OnNotficicationMessageRemoved() {
        return _onNotficicationMessageRemoved;
    }
    Event<platform::Object*, int>& OnNotificationMessageCountChanged() {
        return _onNotificationMessageCountChanged;
    }

    void Created() override { SingletonComponentHelper::IsValidSingleton(Instance(), this); }

    static void Describe(platform::TypeBuilder<NotificationMessageManager>& type);

private:
    Messages _notificationMessages;
    // Kept apart from the list, since an ID taken from its size could come back: after three
    // messages and one removal, size plus one would be 3 again.
    int _iIDLast = 0;
    MessageEvent _onNotficicationMessageAdded;
    MessageEvent _onNotficicationMessageModified;
    Event<platform::Object*, int> _onNotficicationMessageRemoved;
    Event<platform::Object*, int> _onNotificationMessageCountChanged;
};

}
