#pragma once

#include "platform/base/Types.h"

#include <array>

namespace orvanta {

namespace platform {
class Camera;
}

/// Two fingers on the scene, from the moment that both are down: works out where the eye has to
/// go for the scene to stay under them.
class PinchGesture {
public:
    /// How far the eye moves from where it was at the start.
    struct Fit {
        /// Along the view axis; negative is forwards.
        float retreat = 0.0f;
        /// Across it, in world space.
        Vector3 shift;
    };

    /// Takes the first two touches, which must exist, and the scene's depth between them.
    PinchGesture(platform::Camera& camera, float depth);

    /// Whether both fingers are still the first two in the list, lifted in this frame or not.
    bool FingersAreListed() const;
    bool FingersAreDown() const;

    /// Fits the start box to the fingers as they are now. Absent without the fingers, or when
    /// they give no answer.
    std::optional<Fit> CurrentFit(platform::Camera& camera);

private:
    std::array<int, 2> _fingers;
    /// Where the fingers landed.
    Vector2 _v2Touch1;
    Vector2 _v2Touch2;
    float _fDepth;
    /// The box around the fingers at the start, no side shorter than the shortest.
    Rect _rectPinchZoom;
    /// The start box's shape around the fingers at the last fit, scaled by how far they spread.
    Rect _rectPinchZoomDrag;
    Vector3 _v3DragStartCameraPosition;
    Matrix4 _m44DragStartWorldToCamera;
    Matrix4 _m44DragStartWorldToClip;
    Matrix4 _m44DragStartClipToWorld;
};

}
