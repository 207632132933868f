#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

namespace platform {
class Button;
class Graphic;
class Text;
}

/// Lets the panel's button be pressed while there are messages, and shows how many are unread.
class UIPanelMessagesButtonBind final : public platform::Component {
public:
    void SetCount(int count);
    void SetCountUnread(int count);
    void UpdateCount();

    void FirstUpdate() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<UIPanelMessagesButtonBind>& type);

private:
    Ref<platform::Graphic> _uiTextHasNoUnread;
    Ref<platform::Graphic> _uiTextHasUnread;
    Ref<platform::Text> _uiTextUnreadCount;
    Ref<platform::Button> _uiButton;
};

}
