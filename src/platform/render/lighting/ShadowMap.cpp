/*
 * Draws the depth map of the sun and hands it to the shaders. Update collects the casters within
 * the sun's range and compares them, the sun's direction and the settings with those of the last
 * drawing; only a difference leads to Draw. Draw fits an orthographic view around the casters and
 * leaves behind the map, its matrix and its texel size, which WriteUniforms passes on. Update
 * therefore has to run before WriteUniforms.
 */
#include "platform/render/lighting/ShadowMap.h"

#include "platform/math/Rotation.h"
#include "platform/math/Vectors.h"
#include "platform/render/FindEnabled.h"
#include "platform/render/Quality.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/gl/DrawState.h"
#include "platform/render/lighting/Light.h"
#include "platform/render/objects/Renderer.h"
#include "platform/scene/Time.h"
#include "platform/window/Window.h"

#include <glm/gtc/matrix_transform.hpp>

namespace orvanta::platform {

namespace {

/// A wandering sun is followed in steps of this many degrees, and exactly once it has come to rest.
constexpr float kSunStep = 0.4f;
constexpr double kSunRestSeconds = 0.25;

constexpr int kSmallestSize = 64;
/// Texels left clear all round, which is what everything outside the map reads.
constexpr int kMargin = 4;
constexpr float kFilterTexels = 0.85f;
constexpr float kNormalOffsetTexels = 1.6f;
constexpr float kBoundsSteps = 8;
constexpr float kCastingAlpha = 0.5f;

// A fading surface casts a full shadow above half alpha and none at or below it. One in
// Transparent mode casts none, since its tag then reads "Transparent".
bool Casts(const DrawItem& item) {
    const Material& material = *item.material;
    return material.Tag("RenderType") == "Opaque" ||
           (material.Mode() == SurfaceMode::Fade && material.MainColor().a > kCastingAlpha);
}

/// Grown to a coarse grid, so that a moving caster does not make all shadows shimmer.
Bounds CasterBounds(const std::vector<DrawItem>& items, float range) {
    // Starts from a real item, because a default box would otherwise be counted in as well.
    Bounds bounds = items.empty() ? Bounds() : items.front().bounds;
    for (const DrawItem& item : items) {
        bounds.Encapsulate(item.bounds);
    }
    bounds = {glm::clamp(bounds.min, -range, range), glm::clamp(bounds.max, -range, range)};
    // The lower limit keeps the logarithm finite when the box has no size.
    const float span = std::max(glm::length(bounds.Size()), 0.01f);
    // An eighth of the largest power of two within the span: a span of 20 gives 16 / 8 = 2.
    const float step = std::exp2(std::floor(std::log2(span))) / kBoundsSteps;
    // Moves outwards even from a grid line, so a flat box gains thickness too. With step 2, -5.3
    // becomes -6 and 7.1 becomes 8.
    return {(glm::ceil(bounds.min / step) - 1.0f) * step,
            (glm::floor(bounds.max / step) + 1.0f) * step};
}

}

void ShadowMap::Update(const Light& sun, Vector3 towardsSun) {
    DrawList list;
    for (Renderer* renderer : FindEnabled<Renderer>()) {
        if (renderer->CastsShadows() && !renderer->IsHiddenByDetail()) {
            list.Add(*renderer);
        }
    }
    const Bounds range{Vector3(-sun.ShadowRange()), Vector3(sun.ShadowRange())};
    std::vector<DrawItem> items;
    std::vector<Caster> casters;
    for (const DrawItem& item : list.Items()) {
        // The box's nearest point to the origin lies in range exactly when some part of the box
        // does.
        if (Casts(item) && range.Contains(item.bounds.ClosestPoint(Vector3(0)))) {
            items.push_back(item);
            casters.push_back(
                {item.mesh->InstanceId(), item.mesh->Revision(), item.subMesh, item.model});
        }
    }

    const std::array drawnFor{sun.InstanceId(), Quality::Settings().shadowMapSize,
                              Window::Generation()};
    // SunHasMoved must stay the first operand: it also keeps track of the sun's last movement, and
    // behind another condition it would be skipped in some frames.
    if (SunHasMoved(towardsSun) || casters != _casters || drawnFor != _drawnFor) {
        _casters = std::move(casters);
        _drawnFor = drawnFor;
        // Set before Draw, which takes its view direction from here.
        _drawnDirection = towardsSun;
        Draw(sun, items);
    }
}

void ShadowMap::WriteUniforms(const Light& sun, PropertyBlock& uniforms) const {
    uniforms.SetTexture("uShadowMap", _map);
    uniforms.SetMatrix("uShadowMatrix", _worldToMap);
    // The filter width is in map coordinates, hence the division by the width; the normal offset
    // is in world units.
    uniforms.SetVector("uShadow", {sun.ShadowStrength(), kFilterTexels / _map->Width(),
                                   kNormalOffsetTexels * _texelSize, 0});
}

bool ShadowMap::SunHasMoved(Vector3 towardsSun) {
    if (std::exchange(_lastDirection, towardsSun) != towardsSun) {
        _lastMoved = Time::UnscaledNow();
    }
    const bool rests = Time::UnscaledNow() - _lastMoved > kSunRestSeconds;
    // While the sun moves, small steps add up against the drawn direction: at 0.15 degrees a
    // frame, the third frame reaches 0.45 and draws. At rest any difference counts, so the final
    // map is exact.
    return rests ? towardsSun != _drawnDirection
                 : AngleBetween(towardsSun, _drawnDirection) > kSunStep;
}

void ShadowMap::Draw(const Light& sun, const std::vector<DrawItem>& items) {
    // Looking almost straight up or down, kUp would be nearly parallel to the view and fix no
    // rotation.
    const Vector3 up = std::abs(_drawnDirection.y) < 0.99f ? kUp : kForward;
    const Matrix4 view = ViewMatrixOf(Vector3(0), LookRotation(-_drawnDirection, up));
    const Bounds casters = CasterBounds(items, sun.ShadowRange());
    const Bounds box = casters.Transformed(view);
    // The view looks along -z, so the near and far distances are the negated z limits, swapped: z
    // from -12 to -4 gives 4 and 12.
    const Matrix4 projection =
        glm::orthoRH_NO(box.min.x, box.max.x, box.min.y, box.max.y, -box.max.z, -box.min.z);

    // A soft edge comes from coarse texels, which costs nothing.
    const int limit = Quality::Settings().shadowMapSize;
    // Makes a texel about half the softness wide: a diagonal of 30 and a softness of 0.1 give 600
    // texels.
    const float softTexels = 2 * glm::length(casters.Size()) / sun.ShadowSoftness();
    // std::clamp requires that the limit from the settings is not below kSmallestSize.
    const int size = std::clamp(RoundToInt(softTexels), kSmallestSize, limit);
    if (!_map || _map->Width() != size) {
        RenderTexture::Return(_map);
        _map = RenderTexture::Borrow({size, size, 0, TargetFormat::ShadowMap}, false);
    }
    const float inner = size - 2 * kMargin;
    _texelSize = std::max(box.Size().x, box.Size().y) / inner;
    // Has to agree with the viewport below. At size 512, the inner 504 texels cover 4 / 512 to 508
    // / 512 of the map, and depth goes from -1..1 to 0..1.
    const Vector3 toMap(inner / size / 2, inner / size / 2, 0.5f);
    _worldToMap = glm::scale(glm::translate(Matrix4(1), Vector3(0.5f)), toMap) * projection * view;

    const DrawStateScope scope;
    Graphics::SetActiveTarget(_map);
    Graphics::Clear(std::nullopt);
    Graphics::SetViewport({kMargin, kMargin, inner, inner});
    Graphics::SetViewProjection(view, projection);
    Graphics::SetInvertCulling(false);
    const Shared<Shader> shader = Shader::Find("Hidden/ShadowCaster");
    for (const DrawItem& item : items) {
        DrawState::Current().Draw({.mesh = *item.mesh,
                                   .material = *item.material,
                                   .model = item.model,
                                   .subMesh = item.subMesh,
                                   .replacement = shader});
    }
}

}
