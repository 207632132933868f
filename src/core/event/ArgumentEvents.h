#pragma once

#include "platform/base/Event.h"
#include "platform/base/Types.h"

#include <cstdint>

namespace orvanta {

namespace platform {
class Camera;
class Component;
class Material;
class RenderTexture;
class SceneObject;
class Texture;
class Texture2D;
class Transform;
struct Resolution;
}

class ResolutionExtended;

/// The visual state of a selectable control.
enum class SelectionStatePublic {
    Normal = 0,
    Highlighted = 1,
    Pressed = 2,
    Selected = 3,
    Disabled = 4
};

// The events that scenes wire, each named after its payload.

using ObjectArgumentEvent = Event<platform::Object*>;
using BoolArgumentEvent = Event<bool>;
using CharArgumentEvent = Event<char16_t>;
using ByteArgumentEvent = Event<std::uint8_t>;
using IntArgumentEvent = Event<int>;
using UIntArgumentEvent = Event<std::uint32_t>;
using FloatArgumentEvent = Event<float>;
using StringArgumentEvent = Event<OptionalText>;
using LongArgumentEvent = Event<std::int64_t>;
using ULongArgumentEvent = Event<std::uint64_t>;
using IntIntArgumentEvent = Event<int, int>;
using FloatFloatArgumentEvent = Event<float, float>;
using StringStringArgumentEvent = Event<OptionalText, OptionalText>;
using EngineObjectArgumentEvent = Event<platform::Object*>;
using ColorArgumentEvent = Event<Color>;
using Vector2ArgumentEvent = Event<Vector2>;
using Vector3ArgumentEvent = Event<Vector3>;
using Vector4ArgumentEvent = Event<Vector4>;
using QauternionArgumentEvent = Event<Quaternion>;
using SceneObjectArgumentEvent = Event<platform::SceneObject*>;
using TransformArgumentEvent = Event<platform::Transform*>;
using ComponentArgumentEvent = Event<platform::Component*>;
using ResolutionArgumentEvent = Event<platform::Resolution>;
using TextureArgumentEvent = Event<platform::Texture*>;
using Texture2DArgumentEvent = Event<platform::Texture2D*>;
using Texture3DArgumentEvent = Event<platform::Texture*>;
using RenderTextureArgumentEvent = Event<platform::RenderTexture*>;
using CameraArgumentEvent = Event<platform::Camera*>;
using MaterialArgumentEvent = Event<platform::Material*>;
using SelectionStatePublicArgumentEvent = Event<SelectionStatePublic>;
using SpriteArgumentEvent = Event<platform::Texture*>;
using ResolutionExtendedArgumentEvent = Event<ResolutionExtended>;

}
