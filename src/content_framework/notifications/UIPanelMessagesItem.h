/*
 * Declares a row that knows its message only by ID and keeps the shown texts in its widgets. A
 * press enters through one of the two handlers, which raise an event with the row itself as
 * sender; the panel casts that back and reads the ID.
 */
#pragma once

#include "content_framework/Elements.h"
#include "platform/scene/Component.h"

#include <string>

namespace orvanta {

namespace platform {
class Graphic;
class Image;
class Text;
}

/// One message in the notification panel.
class UIPanelMessagesItem final : public platform::Component {
public:
    int ID() const { return _iID; }
    void SetID(int value) { _iID = value; }
    // Read from the widget, as no copy is kept, so this and the other texts answer what the widget
    // holds now.
    std::string Header() const { return Elements::TextOf(_uiTextHeader); }
    void SetHeader(const std::string& text) { Elements::SetText(_uiTextHeader, text); }
    std::string Message() const { return Elements::TextOf(_uiTextMessage); }
    void SetMessage(const std::string& text) { Elements::SetText(_uiTextMessage, text); }
    std::string Icon() const { return Elements::TextOf(_uiTextIcon); }
    void SetIcon(const std::string& text) { Elements::SetText(_uiTextIcon, text); }
    std::string Timestamp() const { return Elements::TextOf(_uiTextTimestamp); }
    void SetTimestamp(const std::string& text) { Elements::SetText(_uiTextTimestamp, text); }

    Color BackgroundColor() const;
    void SetBackgroundColor(Color color);
    Color IconColor() const;
    void SetIconColor(Color color);
    /// Of all texts but the icon.
    Color TextColor() const;
    void SetTextColor(Color color);

    Event<platform::Object*>& OnMessageClosed() { return _onMessageClosed; }
    Event<platform::Object*>& OnMessageClicked() { return _onMessageClicked; }
    void HandleButtonCloseClicked() { _onMessageClosed.Raise(this); }
    void HandleItemClicked() { _onMessageClicked.Raise(this); }

    static void Describe(platform::TypeBuilder<UIPanelMessagesItem>& type);

private:
    // 0 until the panel fills the row, which it does before listing it.
    int _iID = 0;
    Ref<platform::Image> _uiImageBackground;
    Ref<platform::Text> _uiTextMessage;
    Ref<platform::Text> _uiTextIcon;
    Ref<platform::Text> _uiTextHeader;
    Ref<platform::Text> _uiTextTimestamp;
    // Held as a plain Graphic, since this class uses only its colour.
    Ref<platform::Graphic> _uiTextClose;
    Event<platform::Object*> _onMessageClosed;
    Event<platform::Object*> _onMessageClicked;
};

}
