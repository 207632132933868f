/*
 * Draws immediate-mode widgets through ImGui and keeps its own layout state in the open GuiFrame:
 * the tint, the depth of areas, the place in a row and a running count of buttons. Widgets inside
 * an area pass through PlaceWidget before they submit their item, which is what makes rows and
 * indents work. Box and Line write to a draw list directly and leave the layout cursor alone. Area
 * and Row change the frame's state, run the caller's content at once and then put the state back.
 */
#include "platform/gui/Gui.h"

#include <imgui.h>

#include <string>

#include "platform/gui/GuiFrame.h"
#include "platform/math/Vectors.h"
#include "platform/ui/text/Markup.h"

namespace orvanta::platform {
namespace {

constexpr Color kText{0.9f, 0.9f, 0.9f, 1};
constexpr Color kBackground{0.22f, 0.22f, 0.24f, 1};
constexpr Color kHovered{0.32f, 0.32f, 0.35f, 1};
constexpr Color kPressed{0.42f, 0.44f, 0.48f, 1};
constexpr ImGuiWindowFlags kFixed = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                    ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoNav;

ImVec2 ToIm(Vector2 point) {
    return {point.x, point.y};
}

Vector2 FromIm(ImVec2 point) {
    return {point.x, point.y};
}

// The tint multiplies alpha as well: 0.8 under a tint alpha of 0.5 gives 0.4. Channels outside 0
// to 1 are clamped when they are packed.
ImU32 Tinted(Color color) {
    const Color tinted = color * Gui::Tint();
    return ImGui::ColorConvertFloat4ToU32({tinted.r, tinted.g, tinted.b, tinted.a});
}

/// The list to draw shapes into, and the point that their coordinates start from.
std::pair<ImDrawList*, Vector2> Surface() {
    if (GuiFrame::Open().areaDepth == 0) {
        return {ImGui::GetForegroundDrawList(), Vector2(0)};
    }
    // Inside an area, coordinates count from the corner of the current window, and its scroll
    // position is not applied.
    return {ImGui::GetWindowDrawList(), FromIm(ImGui::GetWindowPos())};
}

GuiFrame& PlaceWidget(float indent = 0) {
    GuiFrame& frame = GuiFrame::Open();
    // The first widget of a row sees 0 and starts the line; later ones see more and join it.
    // Outside a row there is no count, and each widget gets its own line.
    if (frame.row && (*frame.row)++ > 0) {
        ImGui::SameLine();
    }
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + indent);
    return frame;
}

void DrawRun(std::string_view text, bool bold, Color color, float size) {
    ImGui::PushFont(GuiFrame::Open().FontFor(bold));
    ImGui::PushStyleColor(ImGuiCol_Text, Tinted(color));
    // The scale belongs to the window, not to the text, so it must go back to 1 or later widgets
    // would inherit it.
    ImGui::SetWindowFontScale(size / GuiFrame::kFontSize);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::SetWindowFontScale(1);
    ImGui::PopStyleColor();
    ImGui::PopFont();
}

void DrawMarkup(const Markup& markup, const GuiStyle& style) {
    const auto sameLook = [](const MarkupStyle& a, const MarkupStyle& b) {
        return a.bold == b.bold && a.size == b.size && a.color == b.color;
    };
    // Each pass draws the longest run of one look. Styles plain, plain, bold give the runs 0 to 2
    // and 2 to 3. `end` carries over as the next start, and a character matches its own style, so
    // each pass moves on.
    for (std::size_t first = 0, end = 0; first < markup.characters.size(); first = end) {
        const MarkupStyle& look = markup.styles[first];
        while (end < markup.characters.size() && sameLook(markup.styles[end], look)) {
            ++end;
        }
        if (first > 0) {
            // Zero spacing makes the run continue right where the last one stopped.
            ImGui::SameLine(0, 0);
        }
        DrawRun(EncodeUtf8(markup.characters.substr(first, end - first)), style.bold || look.bold,
                look.color.value_or(style.text.value_or(kText)),
                look.size.value_or(GuiFrame::kFontSize));
    }
}

}

Color Gui::Tint() {
    return GuiFrame::Open().tint;
}

void Gui::SetTint(Color tint) {
    GuiFrame::Open().tint = tint;
}

