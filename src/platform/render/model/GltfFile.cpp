/*
 * Parses a glTF file, text or binary, with tinygltf and hands out its accessors as vectors,
 * matrices and indices, and its images as undecoded bytes. The constructor parses at once, so the
 * other methods can rely on a filled document. Vectors, Matrices and Indices share one path:
 * Numbers finds the bytes through View, checks the range and decodes to doubles, which the caller
 * then reshapes. Spend adds what is read or decoded to one running total that is never lowered.
 */
#include "platform/render/model/GltfFile.h"

#include "platform/base/Files.h"
#include "platform/scene/AssetSource.h"

#include <tiny_gltf.h>

#include <cstring>

namespace orvanta::platform {

namespace {

constexpr std::size_t kMaxBytes = 512 << 20;
constexpr std::size_t kJsonLengthAt = 12;
constexpr std::size_t kJsonStart = 20;
/// The parser lets the binary chunk claim its own header's size more than the file holds.
constexpr std::size_t kChunkHeaderSize = 8;

// Copies the bytes out because an accessor's data need not be aligned for Number. Normalized
// integers are divided by the type's maximum: an unsigned byte of 51 gives 51 / 255 = 0.2. A
// signed byte of -128 would give -1.008, so the result is raised to -1.
template <class Number>
double ReadAs(const unsigned char* bytes, bool normalized) {
    Number number;
    std::memcpy(&number, bytes, sizeof number);
    if (normalized && std::is_integral_v<Number>) {
        return std::max(static_cast<double>(number) / std::numeric_limits<Number>::max(), -1.0);
    }
    return number;
}

// All instantiations have the same signature, so one pointer type fits them all and Numbers
// chooses the reader once for a whole accessor.
auto ReaderFor(int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return &ReadAs<std::int8_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return &ReadAs<std::uint8_t>;
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return &ReadAs<std::int16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return &ReadAs<std::uint16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return &ReadAs<std::uint32_t>;
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return &ReadAs<float>;
        default:
            throw DataError("an accessor has an unknown component type");
    }
}

std::string_view JsonChunk(std::string_view file) {
    // Keeps both the four length bytes at 12 and the start of the text at 20 inside the file. A
    // length that claims more than the rest needs no check, as substr stops at the end.
    if (file.size() < kJsonStart) {
        throw DataError("the file is cut short");
    }
    const auto length = ReadAs<std::uint32_t>(
        reinterpret_cast<const unsigned char*>(file.data()) + kJsonLengthAt, false);
    return file.substr(kJsonStart, static_cast<std::size_t>(length));
}

/// Keeps the file's bytes undecoded. Those in a buffer view have not been checked yet.
bool KeepImageFile(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                   const unsigned char* bytes, int size, void*) {
    // A buffer view's bytes are left alone here. ImageFile later fetches them through View, which
    // checks the range.
    if (image->bufferView < 0) {
        image->image.assign(bytes, bytes + size);
    }
    return true;
}

}

// Without a slash, rfind returns npos and adding 1 wraps to 0, so the folder is empty;
// "models/car.glb" gives "models/".
GltfFile::GltfFile(AssetSource& source, const std::string& path)
    : _source(source),
      _folder(path.substr(0, path.rfind('/') + 1)),
      _document(std::make_unique<tinygltf::Model>()) {
    Parse(source.ReadOrThrow(path));
}

// Defined here because the header only declares tinygltf::Model, and unique_ptr needs the complete
// type to delete it.
GltfFile::~GltfFile() = default;

std::vector<Vector4> GltfFile::Vectors(int accessor, Vector4 fill) {
    int components = 0;
    const std::vector<double> numbers = Numbers(accessor, components);
    if (components > Vector4::length()) {
        throw DataError("an attribute is not a vector");
    }
    // Numbers guarantees at least one component, so the division is valid. With three components,
    // number 5 goes to vector 1, component 2, and the fourth component keeps its value from fill.
    std::vector<Vector4> vectors(numbers.size() / components, fill);
    for (std::size_t at = 0; at < numbers.size(); ++at) {
        vectors[at / components][at % components] = static_cast<float>(numbers[at]);
    }
    return vectors;
}

std::vector<Matrix4> GltfFile::Matrices(int accessor) {
    int components = 0;
    const std::vector<double> numbers = Numbers(accessor, components);
    if (components != 16) {
        throw DataError("an accessor does not hold matrices");
    }
    std::vector<Matrix4> matrices(numbers.size() / components);
    for (std::size_t at = 0; at < numbers.size(); ++at) {
        // Both sides store columns first: number 22 lands in matrix 1, column 1, row 2.
        matrices[at / 16][at % 16 / 4][at % 4] = static_cast<float>(numbers[at]);
    }
    return matrices;
}

std::vector<std::uint32_t> GltfFile::Indices(int accessor) {
    int components = 0;
    const std::vector<double> numbers = Numbers(accessor, components);
    // The range is checked while the values are still doubles, which hold every 32-bit integer
    // exactly. Converting a value outside it would be undefined.
    const auto isIndex = [](double number) { return number >= 0 && number <= UINT32_MAX; };
    if (components != 1 || !std::ranges::all_of(numbers, isIndex)) {
        throw DataError("an accessor does not hold indices");
    }
    return {numbers.begin(), numbers.end()};
}

