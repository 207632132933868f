/*
 * Compiles a shader pass into a GL program and feeds its uniforms from a chain of property blocks.
 * The constructor lists the active uniforms once, with their location, type and texture unit; each
 * Use then looks every one of them up in the chain and sends it. Plain vectors are remembered per
 * uniform to save repeated calls, which works because GL keeps uniform values in the program.
 */
#include "platform/render/gl/Program.h"

#include "platform/base/Json.h"
#include "platform/base/RuntimeLocal.h"
#include "platform/math/Scalar.h"
#include "platform/render/material/ColorSpace.h"
#include "platform/render/material/Material.h"
#include "platform/render/material/ShaderSource.h"
#include "platform/render/texture/Texture2D.h"

#include <GLES3/gl3.h>

namespace orvanta::platform {

namespace {

constexpr std::string_view kTexelSizeSuffix = "_TexelSize";
constexpr int kMaxMessage = 2048;

struct PlainTextures {
    PlainTextures() { white->SetPixel(0, 0, Color::White()); }

    Shared<Texture2D> white = MakeShared<Texture2D>(1, 1);
    Shared<Texture2D> black = MakeShared<Texture2D>(1, 1);
};

void AttachStage(GLuint program, GLenum stage, const std::string& code) {
    // GLSL demands the version line before everything else, so it goes in front of the defines.
    const std::string text = "#version 300 es\n" + code;
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char message[kMaxMessage] = {};
    glGetShaderInfoLog(shader, kMaxMessage, nullptr, message);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while attached to the program. Doing this
    // before the throw means a failed compile leaves no shader behind once the program is deleted.
    glDeleteShader(shader);
    if (!compiled) {
        throw DataError(message);
    }
}

bool IsSampler(GLenum type) {
    return type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW || type == GL_SAMPLER_CUBE;
}

}

const PropertyValue* PropertyChain::Find(PropertyId id) const {
    for (const PropertyBlock* block : _blocks) {
        if (const PropertyValue* value = block ? block->Find(id) : nullptr) {
            return value;
        }
    }
    return nullptr;
}

Texture* PropertyChain::FindTexture(PropertyId id) const {
    // The first block with the name decides before the type is checked, so a number there hides a
    // texture further down. A missing value and one of another type both give null.
    const auto* texture = std::get_if<Shared<Texture>>(Find(id));
    return texture ? texture->Get() : nullptr;
}

Vector4 PropertyChain::FindVector(PropertyId id) const {
    const auto* vector = std::get_if<Vector4>(Find(id));
    return vector ? *vector : Vector4(0);
}

bool PropertyChain::IsOn(PropertyId id) const {
    return _material.HasKeyword(id) || FindTexture(id) || FindVector(id).x != 0;
}

Program::Program(const Shader& shader, const ShaderPass& pass, const std::string& defines)
    : _program(GlObject::Kind::Program) {
    AttachStage(_program.Name(), GL_VERTEX_SHADER, "#define VERTEX\n" + defines + pass.vertex);
    AttachStage(_program.Name(), GL_FRAGMENT_SHADER, defines + pass.fragment);
    glLinkProgram(_program.Name());
    GLint linked = GL_FALSE;
    glGetProgramiv(_program.Name(), GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[kMaxMessage] = {};
        glGetProgramInfoLog(_program.Name(), kMaxMessage, nullptr, message);
        throw DataError(message);
    }
    // Has to precede ListUniforms, whose glUniform1i calls go to the current program.
    glUseProgram(_program.Name());
    ListUniforms(shader);
}

void Program::Use(const PropertyChain& values) {
    glUseProgram(_program.Name());
    for (Uniform& uniform : _uniforms) {
        Send(uniform, values);
    }
}

void Program::ListUniforms(const Shader& shader) {
    GLint count = 0;
    glGetProgramiv(_program.Name(), GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (GLint index = 0; index < count; ++index) {
        char spelled[kMaxMessage] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_program.Name(), index, kMaxMessage, nullptr, &size, &type, spelled);
        std::string_view name = spelled;
        // GL reports an array by its first element, so "uSky[0]" is looked up as "uSky". The
        // location below still uses the full spelling.
        name = name.substr(0, name.find('['));
        const bool isTexelSize = name.ends_with(kTexelSizeSuffix);
        // The uniform takes the id of the texture it describes: "_Map_TexelSize" is stored under
        // "_Map", and Send finds the texture's size there.
        name.remove_suffix(isTexelSize ? kTexelSizeSuffix.size() : 0);

        Uniform uniform{name, glGetUniformLocation(_program.Name(), spelled), type, size};
        uniform.isTexelSize = isTexelSize;
        if (const PropertyDeclaration* declared = shader.Declaration(uniform.id)) {
            uniform.toLinear = declared->kind == PropertyKind::LinearColor;
            uniform.whiteWhenUnset = declared->initial.x > 0;
        }
        if (IsSampler(type)) {
            // Each sampler keeps its own unit for the program's lifetime, so Send only has to bind
            // textures.
            uniform.textureUnit = nextUnit++;
            glUniform1i(uniform.location, uniform.textureUnit);
        }
        _uniforms.push_back(uniform);
    }
}

void Program::Send(Uniform& uniform, const PropertyChain& values) {
    if (uniform.textureUnit >= 0) {
        glActiveTexture(GL_TEXTURE0 + uniform.textureUnit);
        const PlainTextures& plain = RuntimeLocal<PlainTextures>();
        Texture* texture = values.FindTexture(uniform.id);
        (texture ? texture : uniform.whiteWhenUnset ? plain.white : plain.black)->Bind();
        return;
    }
    const PropertyValue* value = values.Find(uniform.id);
    if (uniform.type == GL_FLOAT_MAT4) {
        const auto* held = std::get_if<Matrix4>(value);
        // A missing matrix is sent as zeros, so that the one from an earlier draw does not linger.
        const Matrix4 matrix = held ? *held : Matrix4(0);
        glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &matrix[0][0]);
        return;
    }
    if (const auto* list = std::get_if<std::vector<Vector4>>(value)) {
        SendVectors(uniform, *list);
        return;
    }

