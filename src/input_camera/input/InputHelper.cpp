/*
 * Answers questions about the current frame's pointers by polling Input and Screen, and keeps no
 * state of its own. Masks built from a range of indices come from BitsWhere, and the counting
 * methods count the bits of such a mask, so masks and counts share the same limit. Positions stay
 * in pixels until PixelToScreenSizeRelative turns them into fractions.
 */
#include "input_camera/input/InputHelper.h"

#include "platform/input/Input.h"
#include "platform/ui/controls/InputField.h"
#include "platform/window/Screen.h"

#include <algorithm>

namespace orvanta {
namespace {

using platform::Input;
using platform::Screen;
using platform::Touch;
using platform::TouchPhase;

// Bits 0 to 30 fit a positive int; a shift by 31 would reach the sign bit.
constexpr int kPointerBits = 31;

template <class Test>
EPointerID BitsWhere(int count, Test test) {
    EPointerID ids{};
    for (int i = 0; i < std::min(count, kPointerBits); ++i) {
        if (test(i)) {
            ids |= InputHelper::MouseButtonToPointerID(i);
        }
    }
    return ids;
}

template <class Test>
int CountWhere(int count, Test test) {
    return std::popcount(static_cast<unsigned>(BitsWhere(count, test)));
}

}

// An index outside 0 to 30 gives PointerIDNone, which adds nothing to a mask; index 3 gives 1 << 3
// = 8.
EPointerID InputHelper::MouseButtonToPointerID(int button) {
    return static_cast<EPointerID>(button >= 0 && button < kPointerBits ? 1 << button : 0);
}

EPointerID InputHelper::TouchesDownPointerIDs() {
    return BitsWhere(Input::TouchCount(),
                     [](int i) { return Input::Touches()[i].phase != TouchPhase::Ended; });
}

EPointerID InputHelper::MouseButtonsDownPointerIDs(int mouseButtonCount) {
    return BitsWhere(mouseButtonCount, Input::MouseHeld);
}

// Bits from bitCount upwards are ignored: ids 10 (bits 1 and 3) counts as 2 with a bitCount of 6,
// but as 1 with a bitCount of 3.
int InputHelper::PointerIDsCount(EPointerID ids, int bitCount) {
    return CountWhere(bitCount, [=](int i) { return HasFlag(ids, MouseButtonToPointerID(i)); });
}

int InputHelper::MouseButtons(int mouseButtonCount) {
    return CountWhere(mouseButtonCount, Input::MouseHeld);
}

int InputHelper::MouseButtonsDown(int mouseButtonCount) {
    return CountWhere(mouseButtonCount, Input::MouseDown);
}

int InputHelper::MouseButtonsUp(int mouseButtonCount) {
    return CountWhere(mouseButtonCount, Input::MouseUp);
}

bool InputHelper::IsPointerDownStart(EPointerID, EPointerSource source) {
    // With no touches listed both counts are 0, so the answer is true.
    return source != EPointerSource::PointerSourceTouch ||
           std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::phase) ==
               Input::TouchCount();
}

bool InputHelper::IsTouch() {
    return Input::TouchCount() > 0;
}

bool InputHelper::PointerInWindow(Vector2 pointerScreenPosition) {
    const Vector2 size(Screen::Width(), Screen::Height());
    return glm::clamp(pointerScreenPosition, Vector2(), size) == pointerScreenPosition;
}

Vector2 InputHelper::GetPointerPosition(EPointerSource inputSource, bool average) {
    if (inputSource == EPointerSource::PointerSourceMouse) {
        return Input::MousePosition();
    }
    // An empty touch list must leave here, as the code below reads touch 0 and divides by the
    // count.
    if (inputSource != EPointerSource::PointerSourceTouch || !IsTouch()) {
        return {};
    }
    const int count = average ? Input::TouchCount() : 1;
    Vector2 sum;
    for (int i = 0; i < count; ++i) {
        sum += Input::Touches()[i].position;
    }
    return sum / static_cast<float>(count);
}

// Index 0 is also a valid find, so fingerIDFound is what tells a miss from the first touch.
int InputHelper::GetTouchFirstDown(int fingerID, bool& fingerIDFound) {
    const std::vector<Touch>& touches = Input::Touches();
    const auto found = std::ranges::find(touches, fingerID, &Touch::fingerId);
    fingerIDFound = found != touches.end();
    return fingerIDFound ? static_cast<int>(found - touches.begin()) : 0;
}

bool InputHelper::IsTyping() {
    return platform::InputField::IsAnyTyping();
}

Vector2 InputHelper::PixelToScreenSizeRelative(Vector2 delta) {
    if (Screen::FullScreen()) {
        const platform::Resolution display = Screen::CurrentResolution();
        return delta / Vector2(display.width, display.height);
    }
    return delta / Vector2(Screen::Width(), Screen::Height());
}

}
