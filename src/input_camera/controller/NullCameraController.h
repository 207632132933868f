/*
 * Fills the controller interface from the object's transform: position and target go through it,
 * while angles and distance are constants and writes to them are dropped.
 */
#pragma once

#include "input_camera/controller/CameraController.h"
#include "platform/scene/Transform.h"

namespace orvanta {

/// Takes no input: its camera is wherever its transform is put.
class NullCameraController final : public CameraController {
public:
    Vector3 Position() const override { return GetTransform().Position(); }
    // One unit ahead, in keeping with the fixed Distance of 1. After WriteTarget only the
    // direction is kept, so a target 5 units away reads back 1 unit away.
    Vector3 Target() const override { return Position() + GetTransform().Forward(); }
    Vector3 Destination() const override { return Position(); }
    float Elevation() const override { return 0.0f; }
    float Azimut() const override { return 0.0f; }
    float Distance() const override { return 1.0f; }
    const CameraSmoothing* GetCameraSmoothing() const override { return nullptr; }

protected:
    void WritePosition(Vector3 value) override { GetTransform().SetPosition(value); }
    void WriteTarget(Vector3 value) override { GetTransform().LookAt(value); }
    void WriteDestination(Vector3) override {}
    void WriteElevation(float) override {}
    void WriteAzimut(float) override {}
    void WriteDistance(float) override {}
};

}