std::string_view GltfFile::ImageFile(int index) const {
    const tinygltf::Image& image = Item(_document->images, index);
    // The result points into the document, so it must not be used after this object is gone.
    const auto bytes = image.bufferView < 0 ? std::span(image.image) : View(image.bufferView);
    if (bytes.empty()) {
        throw DataError("the image " + image.uri +
                        " is missing or lies outside the model's folder");
    }
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

void GltfFile::Spend(std::size_t bytes) {
    // _spent never exceeds kMaxBytes, so the subtraction cannot wrap, whereas adding first could
    // overflow for a huge request.
    if (bytes > kMaxBytes - _spent) {
        throw DataError("the model is too large");
    }
    if (!_reading.Resize(_spent + bytes, "reading a model")) {
        throw Refused();
    }
    _spent += bytes;
}

void GltfFile::Parse(std::string file) {
    Spend(file.size());
    const bool isBinary = file.starts_with("glTF");
    // Our own parser limits the nesting, and tells how often the binary chunk will be copied.
    const Json json = Json::Parse(isBinary ? JsonChunk(file) : file);
    // The whole file size is charged once for each declared buffer, before tinygltf gets to copy
    // anything. A 10 MB file with three buffers is charged 30 MB here, besides the 10 MB for
    // itself.
    if (isBinary && json["buffers"].IsArray()) {
        Spend(file.size() * json["buffers"].AsArray().size());
    }

    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(&KeepImageFile, nullptr);
    // Sends tinygltf's file access through the asset source. The name check, the removal of "./"
    // and the read all work on names relative to the model's folder, which ReadBeside puts in
    // front.
    parser.SetFsCallbacks({
        [](const std::string& name, void*) { return IsConfinedPath(name); },
        [](const std::string& name, void*) {
            return name.starts_with("./") ? name.substr(2) : name;
        },
        [](std::vector<unsigned char>* bytes, std::string*, const std::string& name, void* self) {
            return static_cast<GltfFile*>(self)->ReadBeside(name, *bytes);
        },
        nullptr,
        this,
    });

    // The size is taken before padding, so the parser is told the real length. The data pointer is
    // taken after it, because append may move the string's storage.
    const auto size = static_cast<unsigned>(file.size());
    file.append(kChunkHeaderSize, '\0');
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    std::string error;
    std::string warning;
    bool parsed = false;
    // Spend can throw from inside the parser by way of ReadBeside. Refused is passed on unchanged;
    // other standard exceptions end up as a DataError with the first line of their message.
    try {
        parsed = isBinary
                     ? parser.LoadBinaryFromMemory(_document.get(), &error, &warning, bytes, size)
                     : parser.LoadASCIIFromString(_document.get(), &error, &warning, file.data(),
                                                  size, "");
    } catch (const Refused&) {
        throw;
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    if (!parsed) {
        throw DataError("not a usable glTF file: " + error.substr(0, error.find('\n')));
    }
}

bool GltfFile::ReadBeside(const std::string& name, std::vector<unsigned char>& bytes) {
    // A file that cannot be read counts as empty, and an empty file is reported to the parser as a
    // failed read.
    const std::string file = _source.Read(_folder + name).value_or("");
    Spend(file.size());
    bytes.assign(file.begin(), file.end());
    return !file.empty();
}

std::span<const unsigned char> GltfFile::View(int bufferView) const {
    const tinygltf::BufferView& view = Item(_document->bufferViews, bufferView);
    const std::span bytes(Item(_document->buffers, view.buffer).data);
    // Comparing against what is left after the offset avoids the sum of offset and length, which
    // could wrap.
    if (view.byteOffset > bytes.size() || view.byteLength > bytes.size() - view.byteOffset) {
        throw DataError("a buffer view reaches beyond its buffer");
    }
    return bytes.subspan(view.byteOffset, view.byteLength);
}

std::vector<double> GltfFile::Numbers(int index, int& components) {
    const tinygltf::Accessor& accessor = Item(_document->accessors, index);
    const std::span<const unsigned char> bytes = View(accessor.bufferView);
    const auto read = ReaderFor(accessor.componentType);
    components = tinygltf::GetNumComponentsInType(accessor.type);
    if (components < 1 || accessor.sparse.isSparse) {
        throw DataError("an accessor is sparse or of an unknown type");
    }
    const std::size_t size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const std::size_t element = size * components;
    // A byteStride of 0 means tightly packed. Taking the larger value also keeps the stride from
    // being less than one element.
    const std::size_t stride =
        std::max(_document->bufferViews[accessor.bufferView].byteStride, element);
    // The last element needs only its own size, not a full stride. With 44 bytes of room, 12-byte
    // elements and a stride of 16, (44 - 12) / 16 + 1 = 3 elements fit. An offset past the end
    // leaves no room and is refused.
    const std::size_t room = bytes.size() - std::min(accessor.byteOffset, bytes.size());
    if (room < element || accessor.count > (room - element) / stride + 1) {
        throw DataError("an accessor reaches beyond its buffer view");
    }

    // The count has been bounded by the view above, so this product cannot be inflated by a false
    // count.
    Spend(accessor.count * components * sizeof(double));
    std::vector<double> numbers(accessor.count * components);
    for (std::size_t at = 0; at < numbers.size(); ++at) {
        const std::size_t offset = at / components * stride + at % components * size;
        numbers[at] = read(&bytes[accessor.byteOffset + offset], accessor.normalized);
        if (!std::isfinite(numbers[at])) {
            throw DataError("an accessor holds a value that is not a number");
        }
    }
    return numbers;
}

}
