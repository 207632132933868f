/*
 * Takes a shader's text apart line by line into properties, tags and passes with complete vertex
 * and fragment code. Parser recognises its own directives and appends every other line to
 * whichever string _section points at: the common code before the first pass, then the code for
 * both stages of a pass, then one stage. Beginning a pass finishes the one before it, and Parse
 * finishes the last. Finishing puts the common code and the pass's shared code in front of both
 * stages.
 */
#include "platform/render/material/ShaderSource.h"

#include "platform/base/Enum.h"
#include "platform/base/Json.h"

#include <fmt/format.h>

#include <cstring>
#include <sstream>

namespace orvanta::platform {

namespace {

constexpr int kMaxIncludeDepth = 8;
// Shader::ProgramFor gives each keyword one bit of a 32-bit key.
constexpr std::size_t kMaxKeywords = 32;

constexpr std::string_view kDefaultVertex = R"(
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = ClipPosition();
}
)";

class Parser {
public:
    explicit Parser(const ShaderSource::IncludeReader& readInclude) : _readInclude(readInclude) {}

    ShaderSource Parse(std::string_view text) {
        // The prelude goes in as it is, ahead of everything else, and its lines are not searched
        // for directives.
        _common = _readInclude("Prelude.glsl");
        ReadLines(std::string(text), 0);
        FinishPass();
        if (_source.name.empty() || _source.passes.empty()) {
            throw DataError("A shader needs a name and a pass");
        }
        // A member is not moved from implicitly on return. This empties the parser, which
        // therefore serves for one text.
        return std::move(_source);
    }

private:
    void ReadLines(const std::string& text, int depth) {
        // The shader itself is depth 0, so eight levels of includes pass and the ninth throws.
        // This also ends a file that includes itself.
        if (depth > kMaxIncludeDepth) {
            throw DataError("Includes are nested too deeply");
        }
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            // Keeps the decimal point a point, whatever the global locale says.
            words.imbue(std::locale::classic());
            const std::string directive = Word(words);
            if (directive == "#include") {
                // Included text takes the same path, so it may hold directives and goes on filling
                // the current section.
                ReadLines(_readInclude(Word(words)), depth + 1);
            } else if (!ReadShaderDirective(directive, words) &&
                       !ReadPassDirective(directive, words)) {
                // Reached by whatever is not a directive of ours, blank lines and GLSL's own #
                // lines among them.
                NoteKeywords(directive, line);
                *_section += line + '\n';
            } else if (words.fail()) {
                // A failed read shows up here, after the directive has run: "#depth-offset 1"
                // lacks its second number and throws.
                throw DataError("Incomplete line: " + line);
            }
        }
    }

    bool ReadShaderDirective(const std::string& directive, std::istream& words) {
        if (directive == "#shader") {
            // Takes the rest of the line, so a name may contain spaces.
            std::getline(words >> std::ws, _source.name);
        } else if (directive == "#queue") {
            words >> _source.queue;
        } else if (directive == "#tag") {
            // The name needs a statement of its own: an assignment evaluates its right side first,
            // so in one expression the value would be read as the name.
            const std::string name = Word(words);
            (_pass ? _pass->tags : _source.tags)[name] = Word(words);
        } else if (directive == "#property") {
            ReadProperty(words);
        } else if (directive == "#pass" || directive == "#screen-pass") {
            BeginPass(directive == "#screen-pass");
        } else {
            return false;
        }
        return true;
    }

    bool ReadPassDirective(const std::string& directive, std::istream& words) {
        if (!_pass) {
            return false;
        }
        if (directive == "#vertex") {
            _section = &_pass->vertex;
        } else if (directive == "#fragment") {
            _section = &_pass->fragment;
        } else if (directive == "#blend") {
            _pass->sourceBlend = ReadState(words);
            _pass->destinationBlend = ReadState(words);
        } else if (directive == "#depth-write") {
            _pass->depthWrite = ReadState(words);
        } else if (directive == "#depth-test") {
            _pass->depthTest = ReadState(words);
        } else if (directive == "#cull") {
            _pass->cull = ReadState(words);
        } else if (directive == "#depth-offset") {
            words >> _pass->depthOffset.x >> _pass->depthOffset.y;
        } else {
            return false;
        }
        return true;
    }

    void ReadProperty(std::istream& words) {
        // The declared uniforms go to the common code, which is copied into a pass when that pass
        // is finished. A property therefore reaches the pass it stands in and later ones, but not
        // those already finished.
        static const std::map<std::string, PropertyKind> kKinds = {
            {"float", PropertyKind::Float},     {"vector", PropertyKind::Vector},
            {"color", PropertyKind::Color},     {"linear-color", PropertyKind::LinearColor},
            {"texture", PropertyKind::Texture},
        };
        const auto kind = kKinds.find(Word(words));
        if (kind == kKinds.end()) {
            throw DataError("Unknown kind of property");
        }
        const std::string name = Word(words);
        PropertyDeclaration property{name, kind->second};
        Vector4& value = property.initial;
        if (property.kind == PropertyKind::Texture) {
            // Any word but "white" means zero in all four components.
            value = Vector4(Word(words) == "white" ? 1 : 0);
            _common +=
                fmt::format("uniform sampler2D {0};\nuniform vec4 {0}_ST, {0}_TexelSize;\n", name);
            // Scale 1 and offset 0 leave the texture coordinates unchanged until a material sets
            // its own. For _MainTex this declares _MainTex_ST.
            _source.properties.push_back(
                {property.id.Placement(), PropertyKind::Vector, Vector4(1, 1, 0, 0)});
        } else if (property.kind == PropertyKind::Float) {
            words >> value.x;
            _common += fmt::format("uniform float {};\n", name);
        } else {
            words >> value.x >> value.y >> value.z >> value.w;
            _common += fmt::format("uniform vec4 {};\n", name);
        }
        _source.properties.push_back(property);
    }

    static PassState ReadState(std::istream& words) {
        // One table serves several directives, so "on" and "front" share the number 1. Blend
        // factors are looked up by enum name afterwards: SrcAlpha gives 5.
        static const std::map<std::string, int> kWords = {
            {"off", 0}, {"on", 1}, {"front", 1}, {"back", 2}};
        const std::string word = Word(words);
        // A leading underscore marks a material property, whose value then decides the state in
        // place of a constant.
        if (word.starts_with('_')) {
            return {0, word};
        }
        if (const auto found = kWords.find(word); found != kWords.end()) {
            return {found->second};
        }
        if (const auto factor = orvanta::ParseEnum<BlendFactor>(word)) {
            return {static_cast<int>(*factor)};
        }
        throw DataError("Unknown state " + word);
    }

    void NoteKeywords(const std::string& directive, std::string line) {
        // Conditions ahead of the first pass make no variants. "#if" also covers #ifdef and
        // #ifndef.
        if (!_pass || !(directive.starts_with("#if") || directive == "#elif")) {
            return;
        }
        // "#if defined(A) && !B" becomes the words #if, defined, A and B, of which A and B are
        // kept. A name seen before is not added again, so it keeps its first place and its bit.
        std::ranges::replace_if(
            line, [](char c) { return std::strchr("()!&|", c); }, ' ');
        std::istringstream words(line);
        auto& keywords = _pass->keywords;
        for (std::string word; words >> word;) {
            if (word != directive && word != "defined" && std::ranges::count(keywords, word) == 0) {
                keywords.push_back(word);
            }
        }
        if (keywords.size() > kMaxKeywords) {
            throw DataError("Too many keywords");
        }
    }

    void BeginPass(bool coversScreen) {
        FinishPass();
        _pass.emplace();
        _section = &_bothStages;
        if (coversScreen) {
            // A screen pass starts without depth test, depth writes or culling; directives inside
            // the pass can still change that.
            _pass->depthTest = _pass->depthWrite = _pass->cull = {0};
        }
    }

    void FinishPass() {
        if (!_pass) {
            return;
        }
        if (_pass->vertex.empty()) {
            _pass->vertex = kDefaultVertex;
            // Inserted before the common code is, so it ends up behind it and ahead of the
            // fragment's own lines.
            _pass->fragment.insert(0, "in vec2 vUv;\n");
        }
        // The exchange also empties the shared code, or the next pass would begin with this one's.
        const std::string front = _common + std::exchange(_bothStages, {});
        _pass->vertex.insert(0, front);
        _pass->fragment.insert(0, front);
        _source.passes.push_back(std::move(*_pass));
    }

    static std::string Word(std::istream& words) {
        std::string word;
        words >> word;
        return word;
    }

    const ShaderSource::IncludeReader& _readInclude;
    ShaderSource _source;
    std::optional<ShaderPass> _pass;
    std::string _common;
    std::string _bothStages;
    // Points into this same object, so a parser must not be copied or moved while it reads.
    std::string* _section = &_common;
};

}

ShaderSource ShaderSource::Parse(std::string_view text, const IncludeReader& readInclude) {
    return Parser(readInclude).Parse(text);
}

}
