#include "ui/text/RichTextLinkHandler.h"

#include "core/components/ComponentHelper.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/canvas/Canvas.h"

namespace orvanta {

void RichTextLinkHandler::Created() {
    _richText = Owner().GetComponent<platform::Text>();
    if (!_richText) {
        ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this);
        return;
    }
    _richText->SetTakesRaycasts(true);
    if (_changeColorOnHover && _hoverColorPreset) {
        _hoverColor = _hoverColorPreset->ColorSelectableHighlight;
    }
}

int RichTextLinkHandler::LinkAt(Vector2 screenPoint) const {
    const platform::Canvas* canvas = _richText ? _richText->GetCanvas() : nullptr;
    if (!canvas || _richText->Layout().Links().empty()) {
        return -1;
    }
    const platform::RectTransform& rect = _richText->GetRectTransform();
    const std::optional<Vector2> point = canvas->ScreenToLocal(rect, screenPoint);
    return point && rect.LocalRect().Contains(*point) ? _richText->LinkAt(*point) : -1;
}

void RichTextLinkHandler::AfterUpdate() {
    const int link = _changeColorOnHover ? LinkAt(platform::Input::MousePosition()) : -1;
    if (link == _currentLink) {
        return;
    }
    if (_colorBak) {
        SetLinkColor(_currentLink, *_colorBak);
    }
    _currentLink = link;
    _colorBak = SetLinkColor(link, _hoverColor);
}

std::optional<Color> RichTextLinkHandler::SetLinkColor(int index, Color color) {
    if (!_richText || index < 0 || index >= std::ssize(_richText->Layout().Links())) {
        return std::nullopt;
    }
    const platform::TextLink& link = _richText->Layout().Links()[index];
    if (link.characterCount == 0) {
        return std::nullopt;
    }
    const Color before = _richText->CharacterColor(link.firstCharacter);
    for (int i = 0; i < link.characterCount; ++i) {
        _richText->SetCharacterColor(link.firstCharacter + i, color);
    }
    return before;
}

void RichTextLinkHandler::OnPointerClick(const platform::PointerEvent& event) {
    const int link = LinkAt(event.position);
    if (link < 0) {
        return;
    }
    const std::string id = _richText->Layout().Links()[link].id;
    _linkClicked.Raise(id);
    Log::Info("[RichTextLinkHandler.OnPointerClick] {}", id);
}

void RichTextLinkHandler::Describe(platform::TypeBuilder<RichTextLinkHandler>& type) {
    using Self = RichTextLinkHandler;
    type.Field("_changeColorOnHover", &Self::_changeColorOnHover)
        .Field("_hoverColor", &Self::_hoverColor)
        .Field("_hoverColorPreset", &Self::_hoverColorPreset)
        .Field("_linkClicked", &Self::_linkClicked)
        .Property("HoverColor", &Self::HoverColor, &Self::SetHoverColor);
}

}
