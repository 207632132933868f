#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

/// Turns its object to look the way the current camera does. With an angle limit it stops turning
/// where that direction and its rest orientation have a dot product below 1 - limit.
class UIBillboard final : public platform::Component {
public:
    enum class BillboardFreedom {
        /// Turns about the vertical axis only.
        RotateAroundX,
        RotateAroundXY,
    };

    void Rotate();
    /// About the vertical axis only.
    void RotateX();
    void RotateXY();

    void Update() override { Rotate(); }

    static void Describe(platform::TypeBuilder<UIBillboard>& type);

private:
    /// Whether the billboard keeps its orientation rather than look towards the point.
    bool AngleLimitReached(Vector3 lookPoint);
    void LookAt(Vector3 lookPoint);
    /// Records the rest orientation in a sibling object, unless the scene has named one.
    platform::Transform& AnchorLimitAngle();

    BillboardFreedom _billboardFreedom = BillboardFreedom::RotateAroundX;
    bool _bLimitAngle = false;
    Ref<platform::Transform> _transformLimitAngle;
    float _fLimitAngle = 0.5f;
};

}
