#include "rendering/picking/ObjectIDShader.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Transform.h"
#include "rendering/effects/DrawSlotsNow.h"

namespace orvanta {

using namespace platform;

namespace {

enum Pass { kDrawPass, kClearPass };

}

void ObjectIDShader::RenderImage(RenderTexture& source, RenderTexture& destination) {
    platform::Material* material = Material();
    if (!material) {
        Graphics::Blit(&source, &destination);
        return;
    }
    Shared<RenderTexture>& buffer = _renderTextureObjectIDBuffer;
    if (!buffer || buffer->Size() != source.Size()) {
        buffer = MakeShared<RenderTexture>(TargetDescription{source.Width(), source.Height()});
    }
    Graphics::Blit(nullptr, buffer, material, kClearPass);
    for (const std::shared_ptr<ObjectIDData::ObjectIDTag>& tag : _objectIDs) {
        if (!tag) {
            continue;
        }
        material->SetColor("_ObjectIDColor", tag->ColorID());
        material->SetInt("_UseMask", tag->TextureMask() != nullptr);
        material->SetMainTexture(tag->TextureMask());
        for (Renderer* renderer : tag->Renderers()) {
            if (renderer && renderer->IsVisible()) {
                Draw(*renderer, *material);
            }
        }
    }
    Graphics::Blit(buffer, &destination);
}

void ObjectIDShader::Draw(Renderer& renderer, platform::Material& material) {
    // Only meshes can be picked; a skinned one's pose is baked in its own space, so both kinds go
    // where they are drawn.
    Mesh* mesh = nullptr;
    if (auto* rigid = dynamic_cast<MeshRenderer*>(&renderer)) {
        mesh = rigid->SharedMesh();
    } else if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&renderer)) {
        mesh = skinned->DrawnMesh();
    }
    if (mesh) {
        DrawSlotsNow(renderer, *mesh, renderer.GetTransform().LocalToWorld(), material, kDrawPass);
    }
}

void ObjectIDShader::Describe(TypeBuilder<ObjectIDShader>& type) {
    type.Field("_shaderObjectID", &ObjectIDShader::_shader)
        .Field("_objectIDs", &ObjectIDShader::_objectIDs);
}

}
