/*
 * Turns a file into a damaged copy, drawing each choice from the seeded generator, so that the
 * same seed and the same calls give the same damage. Mutate tells the form by the first bytes or
 * by trying to parse, and hands the file to the method for it. A bundle sends one of its files
 * back through Mutate, and a model sends its JSON through MutateJson, after which both are packed
 * anew around the damaged content.
 */
#include "support/Mutator.h"

#include "platform/bundle/BundleArchive.h"
#include "platform/services/Strings.h"

#include <cstring>

namespace orvanta {
namespace {

using platform::Json;
using platform::Strings;

std::vector<Json*> ChildrenOf(Json& value) {
    std::vector<Json*> children;
    if (value.IsArray()) {
        for (Json& item : value.AsArray()) {
            children.push_back(&item);
        }
    } else if (value.IsObject()) {
        for (auto& [key, member] : value.AsObject()) {
            children.push_back(&member);
        }
    }
    return children;
}

// Lists the value and everything below it, parents first. The pointers lead into the document and
// hold only until a container there changes.
void Collect(Json& value, std::vector<Json*>& all) {
    all.push_back(&value);
    for (Json* child : ChildrenOf(value)) {
        Collect(*child, all);
    }
}

std::string Word(std::size_t value) {
    const auto word = static_cast<std::uint32_t>(value);
    return {reinterpret_cast<const char*>(&word), sizeof word};
}

}

std::string Mutator::Mutate(const std::string& file) {
    if (Below(6) == 0) {
        return MutateBytes(file);
    }
    if (file.starts_with("PK")) {
        return MutateBundle(file);
    }
    if (file.starts_with("glTF")) {
        return MutateModel(file);
    }
    try {
        return MutateJson(Json::Parse(file));
    } catch (const platform::DataError&) {
        // A zero byte marks binary data; text without one is taken for a table.
        return file.find('\0') == file.npos ? MutateTable(file) : MutateBytes(file);
    }
}

std::string Mutator::MutateBytes(std::string bytes) {
    // Stops at an empty text, which a cut at position 0 leaves, because Below(0) would divide by
    // zero.
    for (std::size_t count = 1 + Below(4); count > 0 && !bytes.empty(); --count) {
        // Headers are where a changed byte does most.
        const std::size_t at =
            Below(Below(2) == 0 ? bytes.size() : std::min<std::size_t>(bytes.size(), 64));
        // Of six draws, 0 cuts the text off, 1 inserts a copy of up to 40 of its bytes, and the
        // other four overwrite one byte.
        switch (Below(6)) {
            case 0:
                bytes.resize(at);
                break;
            case 1:
                bytes.insert(at, bytes.substr(Below(bytes.size()), 40));
                break;
            default:
                bytes[at] = static_cast<char>(_random());
        }
    }
    return bytes;
}

std::string Mutator::MutateJson(Json document) {
    if (Below(2) == 0) {
        Exaggerate(document, 0);
        return document.Dump();
    }
    for (std::size_t count = 1 + Below(4); count > 0; --count) {
        // Half the time near the root, or a long table would draw all the damage.
        std::vector<Json*> values;
        // Collected anew in each round, since the last change may have replaced a container and
        // left older pointers dangling.
        Collect(document, values);
        const bool nearRoot = Below(2) == 0 && document.IsObject() && !document.AsObject().empty();
        Json& value = nearRoot ? OneOf(document.AsObject()).second : *OneOf(values);
        value = Twisted(value);
    }
    return document.Dump();
}

void Mutator::Exaggerate(Json& value, int depth) {
    // The numbers near the root are the settings; deeper down lie tables and geometry.
    constexpr int kShallow = 2;
    // Down to depth 2 one number in three is changed, below that one in forty.
    if (value.IsNumber() && Below(depth <= kShallow ? 3 : 40) == 0) {
        value = ExtremeLike(value);
    }
    for (Json* child : ChildrenOf(value)) {
        Exaggerate(*child, depth + 1);
    }
}

Json Mutator::ExtremeLike(const Json& number) {
    static const Json kIntegers[] = {0, -1, 1, 99, 100000, INT32_MAX, INT32_MIN};
    static const Json kReals[] = {0, -1, 1e-30, 1e9, 3e38, -3e38};
    return number.IsInteger() ? OneOf(kIntegers) : OneOf(kReals);
}

Json Mutator::Twisted(const Json& value) {
    static const Json kTexts[] = {
        "", "../../x", "/", "{9} {", "<size=1e30>x<size=-1>y", "Module", std::string(5000, 'W')};
    static const Json kAnything[] = {Json(), true, 1e300, "x", Json::Array(), Json::Members()};
    if (Below(8) == 0) {
        return OneOf(kAnything);
    }
    if (value.IsNumber()) {
        return ExtremeLike(value);
    }
    if (value.IsText()) {
        return OneOf(kTexts);
    }
    if (value.IsArray() && !value.AsArray().empty()) {
        Json::Array items = value.AsArray();
        // The new length runs from 0 to twice the old: three items become none to six, and those
        // added are copies of one of the three.
        items.resize(Below(2 * items.size() + 1), OneOf(value.AsArray()));
        return items;
    }
    // A bool is reversed; null, an object and an empty array become null.
    return value.IsBool() ? Json(!value.AsBool()) : Json();
}

std::string Mutator::MutateBundle(const std::string& archive) {
    platform::BundleFiles files = platform::BundleArchive::Unpack(archive);
    std::string& file = OneOf(files).second;
    file = Mutate(file);
    return platform::BundleArchive::Pack(files);
}

std::string Mutator::MutateModel(const std::string& model) {
    constexpr std::size_t kJsonLengthAt = 12;
    constexpr std::size_t kJsonAt = 20;
    std::uint32_t length = 0;
    // In binary glTF a header of 12 bytes comes first, then the length of the JSON chunk, its
    // type, and at 20 its text.
    std::memcpy(&length, model.data() + kJsonLengthAt, sizeof length);
    std::string json = MutateJson(Json::Parse(model.substr(kJsonAt, length)));
    // Chunks must be multiples of four bytes long: 13 become (13 + 3) / 4 * 4 = 16, filled up with
    // spaces that JSON ignores.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const std::string chunks = Word(json.size()) + "JSON" + json + model.substr(kJsonAt + length);
    // The total is computed after the damage and includes the 12 header bytes, so the lengths
    // agree with the new content.
    return "glTF" + Word(2) + Word(kJsonLengthAt + chunks.size()) + chunks;
}

std::string Mutator::MutateTable(const std::string& table) {
    static const char* const kCells[] = {
        "", "-1", "3e38", "-3e38", "1e60", "x", "1.1.0001 0:00", "31.12.9999 23:59", "\n"};
    const char separator = table.find(';') == table.npos ? ',' : ';';
    std::vector<std::string> lines = Strings::Split(table, '\n');
    // One table in three is set to one, two or three lines; a shorter table gains empty ones.
    lines.resize(Below(3) == 0 ? 1 + Below(3) : lines.size());
    for (std::size_t count = 1 + Below(3); count > 0; --count) {
        std::string& line = OneOf(lines);
        std::vector<std::string> cells = Strings::Split(line, separator);
        // The cell "\n" breaks its line in two.
        OneOf(cells) = OneOf(kCells);
        line = Strings::Join(cells, {&separator, 1});
    }
    return Strings::Join(lines, "\n");
}

unsigned MutationRounds(unsigned usual) {
    const char* asked = std::getenv("ORVANTA_MUTATION_ROUNDS");
    return asked ? static_cast<unsigned>(std::stoul(asked)) : usual;
}

}
