/*
 * Opens a list of options on the root canvas, lets one be picked and closes the list again. Show
 * makes the list and its blocker, FillList copies a row for each option, PlaceList chooses the
 * side with room, and FadeList brings the list in or out. A click on a row or on the blocker leads
 * to Hide. Hooks may close the list while it is being built, so Show and FillList keep asking
 * Showing before they go on.
 */
#include "platform/ui/controls/Dropdown.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"

namespace orvanta::platform {
namespace {

constexpr float kFadeSeconds = 0.12f;
constexpr float kListGap = 4;

void ShowOption(const DropdownOption& option, Text* label, Image* image) {
    if (label) {
        label->SetContent(option.text);
    }
    // The picture's object is switched off when the option has none, so no blank image shows.
    if (image) {
        image->SetPicture(option.picture);
        image->Owner().SetActive(option.picture != nullptr);
    }
}

}

void DropdownOption::Describe(TypeBuilder<DropdownOption>& type) {
    type.Field("Text", &DropdownOption::text).Field("Picture", &DropdownOption::picture);
}

void DropdownItem::Show(const DropdownOption& option, bool chosen) {
    ShowOption(option, _label, _picture);
    if (_mark) {
        _mark->SetActive(chosen);
    }
}

void DropdownItem::Describe(TypeBuilder<DropdownItem>& type) {
    type.Base<Button>()
        .Field("Label", &DropdownItem::_label)
        .Field("Picture", &DropdownItem::_picture)
        .Field("Mark", &DropdownItem::_mark);
}

void Dropdown::SetValue(int value) {
    if (_options.empty()) {
        return;
    }
    // With three options, 7 becomes 2 and -1 becomes 0.
    const int limited = Clamp(value, 0, OptionCount() - 1);
    // The new value is stored before the event, so a handler that sets the same value again ends
    // here.
    if (std::exchange(_value, limited) != limited) {
        RefreshCaption();
        _valueChanged.Raise(limited);
    }
}

void Dropdown::AddOptions(const std::vector<DropdownOption>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshCaption();
}

void Dropdown::ClearOptions() {
    _options.clear();
    RefreshCaption();
}

void Dropdown::RefreshCaption() {
    // The value can lie beyond the options after they were cleared or changed in place, so it is
    // limited for this lookup only.
    ShowOption(_options.empty() ? DropdownOption{} : _options[Clamp(_value, 0, OptionCount() - 1)],
               _caption, _captionPicture);
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) {
        Show();
    }
}

void Dropdown::Show() {
    // A list that is still fading out also counts, so a new one opens only once it is gone. The
    // template is tested for null before the calls that read it.
    if (_list || !_listTemplate || !GetCanvas() || _options.empty() || !IsActiveAndEnabled() ||
        DropOriginalHolding(_listTemplate, &GetTransform(), *this, "_listTemplate") ||
        DropRowTemplate()) {
        return;
    }
    Canvas& canvas = GetCanvas()->Root();
    // The bounds on objects may refuse either, which tells why.
    SceneObject* made = nullptr;
    try {
        made = &CreateList(*_listTemplate);
        _blocker = &CreateBlocker(canvas);
    } catch (const Refused&) {
        // Still null if the list was refused; if only the blocker was, the finished list must not
        // stay behind.
        DestroyNow(made);
        return;
    }
    _list = made;
    auto& list = dynamic_cast<RectTransform&>(_list->GetTransform());
    // Joins the canvas after the blocker, as later siblings are on top.
    list.SetParent(&canvas.GetTransform(), Transform::Keep::LocalPlacement);
    _list->GetOrAddComponent<CanvasGroup>().SetAlpha(0);
    // The hooks of the list and of its rows may close it again.
    _list->SetActive(true);
    const RectTransform* chosen = Showing() ? FillList() : nullptr;
    if (!Showing()) {
        return;
    }
    PlaceList(list, canvas.GetRectTransform());
    if (auto* view = _list->GetComponentInChildren<ScrollView>(); view && chosen) {
        view->CenterOn(*chosen);
    }
    _fading = StartRoutine(FadeList(_list, true));
}

bool Dropdown::Showing() const {
    // Hide destroys the blocker at once but lets the list fade, so the list alone does not prove
    // that it is open.
    return _list && _blocker;
}

bool Dropdown::DropRowTemplate() {
    // The rows are copied next to the row that the list holds, which its root cannot be.
    if (!_listTemplate->GetComponent<DropdownItem>()) {
        return false;
    }
    Log::Error("[{}] {}: ListTemplate names {}, whose root is its row: no list is shown",
               ClassName(), Owner().Path(), _listTemplate->Path());
    _listTemplate = nullptr;
    return true;
}

SceneObject& Dropdown::CreateBlocker(Canvas& rootCanvas) {
    SceneObject& blocker =
        SceneObject::Create<RectTransform>("Blocker", &rootCanvas.GetTransform());
    blocker.AddComponent<Image>().SetColor(Color::Clear());
    blocker.AddComponent<Button>().Clicked().Add(this, &Dropdown::Hide);
    return blocker;
}

