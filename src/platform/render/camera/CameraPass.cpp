/*
 * Takes one camera through its hooks, culling, drawing and image effects, and starts such renders
 * for a whole frame in RenderAll. Run fixes the order: Cull and Collect turn the scene into a
 * sorted DrawList, ChooseSurface and Begin prepare the image that is drawn into, and Finish
 * carries that image through the effects to the target. These steps share _target, _area and
 * _surface, so ChooseSurface has to come before Begin, CaptureDepth and Finish. Hooks can change
 * or destroy objects midway, which is why references are tested again between the steps.
 */
#include "platform/render/camera/CameraPass.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/RuntimeLocal.h"
#include "platform/math/Scalar.h"
#include "platform/render/FindEnabled.h"
#include "platform/render/Quality.h"
#include "platform/render/gl/DrawState.h"
#include "platform/render/gl/PassClock.h"
#include "platform/render/lighting/Environment.h"
#include "platform/render/lighting/SceneLighting.h"
#include "platform/render/material/ShaderSource.h"
#include "platform/render/objects/Renderer.h"
#include "platform/scene/Time.h"

namespace orvanta::platform {

namespace {

constexpr int kDepthBits = 24;
/// Shaders get the time within this period, which keeps it precise after days.
constexpr double kTimePeriod = 3600;

struct Rendering {
    Ref<Camera> camera;
};

// Keeps a failing hook from ending the render: a std::exception is logged under the component's
// name and the caller goes on. The hook has to be a Component as well, since the result of the
// cast is used untested. A component that an earlier hook destroyed is skipped.
template <class Hook, class Call>
void Guarded(Hook* hook, Call call) {
    const auto* component = dynamic_cast<Component*>(hook);
    try {
        if (component->IsAlive()) {
            call(*hook);
        }
    } catch (const Refused&) {
        // Its error is written already.
    } catch (const std::exception& error) {
        Log::Write(LogType::Exception, error.what(), component->ToString());
    }
}

// An empty tag lets every pass through, which is also how normal rendering gets all of a shader's
// passes. Otherwise a pass that lacks the tag is left out, whatever the material says.
bool Serves(const ShaderPass& pass, const Replacement& replacement, const Material& material) {
    const auto tag = pass.tags.find(replacement.tag);
    return replacement.tag.empty() ||
           (tag != pass.tags.end() && tag->second == material.Tag(replacement.tag));
}

/// The sky would paint over such a thing, had it been drawn first.
bool LeavesNoDepth(const DrawItem& item) {
    // Only the first pass is judged, so the shader must have one. A depth write bound to a
    // property is read from the material, so two materials of one shader can differ here.
    const PassState& write = item.material->Shader()->Source().passes.front().depthWrite;
    return (write.property ? item.material->GetInt(*write.property) : write.constant) == 0;
}

/// Copies a rectangle of `source`, in pixels, over a rectangle of `destination`.
void CopyArea(RenderTexture& source, const Rect& from, RenderTexture& destination, const Rect& to) {
    // When both rectangles are full size a plain blit will do. Otherwise the source rectangle
    // becomes a scale and offset of the texture coordinates: 400 by 300 pixels at (200, 150) of an
    // 800 by 600 source give a scale of 0.5 and an offset of 0.25 on both axes. The viewport
    // confines the writing to the destination rectangle.
    if (from.Size() == source.Size() && to.Size() == destination.Size()) {
        Graphics::Blit(&source, &destination);
        return;
    }
    PropertyBlock overrides;
    overrides.SetTexture("_MainTex", &source);
    overrides.SetVector("_MainTex_ST", {from.Size() / source.Size(), from.Min() / source.Size()});
    Graphics::SetActiveTarget(&destination);
    Graphics::SetViewport(to);
    DrawState::Current().Draw({.mesh = DrawState::ScreenQuad(),
                               .material = *DrawState::CopyMaterial(),
                               .overrides = &overrides,
                               .ignoresView = true});
}

std::string EffectName(ImageEffect& effect) {
    const auto* component = dynamic_cast<Component*>(&effect);
    return component ? component->ClassName() : "image effect";
}

Rect Whole(const RenderTexture& target) {
    return Rect::FromMinMax(Vector2(0), target.Size());
}

}

// Remembers the camera that was rendering before, and the destructor puts it back. A render
// started from another one's hook thus leaves the outer camera current again when it ends.
CameraPass::CameraPass(Camera& camera, Replacement replacement)
    : _camera(camera),
      _replacement(replacement),
      _outer(std::exchange(RuntimeLocal<Rendering>().camera, &camera)) {}

CameraPass::~CameraPass() {
    RuntimeLocal<Rendering>().camera = _outer;
}

Camera* CameraPass::CurrentCamera() {
    return RuntimeLocal<Rendering>().camera;
}

void CameraPass::RenderAll() {
    RenderTexture::TrimPool();
    Graphics::SetActiveTarget(nullptr);
    const std::vector<Camera*> cameras = Camera::All();
    // The screen is cleared to black unless the first camera that draws to it clears the colour
    // over its full area anyway. Without this, a first camera with half the width would leave the
    // other half with old contents.
    const auto first = std::ranges::find(cameras, nullptr, &Camera::Target);
    if (first == cameras.end() || (*first)->ClearMode() > ClearMode::SolidColor ||
        (*first)->Viewport() != Rect{0, 0, 1, 1}) {
        Graphics::Clear(Color::Black());
    }
    // The list was made before any camera rendered, and the hooks of one camera can disable or
    // destroy a later one, so each is checked again at its turn.
    for (Camera* camera : cameras) {
        if (camera->IsAlive() && camera->IsActiveAndEnabled()) {
            camera->Render();
        }
    }
}

void CameraPass::Run() {
    const DrawStateScope scope;
    SceneObject& owner = _camera.Owner();
    for (Component* component : owner.Components()) {
        component->EnsureFirstUpdate();
    }
    // Runs before the mask and the matrices are read for culling, so a listener can still move the
    // camera or change its settings for this render.
    Notify<CameraListener>(owner, [this](CameraListener& each) { each.BeforeCull(_camera); });
    const std::vector<Ref<Renderer>> visible = Cull();
    for (Renderer* renderer : visible) {
        if (renderer) {
            Notify<DrawListener>(renderer->Owner(),
                                 [this](DrawListener& each) { each.AboutToBeDrawn(_camera); });
        }
    }

    // Gathered after the hooks above, so an effect that they switched on or off is already
    // counted. Whether any remain decides on the surface and the depth copy.
    std::vector<ImageEffect*> effects = OnlyEnabled<ImageEffect>(owner.Components());
    std::erase_if(effects, [](const ImageEffect* effect) { return !effect->HasEffect(); });
    // Collected only now, so that meshes queued by the draw listeners are part of this render.
    const DrawList list = Collect(visible);
    SceneLighting lighting;
    // Comes before Begin, which sets the target and matrices for the camera's own draws. With a
    // replacement shader nothing is gathered, and the lighting stays as constructed.
    if (!_replacement.shader) {
        const PassClock clock(PassName("shadow map"));
        lighting.Gather(!list.Items().empty());
    }
    ChooseSurface(!effects.empty());
    Begin();

    // Splits the sorted opaque items at the first that writes no depth. If A and C write depth and
    // B between them does not, the order is A, sky, B, C: everything from the split on follows the
    // sky, so the sorting is kept.
    const auto afterSky = std::ranges::find_if(list.Opaque(), LeavesNoDepth);
    {
        const PassClock clock(PassName("opaque"));
        Draw({list.Opaque().begin(), afterSky}, lighting);
        DrawSky();
        Draw({afterSky, list.Opaque().end()}, lighting);
    }
    // The effects must be tested first: only with effects is _surface certain to exist, and
    // CaptureDepth uses it unchecked. The copy is made before the transparent objects are drawn,
    // so they are not in it.
    if (!effects.empty() &&
        (_camera.RendersDepthTexture() || std::ranges::any_of(effects, &ImageEffect::NeedsDepth))) {
        const PassClock clock(PassName("depth copy"));
        CaptureDepth();
    }
    {
        const PassClock clock(PassName("transparent"));
        Draw(list.Transparent(), lighting);
    }
    if (!_replacement.shader) {
        const PassClock clock(PassName("interface"));
        Camera::SceneDrawn().Raise(&_camera);
    }
    Notify<CameraListener>(owner, [this](CameraListener& each) { each.AfterRender(_camera); });
    Finish(effects);
}

// The first test spares building a list on objects without such a hook. The hooks are then called
// from a separate list, and Guarded passes over those destroyed on the way.
template <class Hook, class Call>
void CameraPass::Notify(SceneObject& object, Call call) {
    if (!object.GetComponent<Hook>()) {
        return;
    }
    for (Hook* hook : OnlyEnabled<Hook>(object.Components())) {
        Guarded(hook, call);
    }
}

std::vector<Ref<Renderer>> CameraPass::Cull() {
    std::vector<Ref<Renderer>> visible;
    // An empty mask matches no layer, so the detail selection and the search for renderers are
    // spared. The sky and the image effects still run.
    if (_camera.CullingMask() == 0) {
        return visible;
    }
    // Has to precede the loop below, which reads the IsHiddenByDetail state that selectors set for
    // this camera.
    for (DetailSelector* selector : FindEnabled<DetailSelector>()) {
        selector->SelectDetail(_camera);
    }
    const Frustum frustum(_camera.ProjectionMatrix() * _camera.ViewMatrix());
    for (Renderer* renderer : FindEnabled<Renderer>()) {
        if (HasLayer(_camera.CullingMask(), renderer->Owner().Layer()) &&
            !renderer->IsHiddenByDetail() && renderer->DrawnMesh() &&
            frustum.Touches(renderer->WorldBounds())) {
            renderer->MarkSeen();
            visible.push_back(renderer);
        }
    }
    return visible;
}

DrawList CameraPass::Collect(const std::vector<Ref<Renderer>>& visible) const {
    DrawList list;
    for (Renderer* renderer : visible) {
        // A draw listener may have destroyed the renderer since it was culled.
        if (renderer) {
            list.Add(*renderer);
        }
    }
    // A queued mesh without a camera goes to every camera whose mask has its layer. Queued meshes
    // are not tested against the frustum.
    for (const QueuedMesh& queued : Graphics::QueuedMeshes()) {
        if ((queued.camera.IsEmpty() || queued.camera == &_camera) &&
            HasLayer(_camera.CullingMask(), queued.layer)) {
            list.Add(queued);
        }
    }
    // The last column of the inverted view matrix is the eye's position in the world. Taken from
    // there, it also holds for a view matrix that was assigned by hand.
    list.Sort(glm::inverse(_camera.ViewMatrix())[3]);
    return list;
}

// Describes the image that the camera needs, and borrows a temporary one only if the target cannot
// serve: for effects, for a reduced resolution or for a different sample count. At a scale of
// 0.75, an area of 1920 by 1080 is drawn as 1440 by 810, and no side falls below one pixel. A
// replacement render stays at full scale.
void CameraPass::ChooseSurface(bool hasEffects) {
    _target = _camera.Target() ? _camera.Target() : &Graphics::ScreenTarget();
    _area = _camera.PixelRect();
    TargetDescription surface{_camera.PixelWidth(), _camera.PixelHeight(), kDepthBits};
    if (_camera.Target()) {
        surface.samples = _target->Description().samples;
        surface.format = _target->HasColor() ? _target->Format() : surface.format;
    } else if (_camera.AllowMultisampling() && _camera.CullingMask() != 0) {
        surface.samples = std::max(Quality::Settings().antiAliasing, 1);
    }
    if (hasEffects && _camera.AllowHdr() && RenderTexture::Supports(TargetFormat::RgbaHalf)) {
        surface.format = TargetFormat::RgbaHalf;
    }
    const float scale = _replacement.shader ? 1 : _camera.ResolutionScale();
    if (scale < 1) {
        surface.width = std::max(1, RoundToInt(surface.width * scale));
        surface.height = std::max(1, RoundToInt(surface.height * scale));
    }
    if (hasEffects || scale < 1 || surface.samples != _target->Description().samples) {
        _surface.emplace(surface, false);
    }
}

void CameraPass::Begin() {
    // A camera that keeps the colour expects to draw over what the target holds, so that part is
    // first copied into the surface. Finish later writes the whole surface back over the area.
    if (_surface && !ClearsColor()) {
        CopyArea(*_target, _area, *_surface->Get(), Whole(*_surface->Get()));
    }
    Graphics::SetActiveTarget(_surface ? _surface->Get() : _target.Get());
    if (!_surface) {
        Graphics::SetViewport(_area);
    }
    Graphics::SetViewProjection(_camera.ViewMatrix(), _camera.ProjectionMatrix());
    PropertyBlock& view = DrawState::Current().view;
    view.SetVector("uCameraRange",
                   {_camera.NearClip(), _camera.FarClip(), _camera.Orthographic(), 0});
    // The remainder is taken in double precision before narrowing to float: after 7250 seconds
    // shaders get 50.
    view.SetFloat("uTime", static_cast<float>(std::fmod(Time::Now(), kTimePeriod)));

    const auto color = ClearsColor() ? std::optional(_camera.BackgroundColor()) : std::nullopt;
    // A separate surface has its depth cleared even in the Nothing mode, so depth already in the
    // target does not hide anything drawn there.
    Graphics::Clear(color, _surface || _camera.ClearMode() != ClearMode::Nothing);
}

void CameraPass::Draw(std::span<const DrawItem> items, const SceneLighting& lighting) const {
    if (!Graphics::IsAvailable()) {
        return;
    }
    static const PropertyId kLit("POINT_LIGHTS");
    PropertyBlock lights;
    PropertyBlock lit;
    for (const DrawItem& item : items) {
        const PassClock clock(PassName(item.material->Shader()->Name() == "Grass" ? "grass" : ""));
        const bool mayLightUp = lighting.Select(item, lights);
        if (mayLightUp) {
            // POINT_LIGHTS is set on a copy, so the real draw keeps the plain lights. Prepare then
            // gets the same call with the lit copy, for each pass that was drawn.
            lit = lights;
            lit.SetInt(kLit, 1);
        }
        const Shader& shader =
            _replacement.shader ? *_replacement.shader : *item.material->Shader();
        for (int pass = 0; pass < shader.PassCount(); ++pass) {
            if (Serves(shader.Source().passes[pass], _replacement, *item.material)) {
                const DrawCall call{*item.mesh, *item.material, item.model, item.subMesh,
                                    pass,       item.overrides, &lights,    _replacement.shader};
                DrawState::Current().Draw(call);
                if (mayLightUp) {
                    DrawState::Current().Prepare({.mesh = call.mesh,
                                                  .material = call.material,
                                                  .pass = pass,
                                                  .overrides = call.overrides,
                                                  .lights = &lit,
                                                  .replacement = call.replacement});
                }
            }
        }
    }
}

/// After the opaque objects, so that it is shaded only where it shows.
void CameraPass::DrawSky() const {
    if (_camera.ClearMode() != ClearMode::Skybox || _replacement.shader) {
        return;
    }
    const Skybox* own = _camera.Owner().GetComponent<Skybox>();
    const Environment* environment = Environment::Current();
    // The camera's own sky wins, but when it is missing, disabled or without a material the
    // environment's is used. With neither, the background colour from Begin remains, since the
    // Skybox mode clears colour too.
    Material* sky = own && own->Enabled() ? own->Material() : nullptr;
    if (!sky && environment) {
        sky = environment->Sky();
    }
    if (sky) {
        const PassClock clock(PassName("sky"));
        DrawState::Current().Draw(
            {.mesh = DrawState::ScreenQuad(), .material = *sky, .ignoresView = true});
    }
}

/// A copy of the depth buffer costs far less than drawing everything a second time.
void CameraPass::CaptureDepth() {
    RenderTexture& surface = *_surface->Get();
    // Held in a member rather than a local, so that the texture lives on until the effects in
    // Finish have read it.
    _depth.emplace(TargetDescription{surface.Width(), surface.Height(), 0, TargetFormat::Depth},
                   false);
    if (Graphics::IsAvailable()) {
        surface.CopyDepthTo(*_depth->Get());
    }
    DrawState::Current().view.SetTexture("_CameraDepthTexture", *_depth);
}

void CameraPass::Finish(const std::vector<ImageEffect*>& effects) {
    // Without a surface the objects went straight into the target and nothing is left to do.
    if (!_surface || !_target) {
        return;
    }
    RenderTexture* image = *_surface;
    const TargetDescription plain{image->Width(), image->Height(), 0, image->Format()};
    std::optional<TemporaryTarget> turns[2];
    // Each effect reads the previous image and writes the next, with two temporaries taking turns
    // so that none reads what it writes. Three effects at full size go from the surface to
    // turns[0], turns[1] and the target. The last one writes to the target only if the area covers
    // it all and the sizes match or the effect upscales; otherwise it gets a temporary, and the
    // copy at the end places or stretches the image.
    for (std::size_t index = 0; index < effects.size(); ++index) {
        RenderTexture* next = _target;
        if (index + 1 < effects.size() || _area != Whole(*_target) ||
            (image->Size() != _area.Size() && !effects[index]->Upscales())) {
            std::optional<TemporaryTarget>& turn = turns[index % 2];
            next = turn ? *turn : turn.emplace(plain, false);
        }
        bool applied = false;
        const PassClock clock(PassName(EffectName(*effects[index])));
        Guarded(effects[index], [&](ImageEffect& effect) {
            effect.RenderImage(*image, *next);
            applied = true;
        });
        // An effect that failed or is gone has not filled its destination, so the image is passed
        // on unchanged and the chain continues.
        if (!applied) {
            Graphics::Blit(image, next);
        }
        image = next;
    }
    if (image != _target) {
        const PassClock clock(PassName(image->Size() == _area.Size() ? "" : "upscale"));
        CopyArea(*image, Whole(*image), *_target, _area);
    }
}

std::string CameraPass::PassName(std::string_view pass) const {
    // Returns before any text is built while the clock is off. For a camera with a target,
    // "opaque" becomes "opaque to a texture".
    if (!PassClock::IsOn() || pass.empty()) {
        return {};
    }
    return _camera.Target() ? fmt::format("{} to a texture", pass) : std::string(pass);
}

bool CameraPass::ClearsColor() const {
    // Relies on the order of the enum, where Skybox and SolidColor come before DepthOnly and
    // Nothing. RenderAll compares in the same way.
    return _camera.ClearMode() <= ClearMode::SolidColor;
}

}
