/*
 * Keeps six sensitivity values for each registered camera controller: pan, rotate and zoom, for
 * mouse and for touch. The kModifiers table ties each value to its key and to the getter and
 * setter of a controller's profile, and reading, applying, storing, loading and clearing all go by
 * its rows. Register must come first, as it makes the records. LoadPreferences changes only the
 * records; whoever listens to ValuesChanged has to apply them to the controllers.
 */
#include "content_framework/preferences/PreferenceModuleCamera.h"

#include "content_framework/preferences/PreferenceHelper.h"
#include "input_camera/controller/CameraController.h"
#include "input_camera/controller/CameraInputSensitivity.h"
#include "platform/scene/SceneObject.h"

#include <utility>

namespace orvanta {

namespace {

using Record = PreferenceModuleCameraData;
using Profile = CameraInputSensitivity;

// One row for each stored value. The profile, getter and setter are member pointers, so one loop
// can serve mouse and touch alike.
struct Modifier {
    const char* keyBase;
    const char* source;
    float Record::*value;
    Profile* (CameraController::*profile)();
    float (Profile::*get)() const;
    void (Profile::*set)(float);

    // Pan by mouse for an object named "Main" gives "VantoriCameraPan_M_Main". Controllers whose
    // objects share a name therefore share their stored values.
    std::string Key(const Record& record) const {
        return std::string(keyBase) + source + record.ControllerID;
    }
};

constexpr auto kMouse = &CameraController::InputSensitivityProfileMouse;
constexpr auto kTouch = &CameraController::InputSensitivityProfileTouch;
constexpr const char* kPanKey = "VantoriCameraPan";
constexpr const char* kRotateKey = "VantoriCameraRotate";
constexpr const char* kZoomKey = "VantoriCameraZoom";

// A new modifier needs a field in the record and a row here. Changing a key part leaves values
// stored under the old key unread.
constexpr Modifier kModifiers[] = {
    {kPanKey, Record::IDMouse, &Record::PanMouse, kMouse, &Profile::PanModify,
     &Profile::SetPanModify},
    {kRotateKey, Record::IDMouse, &Record::RotateMouse, kMouse, &Profile::RotateModify,
     &Profile::SetRotateModify},
    {kZoomKey, Record::IDMouse, &Record::ZoomMouse, kMouse, &Profile::ZoomModify,
     &Profile::SetZoomModify},
    {kPanKey, Record::IDTouch, &Record::PanTouch, kTouch, &Profile::PanModify,
     &Profile::SetPanModify},
    {kRotateKey, Record::IDTouch, &Record::RotateTouch, kTouch, &Profile::RotateModify,
     &Profile::SetRotateModify},
    {kZoomKey, Record::IDTouch, &Record::ZoomTouch, kTouch, &Profile::ZoomModify,
     &Profile::SetZoomModify},
};
}

std::vector<Record> PreferenceModuleCameraData::ToData(
    const std::vector<Ref<CameraController>>& controllers) {
    std::vector<Record> records;
    for (CameraController* controller : controllers) {
        if (controller) {
            // Null entries are left out, so there may be fewer records than controllers. The name
            // is taken now, and a later renaming does not change the keys. The six values start as
            // ValueInvalid.
            records.push_back({controller, controller->Owner().Name()});
        }
    }
    return records;
}

// Controller must be alive here, which holds for a record that RecordOf has just returned.
void PreferenceModuleCameraData::ReadFromController() {
    for (const Modifier& modifier : kModifiers) {
        this->*modifier.value =
            std::invoke(modifier.get, std::invoke(modifier.profile, *Controller));
    }
}

void PreferenceModuleCameraData::ApplyToController() const {
    for (const Modifier& modifier : kModifiers) {
        // The controller is checked again for each value, because listeners to the previous setter
        // may have removed it.
        if (Controller && IsValid(this->*modifier.value)) {
            std::invoke(modifier.set, std::invoke(modifier.profile, *Controller),
                        this->*modifier.value);
        }
    }
}

void PreferenceModuleCamera::Register(platform::Component* source,
                                      const std::vector<Ref<CameraController>>& controllers) {
    // A repeated call by the same source, or one with an empty list, changes nothing. Another
    // source replaces all the records.
    if (source && !controllers.empty() && source != _source) {
        _source = source;
        _data = Record::ToData(controllers);
        _places.clear();
        for (std::size_t place = 0; place < _data.size(); ++place) {
            // try_emplace keeps the first place of a controller listed twice: for A, B, A the map
            // holds A at 0 and B at 1.
            _places.try_emplace(_data[place].Controller.Get(), place);
        }
    }
}

// The pointer leads into _data, so it must not be kept across Register or Unregister.
Record* PreferenceModuleCamera::RecordOf(const platform::Object* controller) {
    const auto place = _places.find(controller);
    // A controller that is gone may have left its address to another one.
    if (!controller || place == _places.end() ||
        _data[place->second].Controller.Get() != controller) {
        return nullptr;
    }
    return &_data[place->second];
}

void PreferenceModuleCamera::Unregister(const platform::Component* source) {
    // A source that another has since replaced cannot empty the new one's records.
    if (source == _source) {
        _source = nullptr;
        _data.clear();
        _places.clear();
    }
}

void PreferenceModuleCamera::StorePreferences() {
    for (const Record& record : _data) {
        for (const Modifier& modifier : kModifiers) {
            // An unset or zero value is skipped, not deleted, so a number stored earlier stays
            // under its key.
            if (CanStore() && Record::IsValid(record.*modifier.value)) {
                PreferenceHelper::PutFloat(modifier.Key(record), record.*modifier.value);
            }
        }
    }
}

void PreferenceModuleCamera::LoadPreferences() {
    bool changed = false;
    for (Record& record : _data) {
        for (const Modifier& modifier : kModifiers) {
            if (float stored = 0;
                CanLoad() && PreferenceHelper::FetchFloat(modifier.Key(record), stored)) {
                // exchange returns the value held before. With 1 held and 1.5 stored, 1.5 is taken
                // over and changed becomes true; equal values leave it as it was.
                changed |= std::exchange(record.*modifier.value, stored) != stored;
            }
        }
    }
    // Raised once, after all the records are filled, so listeners do not see a half-loaded set.
    if (changed) {
        OnValuesChanged();
    }
}

void PreferenceModuleCamera::ClearPreferences() {
    // Without records there are no keys to delete, and skipping the base call also keeps the Store
    // flag for controllers registered later.
    if (!_data.empty()) {
        PreferenceModule::ClearPreferences();
    }
}

std::vector<std::string> PreferenceModuleCamera::Keys() const {
    std::vector<std::string> keys;
    for (const Record& record : _data) {
        for (const Modifier& modifier : kModifiers) {
            keys.push_back(modifier.Key(record));
        }
    }
    return keys;
}

}
