#pragma once

#include "platform/ui/controls/ScrollView.h"

namespace orvanta {

/// The normalised position at which a list rests on a row: 1 for the first, and 0 for the last or
/// only one. Rows outside the list count as its ends.
float ScrollPositionOfRow(int row, int rowCount);

/// Eases the view to a normalised position, a step each frame.
Routine SetScrollbarValueSmooth(Ref<platform::ScrollView> view, float newValue, float smoothTime);

}
