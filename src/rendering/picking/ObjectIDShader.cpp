#include "rendering/picking/ObjectIDShader.h"

#include "platform/reflect/TypeBuilder.h"
#include "rendering/effects/PosedMesh.h"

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
    for (ObjectIDData::ObjectIDTag& tag : _objectIDs) {
        material->SetColor("_ObjectIDColor", tag.ColorID());
        material->SetInt("_UseMask", tag.TextureMask() != nullptr);
        material->SetMainTexture(tag.TextureMask());
        for (Renderer* renderer : tag.Renderers()) {
            if (renderer && renderer->IsVisible()) {
                Draw(*renderer, *material);
            }
        }
    }
    Graphics::Blit(buffer, &destination);
}

void ObjectIDShader::Draw(Renderer& renderer, platform::Material& material) {
    const bool isSkinned = dynamic_cast<SkinnedMeshRenderer*>(&renderer) != nullptr;
    const Transform& place = renderer.GetTransform();
    if (Mesh* mesh = renderer.DrawnMesh()) {
        DrawSlotsNow(renderer, *mesh, isSkinned ? ParentPose(place) : place.LocalToWorld(),
                     material, kDrawPass);
    }
}

void ObjectIDShader::Describe(TypeBuilder<ObjectIDShader>& type) {
    type.Field("_shaderObjectID", &ObjectIDShader::_shader)
        .Field("_objectIDs", &ObjectIDShader::_objectIDs);
}

}
