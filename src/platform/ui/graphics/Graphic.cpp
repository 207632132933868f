/*
 * Fades a graphic's tint and keeps its mesh until something it was built from changes. A fade is a
 * routine that moves the tint a step each frame, and SetTint is the single place where it ends.
 * UpdateMesh compares the remembered rectangle, scale, picture and atlas generation, then lets the
 * subclass populate the mesh and the mesh effects alter it.
 */
#include "platform/ui/graphics/Graphic.h"

#include "platform/base/RuntimeLocal.h"
#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/graphics/MeshEffect.h"

namespace orvanta::platform {
namespace {

constexpr std::size_t kSpareVertices = 64;

struct MeshCounter {
    std::uint64_t built = 0;
};

}

void Graphic::SetTint(Color tint) {
    _fading.Stop();
    _fadeTarget.reset();
    _tint = tint;
}

void Graphic::CrossFadeTint(Color tint, float seconds) {
    // The negated test also sends a NaN duration to SetTint, which ends a running fade too.
    if (!(seconds > 0) || tint == _tint || !IsActiveAndEnabled()) {
        SetTint(tint);
        return;
    }
    _fading.Stop();
    _fadeTarget = tint;
    _fading = StartRoutine(Fade(seconds));
}

Routine Graphic::Fade(float seconds) {
    const Color from = _tint;
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::UnscaledDelta()) {
        // Over 0.5 seconds with frames of 0.25, the blend is 0, then 0.5, and the target itself is
        // set after the loop.
        _tint = Lerp(from, *_fadeTarget, elapsed / seconds);
        co_await NextFrame();
    }
    SetTint(*_fadeTarget);
}

void Graphic::Deactivated() {
    UiComponent::Deactivated();
    // A fade cut short jumps to its target, so the tint is not left halfway.
    SetTint(_fadeTarget.value_or(_tint));
}

const UiMesh& Graphic::UpdateMesh(float pixelScale) {
    const Rect rect = GetRectTransform().LocalRect();
    const int generation = MaskAtlas::Instance().Generation();
    if (!_meshDirty && rect == _meshRect && pixelScale == _mesh.PixelScale() &&
        generation == _meshGeneration && ShownPicture() == _meshPicture) {
        return _mesh;
    }
    _meshDirty = false;
    _meshRect = rect;
    // This is the generation from before populating: if the atlas starts afresh meanwhile, the
    // next call sees a difference and builds again.
    _meshGeneration = generation;
    _meshPicture = ShownPicture();
    _meshRevision = ++RuntimeLocal<MeshCounter>().built;
    _mesh.Reset(pixelScale);
    PopulateMesh(_mesh, rect);
    // Effects are charged for what they add, so that many of them on one graphic, each doubling
    // the mesh, are refused before the mesh outgrows the budget; the graphic is then drawn without.
    const std::size_t populated = _mesh.vertices.size();
    _effectBytes.Release();
    for (MeshEffect* effect : Owner().GetComponents<MeshEffect>()) {
        if (!effect->IsActiveAndEnabled()) {
            continue;
        }
        effect->ModifyMesh(_mesh);
        // The maximum keeps the unsigned subtraction from wrapping when effects shrink the mesh.
        // From 6 vertices, two doubling effects add 6 and then 18 in total.
        const std::size_t added = std::max(_mesh.vertices.size(), populated) - populated;
        const std::size_t bytes = added * sizeof(UiVertex);
        const bool fits =
            bytes <= _effectBytes.Bytes() || ContentBytes::Fits(bytes - _effectBytes.Bytes());
        if (!(fits ? _effectBytes.Resize(bytes, "mesh effects")
                   : _effectBytes.Resize(
                         bytes, fmt::format("the {} vertices that its mesh effects add", added),
                         Owner().Path()))) {
            // One refusal drops the work of all effects, and they are tried again only at the next
            // rebuild.
            _effectBytes.Release();
            _mesh.Reset(pixelScale);
            PopulateMesh(_mesh, rect);
            break;
        }
    }
    // A mesh that shrank, or grew past what it needs, gives the rest back.
    std::vector<UiVertex>& vertices = _mesh.vertices;
    // With 600 vertices, up to 214 spare ones are kept, which avoids reallocating at small
    // changes.
    if (vertices.capacity() - vertices.size() > vertices.size() / 4 + kSpareVertices) {
        vertices.shrink_to_fit();
    }
    return _mesh;
}

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Field("Color", &Graphic::_color, &Graphic::SetColor)
        .Field("Tint", &Graphic::_tint, &Graphic::SetTint)
        .Field("TakesRaycasts", &Graphic::_takesRaycasts)
        .Field("HitPadding", &Graphic::_hitPadding);
}

}
