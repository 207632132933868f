/*
 * Works out a camera pose for a moment of the timeline and writes it to the bound CameraBrain.
 * Evaluate starts from the pose the brain had at the first evaluation after Build and blends in
 * each shot that has started, in clip order. The blend is redone in full each time, so jumping
 * about in time needs no replay.
 */
#include "platform/timeline/CameraTrack.h"

#include "platform/math/Rotation.h"
#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/camera/Camera.h"

namespace orvanta::platform {
namespace {

CameraPose Blend(const CameraPose& from, const CameraPose& to, float weight) {
    return {Lerp(from.position, to.position, weight), Slerp(from.rotation, to.rotation, weight),
            Lerp(from.fieldOfView, to.fieldOfView, weight)};
}

}

CameraPose VirtualCamera::Pose() const {
    const Vector3 position = GetTransform().Position();
    // Computed afresh on each call, so the view follows a target that moves.
    return {position,
            _lookAt ? LookRotation(_lookAt->Position() - position) : GetTransform().Rotation(),
            _fieldOfView};
}

CameraPose CameraBrain::Pose() const {
    CameraPose pose{GetTransform().Position(), GetTransform().Rotation()};
    if (const Camera* camera = Owner().GetComponent<Camera>()) {
        // Undoes the projection, where [1][1] is 1 / tan(angle / 2): a value of 1 gives 2 *
        // atan(1), or 90 degrees. Without a camera the default angle stays.
        pose.fieldOfView =
            2.0f * std::atan(1.0f / camera->ProjectionMatrix()[1][1]) * kRadiansToDegrees;
    }
    return pose;
}

void CameraBrain::SetPose(const CameraPose& pose) {
    GetTransform().SetPosition(pose.position);
    GetTransform().SetRotation(pose.rotation);
    Camera* camera = Owner().GetComponent<Camera>();
    // Position and rotation are set by now; an orthographic camera has no angle to set.
    if (!camera || camera->Orthographic()) {
        return;
    }
    // An assigned projection does not follow the setting; zooming it keeps its shift.
    camera->SetFieldOfView(pose.fieldOfView);
    Matrix4 projection = camera->ProjectionMatrix();
    // The ratio of the wanted [1][1] to the present one: for 90 degrees and a present 2 it is 0.5.
    // Scaling both axes alike keeps the aspect ratio, and a ratio of about 1 leaves the matrix
    // unassigned.
    const float zoom =
        1.0f / (std::tan(pose.fieldOfView * kDegreesToRadians / 2) * projection[1][1]);
    if (!Approximately(zoom, 1.0f)) {
        projection[0][0] *= zoom;
        projection[1][1] *= zoom;
        camera->SetProjectionMatrix(projection);
    }
}

void CameraTrack::Evaluate(double time, Object* binding) {
    CameraBrain* brain = ClipMoment{.binding = binding}.Bound<CameraBrain>();
    // Leaves before the start pose is taken, so that it is the pose at the first evaluation with
    // the brain enabled.
    if (!brain || !brain->IsActiveAndEnabled()) {
        return;
    }
    if (!_startPose) {
        _startPose = brain->Pose();
    }

    CameraPose pose = *_startPose;
    bool shown = false;
    for (std::size_t index = 0; index < Clips().size(); ++index) {
        const TimelineClip& clip = Clips()[index];
        const auto& shot = static_cast<const CameraShot&>(*clip.asset);
        const bool active = IsActive(index, time, EndTime());
        // Shots that are over still count, because a later one eases over from their pose.
        if (shot.Camera() && (active || time >= clip.start)) {
            const auto elapsed = static_cast<float>(time - clip.start);
            // Without a blend time the shot applies in full, which also avoids dividing by 0.
            const float weight =
                shot.BlendSeconds() > 0.0f ? SmoothStep(0, 1, elapsed / shot.BlendSeconds()) : 1.0f;
            pose = Blend(pose, shot.Camera()->Pose(), weight);
            shown = shown || active;
        }
    }
    // Shots that are over do not move the camera by themselves; at least one has to be active.
    if (shown) {
        brain->SetPose(pose);
    }
}

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type) {
    type.Field("FieldOfView", &VirtualCamera::_fieldOfView)
        .Field("LookAt", &VirtualCamera::_lookAt);
}

void CameraShot::Describe(TypeBuilder<CameraShot>& type) {
    type.Base<ClipAsset>()
        .Field("Camera", &CameraShot::_camera)
        .Field("Blend", &CameraShot::_blendSeconds);
}

}
