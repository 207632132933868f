/*
 * Finds the link of a text under the mouse, lights it in the hover colour, and reports a click
 * with the link's ID. Each frame AfterUpdate compares the link under the mouse with the stored one
 * and recolours only on a change, while OnPointerClick does its own lookup from the event's
 * position. Links are known by their index in the text's current layout, with -1 for none.
 */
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
    // The preset's highlight replaces the colour set in the field, but only here: a later
    // SetHoverColor wins, and shows on the next link that is lit.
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
    // A pointer that has no local point, or one outside the text's rectangle, is over no link.
    return point && rect.LocalRect().Contains(*point) ? _richText->LinkAt(*point) : -1;
}

void RichTextLinkHandler::AfterUpdate() {
    const int link = _changeColorOnHover ? LinkAt(platform::Input::MousePosition()) : -1;
    if (link == _currentLink) {
        return;
    }
    // Empty when the last call of SetLinkColor found nothing to colour, so there is nothing to put
    // back.
    if (_colorBak) {
        // The text's own colours, rather than the recorded one: the text may have changed colour
        // while the link was lit.
        ResetLinkColor(_currentLink);
    }
    _currentLink = link;
    // With a link of -1 this colours nothing and empties the backup.
    _colorBak = SetLinkColor(link, _hoverColor);
}

const platform::TextLink* RichTextLinkHandler::FindLink(int index) const {
    // A stored index can outlive the layout it came from: if the text changes and only 2 links
    // remain, an old index of 2 gives null here.
    if (!_richText || index < 0 || index >= std::ssize(_richText->Layout().Links())) {
        return nullptr;
    }
    return &_richText->Layout().Links()[index];
}

void RichTextLinkHandler::ForEachGlyph(const platform::TextLink& link,
                                       const std::function<void(int)>& action) const {
    const std::vector<platform::TextCharacter>& characters = _richText->Layout().Characters();
    for (int i = link.firstCharacter; i < link.firstCharacter + link.characterCount; ++i) {
        if (characters[i].visible) {
            action(i);
        }
    }
}

std::optional<Color> RichTextLinkHandler::SetLinkColor(int index, Color color) {
    const platform::TextLink* link = FindLink(index);
    if (!link || link->characterCount == 0) {
        return std::nullopt;
    }
    // Read before the loop overwrites it. The first character stands for the whole link, whatever
    // colours the others have.
    const Color before = _richText->CharacterColor(link->firstCharacter);
    ForEachGlyph(*link, [&](int i) { _richText->SetCharacterColor(i, color); });
    return before;
}

void RichTextLinkHandler::ResetLinkColor(int index) {
    if (const platform::TextLink* link = FindLink(index)) {
        ForEachGlyph(*link, [this](int i) { _richText->ResetCharacterColor(i); });
    }
}

void RichTextLinkHandler::OnPointerClick(const platform::PointerEvent& event) {
    const int link = LinkAt(event.position);
    if (link < 0) {
        return;
    }
    // A copy, because a listener may change the text and with it the layout that holds the link,
    // and the log still needs the ID.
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
