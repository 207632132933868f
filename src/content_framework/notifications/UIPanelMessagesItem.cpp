/*
 * Passes a row's colours on to its widgets through Elements, and describes the item to the
 * platform. The widgets themselves hold the colours, so reading one back asks the widget and there
 * is no copy to keep in step. Background and icon have one widget each, while the text colour
 * covers four.
 */
#include "content_framework/notifications/UIPanelMessagesItem.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"

namespace orvanta {

Color UIPanelMessagesItem::BackgroundColor() const {
    return Elements::ColorOf(_uiImageBackground);
}

void UIPanelMessagesItem::SetBackgroundColor(Color color) {
    Elements::SetColor(_uiImageBackground, color);
}

Color UIPanelMessagesItem::IconColor() const {
    return Elements::ColorOf(_uiTextIcon);
}

void UIPanelMessagesItem::SetIconColor(Color color) {
    Elements::SetColor(_uiTextIcon, color);
}

Color UIPanelMessagesItem::TextColor() const {
    // The header stands for all four widgets, as SetTextColor gives them the same colour; one
    // coloured by other means would not show up here.
    return Elements::ColorOf(_uiTextHeader);
}

void UIPanelMessagesItem::SetTextColor(Color color) {
    // The icon is left out, since SetIconColor sets it. A further text in the row belongs in this
    // list if it is to change with the others.
    Elements::SetColor(_uiTextHeader, color);
    Elements::SetColor(_uiTextMessage, color);
    Elements::SetColor(_uiTextTimestamp, color);
    Elements::SetColor(_uiTextClose, color);
}

void UIPanelMessagesItem::Describe(platform::TypeBuilder<UIPanelMessagesItem>& type) {
    // The names are strings apart from the members, so renaming a member does not rename its
    // entry. The two handlers at the end turn a press into the item's events.
    type.Field("_uiImageBackground", &UIPanelMessagesItem::_uiImageBackground)
        .Field("_uiTextMessage", &UIPanelMessagesItem::_uiTextMessage)
        .Field("_uiTextIcon", &UIPanelMessagesItem::_uiTextIcon)
        .Field("_uiTextHeader", &UIPanelMessagesItem::_uiTextHeader)
        .Field("_uiTextTimestamp", &UIPanelMessagesItem::_uiTextTimestamp)
        .Field("_uiTextClose", &UIPanelMessagesItem::_uiTextClose)
        .Property("ID", &UIPanelMessagesItem::ID, &UIPanelMessagesItem::SetID)
        .Property("Header", &UIPanelMessagesItem::Header, &UIPanelMessagesItem::SetHeader)
        .Property("Message", &UIPanelMessagesItem::Message, &UIPanelMessagesItem::SetMessage)
        .Property("Icon", &UIPanelMessagesItem::Icon, &UIPanelMessagesItem::SetIcon)
        .Property("Timestamp", &UIPanelMessagesItem::Timestamp, &UIPanelMessagesItem::SetTimestamp)
        .Property("BackgroundColor", &UIPanelMessagesItem::BackgroundColor,
                  &UIPanelMessagesItem::SetBackgroundColor)
        .Property("IconColor", &UIPanelMessagesItem::IconColor, &UIPanelMessagesItem::SetIconColor)
        .Property("TextColor", &UIPanelMessagesItem::TextColor, &UIPanelMessagesItem::SetTextColor)
        .Handler("HandleButtonCloseClicked", &UIPanelMessagesItem::HandleButtonCloseClicked)
        .Handler("HandleItemClicked", &UIPanelMessagesItem::HandleItemClicked);
}

}
