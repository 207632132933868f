/*
 * Checks that the message panel and the button with the unread count mirror what the
 * NotificationMessageManager singleton holds. Tests post, modify, read and close messages by the
 * id that posting returns, then look up the panel's item for that id. Lookups by id change at
 * once, while the objects under the panel are counted only after a Step. Both views listen to the
 * manager's three events and have to let go of them when destroyed.
 */
#include "content_framework/FrameworkTest.h"
#include "content_framework/notifications/UIPanelMessages.h"
#include "content_framework/notifications/UIPanelMessagesButtonBind.h"
#include "content_framework/notifications/UIPanelMessagesItem.h"
#include "platform/services/WallClock.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/text/Text.h"

namespace orvanta {
namespace {

using NotificationsTest = FrameworkTest;
using Type = NotificationMessageManager::NotificationMessageType;

TEST_F(NotificationsTest, ThePanelAndItsButtonFollowPostingReadingAndClosing) {
    // The frozen time makes the timestamp predictable: 14:05 appears as 02:05, on a twelve-hour
    // clock.
    platform::WallClock::Freeze(*platform::DateTime::From(2024, 5, 13, 14, 5, 0));
    WriteAsset("item.json", R"({"rect": {}, "components": {"Text": {},
        "UIPanelMessagesItem": {"_uiTextHeader": ".", "_uiTextTimestamp": "Time"}},
        "children": [{"name": "Time", "components": {"Text": {}}}]})");
    LoadUi(R"(
        {"name": "Panel", "components": {"UIPanelMessages": {"_uiRectTransformMessages": ".",
            "_itemTemplate": {"template": "item"}, "_colorItemTextRead": "#000000", "_colorItemTextUnread": "#ffffff"}}},
        {"name": "Bell", "components": {"Button": {}, "Text": {},
            "UIPanelMessagesButtonBind": {"_uiButton": ".", "_uiTextUnreadCount": "."}}})");
    auto& manager = *NotificationMessageManager::Instance();
    auto& panel = Ui<UIPanelMessages>("Panel");
    const int first = manager.AddNotificationMessage("One", "", Type::Hint);
    const int second = manager.AddNotificationMessage("Two", "", Type::Error);
    // The nullopt leaves the header as it was, so the item still reads One after the change.
    manager.ModifyNotificationMessage(first, std::nullopt, "Text", Type::Warning);
    EXPECT_EQ(panel.GetMessageItem(first)->Header(), "One");
    EXPECT_EQ(panel.GetMessageItem(first)->Timestamp(), "02:05");

    panel.GetMessageItem(first)->HandleItemClicked();
    EXPECT_EQ(panel.GetMessageItem(first)->TextColor(), Color::Black());
    EXPECT_EQ(Ui<platform::Text>("Bell").Content(), "1");

    // The unread message goes first. In the second round only the read one is left and the button
    // must still be usable, so it depends on there being messages, not on unread ones.
    for (const int id : {second, first}) {
        EXPECT_TRUE(Ui<platform::Button>("Bell").Interactable());
        panel.GetMessageItem(id)->HandleButtonCloseClicked();
        EXPECT_EQ(panel.GetMessageItem(id), nullptr);
    }
    // A closed item is no longer found by its id at once, but its object may remain under the
    // panel until the frame has run.
    Step();
    EXPECT_EQ(panel.GetTransform().ChildCount(), 0);
    EXPECT_FALSE(Ui<platform::Button>("Bell").Interactable());
}

// Content may post a hint every frame for good.
TEST_F(NotificationsTest, HintsPostedForGoodKeepOnlyTheLatestMessagesAndItems) {
    LoadUi(R"({"name": "Panel", "components": {"UIPanelMessages": {"_uiRectTransformMessages": ".",
            "_itemTemplate": {"rect": {}, "components": {"UIPanelMessagesItem": {}}}}}})");
    auto& manager = *NotificationMessageManager::Instance();
    const int posted = 3 * NotificationMessageManager::kMostMessages;
    const int first = manager.AddNotificationMessage("First", "", Type::Error);
    for (int i = 1; i < posted; ++i) {
        manager.AddNotificationMessage("Hint", "", Type::Hint);
    }
    Step();
    EXPECT_EQ(manager.NotificationMessageCount(), NotificationMessageManager::kMostMessages);
    // The oldest message goes although it is an Error among hints: age decides what is dropped,
    // not the type.
    EXPECT_EQ(manager.GetNotificationMessage(first), nullptr);
    EXPECT_NE(manager.GetNotificationMessage(posted - 1), nullptr);
    EXPECT_EQ(Ui<UIPanelMessages>("Panel").GetTransform().ChildCount(),
              NotificationMessageManager::kMostMessages);
}

TEST_F(NotificationsTest, ThePanelAndItsButtonStopListeningWhenRemoved) {
    LoadUi(R"({"name": "Panel", "components": {"UIPanelMessages": {}}},
              {"name": "Bell", "components": {"UIPanelMessagesButtonBind": {}}})");
    auto& manager = *NotificationMessageManager::Instance();
    const std::vector<const platform::EventBase*> events = {
        &manager.OnNotficicationMessageAdded(), &manager.OnNotficicationMessageModified(),
        &manager.OnNotficicationMessageRemoved()};
    // One listener per event is asserted before the removal; otherwise a view that never listened
    // would pass the check for dead listeners below.
    for (const platform::EventBase* event : events) {
        ASSERT_EQ(ListenersOf(*event, Ui<UIPanelMessages>("Panel")), 1);
        ASSERT_EQ(ListenersOf(*event, Ui<UIPanelMessagesButtonBind>("Bell")), 1);
    }
    platform::DestroyNow(&Find("Ui"));
    for (const platform::EventBase* event : events) {
        EXPECT_EQ(DeadListeners(*event), 0);
    }
}

}
}
