#pragma once

#include "platform/base/Types.h"

namespace orvanta::platform {

/// Degrees about (x, y, z): the roll applies first, then the pitch, then the yaw. A positive pitch
/// looks down, and a yaw of +90 takes +z to +x.
Quaternion FromEuler(Vector3 degrees);

/// Each angle in 0..360. Looking straight up or down, the roll reads as yaw.
Vector3 ToEuler(Quaternion rotation);

Quaternion AngleAxis(float degrees, Vector3 axis);

/// Turns +z to `forward` and +y as near to `up` as it can; no rotation for a zero `forward`.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);

/// The shortest rotation between two directions.
Quaternion FromToRotation(Vector3 from, Vector3 to);

/// Along the shorter arc, with the fraction limited to 0..1.
Quaternion Slerp(Quaternion from, Quaternion to, float fraction);

/// The angle in degrees that separates two rotations.
float AngleBetween(Quaternion a, Quaternion b);

}
