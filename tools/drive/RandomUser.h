#pragma once

#include "platform/base/Types.h"

#include <random>
#include <string>

namespace orvanta::platform {
class SceneObject;
}

namespace orvanta::drive {

/// Makes up the steps of somebody who touches everything but the buttons that quit.
class RandomUser {
public:
    explicit RandomUser(unsigned seed) : _random(seed) {}

    /// A line of script that suits what is on the screen now.
    std::string NextStep();

    /// The object that a press at a point of the screen would reach now, if any.
    static platform::SceneObject* PressTarget(Vector2 point);
    /// Whether a press that reaches this object ends the app.
    static bool Quits(const platform::SceneObject* target);

private:
    int Between(int lowest, int highest);
    /// A point of the screen, in screen coordinates, that is on no button that quits.
    Vector2 AnyPoint();
    /// "X Y", as a script gives a point.
    std::string ControlPoint();

    std::mt19937 _random;
};

}
