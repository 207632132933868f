#pragma once

#include "platform/base/HeldBytes.h"
#include "platform/ui/graphics/UiMesh.h"
#include "platform/ui/layout/UiComponent.h"

namespace orvanta::platform {

class Texture;

/// Something that a canvas draws and that a pointer can hit. An object has at most one.
class Graphic : public UiComponent {
public:
    /// The near-black that texts and icons start with; images start white.
    static constexpr Color kInk{0.078f, 0.125f, 0.169f, 1};

    Color GetColor() const { return _color; }
    void SetColor(Color color) { ChangeLook(_color, color); }

    /// Multiplies the colour, and is what controls fade. Setting it ends a fade.
    Color Tint() const { return _tint; }
    void SetTint(Color tint);
    /// In unscaled time. An inactive graphic takes the tint at once.
    void CrossFadeTint(Color tint, float seconds);

    bool TakesRaycasts() const { return _takesRaycasts; }
    void SetTakesRaycasts(bool takes) { _takesRaycasts = takes; }
    /// How far beyond its rectangle it can be hit.
    float HitPadding() const { return _hitPadding; }

    /// The picture that its mesh is drawn with, if any.
    virtual Texture* ShownPicture() const { return nullptr; }
    /// How many of its vertices it has charged to the content budget itself, as they are drawn,
    /// which its canvas does not charge again.
    virtual std::size_t ChargedVertices() const { return 0; }

    void MarkMeshDirty() { _meshDirty = true; }
    /// The mesh, made anew only if the graphic, its rectangle or the scale has changed.
    const UiMesh& UpdateMesh(float pixelScale);
    const UiMesh& CurrentMesh() const { return _mesh; }
    /// Differs between any two meshes, also of different graphics.
    std::uint64_t MeshRevision() const { return _meshRevision; }

    void Deactivated() override;

    static void Describe(TypeBuilder<Graphic>& type);

protected:
    virtual void PopulateMesh(UiMesh& mesh, const Rect& rect) = 0;

    /// Stores a setting that bears on the mesh; false when it is unchanged.
    template <class T>
    bool ChangeLook(T& setting, const T& value) {
        if (setting == value) {
            return false;
        }
        setting = value;
        MarkMeshDirty();
        return true;
    }

private:
    Routine Fade(float seconds);

    Color _color = Color::White();
    Color _tint = Color::White();
    bool _takesRaycasts = false;
    float _hitPadding = 0;

    std::optional<Color> _fadeTarget;
    RoutineHandle _fading;
    UiMesh _mesh;
    /// The vertices that the mesh effects add, each of which may double the mesh.
    HeldBytes _effectBytes;
    Rect _meshRect;
    Texture* _meshPicture = nullptr;
    int _meshGeneration = 0;
    std::uint64_t _meshRevision = 0;
    bool _meshDirty = true;
};

}
