/*
 * Manages textures that can be drawn into, together with a pool for reusing them. Constructing one
 * only fixes its description and charges the budget; the OpenGL objects are made by the first call
 * that binds it or copies its depth. A multisampled target draws into a framebuffer of its own and
 * is copied into the texture when someone next reads it. Borrow and Return pass targets through a
 * pool, and TrimPool destroys those that lie there too long. These calls change OpenGL bindings as
 * they go, so their order matters.
 */
#include "platform/render/texture/RenderTexture.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/RuntimeLocal.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/Graphics.h"
#include "platform/render/gl/DrawState.h"
#include "platform/render/material/Material.h"
#include "platform/render/texture/Picture.h"

#include <GLES3/gl3.h>

namespace orvanta::platform {

namespace {

constexpr int kIdleFramesKept = 60;
constexpr int kEquirectangularPass = 1;
constexpr GLenum kDepthFormat = GL_DEPTH_COMPONENT24;
// Indexed by TargetFormat, with the colour formats before the two depth formats. The byte counts
// in BytesFor follow the same order.
constexpr GLenum kFormats[] = {GL_RGBA8, GL_RGBA16F,   GL_RGBA32F,          GL_RG16F,
                               GL_RG32F, kDepthFormat, GL_DEPTH_COMPONENT16};

struct Pool {
    struct Entry {
        Shared<RenderTexture> target;
        int idleFrames = 0;
    };
    // In the order of their return, with the newest at the back.
    std::vector<Entry> entries;
};

// Attaches to whichever framebuffer is bound at the time. With 0 samples the storage is an
// ordinary one. The caller must keep the result, which owns the buffer.
GlObject AttachBuffer(const TargetDescription& size, GLenum attachment, GLenum format,
                      int samples) {
    GlObject buffer(GlObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width, size.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    return buffer;
}

GlObject BindNewFramebuffer() {
    GlObject framebuffer(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    return framebuffer;
}

void CopyFramebuffer(GLuint from, GLuint to, const TargetDescription& size, GLbitfield what) {
    // The scissor would cut the copy short. It stays off afterwards, and both framebuffers stay
    // bound.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Depth can only be copied with GL_NEAREST, and a multisampled source needs both rectangles to
    // be equal.
    glBlitFramebuffer(0, 0, size.width, size.height, 0, 0, size.width, size.height, what,
                      GL_NEAREST);
}

// Descriptions are compared and charged in this form, so that requests for 0 samples and for 1
// find the same pooled target. Depth formats and cubes are held to one sample.
TargetDescription Limited(TargetDescription description) {
    description.width = std::clamp(description.width, 1, Picture::kMaxSize);
    description.height = std::clamp(description.height, 1, Picture::kMaxSize);
    const bool canMultisample = description.format < TargetFormat::Depth && !description.cube;
    description.samples = canMultisample ? std::max(description.samples, 1) : 1;
    if (static_cast<std::size_t>(description.format) >= std::size(kFormats)) {
        description.format = TargetFormat::Rgba8;
    }
    return description;
}

}

std::size_t RenderTexture::BytesFor(const TargetDescription& description) {
    constexpr std::size_t kBytes[] = {4, 8, 16, 4, 8, 4, 2};
    const TargetDescription limited = Limited(description);
    const std::size_t pixels =
        static_cast<std::size_t>(limited.width) * static_cast<std::size_t>(limited.height);
    const std::size_t pixel = kBytes[static_cast<std::size_t>(limited.format)];
    const std::size_t faces = limited.cube ? kCubeFaces : 1;
    const std::size_t samples = static_cast<std::size_t>(std::min(limited.samples, 16));
    const bool hasColor = limited.format < TargetFormat::Depth;
    const bool hasDepth = hasColor && limited.depthBits > 0;
    // For 1024 x 512 in Rgba8 with 4 samples and depth: 2 MiB for the texture, 8 for the colour
    // samples and 8 for the depth samples, 18 in all.
    std::size_t bytes = pixels * pixel * faces;
    if (samples > 1) {
        bytes += pixels * pixel * samples;
    }
    if (hasDepth) {
        bytes += pixels * 4 * std::max<std::size_t>(samples, 1);
    }
    return bytes;
}

Shared<RenderTexture> RenderTexture::Make(const TargetDescription& description) {
    try {
        return MakeShared<RenderTexture>(description);
    } catch (const Refused&) {
        // Callers get null when the budget refuses, and have to check for it.
        return nullptr;
    }
}

RenderTexture::RenderTexture(const TargetDescription& description, bool budgeted)
    : _description(Limited(description)),
      _held(budgeted ? HeldBytes::Take(BytesFor(_description),
                                       fmt::format("a render target of {} x {}", _description.width,
                                                   _description.height))
                     : HeldBytes()) {
    // OpenGL ES cannot filter depth or full floats.
    const bool filters = Format() != TargetFormat::Depth && Format() != TargetFormat::RgbaFloat &&
                         Format() != TargetFormat::RgFloat;
    SetFilter(filters ? TextureFilter::Smooth : TextureFilter::Point);
}

TargetFormat RenderTexture::DefaultFormat(bool hdr) {
    return hdr ? TargetFormat::RgbaHalf : TargetFormat::Rgba8;
}

bool RenderTexture::Supports(TargetFormat format) {
    // Rgba8 and the depth formats are supported everywhere; the colour formats between them depend
    // on the device.
    const bool isFloat = format != TargetFormat::Rgba8 && format < TargetFormat::Depth;
    return !isFloat || Graphics::Device().floatTargets;
}

// A pooled target still shows what was last drawn into it, so the borrower must clear or cover it.
// Only a budgeted request can give null.
Shared<RenderTexture> RenderTexture::Borrow(const TargetDescription& description, bool budgeted) {
    auto& entries = RuntimeLocal<Pool>().entries;
    const TargetDescription wanted = Limited(description);
    // The most recently returned one comes first, so that spare ones can age out.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->target && entry->target->_description == wanted) {
            const Shared<RenderTexture> target = entry->target;
            // The base of a reverse iterator lies one element further on, hence the step before
            // converting. The target was copied first because erasing ends the entry.
            entries.erase(std::next(entry).base());
            return target;
        }
    }
    return budgeted ? Make(description) : MakeShared<RenderTexture>(description, false);
}

void RenderTexture::Return(RenderTexture* target) {
    auto& entries = RuntimeLocal<Pool>().entries;
    const auto isSame = [target](const Pool::Entry& entry) { return entry.target == target; };
    // A second return of the same target is ignored; otherwise two borrowers could be given it at
    // once.
    if (IsPresent(target) && std::ranges::none_of(entries, isSame)) {
        entries.push_back({target});
    }
}

void RenderTexture::TrimPool() {
    auto& entries = RuntimeLocal<Pool>().entries;
    for (Pool::Entry& entry : entries) {
        // The count starts at 0 with each return, so a target survives 60 calls and is destroyed
        // by the 61st.
        if (entry.target && ++entry.idleFrames > kIdleFramesKept) {
            entry.target->Destroy();
        }
    }
    std::erase_if(entries, [](const Pool::Entry& entry) { return !entry.target; });
}

void RenderTexture::ConvertToEquirectangular(RenderTexture& destination) {
    Material* material = DrawState::CopyMaterial();
    material->SetTexture("uCube", this);
    Graphics::Blit(nullptr, &destination, material, kEquirectangularPass);
    // Leaves the material without a reference to this texture once the blit is done.
    material->SetTexture("uCube", nullptr);
}

void RenderTexture::Bind() {
    Create();
    // Sampling reads the texture and not the samples, so what was drawn has to be copied over
    // first. That copy also changes the bound framebuffers.
    Resolve();
    glBindTexture(TextureTarget(), _storage.texture.Name());
    ApplySampling(TextureTarget(), false);
}

void RenderTexture::BindForDrawing() {
    Create();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, DrawFramebuffer());
    // Only a multisampled target has anything to copy later; the others draw straight into the
    // texture.
    _storage.unresolved = static_cast<bool>(_storage.sampleFramebuffer);
    // All faces share one framebuffer, so the current face is attached anew for each binding.
    // Cubes are never multisampled, which makes this the framebuffer bound above.
    if (_description.cube) {
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                               GL_TEXTURE_CUBE_MAP_POSITIVE_X + _cubeFace, _storage.texture.Name(),
                               0);
    }
}