SceneObject& Dropdown::CreateList(SceneObject& listTemplate) {
    // Show has refused a template that holds the dropdown, so only the bounds on objects refuse.
    SceneObject* list = Instantiate(listTemplate, &GetTransform());
    if (!list) {
        throw Refused();
    }
    return *list;
}

RectTransform* Dropdown::FillList() {
    auto* pattern = _list->GetComponentInChildren<DropdownItem>();
    if (!pattern) {
        return nullptr;
    }
    RectTransform* chosen = nullptr;
    for (int index = 0; index < OptionCount() && Showing(); ++index) {
        // The pattern's parent never lies inside it, so only the bounds on objects refuse.
        DropdownItem* made = Instantiate(*pattern, pattern->GetTransform().Parent());
        if (!made) {
            break;
        }
        DropdownItem& item = *made;
        item.Show(_options[index], index == _value);
        // Closing comes first, so the blocker is gone before the handlers of ValueChanged run.
        item.Clicked().Add(this, [this, index] {
            Hide();
            SetValue(index);
        });
        chosen = index == _value ? &item.GetRectTransform() : chosen;
    }
    // Removed at once, so that PlaceList does not measure the pattern as a row; a hook may have
    // removed it already.
    if (IsPresent(pattern)) {
        DestroyNow(&pattern->Owner());
    }
    return chosen;
}

void Dropdown::PlaceList(RectTransform& list, const RectTransform& canvas) const {
    const std::array corners = GetRectTransform().WorldCorners();
    const Vector2 origin = canvas.LocalRect().Min();
    const Vector2 low = Vector2(canvas.InverseTransformPoint(corners[0])) - origin;
    const Vector2 high = Vector2(canvas.InverseTransformPoint(corners[2])) - origin;
    list.SetAnchor(Alignment::BottomLeft);
    list.SetWidth(high.x - low.x);
    // The rows may need another height at the new width, so the layout is brought up to date
    // before they are measured.
    list.UpdateLayout();

    const auto* view = _list->GetComponentInChildren<ScrollView>();
    const RectTransform& rows = view && view->Content() ? *view->Content() : list;
    const float wanted = list.Limited(kUpward, rows.PreferredSize(kUpward));
    // One gap parts the list from the dropdown, the other from the canvas edge. With the dropdown
    // from 200 to 240 on a canvas 720 high, there is 192 below and 472 above: a list of 150 opens
    // below at y = 46, one of 300 above at y = 244.
    const float roomBelow = low.y - 2 * kListGap;
    const float roomAbove = canvas.Size().y - high.y - 2 * kListGap;
    const bool below = wanted <= roomBelow || roomBelow >= roomAbove;
    const float height = std::min(wanted, below ? roomBelow : roomAbove);
    list.SetHeight(height);
    list.SetOffset({low.x, below ? low.y - kListGap - height : high.y + kListGap});
}

void Dropdown::Hide() {
    DestroyNow(_blocker);
    // Ends a fade-in still under way, which would otherwise pull the alpha the other way.
    _fading.Stop();
    if (_list && IsActiveAndEnabled()) {
        _fading = StartRoutine(FadeList(_list, false));
    } else {
        Destroy(_list);
    }
}

Routine Dropdown::FadeList(Ref<SceneObject> list, bool in) {
    const Ref<CanvasGroup> group = list->GetComponent<CanvasGroup>();
    // A list on its way out no longer takes clicks.
    group->SetBlocksPointer(in);
    // The group may vanish between frames, so it is tested on each pass. A fade starts from the
    // current alpha: from 0.4 down to 0 takes 0.4 * 0.12 = 0.048 seconds.
    while (group && group->Alpha() != static_cast<float>(in)) {
        group->SetAlpha(MoveTowards(group->Alpha(), in, Time::UnscaledDelta() / kFadeSeconds));
        co_await NextFrame();
    }
    if (!in) {
        Destroy(list);
    }
}

void Dropdown::Activated() {
    Selectable::Activated();
    RefreshCaption();
}

void Dropdown::Deactivated() {
    Selectable::Deactivated();
    Destroy(_list);
    Destroy(_blocker);
}

void Dropdown::Describe(TypeBuilder<Dropdown>& type) {
    type.Base<Selectable>()
        .Field("Value", &Dropdown::_value, &Dropdown::SetValue)
        .Field("Options", &Dropdown::_options)
        .Field("Caption", &Dropdown::_caption)
        .Field("CaptionPicture", &Dropdown::_captionPicture)
        .Field("ListTemplate", &Dropdown::_listTemplate)
        .Field("ValueChanged", &Dropdown::_valueChanged)
        .Handler("Show", &Dropdown::Show)
        .Handler("Hide", &Dropdown::Hide);
}

}
