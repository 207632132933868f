/*
 * Answers what the screen shows now and where to press to reach it. Each question walks the
 * canvases afresh through VisibleGraphics, so nothing is remembered between frames. The functions
 * that look for one thing to tap collect candidate points and let FirstUncovered choose one by
 * casting a ray, as a press would.
 */
#include "Sight.h"

#include "ScriptLine.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/objects/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/Selectable.h"
#include "platform/ui/events/UiEventSystem.h"
#include "platform/ui/text/Text.h"
#include "platform/window/Screen.h"

#include <regex>

namespace orvanta::drive {

using namespace platform;

namespace {

// Opacity at or below this counts as not visible, for a placed graphic as well as for the colour
// of a text.
constexpr float kFaintest = 0.05f;

// The graphic is a plain pointer into the scene, so a list of these is for immediate use, before
// another frame can change the scene.
struct Seen {
    Graphic* graphic;
    Rect area;
};

std::vector<Seen> VisibleGraphics() {
    std::vector<Seen> seen;
    for (Canvas* canvas : Canvas::InDrawOrder()) {
        for (const PlacedGraphic& placed : canvas->Graphics()) {
            const std::optional<Rect> area = canvas->VisibleArea(placed);
            if (area && placed.alpha > kFaintest) {
                seen.push_back({&placed.graphic, *area});
            }
        }
    }
    return seen;
}

/// Empty for a graphic that is no text or has none to show.
std::string CaptionOf(const Graphic& graphic) {
    // Removes lower-case tags with or without a value: "<b>Hi</b>" and "<color=red>Hi</color>"
    // both become "Hi", while "a < b" stays as it is.
    static const std::regex kTag("</?[a-z]+(=[^>]*)?>");
    const auto* text = dynamic_cast<const Text*>(&graphic);
    // The text's own colour and its tint multiply, so alphas of 0.5 and 0.08 give 0.04 and the
    // text counts as hidden.
    const bool shows = text && (text->GetColor() * text->Tint()).a > kFaintest;
    return shows ? std::regex_replace(text->Content(), kTag, "") : "";
}

/// The first of the points at which a press reaches the target, a part of it or what it lies on.
Vector2 FirstUncovered(const std::vector<std::pair<SceneObject*, Vector2>>& candidates,
                       std::string_view what) {
    // Stays as it is only when there are no candidates. When all of them are covered, the message
    // names what covers the last one tried.
    std::string problem = fmt::format("nothing called \"{}\" is visible", what);
    for (const auto& [target, point] : candidates) {
        const std::vector<SceneObject*> hits = UiEventSystem::Raycast(point);
        if (hits.empty() || hits.front()->GetTransform().IsBelow(target->GetTransform()) ||
            target->GetTransform().IsBelow(hits.front()->GetTransform())) {
            return point;
        }
        problem = fmt::format("\"{}\" is covered by {}", what, hits.front()->Path());
    }
    throw StepFailed(problem);
}

// The leading slashes make names match whole parts of a path: "Start" fits "Menu/Start" but not
// "Menu/Restart", and "Menu/Start" works as a name too.
SceneObject* NamedAtOrAbove(SceneObject* object, std::string_view name) {
    while (object && !("/" + object->Path()).ends_with(fmt::format("/{}", name))) {
        object = object->Parent();
    }
    return object;
}

std::optional<Vector2> PointInView(SceneObject& object) {
    const Camera* camera = Camera::Main();
    Renderer* renderer = object.GetComponentInChildren<Renderer>();
    if (!camera || !renderer) {
        return std::nullopt;
    }
    const Vector3 point = camera->WorldToScreenPoint(renderer->WorldBounds().Center());
    const Rect screen = Rect::FromMinMax({}, Vector2(Screen::Width(), Screen::Height()));
    // A point behind the camera can still project into the screen's rectangle, so the depth has to
    // be positive as well.
    return point.z > 0 && screen.Contains(point) ? std::optional<Vector2>(point) : std::nullopt;
}

}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Seen& seen : VisibleGraphics()) {
        if (std::string caption = CaptionOf(*seen.graphic); !caption.empty()) {
            texts.push_back(std::move(caption));
        }
    }
    return texts;
}

bool IsTextVisible(std::string_view text) {
    return std::ranges::any_of(VisibleTexts(), [&](const std::string& each) {
        return each.find(text) != std::string::npos;
    });
}

bool IsObjectVisible(std::string_view name) {
    return std::ranges::any_of(VisibleGraphics(), [&](const Seen& seen) {
        return NamedAtOrAbove(&seen.graphic->Owner(), name) != nullptr;
    });
}

std::vector<Vector2> PointsOfControls() {
    std::vector<Vector2> points;
    for (const Seen& seen : VisibleGraphics()) {
        // The control has to be on the graphic's own object, so a label inside a button adds no
        // second point.
        if (seen.graphic->Owner().GetComponent<Selectable>()) {
            points.push_back(seen.area.Center());
        }
    }
    return points;
}

// An exact match wins over one that merely contains the caption: "Save" is preferred to "Save as".
// Partial matches are not tried when an exact one exists but is covered.
Vector2 PointOfCaption(std::string_view caption) {
    std::vector<std::pair<SceneObject*, Vector2>> exact;
    std::vector<std::pair<SceneObject*, Vector2>> partial;
    for (const Seen& seen : VisibleGraphics()) {
        const std::string text = CaptionOf(*seen.graphic);
        if (text.find(caption) != std::string::npos) {
            auto& matches = text == caption ? exact : partial;
            // Putting each match at the front reverses the drawing order, so what was drawn last
            // is tried first.
            matches.emplace(matches.begin(), &seen.graphic->Owner(), seen.area.Center());
        }
    }
    return FirstUncovered(exact.empty() ? partial : exact, caption);
}

Vector2 PointOfObject(std::string_view name) {
    std::vector<std::pair<SceneObject*, Vector2>> candidates;
    for (const Seen& seen : VisibleGraphics()) {
        if (SceneObject* named = NamedAtOrAbove(&seen.graphic->Owner(), name)) {
            // The target is the named object, but the point is the middle of the graphic found on
            // or below it, because the named object may draw nothing itself.
            candidates.emplace_back(named, seen.area.Center());
        }
    }
    // The scene is searched only when no visible graphic carries the name.
    SceneObject* inScene = candidates.empty() ? FindObject(name) : nullptr;
    if (const std::optional<Vector2> point = inScene ? PointInView(*inScene) : std::nullopt) {
        candidates.emplace_back(inScene, *point);
    }
    return FirstUncovered(candidates, name);
}

}
