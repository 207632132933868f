/*
 * Builds an ImGui frame on demand and draws its output on the screen as one pass. Run walks the
 * active drawers; the first call of Open in that walk goes through Begin, and Run calls Finish
 * only if a frame was opened. The tint, area depth and row live in the runtime's one GuiFrame, so
 * Run resets what one drawer could leave behind for the next. The context, fonts and glyph texture
 * are made once, on the first Begin.
 */
#include "platform/gui/GuiFrame.h"

#include <imgui.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/base/Log.h"
#include "platform/base/RuntimeLocal.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/canvas/UiBatch.h"
#include "platform/ui/canvas/UiPainter.h"
#include "platform/ui/text/Typeface.h"
#include "platform/window/Screen.h"

// For the recovery of windows that an exception left open.
#include <imgui_internal.h>

namespace orvanta::platform {
namespace {

// ImGui asserts on a frame time of zero, which a very short or stalled frame could give.
constexpr float kShortestFrame = 1e-4f;
// Latin, punctuation, arrows and symbols.
constexpr ImWchar kGlyphRanges[] = {0x20, 0x17f, 0x2010, 0x2027, 0x2190, 0x21ff, 0x25a0, 0x2717, 0};

UiVertex ToUiVertex(const ImDrawVert& vertex) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    return {{vertex.pos.x, vertex.pos.y},
            {color.x, color.y, color.z, color.w},
            MaskAtlas::kSolid,
            {vertex.uv.x, vertex.uv.y}};
}

}

// The context is null if nothing ever opened a frame.
GuiFrame::~GuiFrame() {
    if (_context) {
        ImGui::DestroyContext(_context);
    }
}

void GuiFrame::Run() {
    GuiFrame& frame = RuntimeLocal<GuiFrame>();
    for (GuiDrawer* drawer : FindComponents<GuiDrawer>()) {
        const auto& component = dynamic_cast<const Component&>(*drawer);
        // An earlier drawer's OnGui may have destroyed or disabled this one since the list was
        // made, so the check comes right before the call.
        if (!component.IsAlive() || !component.IsActiveAndEnabled()) {
            continue;
        }
        frame.tint = Color::White();
        try {
            drawer->OnGui();
        } catch (const std::exception& error) {
            Log::Write(LogType::Exception, error.what(), component.ToString());
            // The exception may have skipped the code that restores these, and the next drawer has
            // to start outside of any area or row.
            frame.areaDepth = 0;
            frame.row.reset();
            // Without an open frame there is nothing to recover, and perhaps no context yet.
            if (frame._open) {
                ImGui::ErrorCheckEndFrameRecover(nullptr);
            }
        }
    }
    // The flag is cleared before Finish runs, so even if that throws, the next Run starts a fresh
    // frame.
    if (std::exchange(frame._open, false)) {
        frame.Finish();
    }
}

GuiFrame& GuiFrame::Open() {
    GuiFrame& frame = RuntimeLocal<GuiFrame>();
    if (!frame._open) {
        frame.Begin();
    }
    return frame;
}

void GuiFrame::CreateContext() {
    // Throws for a missing font, on which ImGui would abort.
    Typeface::Get(FontWeight::Regular);
    Typeface::Get(FontWeight::Bold);

    _context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from reading or writing a settings file.
    io.IniFilename = nullptr;
    // Lets a draw list hold more vertices than 16-bit indices can reach. In return, Finish has to
    // add each command's VtxOffset.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    const auto load = [&](FontWeight weight) {
        return io.Fonts->AddFontFromFileTTF(Typeface::FilePath(weight).c_str(), kFontSize, nullptr,
                                            kGlyphRanges);
    };
    _regular = load(FontWeight::Regular);
    _bold = load(FontWeight::Bold);

    unsigned char* pixels = nullptr;
    Vector2Int size;
    // This call builds the atlas, so both fonts have to be added before it. The pixels stay
    // ImGui's, hence the copy.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &size.x, &size.y);
    Picture picture(size.x, size.y);
    std::copy_n(pixels, picture.Bytes().size(), picture.Bytes().begin());
    _glyphs = MakeShared<Texture2D>(std::move(picture));

    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowBorderSize = 0;
    style.WindowPadding = {0, 0};
    // ImGui's default minimum would enlarge small areas.
    style.WindowMinSize = {1, 1};
    style.FramePadding = {6, 2};
    style.ItemSpacing = {2, 2};
}

void GuiFrame::Begin() {
    if (!_context) {
        CreateContext();
    }
    const Vector2 pointer = Input::MousePosition();
    // Input never turns a touch into a mouse button, so the first finger stands in for the primary
    // button here. A lifted finger is still listed for a frame and has to count as a release.
    const bool touching = Input::TouchCount() > 0 && !Input::Touches().front().IsLifted();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(Screen::Width(), Screen::Height());
    io.DeltaTime = std::max(Time::UnscaledDelta(), kShortestFrame);
    // Input measures y from the bottom and ImGui from the top: at a height of 1080, a pointer at y
    // 1000 becomes 80.
    io.MousePos = {pointer.x, io.DisplaySize.y - pointer.y};
    io.MouseDown[0] = touching || Input::MouseHeld(kPrimaryButton);
    io.MouseWheel = Input::ScrollDelta().y;
    ImGui::NewFrame();
    widgetCount = 0;
    // Set last, so if CreateContext throws for a missing font, the frame stays unopened, Run skips
    // Finish and the next Open tries again.
    _open = true;
}

void GuiFrame::Finish() {
    ImGui::Render();
    const ImDrawData& data = *ImGui::GetDrawData();
    UiBatch batch;
    std::vector<UiVertex> triangles;
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            triangles.clear();
            for (const ImDrawIdx index :
                 std::span(list->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
                // Indices count from the command's own offset: index 5 with a VtxOffset of 65000
                // reads vertex 65005.
                triangles.push_back(ToUiVertex(list->VtxBuffer[command.VtxOffset + index]));
            }
            const ImVec4 clip = command.ClipRect;
            batch.Add(triangles, {.clip = Rect::FromMinMax({clip.x, clip.y}, {clip.z, clip.w})});
        }
    }
    // A frame may have been opened without leaving anything to draw; front() needs at least one
    // entry.
    if (batch.Draws().empty()) {
        return;
    }
    UiPainter::Fill(_mesh, batch.Draws().front().vertices);
    Graphics::SetActiveTarget(nullptr);
    // Bottom is the display's height and top is 0, so y grows downwards as in ImGui's vertices.
    UiPainter::Instance().Draw(
        *_mesh, glm::ortho(0.0f, data.DisplaySize.x, data.DisplaySize.y, 0.0f), _glyphs, false);
}

}
