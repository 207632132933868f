#pragma once

#include "platform/render/camera/Camera.h"
#include "platform/render/objects/MeshRenderer.h"
#include "rendering/RenderingTypes.h"
#include "support/RenderTest.h"

namespace orvanta {

inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};

class EffectTest : public RenderTest {
protected:
    explicit EffectTest(RegisterTypes registerTypes = RegisterRenderingTypes)
        : RenderTest(registerTypes) {}

    /// Loads the objects in front of "Eye", a camera at the origin that clears to black and has the
    /// given further components, and runs a frame.
    void Show(std::string_view objects, std::string_view effects = {}) {
        Load(fmt::format(R"([{{"name": "Eye", "components": {{"Camera": {{"ClearMode": "SolidColor",
            "FarClip": 100, "AllowMultisampling": false}} {} {}}}}}, {}])",
                         effects.empty() ? "" : ",", effects, objects));
        Step();
    }

    /// An unlit shape; `more` are further keys of its object.
    static std::string Shape(std::string_view name, std::string_view color, std::string_view more,
                             std::string_view shape = "Quad") {
        return fmt::format(R"({{"name": "{}", {}, "components": {{"MeshRenderer": {{"Shape": "{}",
            "Material": {{"shader": "Unlit", "_Color": "{}"}}}}}}}})",
                           name, more, shape, color);
    }

    platform::Camera& Eye() { return Get<platform::Camera>("Eye"); }

    /// Gives the renderer a quad that lies wherever `bone` is.
    static void SkinQuad(platform::SkinnedMeshRenderer& skin, platform::Transform& bone,
                         platform::Material* material) {
        platform::MeshData data = platform::PrimitiveMesh(platform::Primitive::Quad)->Data();
        data.bones.assign(data.positions.size(), glm::ivec4(0));
        data.boneWeights.assign(data.positions.size(), {1, 0, 0, 0});
        data.bindPoses = {Matrix4(1)};
        skin.SetSkin(MakeShared<platform::Mesh>(data), {&bone});
        skin.SetSharedMaterial(material);
    }

    /// A skinned quad on a new object "Skin" under a new root "Rig", lying on the skin's own place.
    platform::SkinnedMeshRenderer& AddSkinnedQuad(Vector3 rigPosition, Vector3 skinLocalPosition,
                                                  float skinScale, platform::Material* material) {
        platform::SceneObject& rig = platform::SceneObject::Create("Rig");
        rig.GetTransform().SetPosition(rigPosition);
        auto& skin = platform::SceneObject::Create("Skin", &rig.GetTransform())
                         .AddComponent<platform::SkinnedMeshRenderer>();
        skin.GetTransform().SetLocalPosition(skinLocalPosition);
        skin.GetTransform().SetLocalScale(Vector3(skinScale));
        SkinQuad(skin, skin.GetTransform(), material);
        return skin;
    }

    static inline const Vector2 kCenter{kWidth / 2, kHeight / 2};
};

}
