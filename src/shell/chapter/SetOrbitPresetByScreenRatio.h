#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace orvanta {

class CameraOrbit;
class CameraOrbitPreset;
class SetCameraOrbitPresetTransitioned;

/// Moves the orbit camera to whichever of its presets was made for the ratio of width to height
/// that is nearest to the screen's. The first wins a tie. Until anything else moves the camera, the
/// user or another move, it chooses again when the window changes its shape.
class SetOrbitPresetByScreenRatio final : public platform::Component {
public:
    class Item {
    public:
        float Ratio() const { return _ratio; }
        CameraOrbitPreset* Preset() const { return _preset; }

        static void Describe(platform::TypeBuilder<Item>& type);

    private:
        float _ratio = 0;
        Ref<CameraOrbitPreset> _preset;
    };

    /// With the flag, only the values that the active transition selects.
    void Set(bool onlyValuesTransitioned);

    void FirstUpdate() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<SetOrbitPresetByScreenRatio>& type);

private:
    CameraOrbitPreset* NearestPreset() const;
    void HandleResolutionChanged();
    void HandleCameraMoved();
    void HandleCameraChanged();
    void ListenToCamera(bool listen);
    void StopListeningToCamera();

    Ref<SetCameraOrbitPresetTransitioned> _transition;
    std::vector<Item> _items;
    Ref<CameraOrbitPreset> _shown;
    Ref<CameraOrbit> _camera;
    bool _onlyValuesTransitioned = false;
};

}
