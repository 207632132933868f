#pragma once

#include "content_framework/Elements.h"
#include "core/event/ArgumentEvents.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"

namespace orvanta {

/// A list item with a picture, two texts and a payload. A missing element reads as absent.
class UIItemGeneral final : public platform::Component {
public:
    platform::Image* Image() const { return _uiImage; }
    platform::Text* TextHeader() const { return _uiTextHeader; }
    platform::Text* TextContent() const { return _uiTextContent; }

    platform::Texture* Sprite() const { return _uiImage ? _uiImage->GetPicture() : nullptr; }
    void SetSprite(platform::Texture* picture);
    OptionalText Header() const { return Read(_uiTextHeader); }
    void SetHeader(const std::string& text) { Elements::SetText(_uiTextHeader, text); }
    OptionalText Content() const { return Read(_uiTextContent); }
    void SetContent(const std::string& text) { Elements::SetText(_uiTextContent, text); }
    platform::Object* Payload() const { return _objectPayload; }
    void SetPayload(platform::Object* payload) { _objectPayload = payload; }

    ObjectArgumentEvent& OnInvoke() { return _onInvoke; }
    void Invoke() { _onInvoke.Raise(Payload()); }

    static void Describe(platform::TypeBuilder<UIItemGeneral>& type);

private:
    static OptionalText Read(const platform::Text* element);

    Ref<platform::Image> _uiImage;
    Ref<platform::Text> _uiTextHeader;
    Ref<platform::Text> _uiTextContent;
    Ref<platform::Object> _objectPayload;
    ObjectArgumentEvent _onInvoke;
};

}
