#pragma once

#include "platform/render/gl/GlObject.h"
#include "platform/render/material/PropertyBlock.h"

#include <array>
#include <span>

namespace orvanta::platform {

class Material;
class Shader;
struct ShaderPass;

/// Where one draw finds its values: the first block that has a name gives it.
class PropertyChain {
public:
    static constexpr std::size_t kMaxBlocks = 7;

    /// Null blocks are skipped.
    PropertyChain(const Material& keywords, std::array<const PropertyBlock*, kMaxBlocks> blocks)
        : _material(keywords), _blocks(blocks) {}

    const PropertyValue* Find(PropertyId id) const;
    Texture* FindTexture(PropertyId id) const;
    Vector4 FindVector(PropertyId id) const;
    /// A keyword of the material, a texture that is set, or a number other than zero.
    bool IsOn(PropertyId id) const;

private:
    const Material& _material;
    std::array<const PropertyBlock*, kMaxBlocks> _blocks;
};

/// One compiled variant of a pass.
class Program {
public:
    Program() = default;
    /// Throws `DataError` with the compiler's words.
    Program(const Shader& shader, const ShaderPass& pass, const std::string& defines);

    explicit operator bool() const { return static_cast<bool>(_program); }

    /// Makes the program current and gives every uniform its value.
    void Use(const PropertyChain& values);

private:
    struct Uniform {
        PropertyId id;
        int location = 0;
        unsigned type = 0;
        int count = 1;
        int textureUnit = -1;
        bool whiteWhenUnset = false;
        bool toLinear = false;
        bool isTexelSize = false;
        /// What the program holds, so that equal values are not sent again.
        Vector4 held{0};
    };

    void ListUniforms(const Shader& shader);
    static void Send(Uniform& uniform, const PropertyChain& values);
    static void SendVectors(const Uniform& uniform, std::span<const Vector4> vectors);

    GlObject _program;
    std::vector<Uniform> _uniforms;
};

}
