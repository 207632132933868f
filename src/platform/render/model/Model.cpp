/*
 * Turns a parsed glTF file into a template: a tree of objects with renderers, meshes, materials
 * and textures. An Importer lives for one load; it reads the materials first, then creates the
 * node tree, and adds renderers last because skins refer to nodes by index. Meshes and textures
 * are made on first use and shared through maps. Positions, normals, node transforms and bind
 * poses are all mirrored in z, and they have to stay consistent with one another.
 */
#include "platform/render/model/Model.h"

#include "platform/base/HeldBytes.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/material/ColorSpace.h"
#include "platform/render/material/ShaderSource.h"
#include "platform/render/model/GltfFile.h"
#include "platform/render/objects/MeshRenderer.h"
#include "platform/render/texture/PictureCodec.h"
#include "platform/render/texture/Texture2D.h"

#include <tiny_gltf.h>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include <numeric>

namespace orvanta::platform {

namespace {

// Bounds the recursion of AddNode. Scene roots have depth 0.
constexpr int kMaxDepth = 64;
const Vector3 kMirror(1, 1, -1);

// The mirror is its own inverse, so mirroring both sides keeps products intact: Mirrored(a) *
// Mirrored(b) equals Mirrored(a * b). A translation of (1, 2, 3) becomes (1, 2, -3).
Matrix4 Mirrored(const Matrix4& matrix) {
    const Matrix4 mirror = glm::scale(Matrix4(1), kMirror);
    return mirror * matrix * mirror;
}

/// The numbers of a JSON list, or `fallback` when the list is empty.
template <glm::length_t N>
glm::vec<N, float> VectorOf(const std::vector<double>& numbers, glm::vec<N, float> fallback) {
    // An empty list means the property was left out, and copying nothing then leaves the fallback
    // as it is. The check must precede the copy, which would otherwise write past the vector's N
    // floats.
    if (!numbers.empty() && numbers.size() != N) {
        throw DataError("a vector has the wrong length");
    }
    std::ranges::copy(numbers, glm::value_ptr(fallback));
    return fallback;
}

bool IsUnlit(const tinygltf::Material& material) {
    return material.extensions.contains("KHR_materials_unlit");
}

// Gives a null value for anything that is not an object, so callers can test the type of the
// result straight away. The static value outlives the returned reference.
const tinygltf::Value& MemberOf(const tinygltf::Value& object, const std::string& key) {
    static const tinygltf::Value kNothing;
    return object.IsObject() ? object.Get(key) : kNothing;
}

// Applies the same mirroring as Mirrored, but on separate parts: z of the position and x and y of
// the rotation change sign, while scale along the axes is unaffected.
void Place(Transform& transform, const tinygltf::Node& node) {
    Vector3 position = VectorOf(node.translation, Vector3(0));
    Vector3 scale = VectorOf(node.scale, Vector3(1));
    // The file stores a rotation as x, y, z, w, whereas the quaternion's constructor takes w
    // first.
    const Vector4 turn = VectorOf(node.rotation, Vector4(0, 0, 0, 1));
    Quaternion rotation = glm::normalize(Quaternion(turn.w, turn.x, turn.y, turn.z));
    // A full matrix replaces the separate parts read above. Skew and perspective are outputs that
    // decompose demands; they are dropped because a Transform has no place for them here.
    if (node.matrix.size() == 16) {
        Vector3 skew;
        Vector4 perspective;
        glm::decompose(Matrix4(glm::make_mat4(node.matrix.data())), scale, rotation, position, skew,
                       perspective);
    }
    transform.SetLocalPosition(position * kMirror);
    transform.SetLocalRotation({rotation.w, -rotation.x, -rotation.y, rotation.z});
    transform.SetLocalScale(scale);
}

/// Builds the assets and objects of one file.
class Importer {
public:
    // Reads all materials up front, in file order, so that a primitive's material index is also an
    // index into _materials and unused materials can still be found by name.
    Importer(AssetSource& source, const std::string& path)
        : _file(source, path), _document(_file.Document()), _objects(_document.nodes.size()) {
        for (const tinygltf::Material& material : _document.materials) {
            _materials.push_back(ReadMaterial(material));
        }
    }

    const std::vector<Shared<Material>>& Materials() const { return _materials; }

    void Build(SceneObject& root) {
        // tinygltf leaves defaultScene at -1 when the file names none, and the first scene is used
        // then.
        const int scene = std::max(_document.defaultScene, 0);
        for (const int node : GltfFile::Item(_document.scenes, scene).nodes) {
            AddNode(node, root, 0, true);
        }
        // Runs after the whole tree exists, since a skin may name joints that come later than the
        // node using it. Nodes outside the chosen scene have no object and get no renderer.
        for (std::size_t node = 0; node < _objects.size(); ++node) {
            if (_objects[node].object && _document.nodes[node].mesh >= 0) {
                AddRenderer(_document.nodes[node], _objects[node]);
            }
        }
    }

private:
    // One entry for each node of the file, at the node's index. A null object means that the node
    // has not been created, which AddNode uses to detect repeats.
    struct Placed {
        SceneObject* object = nullptr;
        bool castsShadows = true;
    };

