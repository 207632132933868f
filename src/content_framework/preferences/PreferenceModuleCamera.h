#pragma once

#include "content_framework/preferences/PreferenceModule.h"
#include "platform/base/Ref.h"
#include "platform/math/Scalar.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace orvanta {

namespace platform {
class Component;
}

class CameraController;

/// The user's sensitivity modifiers for one camera controller, which is known by its object's name.
struct PreferenceModuleCameraData {
    /// Marks a value that has not been set.
    static constexpr float ValueInvalid = platform::kLargestFloat;
    /// The source parts of the keys, between the setting's name and the controller's.
    static constexpr const char* IDMouse = "_M_";
    static constexpr const char* IDTouch = "_T_";
    /// Neither that mark nor 0 is ever stored or applied.
    static bool IsValid(float value) { return value != ValueInvalid && value != 0; }

    static std::vector<PreferenceModuleCameraData> ToData(
        const std::vector<Ref<CameraController>>& controllers);

    bool PanMouseValid() const { return IsValid(PanMouse); }
    bool RotateMouseValid() const { return IsValid(RotateMouse); }
    bool ZoomMouseValid() const { return IsValid(ZoomMouse); }
    bool PanTouchValid() const { return IsValid(PanTouch); }
    bool RotateTouchValid() const { return IsValid(RotateTouch); }
    bool ZoomTouchValid() const { return IsValid(ZoomTouch); }

    void ReadFromController();
    void ApplyToController() const;

    Ref<CameraController> Controller;
    std::string ControllerID;
    float PanMouse = ValueInvalid;
    float RotateMouse = ValueInvalid;
    float ZoomMouse = ValueInvalid;
    float PanTouch = ValueInvalid;
    float RotateTouch = ValueInvalid;
    float ZoomTouch = ValueInvalid;
};

/// The camera sensitivities. It does nothing at all until controllers are registered.
class PreferenceModuleCamera final : public PreferenceModule {
public:
    platform::Component* Source() const { return _source; }
    const std::vector<PreferenceModuleCameraData>& Data() const { return _data; }
    /// The record of that controller, or null when it keeps none; as quick for one of many
    /// controllers as for one of a few.
    PreferenceModuleCameraData* RecordOf(const platform::Object* controller);

    void Register(platform::Component* source,
                  const std::vector<Ref<CameraController>>& controllers);
    void Unregister(const platform::Component* source);

    void StorePreferences() override;
    /// Raises ValuesChanged when a stored value differs from the one held.
    void LoadPreferences() override;
    void ClearPreferences() override;

private:
    std::vector<std::string> Keys() const override;

    Ref<platform::Component> _source;
    std::vector<PreferenceModuleCameraData> _data;
    /// Where each controller's first record is in _data.
    std::unordered_map<const platform::Object*, std::size_t> _places;
};

}
