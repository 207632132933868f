/*
 * Runs immediate drawing on OpenGL ES 3. `DrawState::Current()` carries the target, viewport and
 * view from one call to the next, while `GraphicsState` keeps the device facts, screen texture,
 * global uniforms and mesh queue. Choose the target first and the viewport second, since choosing
 * a target resets the viewport. A frame ends in `Present`, which copies the screen texture to the
 * window's own framebuffer and swaps.
 */
#include "platform/render/Graphics.h"

#include "platform/base/RuntimeLocal.h"
#include "platform/math/Scalar.h"
#include "platform/render/gl/DrawState.h"
#include "platform/scene/Time.h"
#include "platform/window/Screen.h"
#include "platform/window/Window.h"

#include <GLES3/gl3.h>

namespace orvanta::platform {

namespace {

constexpr int kScreenDepthBits = 24;

// `deviceGeneration` and `queuedFrame` tell whether the cached device and the queue are still
// current. Both are checked when they are next used, so nothing has to announce a new window or
// frame.
struct GraphicsState {
    GraphicsDevice device;
    int deviceGeneration = 0;
    Shared<RenderTexture> screen;
    PropertyBlock globals;
    std::vector<QueuedMesh> queued;
    int queuedFrame = -1;
};

GraphicsState& State() {
    return RuntimeLocal<GraphicsState>();
}

// Empties the queue on its first use in a frame, by writer or reader alike. With `queuedFrame` at
// 6 in frame 7, the exchange yields 6 and the list is cleared; the next call yields 7 and keeps
// it. Meshes are thus never carried over into a later frame.
std::vector<QueuedMesh>& QueueOfThisFrame() {
    if (std::exchange(State().queuedFrame, Time::FrameCount()) != Time::FrameCount()) {
        State().queued.clear();
    }
    return State().queued;
}

GraphicsDevice QueryDevice() {
    // Needs a current context: without one `glGetString` returns null, from which no string can be
    // made.
    const auto text = [](GLenum name) -> std::string {
        return reinterpret_cast<const char*>(glGetString(name));
    };
    GraphicsDevice device{GraphicsApi::OpenGLES3, text(GL_RENDERER), text(GL_VERSION),
                          text(GL_VENDOR)};
    constexpr std::pair<std::string_view, int> kVendors[] = {{"AMD", 0x1002},
                                                             {"NVIDIA", 0x10DE},
                                                             {"Intel", 0x8086},
                                                             {"ARM", 0x13B5},
                                                             {"Qualcomm", 0x5143}};
    for (const auto& [name, id] : kVendors) {
        // Only the start of the name has to match, so "NVIDIA Corporation" gives 0x10DE. A vendor
        // outside the table keeps 0.
        device.vendorId = device.vendor.starts_with(name) ? id : device.vendorId;
    }
    glGetIntegerv(GL_MAX_SAMPLES, &device.maxSamples);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &device.maxTextureSize);
    device.floatTargets =
        text(GL_EXTENSIONS).find("GL_EXT_color_buffer_float") != std::string::npos;
    return device;
}

// Expects the caller to have bound both framebuffers. The scissor test goes off first because it
// also limits blits, and `Clear` leaves it on with the last viewport's rectangle.
void CopyBoundFramebuffers(const RenderTexture& size) {
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, size.Width(), size.Height(), 0, 0, size.Width(), size.Height(),
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// OpenGL ES cannot blit into a multisampled framebuffer, so a destination with 4 samples has to be
// drawn to instead. The source may have several.
bool CanCopyBytes(const RenderTexture& source, const RenderTexture& destination) {
    return source.Size() == destination.Size() && source.Format() == destination.Format() &&
           source.HasColor() && destination.Description().samples == 1;
}

}

bool Graphics::IsAvailable() {
    return Window::Current() != nullptr;
}

// Asks the driver again only when the window's generation has changed. If the window has gone by
// then, the defaults of `GraphicsDevice` take the place of the old answers.
const GraphicsDevice& Graphics::Device() {
    GraphicsState& state = State();
    if (std::exchange(state.deviceGeneration, Window::Generation()) != Window::Generation()) {
        state.device = IsAvailable() ? QueryDevice() : GraphicsDevice();
    }
    return state.device;
}

// Makes a new texture whenever the screen's size changes, so a reference kept across a resize may
// no longer be valid. A side of 0 becomes 1, as a texture needs at least one pixel.
RenderTexture& Graphics::ScreenTarget() {
    Shared<RenderTexture>& screen = State().screen;
    const int width = std::clamp(Screen::Width(), 1, Picture::kMaxSize);
    const int height = std::clamp(Screen::Height(), 1, Picture::kMaxSize);
    if (!screen || screen->Width() != width || screen->Height() != height) {
        screen =
            MakeShared<RenderTexture>(TargetDescription{width, height, kScreenDepthBits}, false);
        screen->SetName("Screen");
    }
    return *screen;
}

RenderTexture* Graphics::ActiveTarget() {
    return DrawState::Current().target;
}

void Graphics::SetActiveTarget(RenderTexture* target) {
    DrawState& state = DrawState::Current();
    // The screen is stored as null, not by address, so that the active target stays the screen
    // even after `ScreenTarget` has replaced the texture.
    state.target = target == State().screen ? nullptr : target;
    state.viewport.reset();
}

void Graphics::SetViewport(const Rect& viewport) {
    DrawState::Current().viewport = viewport;
}

void Graphics::SetViewProjection(const Matrix4& view, const Matrix4& projection) {
    DrawState& state = DrawState::Current();
    state.viewProjection = projection * view;
    state.view.SetMatrix("uView", view);
    state.view.SetMatrix("uProjection", projection);
    state.view.SetMatrix("uViewProjection", state.viewProjection);
    // The last column of the inverted view is the camera's place in the world: a view that shifts
    // everything by (0, 0, -5) gives (0, 0, 5, 1).
    state.view.SetVector("uCameraPosition", glm::inverse(view)[3]);
}

void Graphics::SetInvertCulling(bool invert) {
    DrawState::Current().invertCulling = invert;
}

PropertyBlock& Graphics::Globals() {
    return State().globals;
}

void Graphics::Clear(std::optional<Color> color, bool depth) {
    if (!IsAvailable()) {
        return;
    }
    const DrawState& state = DrawState::Current();
    state.Target().BindForDrawing();
    const Rect area = state.Viewport();
    // `glClear` ignores the viewport but obeys the scissor rectangle. Without it, a camera that
    // covers half the target would wipe the other half too.
    glEnable(GL_SCISSOR_TEST);
    glScissor(RoundToInt(area.x), RoundToInt(area.y), RoundToInt(area.width),
              RoundToInt(area.height));
    if (color) {
        glClearColor(color->r, color->g, color->b, color->a);
    }
    // Depth is not cleared while depth writes are off, and an earlier draw may have left them so.
    glDepthMask(GL_TRUE);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

void Graphics::Blit(Texture* source, RenderTexture* destination, Material* material, int pass) {
    // Comes before the early return, so that the destination is active afterwards even when
    // nothing is copied. A source that is also the target is left alone, because a texture cannot
    // be sampled while it is drawn into.
    SetActiveTarget(destination);
    const DrawState& state = DrawState::Current();
    if (!IsAvailable() || source == &state.Target()) {
        return;
    }
    auto* rendered = dynamic_cast<RenderTexture*>(source);
    if (!material && rendered && CanCopyBytes(*rendered, state.Target())) {
        // Twice, because making or resolving either one disturbs the other's binding.
        state.Target().BindForDrawing();
        rendered->BindForReading();
        state.Target().BindForDrawing();
        CopyBoundFramebuffers(*rendered);
        return;
    }
    // The source reaches the shader as an override, which leaves the material itself unchanged. A
    // null source passes no overrides, and `pass` counts only for a material that the caller gave.
    PropertyBlock overrides;
    overrides.SetTexture("_MainTex", source);
    state.Draw({.mesh = DrawState::ScreenQuad(),
                .material = material ? *material : *DrawState::CopyMaterial(),
                .pass = material ? pass : 0,
                .overrides = source ? &overrides : nullptr,
                .ignoresView = true});
}

void Graphics::DrawMeshNow(Mesh& mesh, const Matrix4& matrix, Material& material, int subMesh,
                           int pass, const PropertyBlock* properties) {
    DrawState::Current().Draw({mesh, material, matrix, subMesh, pass, properties});
}

void Graphics::QueueMesh(QueuedMesh mesh) {
    QueueOfThisFrame().push_back(std::move(mesh));
}

std::span<const QueuedMesh> Graphics::QueuedMeshes() {
    return QueueOfThisFrame();
}

// Fractions are cut off, so an area at x 0.9 with width 100.6 reads 100 pixels from x 0. Formats
// other than `Rgba8` are read as floats. Without a window or a colour buffer the picture has the
// size asked for, but no pixels are read into it.
Picture Graphics::ReadPixels(const Rect& area) {
    RenderTexture& target = DrawState::Current().Target();
    const bool isFloat = target.Format() != TargetFormat::Rgba8;
    Picture picture(TruncateToInt(area.width), TruncateToInt(area.height),
                    isFloat ? PixelFormat::RgbaFloat : PixelFormat::Rgba8);
    if (IsAvailable() && target.HasColor() && !picture.IsEmpty()) {
        target.BindForReading();
        glReadPixels(TruncateToInt(area.x), TruncateToInt(area.y), picture.Width(),
                     picture.Height(), GL_RGBA, isFloat ? GL_FLOAT : GL_UNSIGNED_BYTE,
                     picture.Bytes().data());
    }
    return picture;
}

Picture Graphics::CaptureScreen() {
    const DrawStateScope scope;
    // Choosing the screen also drops any viewport set before, so the area read next is the whole
    // screen.
    SetActiveTarget(nullptr);
    return ReadPixels(DrawState::Current().Viewport()).Converted(PixelFormat::Rgb8);
}

void Graphics::Finish() {
    if (IsAvailable()) {
        glFinish();
    }
}

void Graphics::Present() {
    Window* window = Window::Current();
    if (!window || window->IsOffscreen()) {
        return;
    }
    ScreenTarget().BindForReading();
    // Framebuffer 0 is the window's. It is bound after `BindForReading`, which may resolve samples
    // and change the drawing binding on the way.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    CopyBoundFramebuffers(ScreenTarget());
    window->Swap();
}

DrawCounts Graphics::Counts() {
    return DrawState::Counts();
}

void Graphics::ResetCounts() {
    DrawState::Counts() = {};
}

}
