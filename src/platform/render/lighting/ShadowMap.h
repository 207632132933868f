#pragma once

#include "platform/render/camera/DrawList.h"

namespace orvanta::platform {

class Light;

/// The sun's depth map. It covers the casters rather than a camera's view, so all cameras share it
/// and it is drawn again only when the sun or a caster has moved.
class ShadowMap {
public:
    void Update(const Light& sun, Vector3 towardsSun);
    void WriteUniforms(const Light& sun, PropertyBlock& uniforms) const;

private:
    struct Caster {
        int mesh;
        int revision;
        int subMesh;
        Matrix4 model;

        bool operator==(const Caster&) const = default;
    };

    bool SunHasMoved(Vector3 towardsSun);
    void Draw(const Light& sun, const std::vector<DrawItem>& items);

    Shared<RenderTexture> _map;
    Matrix4 _worldToMap{1};
    float _texelSize = 0;

    std::vector<Caster> _casters;
    /// The light, the size limit and the context that the map was drawn for.
    std::array<int, 3> _drawnFor{};
    Vector3 _drawnDirection{0};
    Vector3 _lastDirection{0};
    double _lastMoved = 0;
};

}
