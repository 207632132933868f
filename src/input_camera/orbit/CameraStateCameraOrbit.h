#pragma once

#include "input_camera/controller/CameraState.h"

namespace orvanta {

/// When in the frame an orbit camera moves. With None it stands still, transitions included.
enum class CameraOrbitUpdateMode { PerFrame, AfterFrame, None };

/// What a vertical pan follows: the camera's up, its forward along the ground, or the world's up.
enum class ECameraOrbitPanType { HoriCamXVertCamY, HoriCamXVertCamZFlat, HoriCamXVertWorldY };

/// The snapshot of an orbit camera, and of a fly camera too.
struct CameraStateCameraOrbit : CameraState {
    /// The name of the preset's object, or "null".
    std::string _sGoOrbitPreset;
    float _fRotationAzimut = 0.0f;
    float _fRotationElevation = 0.0f;
    float _fDistance = 0.0f;
    ECameraOrbitPanType _panType = ECameraOrbitPanType::HoriCamXVertCamZFlat;
    CameraOrbitUpdateMode UpdateMode = CameraOrbitUpdateMode::PerFrame;
    bool MovementRestriction = false;
};

}
