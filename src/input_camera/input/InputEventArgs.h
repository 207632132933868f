#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Event.h"
#include "platform/base/Ref.h"
#include "platform/base/Types.h"
#include "platform/input/KeyCode.h"

#include <cstdint>

namespace orvanta {

/// Bit n is mouse button n, or the touch at index n of the current list (not its finger id).
enum class EPointerID {
    PointerIDNone = 0,
    PointerID0 = 1,
    PointerID1 = 2,
    PointerID2 = 4,
    PointerID3 = 8,
    PointerID4 = 16
};
void EnableFlags(EPointerID);

enum class EPointerSource {
    PointerSourceMouse,
    PointerSourceTouch,
    PointerSourceKey,
    PointerSourceAxis
};

/// Went down, went up, is held.
enum class EKeyState { KeyStateDown, KeyStateUp, KeyStatePress };

enum class EKeyModifier : std::uint8_t { KeyNone = 0, KeyShift = 1, KeyAlt = 2, KeyCtrl = 4 };
void EnableFlags(EKeyModifier);

enum class EEventPasshrough { Pass, Block };

/// A Default callback is skipped once the event has been blocked.
enum class EEventReceive { Default, Always };

/// The data of one pointer event, shared by the callbacks of its dispatch.
struct ConsumableEventArgs {
    Ref<platform::Object> Consumer;
    EEventPasshrough PasshroughMode = EEventPasshrough::Pass;

    /// Block is final for the dispatch; Pass only notes who used the event.
    void Consume(platform::Object* consumer, EEventPasshrough passthroughMode) {
        Consumer = consumer;
        if (PasshroughMode != EEventPasshrough::Block) {
            PasshroughMode = passthroughMode;
        }
    }
};

struct PointerDownEventArgs : ConsumableEventArgs {
    EPointerID IDActive{};
    /// All that are down, the new one included.
    EPointerID IDs{};
    EPointerSource Source{};
    Vector2 PositionPointer;
};

struct PointerUpEventArgs : ConsumableEventArgs {
    EPointerID IDActive{};
    /// Those that are still down.
    EPointerID IDs{};
    bool IsClick = false;
    EPointerSource Source{};
    Vector2 PositionPointer;
};

struct PointerDragEventArgs : ConsumableEventArgs {
    /// Always PointerID0; IDs tells what drags.
    EPointerID IDActive{};
    EPointerID IDs{};
    /// The previous position minus the current one.
    Vector2 Delta;
    /// The raw mouse axes; zero for a touch.
    Vector2 DeltaAxis;
    Vector2 PositionDragStart;
    EPointerSource Source{};
};

struct PointerHoldEventArgs : ConsumableEventArgs {
    EPointerID IDActive{};
    EPointerSource Source{};
    Vector2 PositionPointer;
    float TimeHold = 0.0f;
};

// In these three, ConsumedBy is a note among the callbacks; it stops none of them.

struct KeyEventArgs {
    platform::KeyCode KeyCode{};
    EKeyModifier KeyModifier{};
    EKeyState KeyState{};
    Ref<platform::Object> ConsumedBy;
};

struct AxisEventArgs {
    std::string SAxisName;
    float FValue = 0.0f;
    Ref<platform::Object> ConsumedBy;
};

struct ButtonEventArgs {
    std::string ButtonCode;
    EKeyState KeyState{};
    Ref<platform::Object> ConsumedBy;
};

/// Called with the input processor and the event's data.
template <class Args>
using InputCallback = Callback<platform::Object*, Args&>;

using PointerDownEvent = InputCallback<PointerDownEventArgs>;
using PointerUpEvent = InputCallback<PointerUpEventArgs>;
using PointerDragEvent = InputCallback<PointerDragEventArgs>;
using PointerHoldEvent = InputCallback<PointerHoldEventArgs>;
using KeyEvent = InputCallback<KeyEventArgs>;
using AxisEvent = InputCallback<AxisEventArgs>;
using ButtonEvent = InputCallback<ButtonEventArgs>;
using AnyInputEvent = Callback<platform::Object*>;

}