void Gui::Box(const Rect& rect, Color color) {
    const auto [list, origin] = Surface();
    list->AddRectFilled(ToIm(origin + rect.Min()), ToIm(origin + rect.Max()), Tinted(color));
}

void Gui::Line(Vector2 from, Vector2 to, Color color, float width, bool antiAlias) {
    const auto [list, origin] = Surface();
    const Vector2 along = Normalized(to - from);
    // Half the width, at a right angle to the line. From (0, 0) to (10, 0) with width 4 this is
    // (0, -2), so the quad spans y from -2 to 2.
    const Vector2 side = Vector2(along.y, -along.x) * width / 2.0f;
    // The flag applies to the whole draw list, so it is put back for the shapes that follow.
    const ImDrawListFlags flags =
        std::exchange(list->Flags, list->Flags & ~ImDrawListFlags_AntiAliasedFill);
    list->Flags |= antiAlias ? ImDrawListFlags_AntiAliasedFill : ImDrawListFlags_None;
    list->AddQuadFilled(ToIm(origin + from + side), ToIm(origin + to + side),
                        ToIm(origin + to - side), ToIm(origin + from - side), Tinted(color));
    list->Flags = flags;
}

void Gui::Area(std::string_view name, const Rect& rect, Color background, const Content& content) {
    GuiFrame& frame = GuiFrame::Open();
    const bool nested = frame.areaDepth > 0;
    // ImGui reads a size of 0 as a request to choose the size itself, so an empty rectangle is
    // raised to one pixel.
    const ImVec2 size = ToIm(glm::max(rect.Size(), 1.0f));
    const std::string id = "##" + std::string(name);
    ImGui::PushStyleColor(nested ? ImGuiCol_ChildBg : ImGuiCol_WindowBg, Tinted(background));
    if (nested) {
        ImGui::SetCursorPos(ToIm(rect.Min()));
        ImGui::BeginChild(id.c_str(), size, false, kFixed);
    } else {
        ImGui::SetNextWindowPos(ToIm(rect.Min()));
        ImGui::SetNextWindowSize(size);
        ImGui::Begin(id.c_str(), nullptr, kFixed);
    }
    // The colour is taken when the window begins; popping it here keeps it from the windows
    // inside.
    ImGui::PopStyleColor();

    // Button numbers are unique only within their window, so each area counts from 0. Restoring
    // the count keeps the buttons after a nested area independent of how many it holds.
    const int outerCount = std::exchange(frame.widgetCount, 0);
    ++frame.areaDepth;
    content();
    --frame.areaDepth;
    frame.widgetCount = outerCount;

    // ImGui requires the matching end call even when the window is clipped or hidden.
    if (nested) {
        ImGui::EndChild();
    } else {
        ImGui::End();
    }
}

void Gui::ScrollView(std::string_view name, Vector2& position, const Content& content) {
    PlaceWidget();
    const std::string id(name);
    ImGui::BeginChild(id.c_str());
    // Only a position other than the one handed out last time is the caller's wish.
    float& handedOut = *ImGui::GetStateStorage()->GetFloatRef(ImGui::GetID("position"));
    // If 40 was handed out and the user scrolls to 60, position becomes 60. If the caller sets it
    // to 0 instead, the view is told to scroll there.
    if (position.y != handedOut) {
        ImGui::SetScrollY(position.y);
    } else {
        position.y = ImGui::GetScrollY();
    }
    // Remembering a request as handed out makes it act once, after which the user can scroll
    // freely again.
    handedOut = position.y;
    content();
    ImGui::EndChild();
}

void Gui::Row(const Content& content) {
    GuiFrame& frame = PlaceWidget();
    // The count restarts so that the first widget stays where the cursor was just placed. The
    // outer row's count returns afterwards, so its next widget still joins that line.
    const std::optional<int> outer = std::exchange(frame.row, 0);
    content();
    frame.row = outer;
}

void Gui::List(int count, float rowHeight, const std::function<void(int index)>& row) {
    GuiFrame& frame = PlaceWidget();
    // The clipper places rows at multiples of rowHeight, so vertical spacing would make them drift
    // from where it expects them.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 0});
    ImGuiListClipper clipper;
    clipper.Begin(count, rowHeight);
    const int outerCount = frame.widgetCount;
    while (clipper.Step()) {
        for (int index = clipper.DisplayStart; index < clipper.DisplayEnd; ++index) {
            ImGui::PushID(index);
            // Every row numbers its buttons from the same start, and the pushed index tells the
            // rows apart. A button thus keeps its identity when scrolling changes which rows are
            // drawn.
            frame.widgetCount = outerCount;
            row(index);
            ImGui::PopID();
        }
    }
    ImGui::PopStyleVar();
}

