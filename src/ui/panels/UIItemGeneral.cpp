#include "ui/panels/UIItemGeneral.h"

#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

void UIItemGeneral::SetSprite(platform::Texture* picture) {
    if (_uiImage) {
        _uiImage->SetPicture(picture);
    }
}

OptionalText UIItemGeneral::Read(const platform::Text* element) {
    return element ? OptionalText(element->Content()) : std::nullopt;
}

void UIItemGeneral::Describe(platform::TypeBuilder<UIItemGeneral>& type) {
    type.Field("_uiImage", &UIItemGeneral::_uiImage)
        .Field("_uiTextHeader", &UIItemGeneral::_uiTextHeader)
        .Field("_uiTextContent", &UIItemGeneral::_uiTextContent)
        .Field("_objectPayload", &UIItemGeneral::_objectPayload)
        .Field("_onInvoke", &UIItemGeneral::_onInvoke)
        .Property("Sprite", &UIItemGeneral::Sprite, &UIItemGeneral::SetSprite)
        .Property("Header", &UIItemGeneral::Header, &UIItemGeneral::SetHeader)
        .Property("Content", &UIItemGeneral::Content, &UIItemGeneral::SetContent)
        .Property("Payload", &UIItemGeneral::Payload, &UIItemGeneral::SetPayload)
        .Handler("Invoke", &UIItemGeneral::Invoke);
}

}