    void AddNode(int index, SceneObject& parent, int depth, bool castsShadows) {
        const tinygltf::Node& node = GltfFile::Item(_document.nodes, index);
        // Item has already checked the index. An object that is already set means a second parent
        // or a cycle, either of which would otherwise build nodes again.
        if (_objects[index].object || depth > kMaxDepth) {
            throw DataError("the nodes do not form a tree");
        }
        const std::string name = node.name.empty() ? "Node" + std::to_string(index) : node.name;
        SceneObject& object = SceneObject::Create(name, &parent.GetTransform());
        Place(object.GetTransform(), node);
        // The flag is passed down by value, so a node's setting covers its whole subtree until a
        // descendant sets its own, and siblings are unaffected.
        if (const tinygltf::Value& casts = MemberOf(node.extras, "castShadows"); casts.IsBool()) {
            castsShadows = casts.Get<bool>();
        }
        // Recorded before the children are visited, so that a child pointing back to an ancestor
        // is caught.
        _objects[index] = {&object, castsShadows};
        for (const int child : node.children) {
            AddNode(child, object, depth + 1, castsShadows);
        }
    }

    void AddRenderer(const tinygltf::Node& node, const Placed& placed) {
        const tinygltf::Mesh& source = GltfFile::Item(_document.meshes, node.mesh);
        // The skin is part of the key because its bind poses are stored in the mesh. Nodes with
        // the same mesh and skin share one Mesh, while the same mesh under two skins is read
        // twice.
        Shared<Mesh>& mesh = _meshes[{node.mesh, node.skin}];
        if (!mesh) {
            mesh = ReadMesh(source, node.skin);
        }
        // Slots follow the order of the primitives, as do the submeshes that AddPrimitive appends,
        // so slot and submesh numbers match.
        Renderer::Materials slots;
        for (const tinygltf::Primitive& primitive : source.primitives) {
            slots.push_back(
                primitive.material < 0 ? _plain : GltfFile::Item(_materials, primitive.material));
        }
        // Charged for each node, since many nodes may use one mesh with many primitives and so
        // multiply the slots without making the file much larger.
        _file.Spend(slots.size() * sizeof(Shared<Material>));

        if (node.skin < 0) {
            placed.object->AddComponent<MeshRenderer>().SetSharedMesh(mesh);
        } else {
            placed.object->AddComponent<SkinnedMeshRenderer>().SetSkin(mesh, Bones(node.skin));
        }
        // Looks up the base type so that the settings below apply to whichever renderer was just
        // added.
        Renderer& renderer = *placed.object->GetComponent<Renderer>();
        renderer.SetSharedMaterials(std::move(slots));
        renderer.SetCastsShadows(placed.castsShadows);
    }

    std::vector<Ref<Transform>> Bones(int skin) {
        std::vector<Ref<Transform>> bones;
        for (const int joint : GltfFile::Item(_document.skins, skin).joints) {
            const SceneObject* bone = GltfFile::Item(_objects, joint).object;
            // A joint outside the built scene keeps its place as null, because vertices refer to
            // bones by position in this list.
            bones.push_back(bone ? &bone->GetTransform() : nullptr);
        }
        _file.Spend(bones.size() * sizeof(Matrix4));
        return bones;
    }

    Shared<Mesh> ReadMesh(const tinygltf::Mesh& source, int skinIndex) {
        MeshData data;
        for (const tinygltf::Primitive& primitive : source.primitives) {
            AddPrimitive(data, primitive, skinIndex >= 0);
        }
        // Normals are appended only by primitives that have them. If one of 100 vertices has them
        // and one of 50 does not, 100 differs from 150 and normals are computed for the entire
        // mesh.
        if (data.normals.size() != data.positions.size()) {
            data.ComputeNormals();
        }
        if (skinIndex >= 0) {
            const tinygltf::Skin& skin = GltfFile::Item(_document.skins, skinIndex);
            if (skin.inverseBindMatrices >= 0) {
                data.bindPoses = _file.Matrices(skin.inverseBindMatrices);
            }
            // Makes exactly one bind pose for each joint: absent ones become the identity and
            // surplus ones are cut off.
            data.bindPoses.resize(skin.joints.size(), Matrix4(1));
            std::ranges::transform(data.bindPoses, data.bindPoses.begin(), Mirrored);
        }
        auto mesh = MakeShared<Mesh>(std::move(data));
        mesh->SetName(source.name);
        mesh->Hold(HeldBytes::Take(
            2 * mesh->DataBytes(),
            fmt::format("the mesh {} of {} vertices", source.name, mesh->Data().positions.size())));
        return mesh;
    }