void Gui::Space(float pixels) {
    ImGui::Dummy(PlaceWidget().row ? ImVec2(pixels, 0) : ImVec2(0, pixels));
}

void Gui::Swatch(Color color, float width) {
    PlaceWidget();
    // The dummy reserves the space, and its item rectangle is then what gets filled.
    ImGui::Dummy({width, ImGui::GetFrameHeight()});
    ImGui::GetWindowDrawList()->AddRectFilled(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(),
                                              Tinted(color));
}

void Gui::Label(std::string_view text, const GuiStyle& style) {
    const bool inRow = PlaceWidget(style.indent).row.has_value();
    if (inRow) {
        ImGui::AlignTextToFramePadding();
    }
    // A negative position turns wrapping off, while 0 wraps at the edge of the window's content.
    ImGui::PushTextWrapPos(inRow ? -1 : 0);
    // Markup without characters would submit no item, whereas DrawRun still takes up a line for
    // empty text.
    if (style.rich && !text.empty()) {
        DrawMarkup(Markup::Parse(text), style);
    } else {
        DrawRun(text, style.bold, style.text.value_or(kText), GuiFrame::kFontSize);
    }
    ImGui::PopTextWrapPos();
}

bool Gui::Button(std::string_view caption, const GuiStyle& style) {
    GuiFrame& frame = PlaceWidget(style.indent);
    ImGui::PushFont(frame.FontFor(style.bold));
    const char* end = caption.data() + caption.size();
    const Vector2 text = FromIm(ImGui::CalcTextSize(caption.data(), end));
    const Vector2 padding = FromIm(ImGui::GetStyle().FramePadding);
    const Vector2 size(style.fullWidth ? ImGui::GetContentRegionAvail().x : text.x + 2 * padding.x,
                       style.height > 0 ? style.height : text.y + 2 * padding.y);
    // The running number is the identity, so captions may repeat. It also means that a button
    // added earlier in the area shifts the identity of those after it. ImGui rejects a size of 0,
    // hence the minimum.
    const bool clicked = ImGui::InvisibleButton(std::to_string(frame.widgetCount++).c_str(),
                                                ToIm(glm::max(size, 1.0f)));

    Color background = style.background.value_or(kBackground);
    // A held button is usually hovered too, so this test has to come first.
    if (ImGui::IsItemActive()) {
        background = style.pressed.value_or(kPressed);
    } else if (ImGui::IsItemHovered()) {
        background = style.hovered.value_or(kHovered);
    }
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const Vector2 corner = FromIm(ImGui::GetItemRectMin());
    list.AddRectFilled(ToIm(corner), ToIm(corner + size), Tinted(background));
    list.PushClipRect(ToIm(corner), ToIm(corner + size), true);
    // The caption is centred vertically: 16 pixels of text in a height of 40 start 12 down. Text
    // taller than the button starts at the top, and the clip rectangle cuts the rest.
    list.AddText(ToIm(corner + Vector2(padding.x, std::max(0.0f, size.y - text.y) / 2)),
                 Tinted(style.text.value_or(kText)), caption.data(), end);
    list.PopClipRect();
    ImGui::PopFont();
    return clicked;
}

bool Gui::Toggle(bool on, std::string_view caption, const GuiStyle& style) {
    GuiStyle shown = style;
    if (on) {
        shown.background = style.pressed.value_or(kPressed);
        // Without this the hover colour would hide that the toggle is on.
        shown.hovered = shown.background;
    }
    // Gives the new state: a click flips `on`, and no click returns it unchanged.
    return Button(caption, shown) != on;
}

Vector2 Gui::PointerPosition() {
    GuiFrame::Open();
    // These are screen coordinates, unlike those that Box and Line take inside an area.
    return FromIm(ImGui::GetIO().MousePos);
}

bool Gui::PointerPressed() {
    GuiFrame::Open();
    return ImGui::IsMouseClicked(ImGuiMouseButton_Left);
}

bool Gui::PointerReleased() {
    GuiFrame::Open();
    return ImGui::IsMouseReleased(ImGuiMouseButton_Left);
}

}
