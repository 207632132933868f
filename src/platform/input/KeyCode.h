#pragma once

#include "platform/base/Enum.h"

namespace orvanta::platform {

/// A key by its place on a US keyboard. Keys that type a character there have its ASCII code.
enum class KeyCode {
    // clang-format off
    None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32, Quote = 39,
    Comma = 44, Minus, Period, Slash,
    Digit0 = 48, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Semicolon = 59, Equals = 61, LeftBracket = 91, Backslash, RightBracket, BackQuote = 96,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127, Insert, Home, End, PageUp, PageDown, Up, Down, Left, Right, PrintScreen,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    // clang-format on
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::RightAlt) + 1;

template <>
inline constexpr std::pair<int, int> kEnumRange<KeyCode>{0, kKeyCodeCount - 1};

}
