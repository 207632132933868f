#include "RandomUser.h"

#include "Sight.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/controls/Selectable.h"
#include "platform/ui/events/UiEventSystem.h"
#include "platform/window/Screen.h"

namespace orvanta::drive {

using namespace platform;

namespace {

constexpr std::array kKeys{
    "Escape", "Return",    "Tab",    "Backspace",         "Left", "Right", "Space", "F1", "F2",
    "F12",    "BackQuote", "Digit1", "LeftControl+Digit1"};
constexpr std::array kSizes{"1280 720", "1024 768", "2400 1080", "640 400", "600 900"};

/// The control that a press there would reach.
const Selectable* ControlAt(Vector2 point) {
    const std::vector<SceneObject*> hits = UiEventSystem::Raycast(point);
    return hits.empty() ? nullptr : hits.front()->GetComponentInParent<Selectable>();
}

bool Quits(Vector2 point) {
    const Selectable* control = ControlAt(point);
    return control &&
           (control->Owner().Name() == "btnQuit" || control->Owner().Name() == "btnDecline");
}

std::string InScript(Vector2 point) {
    return fmt::format("{} {}", point.x, static_cast<float>(Screen::Height()) - point.y);
}

}

std::string RandomUser::NextStep() {
    // Each value has its own statement, since a seed must not depend on the order of arguments.
    const int amount = Between(1, 400);
    const std::string point = Between(0, 2) == 0 ? AnyPoint() : ControlPoint();
    const std::string other = AnyPoint();
    const std::vector<std::pair<int, std::string>> weightedSteps = {
        {40, "tap " + point},
        {8, "click " + point},
        {12, fmt::format("drag {} {} 0.1", point, other)},
        {4, fmt::format("pinch {} {} {}", other, amount, 400 - amount)},
        {3, fmt::format("wheel {} {}", other, amount % 21 - 10)},
        {3, fmt::format("key {}", kKeys[amount % kKeys.size()])},
        {1, fmt::format("type \"{}ä<b>{{0}}\"", amount)},
        {1, fmt::format("resize {}", kSizes[amount % kSizes.size()])},
        {20, fmt::format("wait {}", amount / 400.0)},
        {8, "draw"},
    };
    int draw = Between(0, 99);
    return std::ranges::find_if(weightedSteps,
                                [&](const auto& step) { return (draw -= step.first) < 0; })
        ->second;
}

int RandomUser::Between(int lowest, int highest) {
    return std::uniform_int_distribution(lowest, highest)(_random);
}

std::string RandomUser::AnyPoint() {
    Vector2 point;
    do {
        point.x = static_cast<float>(Between(0, Screen::Width() - 1));
        point.y = static_cast<float>(Between(0, Screen::Height() - 1));
    } while (Quits(point));
    return InScript(point);
}

std::string RandomUser::ControlPoint() {
    std::vector<Vector2> points = PointsOfControls();
    std::erase_if(points, [](Vector2 point) { return !ControlAt(point) || Quits(point); });
    return points.empty() ? AnyPoint()
                          : InScript(points[Between(0, static_cast<int>(points.size()) - 1)]);
}

}
