#pragma once

#include "platform/base/Types.h"

#include <string>
#include <vector>

namespace orvanta::drive {

/// What can be read on the screen, without markup, in drawing order.
std::vector<std::string> VisibleTexts();
/// Whether any of them contains this.
bool IsTextVisible(std::string_view text);
/// Whether an element of the interface with that name, or a part of it, is drawn.
bool IsObjectVisible(std::string_view name);

/// The middle of each control that can be seen, covered or not.
std::vector<Vector2> PointsOfControls();

// Where to tap a thing, in pixels from the bottom left. They throw StepFailed when it cannot be
// seen or something else covers it.

/// A text that is the caption, or failing that one that contains it.
Vector2 PointOfCaption(std::string_view caption);
/// An element of the interface, or an object of the scene that is in view. It may be a path.
Vector2 PointOfObject(std::string_view name);

}
