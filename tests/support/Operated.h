/*
 * Lets a test act as a user does: it loads objects on a canvas, finds where one lies and sends
 * touches, mouse moves and keys there. Input only enters a queue, so each gesture also steps the
 * frames that handle it.
 */
#pragma once

#include "platform/input/InputQueue.h"
#include "platform/ui/layout/RectTransform.h"
#include "support/RuntimeTest.h"

namespace orvanta {

/// Adds a finger and a mouse that aim at interface elements to a RuntimeTest or RenderTest.
template <class Fixture = RuntimeTest>
class Operated : public Fixture {
public:
    using Fixture::Fixture;
    using InputQueue = platform::InputQueue;

    /// Puts the objects on a canvas called "Ui", in pixels, and runs a frame.
    void LoadUi(const std::string& children, const std::string& otherRoots = "") {
        // `children` may hold several objects parted by commas. The comma before `otherRoots` is
        // added only if there are some, or the JSON would be invalid.
        this->Load(R"([{"name": "Ui", "rect": {}, "components": {"Canvas": {}}, "children": [)" +
                   children + "]}" + (otherRoots.empty() ? "" : ",") + otherRoots + "]");
        this->Step();
    }

    /// The component on an object of that canvas, however deep.
    template <class T>
    T& Ui(const std::string& name) {
        return this->template Get<T>("Ui/**/" + name);
    }

    Rect Area(const std::string& name) {
        auto& rect = Ui<platform::RectTransform>(name);
        // Brings the corners up to date before they are read. Corners 0 and 2 are opposite ones.
        rect.UpdateLayout();
        return Rect::FromMinMax(rect.WorldCorners()[0], rect.WorldCorners()[2]);
    }

    void Tap(const std::string& name) { TapAt(Area(name).Center()); }
    // With 0 frames the loop in Drag is skipped, so the touch begins and ends at one point.
    void TapAt(Vector2 point) { Drag(point, point, 0); }

    void Drag(Vector2 from, Vector2 to, int frames = 10) {
        InputQueue::TouchBegin(0, from);
        this->Step();
        for (int frame = 1; frame <= frames; ++frame) {
            // With 10 frames the fifth move lies half way and the last at the end.
            InputQueue::TouchMove(0, glm::mix(from, to, static_cast<float>(frame) / frames));
            this->Step();
        }
        InputQueue::TouchEnd(0, to);
        this->Step(2);
    }

    void Hover(Vector2 point) {
        InputQueue::MouseMove(point);
        this->Step();
    }

    void MouseButton(bool down) {
        InputQueue::MouseButton(0, down);
        this->Step();
    }

    void Stroke(platform::KeyCode key) {
        // Press and release are queued before the same frame.
        InputQueue::Key(key, true);
        InputQueue::Key(key, false);
        this->Step(2);
    }
};

MATCHER_P4(IsRect, x, y, width, height, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.width << ", "
                     << arg.height;
    return glm::distance(Vector4(arg.Min(), arg.Size()), Vector4(x, y, width, height)) < 0.01f;
}

}
