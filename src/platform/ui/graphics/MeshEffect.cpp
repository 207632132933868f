/*
 * Lets components on a graphic's object rework its mesh: switching an effect on or off, or
 * recolouring a shadow, marks the mesh dirty, and the next build calls ModifyMesh.
 */
#include "platform/ui/graphics/MeshEffect.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/graphics/Graphic.h"

namespace orvanta::platform {

void MeshEffect::MarkGraphicDirty() const {
    if (auto* graphic = Owner().GetComponent<Graphic>()) {
        graphic->MarkMeshDirty();
    }
    MarkLayoutDirty();
}

void DropShadow::SetColor(Color color) {
    _color = color;
    MarkGraphicDirty();
}

void DropShadow::ModifyMesh(UiMesh& mesh) {
    std::vector<UiVertex> shadow = mesh.vertices;
    for (UiVertex& vertex : shadow) {
        vertex.position += _offset;
        // The alphas multiply, so a half transparent glyph gets a shadow of 0.25.
        vertex.color = _color.WithAlpha(_color.a * vertex.color.a);
    }
    // Put in front, the copies are drawn first and lie behind; they keep their mask coordinates
    // and thus the shape.
    mesh.vertices.insert(mesh.vertices.begin(), shadow.begin(), shadow.end());
}

void DropShadow::Describe(TypeBuilder<DropShadow>& type) {
    type.Field("Color", &DropShadow::_color, &DropShadow::SetColor)
        .Field("Offset", &DropShadow::_offset);
}

}
