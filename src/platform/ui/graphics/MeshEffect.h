#pragma once

#include "platform/ui/graphics/UiMesh.h"
#include "platform/ui/layout/UiComponent.h"

namespace orvanta::platform {

/// Changes the mesh of the graphic on its object each time that is built, in component order.
class MeshEffect : public UiComponent {
public:
    virtual void ModifyMesh(UiMesh& mesh) = 0;

    void Activated() override { MarkGraphicDirty(); }
    void Deactivated() override { MarkGraphicDirty(); }

protected:
    void MarkGraphicDirty() const;
};

/// A hard copy behind the graphic, mostly to lift text off a picture.
class DropShadow final : public MeshEffect {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color);

    void ModifyMesh(UiMesh& mesh) override;

    static void Describe(TypeBuilder<DropShadow>& type);

private:
    Color _color{0, 0, 0, 0.5f};
    Vector2 _offset{0, -1};
};

}
