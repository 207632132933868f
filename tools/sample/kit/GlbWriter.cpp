/*
 * Turns a node tree into a binary glTF file in memory, then writes it out. The Document
 * constructor walks the tree depth first and appends what it meets to the model's lists, which
 * refer to one another by index; vertices, indices and pictures all go into a single buffer.
 * Positions, normals and rotations are mirrored along z on the way. Bytes then encodes the
 * finished model.
 */
#include "sample/kit/GlbWriter.h"

#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>

#include <tiny_gltf.h>
#include <glm/gtc/quaternion.hpp>

#include "sample/kit/Files.h"

namespace orvanta::sample {
namespace {

// Applied to vertices and to node transforms alike; mirroring only one of them would pull the
// parts out of place.
constexpr Vector3 kMirror{1, 1, -1};

std::vector<double> Numbers(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

template <typename Item>
int Push(std::vector<Item>& items, Item item) {
    items.push_back(std::move(item));
    return static_cast<int>(items.size() - 1);
}

class Document {
public:
    explicit Document(const Node& root) {
        _model.asset.version = "2.0";
        _model.asset.generator = "orvanta-sample";
        // AddView appends to the first buffer, so it has to exist before a node is added.
        _model.buffers.emplace_back();
        tinygltf::Scene scene;
        scene.name = root.name;
        if (root.parts.empty()) {
            // The root itself gets no node here, so its own position and turn are not written.
            scene.nodes = AddChildren(root);
        } else {
            scene.nodes = {AddNode(root)};
        }
        _model.defaultScene = Push(_model.scenes, scene);
    }

    std::string Bytes() {
        std::ostringstream stream;
        tinygltf::TinyGLTF writer;
        writer.SetImageWriter(nullptr, nullptr); // The pictures are in the buffer already.
        if (!writer.WriteGltfSceneToStream(&_model, stream, false, true)) {
            throw std::runtime_error("cannot encode the model " + _model.scenes.front().name);
        }
        return stream.str();
    }

private:
    template <typename Items>
    int AddView(const Items& items, int target) {
        std::vector<unsigned char>& data = _model.buffers.front().data;
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = items.size() * sizeof(items.front());
        view.target = target;
        const auto* bytes = reinterpret_cast<const unsigned char*>(items.data());
        data.insert(data.end(), bytes, bytes + view.byteLength);
        // Pads to a multiple of 4, 10 bytes becoming 12, so that the next view starts aligned for
        // floats and 32-bit indices. byteLength keeps the unpadded size.
        data.resize((data.size() + 3) / 4 * 4);
        return Push(_model.bufferViews, view);
    }

    // The component type follows from type alone: SCALAR must come with 32-bit unsigned indices,
    // the vector types with items made purely of floats.
    template <typename Item>
    int AddAccessor(const std::vector<Item>& items, int type) {
        const bool indices = type == TINYGLTF_TYPE_SCALAR;
        tinygltf::Accessor accessor;
        accessor.bufferView = AddView(
            items, indices ? TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER : TINYGLTF_TARGET_ARRAY_BUFFER);
        accessor.componentType =
            indices ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT : TINYGLTF_COMPONENT_TYPE_FLOAT;
        accessor.count = items.size();
        accessor.type = type;
        return Push(_model.accessors, accessor);
    }

    int AddTexture(const Picture& picture) {
        // Keyed by address: materials that share a Picture share one image, while equal pictures
        // in separate objects are stored separately. The tree must stay unchanged while the
        // Document is built.
        if (!_textures.contains(&picture)) {
            tinygltf::Image image;
            image.mimeType = "image/png";
            image.bufferView = AddView(picture.Png(), 0);
            tinygltf::Texture texture;
            texture.source = Push(_model.images, image);
            _textures[&picture] = Push(_model.textures, texture);
        }
        return _textures[&picture];
    }

    int AddMaterial(const Material& source) {
        if (_materials.contains(&source)) {
            return _materials[&source];
        }
        tinygltf::Material material;
        material.name = source.name;
        material.alphaMode = source.opacity < 1 ? "BLEND" : "OPAQUE";
        material.emissiveFactor = Numbers(source.emission);
        tinygltf::PbrMetallicRoughness& surface = material.pbrMetallicRoughness;
        surface.baseColorFactor = {source.color.r, source.color.g, source.color.b, source.opacity};
        surface.metallicFactor = source.metallic;
        surface.roughnessFactor = source.roughness;
        if (source.texture) {
            surface.baseColorTexture.index = AddTexture(*source.texture);
            // The texture multiplies the emission too, so a glowing material uses it in both
            // slots.
            if (source.emission != Vector3{0}) {
                material.emissiveTexture.index = surface.baseColorTexture.index;
            }
        }
        if (source.switchedOn) {
            // The index is not needed here; the call makes sure that the file holds the material
            // for the switched-on state.
            AddMaterial(*source.switchedOn);
        }
        return _materials[&source] = Push(_model.materials, material);
    }

    tinygltf::Primitive MakePrimitive(const Part& part) {
        // The mirror turns triangles inside out, and Scaled swaps two corners of each to make up
        // for it.
        const Shape mirrored = part.shape.Scaled(kMirror);
        std::vector<Vector3> positions;
        std::vector<Vector3> normals;
        std::vector<Vector2> uvs;
        std::vector<glm::vec4> colors;
        Vector3 low{std::numeric_limits<float>::max()};
        // Starting from the opposite extremes lets the first vertex set both bounds.
        Vector3 high = -low;
        for (const Vertex& vertex : mirrored.vertices) {
            positions.push_back(vertex.position);
            normals.push_back(vertex.normal);
            uvs.push_back(vertex.uv);
            colors.emplace_back(glm::clamp(vertex.color, 0.0F, 1.0F), 1);
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = AddMaterial(*part.material);
        primitive.attributes["POSITION"] = AddAccessor(positions, TINYGLTF_TYPE_VEC3);
        // The last accessor is the one for positions only until the next AddAccessor call, so the
        // bounds, which glTF requires for POSITION, are set at once.
        _model.accessors.back().minValues = Numbers(low);
        _model.accessors.back().maxValues = Numbers(high);
        primitive.attributes["NORMAL"] = AddAccessor(normals, TINYGLTF_TYPE_VEC3);
        primitive.attributes["TEXCOORD_0"] = AddAccessor(uvs, TINYGLTF_TYPE_VEC2);
        primitive.attributes["COLOR_0"] = AddAccessor(colors, TINYGLTF_TYPE_VEC4);
        primitive.indices = AddAccessor(mirrored.indices, TINYGLTF_TYPE_SCALAR);
        return primitive;
    }

    std::vector<int> AddChildren(const Node& parent) {
        std::vector<int> children;
        for (const Node& child : parent.children) {
            children.push_back(AddNode(child));
        }
        return children;
    }

    int AddNode(const Node& source) {
        const glm::quat rotation = glm::quat_cast(source.Transform());
        tinygltf::Node node;
        node.name = source.name;
        node.translation = Numbers(source.position * kMirror);
        // Mirroring along z reverses turns about x and y and keeps those about z: a yaw of 90
        // degrees, (0, 0.71, 0, 0.71), becomes (0, -0.71, 0, 0.71).
        node.rotation = {-rotation.x, -rotation.y, rotation.z, rotation.w};
        if (!source.parts.empty()) {
            tinygltf::Mesh mesh;
            mesh.name = source.name;
            for (const Part& part : source.parts) {
                mesh.primitives.push_back(MakePrimitive(part));
            }
            node.mesh = Push(_model.meshes, mesh);
        }
        // Written only when false, and not repeated on the descendants, for which it holds too.
        if (!source.castsShadows) {
            node.extras =
                tinygltf::Value(tinygltf::Value::Object{{"castShadows", tinygltf::Value(false)}});
        }
        // Children are stored before their parent, which needs their indices.
        node.children = AddChildren(source);
        return Push(_model.nodes, node);
    }

    tinygltf::Model _model;
    std::map<const Picture*, int> _textures;
    std::map<const Material*, int> _materials;
};

}

void WriteGlb(const Node& root, const std::filesystem::path& file) {
    // Encoding finishes before the file is opened, so a failure there leaves an older file as it
    // was.
    WriteFile(file, Document(root).Bytes());
}

}
