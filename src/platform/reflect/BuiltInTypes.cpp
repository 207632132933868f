/*
 * Describes how vectors, rotations, matrices, colours, rectangles, raw JSON and lists of flags are
 * read from JSON and written back. Each DescribeType hands its builder a reader and a writer. Most
 * of them rest on ReadNumbers, which insists on an exact count, and WriteNumbers, which takes the
 * count from the vector type. The instantiations at the end generate TypeOf for a set of common
 * types in this translation unit.
 */
#include "platform/math/Rotation.h"
#include "platform/reflect/TypeBuilder.h"

#include <fmt/format.h>

namespace orvanta::platform {

namespace {

template <int N>
glm::vec<N, float> ReadNumbers(const Json& json) {
    // The kind is checked before the size, so that a single number or a text gets this message
    // too. For N = 3, both [1, 2] and [1, 2, 3, 4] are refused.
    if (!json.IsArray() || json.AsArray().size() != N) {
        throw DataError(fmt::format("expected a list of {} numbers", N));
    }
    glm::vec<N, float> numbers;
    for (int i = 0; i < N; ++i) {
        numbers[i] = json.AsArray()[i].AsFloat();
    }
    return numbers;
}

// Components keep their own type, so an integer vector is written as integers.
template <class Vector>
Json WriteNumbers(const Vector& numbers) {
    Json::Array items;
    for (int i = 0; i < Vector::length(); ++i) {
        items.emplace_back(numbers[i]);
    }
    return items;
}

/// One number stands for all components.
template <int N>
void DescribeVector(TypeBuilder<glm::vec<N, float>>& type) {
    using Vector = glm::vec<N, float>;
    type.Reader([](Vector& vector, const Json& json, ValueReader&) {
            // The number 2 read into a Vector3 gives (2, 2, 2).
            vector = json.IsNumber() ? Vector(json.AsFloat()) : ReadNumbers<N>(json);
        })
        .Writer(&WriteNumbers<Vector>);
}

void ReadColor(Color& color, const Json& json, ValueReader&) {
    if (json.IsArray()) {
        // Three numbers get an alpha of 1. Lists of other lengths go to ReadNumbers<4>, so [1, 0]
        // fails with a message that asks for 4 numbers.
        const bool opaque = json.AsArray().size() == 3;
        color = Color::FromVector(opaque ? Vector4(ReadNumbers<3>(json), 1) : ReadNumbers<4>(json));
        return;
    }
    const std::optional<Color> parsed = Color::FromHex(json.AsText());
    if (!parsed) {
        throw DataError(fmt::format("\"{}\" is not a colour like \"#1a8ed3\"", json.AsText()));
    }
    color = *parsed;
}

}

void DescribeType(TypeBuilder<Vector2>& type) {
    DescribeVector(type);
}

void DescribeType(TypeBuilder<Vector3>& type) {
    DescribeVector(type);
}

void DescribeType(TypeBuilder<Vector4>& type) {
    DescribeVector(type);
}

void DescribeType(TypeBuilder<Vector2Int>& type) {
    type.Reader([](Vector2Int& vector, const Json& json, ValueReader&) {
            // Called for its check of the length alone. The floats are dropped because they hold
            // whole numbers exactly only up to 16777216, and 16777217 would come out changed.
            ReadNumbers<2>(json);
            vector = {json.AsArray()[0].AsInt(), json.AsArray()[1].AsInt()};
        })
        .Writer(&WriteNumbers<Vector2Int>);
}

void DescribeType(TypeBuilder<Quaternion>& type) {
    type.Reader([](Quaternion& rotation, const Json& json, ValueReader&) {
            // The JSON holds three Euler angles, not the four components. Several sets of angles
            // can mean the same rotation, so the angles written may differ from those once read.
            rotation = FromEuler(ReadNumbers<3>(json));
        })
        .Writer([](const Quaternion& rotation) { return WriteNumbers(ToEuler(rotation)); });
}

// Written as its four columns.
void DescribeType(TypeBuilder<Matrix4>& type) {
    type.Reader([](Matrix4& matrix, const Json& json, ValueReader&) {
            if (json.AsArray().size() != 4) {
                throw DataError("expected four columns");
            }
            for (int column = 0; column < 4; ++column) {
                // Goes column by column, as glm indexes a matrix, so the translation is in the
                // last list.
                matrix[column] = ReadNumbers<4>(json.AsArray()[column]);
            }
        })
        .Writer([](const Matrix4& m) -> Json {
            return Json::Array{WriteNumbers(m[0]), WriteNumbers(m[1]), WriteNumbers(m[2]),
                               WriteNumbers(m[3])};
        });
}

void DescribeType(TypeBuilder<Color>& type) {
    type.Reader(&ReadColor).Writer([](const Color& color) {
        // A colour that was read from text is written as a list of numbers too.
        return WriteNumbers(color.ToVector());
    });
}

void DescribeType(TypeBuilder<Rect>& type) {
    type.Reader([](Rect& rect, const Json& json, ValueReader&) {
            const Vector4 numbers = ReadNumbers<4>(json);
            rect = {numbers.x, numbers.y, numbers.z, numbers.w};
        })
        .Writer([](const Rect& rect) { return WriteNumbers(Vector4(rect.Min(), rect.Size())); });
}

void DescribeType(TypeBuilder<Json>& type) {
    type.Reader([](Json& value, const Json& json, ValueReader&) { value = json; })
        .Writer([](const Json& value) { return value; });
}

void DescribeType(TypeBuilder<std::vector<bool>>& type) {
    // std::vector<bool> packs its flags into bits, so an element has no address of its own to read
    // or write through. The list is therefore handled whole.
    type.Reader([](std::vector<bool>& flags, const Json& json, ValueReader&) {
            // The list read replaces the old flags instead of adding to them.
            flags.clear();
            for (const Json& flag : json.AsArray()) {
                flags.push_back(flag.AsBool());
            }
        })
        .Writer([](const std::vector<bool>& flags) -> Json {
            return Json::Array(flags.begin(), flags.end());
        });
}

template const Type& TypeOf<bool>();
template const Type& TypeOf<int>();
template const Type& TypeOf<float>();
template const Type& TypeOf<std::string>();
template const Type& TypeOf<OptionalText>();
template const Type& TypeOf<Vector2>();
template const Type& TypeOf<Vector3>();
template const Type& TypeOf<Color>();
template const Type& TypeOf<Object>();
template const Type& TypeOf<Asset>();
template const Type& TypeOf<Event<>>();
template const Type& TypeOf<Event<bool>>();
template const Type& TypeOf<Event<int>>();
template const Type& TypeOf<Event<float>>();
template const Type& TypeOf<Event<std::string>>();
template const Type& TypeOf<Event<OptionalText>>();

}
