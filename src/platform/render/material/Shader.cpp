/*
 * Indexes the shader files by name, parses a shader when it is first asked for, and builds its
 * programs as drawing needs them. Library holds each file's text until Find turns it into a shared
 * Shader. The constructor derives default values from the parsed source and, for each pass, a list
 * of switches in keyword order. ProgramFor tests those switches against the values in use and
 * packs the answers into a key that picks or builds a variant, so switches and keywords have to
 * stay in the same order.
 */
#include "platform/render/material/Shader.h"

#include "platform/base/Files.h"
#include "platform/base/Folders.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/RuntimeLocal.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/gl/Program.h"
#include "platform/render/material/ShaderSource.h"
#include "platform/scene/AssetSource.h"

namespace orvanta::platform {

namespace {

constexpr std::string_view kTexturePrefix = "HAS_";
constexpr std::string_view kNameDirective = "#shader ";

std::filesystem::path ShaderFolder() {
    return Folders::Assets() / "shaders";
}

std::string ReadInclude(const std::string& name) {
    // A name that IsConfinedPath turns down ends in the same error as a file that can't be read.
    const auto text =
        IsConfinedPath(name) ? ReadFile(ShaderFolder() / "include" / name) : std::nullopt;
    if (!text) {
        throw DataError("There is no include file " + name);
    }
    return *text;
}

struct Library {
    struct Entry {
        std::string text;
        Shared<Shader> shader{};
    };

    Library() {
        // Taking the error code lets a missing folder give an empty library instead of an
        // exception.
        std::error_code missing;
        for (const auto& file :
             std::filesystem::recursive_directory_iterator(ShaderFolder(), missing)) {
            if (file.path().extension() != ".shader") {
                continue;
            }
            // An unreadable file becomes empty text, which has no name directive and is skipped
            // below.
            const std::string text = ReadFile(file.path()).value_or("");
            if (const std::size_t at = text.find(kNameDirective); at != std::string::npos) {
                const std::size_t start = at + kNameDirective.size();
                entries[text.substr(start, text.find('\n', start) - start)] = {text};
            }
        }
    }

    std::map<std::string, Entry, std::less<>> entries;
};

}

struct Shader::Variants {
    /// One for each keyword of the pass: the keyword itself, or the texture that HAS_ asks about.
    std::vector<PropertyId> switches;
    // Keyed by one bit for each switch: bit 0 stands for the first keyword of the pass.
    std::map<std::uint32_t, Program> programs;
};

Shader::Shader(ShaderSource source) : _source(std::make_unique<ShaderSource>(std::move(source))) {
    SetName(_source->name);
    for (const PropertyDeclaration& property : _source->properties) {
        // A texture gets no default here, but its placement vector is a declaration of its own and
        // does.
        if (property.kind != PropertyKind::Texture) {
            _defaults.SetVector(property.id, property.initial);
        }
    }
    _variants = std::vector<Variants>(_source->passes.size());
    for (int pass = 0; pass < PassCount(); ++pass) {
        for (std::string_view keyword : _source->passes[pass].keywords) {
            // One character less than the prefix is cut, so the underscore stays: HAS_MainTex asks
            // about the property _MainTex.
            const bool isTexture = keyword.starts_with(kTexturePrefix);
            _variants[pass].switches.emplace_back(
                keyword.substr(isTexture ? kTexturePrefix.size() - 1 : 0));
        }
    }
}

Shader::~Shader() = default;

Shared<Shader> Shader::Find(std::string_view name) {
    auto& entries = RuntimeLocal<Library>().entries;
    const auto found = entries.find(name);
    if (found == entries.end()) {
        return nullptr;
    }
    Library::Entry& entry = found->second;
    try {
        if (!entry.shader) {
            entry.shader = MakeShared<Shader>(ShaderSource::Parse(entry.text, ReadInclude));
        }
    } catch (const DataError& error) {
        // A source that fails to parse leaves the entry without a shader, so this call returns
        // null and the next one parses again.
        Log::Error("[Shader.Find] {}: {}", name, error.what());
    }
    return entry.shader;
}

std::vector<std::string> Shader::Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : RuntimeLocal<Library>().entries) {
        names.push_back(name);
    }
    return names;
}

int Shader::PassCount() const {
    return static_cast<int>(_source->passes.size());
}

const PropertyDeclaration* Shader::Declaration(PropertyId id) const {
    const auto found = std::ranges::find(_source->properties, id, &PropertyDeclaration::id);
    return found == _source->properties.end() ? nullptr : &*found;
}

Program* Shader::ProgramFor(int pass, const PropertyChain& values) {
    if (_failed || pass < 0 || pass >= PassCount()) {
        return nullptr;
    }
    Variants& variants = _variants[pass];
    std::uint32_t key = 0;
    for (std::size_t bit = 0; bit < variants.switches.size(); ++bit) {
        // With two switches and just the second one on, the key is 2. The parser's limit of 32
        // keywords keeps the shift within the key.
        key |= values.IsOn(variants.switches[bit]) ? 1u << bit : 0;
    }
    // A new key gets an empty Program, filled in below. The map never moves its elements, so
    // pointers handed out earlier stay valid.
    Program& program = variants.programs[key];
    if (program) {
        return &program;
    }

    const ShaderPass& source = _source->passes[pass];
    std::string defines;
    for (std::size_t bit = 0; bit < source.keywords.size(); ++bit) {
        // The shift binds before the &, so this tests a single bit. The full keyword is defined,
        // HAS_ included.
        defines += key & 1u << bit ? "#define " + source.keywords[bit] + "\n" : "";
    }
    try {
        program = Program(*this, source, defines);
        return &program;
    } catch (const DataError& error) {
        Log::Error("[Shader.ProgramFor] {}, pass {}: {}", Name(), pass, error.what());
        // One failure turns off the whole shader: from here on every pass gives null, even for
        // variants that were built before.
        _failed = true;
        return nullptr;
    }
}

void Shader::Describe(TypeBuilder<Shader>& type) {
    type.Loader([](AssetSource& source, const std::string& path) -> Shared<Asset> {
        const std::string text = source.ReadOrThrow(path);
        const auto& entries = RuntimeLocal<Library>().entries;
        // Text equal to a packaged shader's leads to the shared instance, so its variants are not
        // compiled twice. Find may answer null here, while the other branch throws on bad source.
        const auto packaged =
            std::ranges::find(entries, text, [](const auto& entry) { return entry.second.text; });
        return packaged != entries.end()
                   ? Find(packaged->first)
                   : MakeShared<Shader>(ShaderSource::Parse(text, ReadInclude));
    });
}

}
