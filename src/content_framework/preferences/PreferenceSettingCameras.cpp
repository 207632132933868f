/*
 * Links a scene's camera controllers with their stored sensitivities in both directions.
 * Initialize registers the controllers with a module and listens to both sides before it loads, so
 * loaded values reach the controllers through HandleModuleValuesChanged. A change at a controller
 * goes the other way, into its record and then to a delayed store. The _applying flag keeps the
 * first direction from setting off the second.
 */
#include "content_framework/preferences/PreferenceSettingCameras.h"

#include "content_framework/preferences/PreferenceManager.h"
#include "content_framework/preferences/PreferenceModuleCamera.h"
#include "core/values/FlagScope.h"
#include "input_camera/controller/CameraController.h"
#include "input_camera/controller/CameraInputSensitivity.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"

#include <string_view>
#include <unordered_set>

namespace orvanta {

void PreferenceSettingCameras::Initialize() {
    if (_cameraControllers.empty()) {
        RemoveSelf();
        return;
    }
    // Each setting makes a module of its own instead of sharing one, since a module holds the
    // records of a single source.
    _module = std::make_shared<PreferenceModuleCamera>();
    AdoptModule(_module);
    _module->Register(this, _cameraControllers);
    // Goes through the records and not _cameraControllers, because the records leave out null
    // entries.
    for (const PreferenceModuleCameraData& record : _module->Data()) {
        record.Controller->_onCameraInputSensitivityChanged.AddOnce(
            this, &PreferenceSettingCameras::HandleCameraInputSensitivityChanged);
    }
    _module->ValuesChanged().Add(this, &PreferenceSettingCameras::HandleModuleValuesChanged);
    _module->LoadPreferences();
    CheckModifySame();
}

void PreferenceSettingCameras::CheckModifySame() const {
    const auto* manager = PreferenceManager::Instance();
    if (!manager || !_module) {
        return;
    }
    for (const auto& other : manager->GetModules<PreferenceModuleCamera>()) {
        // Skips this setting's own module and those that no source has registered with.
        if (!other->Source() || other->Source() == this) {
            continue;
        }
        // Each list is gone through once, however long both are.
        std::unordered_set<const CameraController*> controllers;
        std::unordered_set<std::string_view> ids;
        for (const PreferenceModuleCameraData& record : other->Data()) {
            controllers.insert(record.Controller.Get());
            ids.insert(record.ControllerID);
        }
        for (const PreferenceModuleCameraData& own : _module->Data()) {
            // A shared name counts as much as a shared controller, because the name is part of the
            // key: two different controllers called "Main" would write the same entries.
            if (controllers.contains(own.Controller.Get()) || ids.contains(own.ControllerID)) {
                Log::Warning(
                    "[PreferenceSettingCameras.CheckModifySame] Modifying same value as {} for {}",
                    other->Source()->ToString(), own.ControllerID);
            }
        }
    }
}

void PreferenceSettingCameras::Removed() {
    for (CameraController* controller : _cameraControllers) {
        if (controller) {
            controller->_onCameraInputSensitivityChanged.Remove(
                this, &PreferenceSettingCameras::HandleCameraInputSensitivityChanged);
        }
    }
    // Has to come before Unregister: a change still waiting is written from the module's records,
    // which Unregister empties.
    DelayedPreferenceSetting::Removed();
    if (_module) {
        _module->Unregister(this);
    }
}

void PreferenceSettingCameras::HandleModuleValuesChanged() {
    // Another source may have registered with the module since, and its records are not this
    // setting's to apply.
    if (_module->Source() != this) {
        return;
    }
    // Each value that is applied echoes back, and must not overwrite those still to come. A
    // controller's listeners may start this setting afresh, which lets go of the module, so the
    // records it had are gone through.
    const FlagScope applying(_applying);
    for (const PreferenceModuleCameraData& record : std::vector(_module->Data())) {
        record.ApplyToController();
    }
}

void PreferenceSettingCameras::HandleCameraInputSensitivityChanged(platform::Object* sender,
                                                                   CameraInputSensitivity*) {
    if (_applying || _module->Source() != this) {
        return;
    }
    // A sender without a record is ignored. Otherwise all six values are read again, whichever one
    // has changed.
    if (PreferenceModuleCameraData* record = _module->RecordOf(sender)) {
        record->ReadFromController();
        // This may start the setting afresh, so nothing of the module is read after it.
        StoreDelayed(_storeDelaySeconds);
    }
}

void PreferenceSettingCameras::Describe(platform::TypeBuilder<PreferenceSettingCameras>& type) {
    type.Base<DelayedPreferenceSetting>().Field("_cameraControllers",
                                                &PreferenceSettingCameras::_cameraControllers);
}

}
