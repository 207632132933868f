#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

class CameraOrbit;
class CameraOrbitPreset;
class ToolCamera;

/// Cuts to one of several orbit presets whenever its index, which can be animated, changes.
class SwitchCameraOrbitPreset final : public platform::Component {
public:
    /// An index outside the list does nothing.
    void SetPreset(int id);

    void FirstUpdate() override { previousPreset = newPreset; }
    void Update() override;

    static void Describe(platform::TypeBuilder<SwitchCameraOrbitPreset>& type);

private:
    Ref<CameraOrbit> cam;
    std::vector<Ref<CameraOrbitPreset>> presets;
    int newPreset = 0;
    int previousPreset = 0;
};

/// Lets scene wiring switch the camera tool.
class ToolCameraInterface final : public platform::Component {
public:
    static ToolCamera* Tool();
    static void SetActive(bool active);

    static void Describe(platform::TypeBuilder<ToolCameraInterface>& type);
};

/// Logs the depth under the screen's bottom left corner, for diagnosis.
class FetchDepth final : public platform::Component {
public:
    static void Fetch();

    static void Describe(platform::TypeBuilder<FetchDepth>& type);
};

}
