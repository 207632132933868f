#pragma once

#include <span>

#include "platform/base/Asset.h"
#include "platform/ui/graphics/UiMesh.h"

namespace orvanta::platform {

class Material;
class Mesh;
class Texture;
class Texture2D;

/// Hands UI triangles to the renderer, with the mask atlas as a texture.
class UiPainter {
public:
    static UiPainter& Instance();
    UiPainter();

    /// Makes the mesh if there is none.
    static void Fill(Shared<Mesh>& mesh, std::span<const UiVertex> triangles);
    static Matrix4 PixelsToClip(Vector2 size);

    /// Up to date with the atlas.
    Texture2D& MaskTexture();
    /// Into the active target; `inScene` lets nearer things hide it.
    void Draw(Mesh& mesh, const Matrix4& toClip, Texture* picture, bool inScene);

private:
    Shared<Material> _material;
    Shared<Texture2D> _masks;
    int _masksRevision = 0;
};

}
