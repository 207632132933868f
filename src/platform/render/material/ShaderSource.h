#pragma once

#include "platform/render/material/PropertyBlock.h"

#include <functional>
#include <map>
#include <optional>

namespace orvanta::platform {

/// The numbers that "_SrcBlend" and "_DstBlend" hold.
enum class BlendFactor {
    Zero = 0,
    One = 1,
    DstColor = 2,
    SrcColor = 3,
    OneMinusDstColor = 4,
    SrcAlpha = 5,
    OneMinusSrcColor = 6,
    DstAlpha = 7,
    OneMinusDstAlpha = 8,
    SrcAlphaSaturate = 9,
    OneMinusSrcAlpha = 10,
};

/// The numbers that "_Cull" holds. Front faces wind clockwise.
enum class CullMode { Off = 0, Front = 1, Back = 2 };

enum class PropertyKind {
    Float,
    Vector,
    Color,
    /// Display-encoded like any colour, but handed to the program in linear light.
    LinearColor,
    Texture,
};

struct PropertyDeclaration {
    PropertyId id;
    PropertyKind kind = PropertyKind::Float;
    /// For a texture, the colour that is sampled while none is set.
    Vector4 initial{0};
};

/// A piece of fixed-function state: a constant, or whatever a material property says.
struct PassState {
    int constant = 0;
    std::optional<PropertyId> property{};
};

using ShaderTags = std::map<std::string, std::string, std::less<>>;

struct ShaderPass {
    ShaderTags tags;
    PassState sourceBlend{static_cast<int>(BlendFactor::One)};
    PassState destinationBlend{static_cast<int>(BlendFactor::Zero)};
    PassState depthWrite{1};
    PassState depthTest{1};
    PassState cull{static_cast<int>(CullMode::Back)};
    Vector2 depthOffset{0};
    std::string vertex;
    std::string fragment;
    /// Every name that the code tests with #if; only these make variants.
    std::vector<std::string> keywords;
};

/// A shader file taken apart. docs/rendering.md gives the format.
struct ShaderSource {
    using IncludeReader = std::function<std::string(const std::string& name)>;

    /// Throws `DataError`.
    static ShaderSource Parse(std::string_view text, const IncludeReader& readInclude);

    std::string name;
    int queue = 2000;
    ShaderTags tags;
    std::vector<PropertyDeclaration> properties;
    std::vector<ShaderPass> passes;
};

}
