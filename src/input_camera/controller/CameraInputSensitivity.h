#pragma once

#include "platform/base/Event.h"
#include "platform/base/Types.h"

namespace orvanta {

namespace platform {
template <class T>
class TypeBuilder;
}

/// How strongly one kind of input moves a camera: factors from the scene times the user's
/// modifiers, of which a negative one inverts. The rotate factors are degrees for a drag across the
/// screen, and the zoom factor is the share of the distance that a wheel step covers.
class CameraInputSensitivity final : public platform::Object {
public:
    /// Ends the keys under which the modifiers are stored.
    const std::string& ID() const { return _id; }

    float PanX() const { return _fPanX; }
    void SetPanX(float factor) { _fPanX = factor; }
    float PanY() const { return _fPanY; }
    void SetPanY(float factor) { _fPanY = factor; }
    float RotateX() const { return _fRotateX; }
    void SetRotateX(float factor) { _fRotateX = factor; }
    float RotateY() const { return _fRotateY; }
    void SetRotateY(float factor) { _fRotateY = factor; }
    float Zoom() const { return _fZoom; }
    void SetZoom(float factor) { _fZoom = factor; }

    float PanXModify() const { return _fPanXModify; }
    void SetPanXModify(float value) { Change(_fPanXModify, value, PanXModifyChanged); }
    float PanYModify() const { return _fPanYModify; }
    void SetPanYModify(float value) { Change(_fPanYModify, value, PanYModifyChanged); }
    float RotateXModify() const { return _fRotateXModify; }
    void SetRotateXModify(float value) { Change(_fRotateXModify, value, RotateXModifyChanged); }
    float RotateYModify() const { return _fRotateYModify; }
    void SetRotateYModify(float value) { Change(_fRotateYModify, value, RotateYModifyChanged); }
    float ZoomModify() const { return _fZoomModify; }
    void SetZoomModify(float value) { Change(_fZoomModify, value, ZoomModifyChanged); }

    /// These read the horizontal modifier and write both.
    float PanModify() const { return _fPanXModify; }
    void SetPanModify(float value);
    float RotateModify() const { return _fRotateXModify; }
    void SetRotateModify(float value);

    float PanXResult() const { return _fPanX * _fPanXModify; }
    float PanYResult() const { return _fPanY * _fPanYModify; }
    float RotateXResult() const { return _fRotateX * _fRotateXModify; }
    float RotateYResult() const { return _fRotateY * _fRotateYModify; }
    float ZoomResult() const { return _fZoom * _fZoomModify; }

    /// Which controls a settings panel should offer; nothing here enforces them.
    bool PanModifiable() const { return _bPanModifiable; }
    bool RotateModifiable() const { return _bRotateModifiable; }
    bool ZoomModifiable() const { return _bZoomModifiable; }
    bool PanInvertModifiable() const { return _bPanInvertModifiable; }
    bool RotateInvertModifiable() const { return _bRotateInvertModifiable; }
    bool ZoomInvertModifiable() const { return _bZoomInvertModifiable; }

    static void Describe(platform::TypeBuilder<CameraInputSensitivity>& type);

    Event<float> PanXModifyChanged;
    Event<float> PanYModifyChanged;
    Event<float> RotateXModifyChanged;
    Event<float> RotateYModifyChanged;
    Event<float> ZoomModifyChanged;

private:
    static void Change(float& modifier, float value, const Event<float>& changed);

    std::string _id;
    float _fPanX = 1.0f;
    float _fPanY = 1.0f;
    float _fRotateX = 1.0f;
    float _fRotateY = 1.0f;
    float _fZoom = 1.0f;
    float _fPanXModify = 1.0f;
    float _fPanYModify = 1.0f;
    float _fRotateXModify = 1.0f;
    float _fRotateYModify = 1.0f;
    float _fZoomModify = 1.0f;
    bool _bPanModifiable = true;
    bool _bRotateModifiable = true;
    bool _bZoomModifiable = true;
    bool _bPanInvertModifiable = true;
    bool _bRotateInvertModifiable = true;
    bool _bZoomInvertModifiable = true;
};

}
