#pragma once

#include "platform/render/material/PropertyBlock.h"

#include <memory>

namespace orvanta::platform {

class Program;
class PropertyChain;
struct PropertyDeclaration;
struct ShaderSource;

/// Lower queues are drawn first; from `kFirstTransparent` on, far things come before near ones.
struct RenderQueue {
    static constexpr int kBackground = 1000;
    static constexpr int kGeometry = 2000;
    static constexpr int kAlphaTest = 2450;
    static constexpr int kFirstTransparent = 2501;
    static constexpr int kTransparent = 3000;
    static constexpr int kOverlay = 4000;
};

/// A file of assets/shaders. Each combination of keywords is compiled when it is first drawn.
class Shader final : public Asset {
public:
    static constexpr std::string_view kLit = "Lit";
    static constexpr std::string_view kUnlit = "Unlit";

    explicit Shader(ShaderSource source);
    ~Shader() override;

    /// By the name on the file's "#shader" line; absent when there is none.
    static Shared<Shader> Find(std::string_view name);
    /// The names of all packaged shaders.
    static std::vector<std::string> Names();

    /// False once a variant has failed to compile.
    bool IsSupported() const { return !_failed; }

    const ShaderSource& Source() const { return *_source; }
    int PassCount() const;
    const PropertyDeclaration* Declaration(PropertyId id) const;
    const PropertyBlock& Defaults() const { return _defaults; }

    /// For the renderer: the variant that these values switch on, or null when it does not compile.
    Program* ProgramFor(int pass, const PropertyChain& values);

    static void Describe(TypeBuilder<Shader>& type);

private:
    struct Variants;

    std::unique_ptr<ShaderSource> _source;
    PropertyBlock _defaults;
    std::vector<Variants> _variants;
    bool _failed = false;
};

}
