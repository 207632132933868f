/*
 * Names callback list types for use in code, each an Event whose first argument is the sending
 * object. Delegate puts that sender in front of the payload, so DelegateIntArgument is
 * Event<platform::Object*, int>, while IntArgumentEvent carries the int alone.
 */
#pragma once

#include "core/event/ArgumentEvents.h"

namespace orvanta {

/// A callback list for code: the sender comes first, then the payload.
template <class... Payload>
using Delegate = Event<platform::Object*, Payload...>;

// Holds aliases only and has no state, so it serves as a scope for the names and need not be
// instantiated. DelegateObjectArgument and DelegateEngineObjectArgument are one type with two
// Object pointers, sender then payload, and the compiler cannot notice if a caller swaps them.
// DelegateNoArgument is the same type as ObjectArgumentEvent.
struct DelegatesBasicTypes {
    using DelegateNoArgument = Delegate<>;
    using DelegateObjectArgument = Delegate<platform::Object*>;
    using DelegateBoolArgument = Delegate<bool>;
    using DelegateCharArgument = Delegate<char16_t>;
    using DelegateByteArgument = Delegate<std::uint8_t>;
    using DelegateIntArgument = Delegate<int>;
    using DelegateUIntArgument = Delegate<std::uint32_t>;
    using DelegateFloatArgument = Delegate<float>;
    using DelegateStringArgument = Delegate<OptionalText>;
    using DelegateFloatFloatArgument = Delegate<float, float>;
    using DelegateEngineObjectArgument = Delegate<platform::Object*>;
    using DelegateColorArgument = Delegate<Color>;
    using DelegateVector2Argument = Delegate<Vector2>;
    using DelegateVector3Argument = Delegate<Vector3>;
    using DelegateQuaternionArgument = Delegate<Quaternion>;
    using DelegateSceneObjectArgument = Delegate<platform::SceneObject*>;
    using DelegateTransformArgument = Delegate<platform::Transform*>;
    using DelegateComponentArgument = Delegate<platform::Component*>;
    using DelegateResolutionArgument = Delegate<platform::Resolution>;
    using DelegateTextureArgument = Delegate<platform::Texture*>;
    using DelegateTexture2DArgument = Delegate<platform::Texture2D*>;
    using DelegateTexture3DArgument = Delegate<platform::Texture*>;
    using DelegateCameraArgument = Delegate<platform::Camera*>;
    using DelegateMaterialArgument = Delegate<platform::Material*>;
    using DelegateSelectionStateArgument = Delegate<SelectionStatePublic>;
    using DelegateResolutionExtendedArgument = Delegate<ResolutionExtended>;
};

}
