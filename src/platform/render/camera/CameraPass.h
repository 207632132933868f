#pragma once

#include "platform/render/camera/Camera.h"
#include "platform/render/camera/DrawList.h"

namespace orvanta::platform {

class SceneLighting;

/// One render of one camera, from the hooks before culling to the last image effect.
class CameraPass {
public:
    explicit CameraPass(Camera& camera, Replacement replacement = {});
    CameraPass(const CameraPass&) = delete;
    CameraPass& operator=(const CameraPass&) = delete;
    ~CameraPass();

    static Camera* CurrentCamera();
    /// Draws a frame's worth of all enabled cameras.
    static void RenderAll();

    void Run();

private:
    template <class Hook, class Call>
    static void Notify(SceneObject& object, Call call);

    std::vector<Ref<Renderer>> Cull();
    DrawList Collect(const std::vector<Ref<Renderer>>& visible) const;
    void ChooseSurface(bool hasEffects);
    void Begin();
    void Draw(std::span<const DrawItem> items, const SceneLighting& lighting) const;
    void DrawSky() const;
    void CaptureDepth();
    void Finish(const std::vector<ImageEffect*>& effects);
    bool ClearsColor() const;
    /// What `PassClock` charges a part of this render to; empty while it is off.
    std::string PassName(std::string_view pass) const;

    Camera& _camera;
    Replacement _replacement;
    Ref<Camera> _outer;
    Shared<RenderTexture> _target;
    Rect _area;
    /// Where objects are drawn when that cannot be the target itself.
    std::optional<TemporaryTarget> _surface;
    std::optional<TemporaryTarget> _depth;
};

}
