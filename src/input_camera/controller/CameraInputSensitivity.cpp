/*
 * Writes the user's modifiers of a camera's input sensitivity and tells the listeners of real
 * changes only. The header's setters all go through Change, and Describe lists the fields by name
 * for reflection.
 */
#include "input_camera/controller/CameraInputSensitivity.h"

#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

// The vertical modifier goes first: a listener of PanXModifyChanged finds both already set, while
// one of PanYModifyChanged still reads the old value from PanModify.
void CameraInputSensitivity::SetPanModify(float value) {
    SetPanYModify(value);
    SetPanXModify(value);
}

void CameraInputSensitivity::SetRotateModify(float value) {
    SetRotateYModify(value);
    SetRotateXModify(value);
}

// Stores before raising, so a listener that reads the modifier back gets the new value. Writing 1
// over 1 raises nothing.
void CameraInputSensitivity::Change(float& modifier, float value, const Event<float>& changed) {
    if (value != modifier) {
        modifier = value;
        changed.Raise(value);
    }
}

void CameraInputSensitivity::Describe(platform::TypeBuilder<CameraInputSensitivity>& type) {
    using Self = CameraInputSensitivity;
    type.Field("_id", &Self::_id)
        .Field("_fPanX", &Self::_fPanX)
        .Field("_fPanY", &Self::_fPanY)
        .Field("_fRotateX", &Self::_fRotateX)
        .Field("_fRotateY", &Self::_fRotateY)
        .Field("_fZoom", &Self::_fZoom)
        .Field("_fPanXModify", &Self::_fPanXModify)
        .Field("_fPanYModify", &Self::_fPanYModify)
        .Field("_fRotateXModify", &Self::_fRotateXModify)
        .Field("_fRotateYModify", &Self::_fRotateYModify)
        .Field("_fZoomModify", &Self::_fZoomModify)
        .Field("_bPanModifiable", &Self::_bPanModifiable)
        .Field("_bRotateModifiable", &Self::_bRotateModifiable)
        .Field("_bZoomModifiable", &Self::_bZoomModifiable)
        .Field("_bPanInvertModifiable", &Self::_bPanInvertModifiable)
        .Field("_bRotateInvertModifiable", &Self::_bRotateInvertModifiable)
        .Field("_bZoomInvertModifiable", &Self::_bZoomInvertModifiable);
}

}