    Vector4 vector = values.FindVector(uniform.id);
    if (uniform.isTexelSize) {
        const Texture* texture = values.FindTexture(uniform.id);
        const Vector2 size = texture ? texture->Size() : Vector2(1);
        // For a texture of 256 by 128 this is (1/256, 1/128, 256, 128). Without a texture the size
        // counts as 1 by 1, which avoids dividing by zero.
        vector = Vector4(1.0f / size, size);
    }
    // Compares the value as it was before conversion, so an unchanged colour costs no ToLinear.
    // The initial zero agrees with GL, which clears uniforms when a program is linked.
    if (std::exchange(uniform.held, vector) != vector) {
        // Only the colour is converted; alpha is linear already.
        vector = uniform.toLinear ? Vector4(ToLinear(Vector3(vector)), vector.a) : vector;
        SendVectors(uniform, {&vector, 1});
    }
}

void Program::SendVectors(const Uniform& uniform, std::span<const Vector4> vectors) {
    // Never writes past the array in the shader: 8 vectors for an array of 4 send the first 4. A
    // shorter list leaves the remaining elements as they were.
    const int count = std::min(static_cast<int>(vectors.size()), uniform.count);
    if (count == 0) {
        return;
    }
    // Arrays are always of vec4; any narrower type is a single value.
    const float* first = &vectors[0].x;
    switch (uniform.type) {
        case GL_FLOAT_VEC4:
            return glUniform4fv(uniform.location, count, first);
        case GL_FLOAT_VEC3:
            return glUniform3fv(uniform.location, 1, first);
        case GL_FLOAT_VEC2:
            return glUniform2fv(uniform.location, 1, first);
        case GL_FLOAT:
            return glUniform1fv(uniform.location, 1, first);
        default:
            // Int and bool uniforms end up here and lose any fraction, so 2.7 is sent as 2.
            return glUniform1i(uniform.location, TruncateToInt(*first));
    }
}

}
