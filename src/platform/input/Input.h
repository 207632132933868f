#pragma once

#include "platform/base/Types.h"
#include "platform/input/KeyCode.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvanta::platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    /// Stays the same from the finger's landing to its lifting; its index in the list may not.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0.0f};
    /// The movement since the last frame.
    Vector2 delta{0.0f};

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

inline constexpr int kPrimaryButton = 0;
inline constexpr int kSecondaryButton = 1;
inline constexpr int kMiddleButton = 2;
inline constexpr int kMouseButtonCount = 5;

inline constexpr char kMouseXAxis[] = "Mouse X";
inline constexpr char kMouseYAxis[] = "Mouse Y";
inline constexpr char kWheelAxis[] = "Mouse ScrollWheel";
inline constexpr char kHorizontalAxis[] = "Horizontal";
inline constexpr char kVerticalAxis[] = "Vertical";
inline constexpr char kHeightAxis[] = "HorizontalZ";

/// What the input devices did, as one snapshot a frame. Positions are pixels from the bottom left.
/// "Down" and "Up" hold for the one frame of the change; "Held" includes the frame of the press.
class Input {
public:
    static bool KeyDown(KeyCode key);
    static bool KeyHeld(KeyCode key);
    static bool KeyUp(KeyCode key);
    /// Mouse buttons count as keys here.
    static bool AnyKeyHeld();
    static bool ShiftHeld();
    static bool ControlHeld();
    static bool AltHeld();
    /// This frame's key presses in order, with the keyboard's repeats: for editing text.
    static const std::vector<KeyCode>& KeyStrokes();
    /// The UTF-8 text typed in this frame.
    static const std::string& TypedText();
    /// The part of it that came before the stroke of that index in KeyStrokes.
    static std::string_view TextTypedBefore(std::size_t stroke);

    static bool MouseDown(int button);
    static bool MouseHeld(int button);
    static bool MouseUp(int button);
    /// Follows the first touch while there is one. Touches never press a mouse button.
    static Vector2 MousePosition();
    /// Steps scrolled in this frame by wheel or touchpad; +y is away from the user.
    static Vector2 ScrollDelta();
    /// The touchpad's vertical share of ScrollDelta. The wheel axis carries only the rest.
    static float TouchpadScroll();

    /// In order of landing. A lifted finger stays listed for that frame.
    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }

    /// Key axes (arrows or WASD; Q and E for height) ramp between -1 and 1. The mouse axes read a
    /// tenth of the pixels moved or steps scrolled. An unknown name reads 0.
    static float Axis(std::string_view name);
    /// Without the ramp.
    static float RawAxis(std::string_view name);

    /// A virtual button is any key of the key axis of that name.
    static bool ButtonDown(std::string_view name);
    static bool ButtonHeld(std::string_view name);
    static bool ButtonUp(std::string_view name);
};

}
