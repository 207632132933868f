/*
 * Gives names to event types, one alias per kind of payload, together with the selection state
 * enum that one of them carries. The aliases are transparent: IntArgumentEvent is exactly
 * Event<int>, which is why Dispatch in ArgumentEventOnValueX can take a _noMatch field as
 * Event<T>. Aliases with equal payloads are therefore one type, as with TextureArgumentEvent,
 * Texture3DArgumentEvent and SpriteArgumentEvent, so overloads cannot tell them apart.
 */
#pragma once

#include "platform/base/Event.h"
#include "platform/base/Types.h"

#include <cstdint>

namespace orvanta {

namespace platform {
// Forward declarations suffice for types that the aliases use only behind pointers, and spare this
// header their includes.
class Camera;
class Component;
class Material;
class RenderTexture;
class SceneObject;
class Texture;
class Texture2D;
class Transform;
// This one and ResolutionExtended are payloads by value, so code that creates or reads one needs
// the full definition.
struct Resolution;
}

class ResolutionExtended;

/// The visual state of a selectable control.
enum class SelectionStatePublic {
    // Zero is also what SelectionStatePublic{} yields, so a value-initialized state counts as
    // Normal.
    Normal = 0,
    Highlighted = 1,
    Pressed = 2,
    Selected = 3,
    Disabled = 4
};

// The events that scenes wire, each named after its payload.

template <class... Payload>
using ArgumentEvent = Event<Payload...>;

using ObjectArgumentEvent = ArgumentEvent<platform::Object*>;
using BoolArgumentEvent = ArgumentEvent<bool>;
using CharArgumentEvent = ArgumentEvent<char16_t>;
using ByteArgumentEvent = ArgumentEvent<std::uint8_t>;
using IntArgumentEvent = ArgumentEvent<int>;
using UIntArgumentEvent = ArgumentEvent<std::uint32_t>;
using FloatArgumentEvent = ArgumentEvent<float>;
using StringArgumentEvent = ArgumentEvent<OptionalText>;
using LongArgumentEvent = ArgumentEvent<std::int64_t>;
using ULongArgumentEvent = ArgumentEvent<std::uint64_t>;
using IntIntArgumentEvent = ArgumentEvent<int, int>;
using FloatFloatArgumentEvent = ArgumentEvent<float, float>;
using StringStringArgumentEvent = ArgumentEvent<OptionalText, OptionalText>;
using EngineObjectArgumentEvent = ArgumentEvent<platform::Object*>;
using ColorArgumentEvent = ArgumentEvent<Color>;
using Vector2ArgumentEvent = ArgumentEvent<Vector2>;
using Vector3ArgumentEvent = ArgumentEvent<Vector3>;
using Vector4ArgumentEvent = ArgumentEvent<Vector4>;
using QauternionArgumentEvent = ArgumentEvent<Quaternion>;
using SceneObjectArgumentEvent = ArgumentEvent<platform::SceneObject*>;
using TransformArgumentEvent = ArgumentEvent<platform::Transform*>;
using ComponentArgumentEvent = ArgumentEvent<platform::Component*>;
using ResolutionArgumentEvent = ArgumentEvent<platform::Resolution>;
using TextureArgumentEvent = ArgumentEvent<platform::Texture*>;
using Texture2DArgumentEvent = ArgumentEvent<platform::Texture2D*>;
using Texture3DArgumentEvent = ArgumentEvent<platform::Texture*>;
using RenderTextureArgumentEvent = ArgumentEvent<platform::RenderTexture*>;
using CameraArgumentEvent = ArgumentEvent<platform::Camera*>;
using MaterialArgumentEvent = ArgumentEvent<platform::Material*>;
using SelectionStatePublicArgumentEvent = ArgumentEvent<SelectionStatePublic>;
using SpriteArgumentEvent = ArgumentEvent<platform::Texture*>;
using ResolutionExtendedArgumentEvent = ArgumentEvent<ResolutionExtended>;

}
