#pragma once

namespace orvanta {

/// How a transition treats its value: as it is, as degrees that take the short way round, or
/// never beyond either end.
enum class InterpolationValueType { Default, Angle, Clamped };

}
