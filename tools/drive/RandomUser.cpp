#include "RandomUser.h"

#include "Sight.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/controls/Selectable.h"
#include "platform/ui/events/PointerHandlers.h"
#include "platform/ui/events/UiEventSystem.h"
#include "platform/window/Screen.h"

namespace orvanta::drive {

using namespace platform;

namespace {

constexpr std::array kKeys{
    "Escape", "Return",    "Tab",    "Backspace",         "Left", "Right", "Space", "F1", "F2",
    "F12",    "BackQuote", "Digit1", "LeftControl+Digit1"};
constexpr std::array kSizes{"1280 720", "1024 768", "2400 1080", "640 400", "600 900"};

/// A control that a user may see and touch, if only through a press that lands on it.
const Selectable* ControlAt(Vector2 point) {
    const std::vector<SceneObject*> hits = UiEventSystem::Raycast(point);
    return hits.empty() ? nullptr : hits.front()->GetComponentInParent<Selectable>();
}

bool QuitsAt(Vector2 point) {
    return RandomUser::Quits(RandomUser::PressTarget(point));
}

/// Whether a finger of a pinch about the centre, with the fingers that far apart, lies on a button
/// that quits.
bool PinchTouchesQuit(Vector2 centre, float spread) {
    const Vector2 offset(spread / 2, 0);
    return QuitsAt(centre - offset) || QuitsAt(centre + offset);
}

std::string InScript(Vector2 point) {
    return fmt::format("{} {}", point.x, static_cast<float>(Screen::Height()) - point.y);
}

}

SceneObject* RandomUser::PressTarget(Vector2 point) {
    // The same way as a press takes: the first hit, then up to the first object that handles it.
    const std::vector<SceneObject*> hits = UiEventSystem::Raycast(point);
    for (SceneObject* object = hits.empty() ? nullptr : hits.front(); object;
         object = object->Parent()) {
        const bool handles = std::ranges::any_of(object->Components(), [](Component* component) {
            return component->IsAlive() && component->IsActiveAndEnabled() &&
                   dynamic_cast<const PressHandler*>(component);
        });
        if (handles) {
            return object;
        }
    }
    return nullptr;
}

bool RandomUser::Quits(const SceneObject* target) {
    // A part of a quit button that takes presses of its own still counts as the button.
    for (; target; target = target->Parent()) {
        if (target->Name() == "btnQuit" || target->Name() == "btnDecline") {
            return true;
        }
    }
    return false;
}

std::string RandomUser::NextStep() {
    // Each value has its own statement, since a seed must not depend on the order of arguments.
    const int amount = Between(1, 400);
    const std::string point = Between(0, 2) == 0 ? InScript(AnyPoint()) : ControlPoint();
    Vector2 other = AnyPoint();
    const auto pinchStep = [&] {
        // Fingers that barely move tap what lies under them.
        while (PinchTouchesQuit(other, static_cast<float>(amount)) ||
               PinchTouchesQuit(other, static_cast<float>(400 - amount))) {
            other = AnyPoint();
        }
        return fmt::format("pinch {} {} {}", InScript(other), amount, 400 - amount);
    };
    const std::vector<std::pair<int, std::string>> weightedSteps = {
        {40, "tap " + point},
        {8, "click " + point},
        {12, fmt::format("drag {} {} 0.1", point, InScript(other))},
        {4, "pinch"},
        {3, fmt::format("wheel {} {}", InScript(other), amount % 21 - 10)},
        {3, fmt::format("key {}", kKeys[amount % kKeys.size()])},
        {1, fmt::format("type \"{}ä<b>{{0}}\"", amount)},
        {1, fmt::format("resize {}", kSizes[amount % kSizes.size()])},
        {20, fmt::format("wait {}", amount / 400.0)},
        {8, "draw"},
    };
    int draw = Between(0, 99);
    const std::string& step = std::ranges::find_if(weightedSteps, [&](const auto& entry) {
                                  return (draw -= entry.first) < 0;
                              })->second;
    // Only a chosen pinch may draw again, so that the other steps of a seed stay as they were.
    return step == "pinch" ? pinchStep() : step;
}

int RandomUser::Between(int lowest, int highest) {
    return std::uniform_int_distribution(lowest, highest)(_random);
}

Vector2 RandomUser::AnyPoint() {
    Vector2 point;
    do {
        point.x = static_cast<float>(Between(0, Screen::Width() - 1));
        point.y = static_cast<float>(Between(0, Screen::Height() - 1));
    } while (QuitsAt(point));
    return point;
}

std::string RandomUser::ControlPoint() {
    std::vector<Vector2> points = PointsOfControls();
    std::erase_if(points, [](Vector2 point) { return !ControlAt(point) || QuitsAt(point); });
    return points.empty() ? InScript(AnyPoint())
                          : InScript(points[Between(0, static_cast<int>(points.size()) - 1)]);
}

}