void RenderTexture::BindForReading() {
    Create();
    Resolve();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _storage.framebuffer.Name());
}

void RenderTexture::CopyDepthTo(RenderTexture& destination) {
    // Both are created before the copy, since creating a target binds framebuffers of its own. The
    // size of this target is used for both.
    Create();
    destination.Create();
    CopyFramebuffer(DrawFramebuffer(), destination.DrawFramebuffer(), _description,
                    GL_DEPTH_BUFFER_BIT);
}

void RenderTexture::Released() {
    _storage = {};
    _held.Release();
}

void RenderTexture::Create() {
    // The framebuffer marks the storage as made. It is kept even when the check below fails, so
    // the error is logged once and not at every binding.
    if (_storage.framebuffer) {
        return;
    }
    const GLenum format = kFormats[static_cast<int>(Format())];
    _storage = {};
    _storage.texture = GlObject(GlObject::Kind::Texture);
    // A draw may be half set up, with the current unit already holding one of its textures.
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(TextureTarget(), _storage.texture.Name());
    glTexStorage2D(TextureTarget(), 1, format, Width(), Height());
    // Makes shader lookups compare against the stored depth, as shadow samplers require.
    if (Format() == TargetFormat::ShadowMap) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }
    glBindTexture(GL_TEXTURE_2D, bound);

    _storage.framebuffer = BindNewFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, HasColor() ? GL_COLOR_ATTACHMENT0 : GL_DEPTH_ATTACHMENT,
                           _description.cube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X : GL_TEXTURE_2D,
                           _storage.texture.Name(), 0);
    // A request for 8 samples on a device that allows 4 gets 4. A result of 1 becomes 0, and no
    // second framebuffer is made.
    const int wanted = std::min(_description.samples, Graphics::Device().maxSamples);
    const int samples = wanted > 1 ? wanted : 0;
    if (samples > 0) {
        _storage.sampleFramebuffer = BindNewFramebuffer();
        _storage.sampleColor = AttachBuffer(_description, GL_COLOR_ATTACHMENT0, format, samples);
    }
    // Goes to the framebuffer bound last, which is the multisampled one if there is one. Its
    // sample count must equal that of the colour buffer, or the framebuffer is incomplete.
    if (HasColor() && HasDepth()) {
        _storage.depth = AttachBuffer(_description, GL_DEPTH_ATTACHMENT, kDepthFormat, samples);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("[RenderTexture.Create] The device cannot make a target of {} x {}", Width(),
                   Height());
        return;
    }
    // The scissor and the depth mask both limit glClear, so whatever an earlier draw left set must
    // not apply here.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTexture::Resolve() {
    // Clearing the flag in the same step makes repeated reads free until the next drawing. Only
    // colour is copied; depth stays in the samples.
    if (std::exchange(_storage.unresolved, false)) {
        CopyFramebuffer(_storage.sampleFramebuffer.Name(), _storage.framebuffer.Name(),
                        _description, GL_COLOR_BUFFER_BIT);
    }
}

unsigned RenderTexture::TextureTarget() const {
    return _description.cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
}

unsigned RenderTexture::DrawFramebuffer() const {
    return (_storage.sampleFramebuffer ? _storage.sampleFramebuffer : _storage.framebuffer).Name();
}

void RenderTexture::Describe(TypeBuilder<RenderTexture>& type) {
    type.Base<Texture>();
}

}
