#pragma once

#include "platform/base/Asset.h"
#include "platform/base/Types.h"

struct ImFont;
struct ImGuiContext;

namespace orvanta::platform {

class Mesh;
class Texture2D;

/// The immediate GUI's context and its pass. A frame in which nobody draws costs nothing.
class GuiFrame {
public:
    static constexpr float kFontSize = 16;

    /// Asks every GuiDrawer, and draws what they made onto the screen.
    static void Run();
    /// Starts the frame on its first use.
    static GuiFrame& Open();

    GuiFrame() = default;
    GuiFrame(const GuiFrame&) = delete;
    GuiFrame& operator=(const GuiFrame&) = delete;
    ~GuiFrame();

    ImFont* FontFor(bool bold) const { return bold ? _bold : _regular; }

    Color tint = Color::White();
    int areaDepth = 0;
    /// The number of widgets in the row that is being filled, if any.
    std::optional<int> row;
    /// Tells widgets with equal captions apart.
    int widgetCount = 0;

private:
    void CreateContext();
    void Begin();
    void Finish();

    ImGuiContext* _context = nullptr;
    ImFont* _regular = nullptr;
    ImFont* _bold = nullptr;
    Shared<Texture2D> _glyphs;
    Shared<Mesh> _mesh;
    bool _open = false;
};

}