    // Appends one primitive to the shared vertex arrays, as a submesh of its own. The positions
    // set the vertex count, and the other attributes must match it or are filled in, so that the
    // arrays stay in step from one primitive to the next.
    void AddPrimitive(MeshData& data, const tinygltf::Primitive& primitive, bool skinned) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES ||
            !primitive.attributes.contains("POSITION")) {
            throw DataError("a primitive is not a list of triangles");
        }
        const std::vector<Vector4> positions = _file.Vectors(primitive.attributes.at("POSITION"));
        // Memory is charged even when the attribute is absent, since the default values take space
        // that nothing in the file accounts for.
        const auto attribute = [&](const char* name, Vector4 fill) {
            const auto found = primitive.attributes.find(name);
            _file.Spend(positions.size() * sizeof(Vector4));
            const auto values = found == primitive.attributes.end()
                                    ? std::vector(positions.size(), fill)
                                    : _file.Vectors(found->second, fill);
            if (values.size() != positions.size()) {
                throw DataError("the attributes of a primitive differ in length");
            }
            return values;
        };
        // Must come before the positions are appended: the present size of data.positions is the
        // number of this primitive's first vertex.
        data.subMeshes.push_back(ReadIndices(primitive, positions.size(), data.positions.size()));

        for (const Vector3 position : positions) {
            data.positions.push_back(position * kMirror);
        }
        if (primitive.attributes.contains("NORMAL")) {
            for (const Vector3 normal : attribute("NORMAL", Vector4(0))) {
                data.normals.push_back(normal * kMirror);
            }
        }
        // Textures are addressed from the opposite vertical edge, so v = 0.25 becomes 0.75.
        for (const Vector2 uv : attribute("TEXCOORD_0", Vector4(0))) {
            data.uvs.emplace_back(uv.x, 1 - uv.y);
        }
        // The file holds them in linear light, which the unlit shader does not work in.
        const bool shown = primitive.material >= 0 &&
                           IsUnlit(GltfFile::Item(_document.materials, primitive.material));
        for (const Vector4& color : attribute("COLOR_0", Vector4(1))) {
            data.colors.push_back(shown ? ToDisplay(Vector3(color), color.a)
                                        : Color::FromVector(color));
        }
        if (!skinned) {
            return;
        }
        // Clamped while still floating point, to the range of a 16-bit index. With the defaults
        // here and below, a vertex without skinning data follows bone 0 with full weight.
        for (const Vector4& bones : attribute("JOINTS_0", Vector4(0))) {
            data.bones.emplace_back(glm::clamp(bones, 0.0f, float{UINT16_MAX}));
        }
        std::ranges::copy(attribute("WEIGHTS_0", Vector4(1, 0, 0, 0)),
                          std::back_inserter(data.boneWeights));
    }

    // Returns triangles numbered within the whole mesh. Without an index list the vertices are
    // taken in order, so three vertices starting at 100 give 0, 1, 2, then 100, 101, 102, and
    // finally 100, 102, 101 after the winding is reversed.
    MeshData::Indices ReadIndices(const tinygltf::Primitive& primitive, std::size_t vertices,
                                  std::size_t firstVertex) {
        MeshData::Indices indices(vertices);
        std::iota(indices.begin(), indices.end(), 0);
        if (primitive.indices >= 0) {
            indices = _file.Indices(primitive.indices);
        }
        // Compared with this primitive's own vertex count, so it must happen before the offset is
        // added. The multiple of three also keeps the swap below within the list.
        if (indices.size() % 3 != 0 ||
            (!indices.empty() && std::ranges::max(indices) >= vertices)) {
            throw DataError("the indices of a primitive do not fit its vertices");
        }
        for (std::uint32_t& index : indices) {
            index += firstVertex;
        }
        // Fronts wind anticlockwise in the file.
        for (std::size_t at = 0; at < indices.size(); at += 3) {
            std::swap(indices[at + 1], indices[at + 2]);
        }
        return indices;
    }

