#pragma once

#include "platform/render/camera/Camera.h"

namespace orvanta {

/// A snapshot of a camera. Each driver derives a record that adds its own values.
struct CameraState {
    virtual ~CameraState() = default;

    OptionalText _sCameraName;
    Vector3 _v3PositionTarget;
    Vector3 _v3PositionCamera;
    Vector2 _v2PerspectiveOffset;
    Color backgroundColor = Color::Clear();
    platform::ClearMode clearFlags{};
    int cullingMask = 0;
    float depth = 0.0f;
    float farClipPlane = 0.0f;
    /// Vertical, in degrees.
    float fieldOfView = 0.0f;
    bool hdr = false;
    float nearClipPlane = 0.0f;
    bool orthographic = false;
    Rect rect;
    platform::RenderingPath renderingPath{};
    bool useOcclusionCulling = false;
};

/// A copy as a `State`. It keeps the driver's own values too when the source is such a record.
template <std::derived_from<CameraState> State>
std::shared_ptr<State> CopyCameraState(const CameraState& source) {
    if (const auto* same = dynamic_cast<const State*>(&source)) {
        return std::make_shared<State>(*same);
    }
    const auto copy = std::make_shared<State>();
    static_cast<CameraState&>(*copy) = source;
    return copy;
}

}
