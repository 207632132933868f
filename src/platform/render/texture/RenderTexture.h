#pragma once

#include "platform/base/HeldBytes.h"
#include "platform/render/gl/GlObject.h"
#include "platform/render/texture/Texture.h"

namespace orvanta::platform {

enum class TargetFormat {
    Rgba8,
    RgbaHalf,
    RgbaFloat,
    RgHalf,
    RgFloat,
    /// No colour; shaders read the depth as red.
    Depth,
    /// No colour; shaders compare against the depth.
    ShadowMap,
};

/// Recorded only: targets hold exactly what shaders write.
enum class ColorConversion { Default, Linear, Srgb };

struct TargetDescription {
    int width = 1;
    int height = 1;
    /// Anything above 0 gives a depth buffer of at least that many bits, up to 24.
    int depthBits = 0;
    TargetFormat format = TargetFormat::Rgba8;
    int samples = 1;
    bool cube = false;
    ColorConversion conversion = ColorConversion::Default;

    bool operator==(const TargetDescription&) const = default;
};

/// A render target that can also be sampled. Its storage is made on first use, transparent black,
/// and a multisampled one resolves itself when it is read. What it takes is charged to the content
/// budget from the start.
class RenderTexture final : public Texture {
public:
    static constexpr int kCubeFaces = 6;

    /// Throws `Refused`, once the error is written, when the target would pass the budget. The
    /// renderer's own targets, sized from the screen or the image they work on, are not charged:
    /// content did not ask for them, and their room is not taken from content.
    explicit RenderTexture(const TargetDescription& description = {}, bool budgeted = true);
    /// Null, with one error, when the target would pass the budget.
    static Shared<RenderTexture> Make(const TargetDescription& description);
    /// What a target of that description takes, once it is limited as every target is.
    static std::size_t BytesFor(const TargetDescription& description);

    /// The format of a camera image with or without high dynamic range.
    static TargetFormat DefaultFormat(bool hdr);
    static bool Supports(TargetFormat format);

    /// A pooled target, holding whatever its last user left. A new one is made as `Make` does, so
    /// this is null past the budget.
    static Shared<RenderTexture> Borrow(const TargetDescription& description, bool budgeted = true);
    /// Hands a target to the pool. Null is ignored.
    static void Return(RenderTexture* target);
    /// Frees pooled targets that have not been asked for in a while. Called once a frame.
    static void TrimPool();

    const TargetDescription& Description() const { return _description; }
    int Width() const override { return _description.width; }
    int Height() const override { return _description.height; }
    TargetFormat Format() const { return _description.format; }
    bool HasColor() const { return Format() < TargetFormat::Depth; }
    bool HasDepth() const { return _description.depthBits > 0 || !HasColor(); }

    /// Chooses the face of a cube that drawing goes to.
    void SetCubeFace(int face) { _cubeFace = face; }
    /// Unrolls this cube over the whole of `destination`, with +z in the middle.
    void ConvertToEquirectangular(RenderTexture& destination);

    /// These are for the renderer, and need a context.
    void Bind() override;
    void BindForDrawing();
    void BindForReading();
    /// Both have one size, and the destination is not multisampled.
    void CopyDepthTo(RenderTexture& destination);

    static void Describe(TypeBuilder<RenderTexture>& type);

protected:
    void Released() override;

private:
    struct Storage {
        GlObject texture;
        GlObject framebuffer;
        GlObject depth;
        GlObject sampleFramebuffer;
        GlObject sampleColor;
        bool unresolved = false;
    };

    void Create();
    void Resolve();
    unsigned TextureTarget() const;
    unsigned DrawFramebuffer() const;

    TargetDescription _description;
    HeldBytes _held;
    int _cubeFace = 0;
    Storage _storage;
};

/// Borrows a pooled target for the length of a scope; null past the budget.
class TemporaryTarget {
public:
    explicit TemporaryTarget(const TargetDescription& description, bool budgeted = true)
        : _target(RenderTexture::Borrow(description, budgeted)) {}
    TemporaryTarget(const TemporaryTarget&) = delete;
    TemporaryTarget& operator=(const TemporaryTarget&) = delete;
    ~TemporaryTarget() { RenderTexture::Return(_target); }

    RenderTexture* Get() const { return _target; }
    explicit operator bool() const { return _target != nullptr; }
    operator RenderTexture*() const { return _target; }
    RenderTexture* operator->() const { return _target; }

private:
    Shared<RenderTexture> _target;
};

}