    Shared<Material> ReadMaterial(const tinygltf::Material& source) {
        const bool unlit = IsUnlit(source);
        auto material = MakeShared<Material>(Shader::Find(unlit ? Shader::kUnlit : Shader::kLit));
        material->SetName(source.name);
        const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
        const Vector4 base = VectorOf(surface.baseColorFactor, Vector4(1));
        // The file's colour factors are linear, while the material stores display values. Alpha is
        // passed on separately.
        material->SetMainColor(ToDisplay(base, base.a));
        material->SetFloat("_Metallic", surface.metallicFactor);
        material->SetFloat("_Roughness", surface.roughnessFactor);
        material->SetFloat("_Cutoff", source.alphaCutoff);
        material->SetInt("_Cull",
                         static_cast<int>(source.doubleSided ? CullMode::Off : CullMode::Back));

        Vector3 emission = VectorOf(source.emissiveFactor, Vector3(0));
        // The strength multiplies the emission while it is still linear: (0.5, 0, 0) with strength
        // 4 becomes (2, 0, 0). Without a numeric strength the factor is 1.
        if (const auto found = source.extensions.find("KHR_materials_emissive_strength");
            found != source.extensions.end()) {
            const tinygltf::Value& strength = MemberOf(found->second, "emissiveStrength");
            emission *= strength.IsNumber() ? strength.GetNumberAsDouble() : 1;
        }
        material->SetColor("_EmissionColor", ToDisplay(emission));

        const std::pair<const char*, int> textures[] = {
            {"_MainTex", surface.baseColorTexture.index},
            {"_MetallicRoughnessMap", surface.metallicRoughnessTexture.index},
            {"_NormalMap", source.normalTexture.index},
            {"_EmissionMap", source.emissiveTexture.index},
        };
        // An index of -1 marks a texture that the material does not use, and its property is left
        // untouched.
        for (const auto& [property, index] : textures) {
            if (index >= 0) {
                material->SetTexture(property, ReadTexture(index));
            }
        }
        // Any other alpha mode, including the default OPAQUE, keeps the mode the material was
        // created with.
        if (source.alphaMode == "MASK") {
            material->SetMode(SurfaceMode::Cutout);
        } else if (source.alphaMode == "BLEND") {
            material->SetMode(unlit ? SurfaceMode::Fade : SurfaceMode::Transparent);
        }
        return material;
    }

    Texture* ReadTexture(int index) {
        const tinygltf::Texture& source = GltfFile::Item(_document.textures, index);
        // Wrap and filter are set on the texture itself, so the sampler belongs in the key: one
        // image used with two samplers is decoded twice.
        Shared<Texture2D>& texture = _textures[{source.source, source.sampler}];
        if (texture) {
            return texture;
        }
        Picture picture = PictureCodec::DecodeOrThrow(_file.ImageFile(source.source));
        // Charges the decoded size, which can be far greater than that of the compressed image.
        _file.Spend(picture.Bytes().size());
        texture = MakeShared<Texture2D>(std::move(picture), true);

        // Without a sampler, tinygltf's default one applies, which repeats and names no
        // magnification filter.
        const tinygltf::Sampler sampler = source.sampler < 0
                                              ? tinygltf::Sampler()
                                              : GltfFile::Item(_document.samplers, source.sampler);
        texture->SetWrap(TextureWrap::Repeat);
        if (sampler.wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE) {
            texture->SetWrap(TextureWrap::Clamp);
        } else if (sampler.wrapS == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT) {
            texture->SetWrap(TextureWrap::Mirror);
        }
        if (sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST) {
            texture->SetFilter(TextureFilter::Point);
        }
        return texture;
    }

    // Must stay the first member: _document refers into it, and _objects is sized from _document.
    GltfFile _file;
    const tinygltf::Model& _document;
    std::vector<Placed> _objects;
    std::vector<Shared<Material>> _materials;
    // Shared by all primitives that name no material. It is not in _materials, so
    // Model::FindMaterial does not find it.
    Shared<Material> _plain = MakeShared<Material>();
    std::map<std::pair<int, int>, Shared<Mesh>> _meshes;
    std::map<std::pair<int, int>, Shared<Texture2D>> _textures;
};

}

// The importer, and with it the parsed file, is released on return. It is built before the root
// object, so a file that fails to parse creates no objects. "models/car.glb" names the root "car".
Shared<Model> Model::Load(AssetSource& source, const std::string& path) {
    Importer importer(source, path);
    auto model = MakeShared<Model>(SceneObject::CreateDormant(std::filesystem::path(path).stem()));
    importer.Build(model->Root());
    model->_materials = importer.Materials();
    return model;
}

// With duplicate names the first in file order wins. The model keeps its share of the material.
Material* Model::FindMaterial(std::string_view name) const {
    const auto found = std::ranges::find_if(_materials, [name](const Material* material) {
        return material && material->Name() == name;
    });
    return found == _materials.end() ? nullptr : found->Get();
}

void Model::Describe(TypeBuilder<Model>& type) {
    type.Base<Template>().Loader([](AssetSource& source, const std::string& path) -> Shared<Asset> {
        return Load(source, path);
    });
}

}
