/*
 * Copies UI vertices into meshes and draws them with one shared material, made at the first draw
 * that finds graphics available. Each draw brings the mask texture up to date with the atlas, then
 * sets the matrix, picture and scene flag anew, so none of them carries over from the draw before.
 */
#include "platform/ui/canvas/UiPainter.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "platform/base/RuntimeLocal.h"
#include "platform/render/Graphics.h"
#include "platform/ui/text/Font.h"

namespace orvanta::platform {

UiPainter& UiPainter::Instance() {
    return RuntimeLocal<UiPainter>();
}

UiPainter::UiPainter() : _masks(MakeShared<Texture2D>()) {}

void UiPainter::Fill(Shared<Mesh>& mesh, std::span<const UiVertex> triangles) {
    if (!mesh) {
        mesh = MakeShared<Mesh>();
    }
    // Made afresh, so that a mesh that shrinks holds no more than it shows.
    MeshData& data = mesh->Edit();
    data.positions = std::vector<Vector3>(triangles.size());
    data.colors = std::vector<Color>(triangles.size());
    data.uvs = std::vector<Vector2>(triangles.size());
    data.uvs2 = std::vector<Vector2>(triangles.size());
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        data.positions[i] = {triangles[i].position, 0};
        data.colors[i] = triangles[i].color;
        data.uvs[i] = triangles[i].uv;
        data.uvs2[i] = triangles[i].mask;
    }
}

Matrix4 UiPainter::PixelsToClip(Vector2 size) {
    // At 800 by 600, pixel (0, 0) goes to (-1, -1) and (800, 600) to (1, 1).
    return glm::ortho(0.0f, size.x, 0.0f, size.y);
}

Texture2D& UiPainter::MaskTexture() {
    const MaskAtlas& atlas = MaskAtlas::Instance();
    // The revision is stored before the event is raised, so a handler that asks for the texture
    // again gets the new one without another rebuild.
    if (std::exchange(_masksRevision, atlas.Revision()) != atlas.Revision()) {
        Picture picture(atlas.Sheet().width, atlas.Sheet().height, PixelFormat::R8);
        std::ranges::copy(atlas.Sheet().coverage, picture.Bytes().begin());
        _masks->SetPicture(std::move(picture));
        Font::TextureRebuilt().Raise(&Font::Default());
    }
    return *_masks;
}

void UiPainter::Draw(Mesh& mesh, const Matrix4& toClip, Texture* picture, bool inScene) {
    if (mesh.Data().positions.empty() || !Graphics::IsAvailable()) {
        return;
    }
    if (!_material) {
        _material = MakeShared<Material>(Shader::Find("UI"));
    }
    _material->SetTexture("_Masks", &MaskTexture());
    // Read after MaskTexture, since a new sheet can change the size.
    _material->SetVector("_MaskTexel", Vector4(1.0f / _masks->Size(), 0, 0));
    _material->SetMatrix("_ToClip", toClip);
    _material->SetInt("_InScene", inScene ? 1 : 0);
    _material->SetMainTexture(picture);
    Graphics::DrawMeshNow(mesh, Matrix4(1), *_material);
    // The material outlives the draw and must not go on pointing at the picture.
    _material->SetMainTexture(nullptr);
}

}
