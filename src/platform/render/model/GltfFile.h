#pragma once

#include "platform/base/HeldBytes.h"
#include "platform/base/Json.h"
#include "platform/base/Types.h"

#include <memory>
#include <span>

namespace tinygltf {
class Model;
}

namespace orvanta::platform {

class AssetSource;

/// A parsed glTF file that trusts nothing in it: every operation throws `DataError` rather than
/// reading out of range or allocating without bound.
class GltfFile {
public:
    GltfFile(AssetSource& source, const std::string& path);
    ~GltfFile();

    const tinygltf::Model& Document() const { return *_document; }

    /// An accessor's elements. Components that it lacks are those of `fill`.
    std::vector<Vector4> Vectors(int accessor, Vector4 fill = Vector4(0));
    std::vector<Matrix4> Matrices(int accessor);
    std::vector<std::uint32_t> Indices(int accessor);
    /// The PNG or JPEG file of an image.
    std::string_view ImageFile(int image) const;

    /// Counts memory that the model takes against its limit, and against the content budget while
    /// it is read.
    void Spend(std::size_t bytes);

    template <class T>
    static const T& Item(const std::vector<T>& list, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
            throw DataError("the index " + std::to_string(index) + " is out of range");
        }
        return list[index];
    }

private:
    void Parse(std::string file);
    bool ReadBeside(const std::string& name, std::vector<unsigned char>& bytes);
    std::span<const unsigned char> View(int bufferView) const;
    std::vector<double> Numbers(int accessor, int& components);

    AssetSource& _source;
    HeldBytes _reading;
    std::string _folder;
    std::unique_ptr<tinygltf::Model> _document;
    std::size_t _spent = 0;
};

}
