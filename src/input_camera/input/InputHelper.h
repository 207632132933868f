#pragma once

#include "input_camera/input/InputEventArgs.h"

namespace orvanta {

/// Questions about this frame's pointers. A count of mouse buttons means the buttons below it.
class InputHelper {
public:
    static EPointerID MouseButtonToPointerID(int button);
    static EPointerID TouchIDToPointerID(int index) { return MouseButtonToPointerID(index); }
    /// A cancelled touch counts as down for as long as it is listed.
    static EPointerID TouchesDownPointerIDs();
    static EPointerID MouseButtonsDownPointerIDs(int mouseButtonCount);
    /// Counts among the lowest bits only.
    static int PointerIDsCount(EPointerID ids, int bitCount = 6);
    static bool PointerIDsContainID(EPointerID ids, EPointerID id) { return HasFlag(ids, id); }

    /// How many are held, went down, went up.
    static int MouseButtons(int mouseButtonCount);
    static int MouseButtonsDown(int mouseButtonCount);
    static int MouseButtonsUp(int mouseButtonCount);
    static bool AnyMouseButton(int mouseButtonCount) { return MouseButtons(mouseButtonCount) > 0; }
    static bool AnyMouseButtonDown(int mouseButtonCount) {
        return MouseButtonsDown(mouseButtonCount) > 0;
    }
    static bool AnyMouseButtonUp(int mouseButtonCount) {
        return MouseButtonsUp(mouseButtonCount) > 0;
    }

    /// Whether a press starts a gesture: a touch does only when every touch has just begun.
    static bool IsPointerDownStart(EPointerID ids, EPointerSource source);
    static bool IsTouch();
    /// The edges count as inside.
    static bool PointerInWindow(Vector2 pointerScreenPosition);
    /// For touch the first finger, or the mean of all; zero where the source has no position.
    static Vector2 GetPointerPosition(EPointerSource inputSource, bool average = false);
    /// The index of the touch with that finger id, or 0 when there is none.
    static int GetTouchFirstDown(int fingerID, bool& fingerIDFound);

    /// While a field is being edited, the keys are typed into it and act on nothing else; so do
    /// those typed keys until they are released, the one that ended the editing too.
    static bool IsTyping();

    /// Pixels as a fraction of the screen; the single number as a fraction of its width.
    static Vector2 PixelToScreenSizeRelative(Vector2 delta);
    static float PixelToScreenSizeRelative(float delta) {
        return PixelToScreenSizeRelative(Vector2(delta)).x;
    }
};

}
