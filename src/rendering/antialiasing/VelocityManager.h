#pragma once

#include "core/lifecycle/SingletonComponent.h"
#include "platform/render/objects/MeshRenderer.h"

namespace orvanta {

/// Says that its object's renderer moves, so that anti-aliasing follows it.
class MoveableDeclaration final : public platform::Component {
public:
    /// Replace covers whatever the mesh overlaps; Write only where it is the visible surface.
    enum class DrawType { Replace, Write };

    void Activated() override;
    void Deactivated() override;

    static void Describe(platform::TypeBuilder<MoveableDeclaration>& type);

    /// The texture's placement moves too.
    bool enableUVAnimation = false;
    DrawType drawType = DrawType::Replace;

private:
    friend class VelocityManager;

    /// Where it stands in its manager's list, so that it leaves without a search.
    std::size_t _place = 0;
};

/// Knows what moves: declared renderers, and meshes that code hands in for one frame.
class VelocityManager final : public SingletonComponentNonNullablePersistent<VelocityManager> {
public:
    static inline const Vector4 ST_Identity{1, 1, 0, 0};

    struct DrawMeshInfo {
        Shared<platform::Mesh> mesh;
        Matrix4 transform;
        Matrix4 transform_prev;
        int index = 0;
        Vector4 uv_ST = ST_Identity;
        Vector4 uv_ST_prev = ST_Identity;
    };

    void DrawMesh(platform::Mesh* mesh, const Matrix4& transform, const Matrix4& previous,
                  int subMesh);
    /// An object that is declared already keeps its one declaration.
    void DeclareMovable(platform::SceneObject* object, bool applyToHierarchy);

    /// In the order of declaring.
    std::vector<Ref<MoveableDeclaration>>& GetMoveableDeclarations();
    void Declare(MoveableDeclaration& declaration);
    /// Leaves an empty place, which the next reading of the list closes: many declarations
    /// leaving at once then cost one walk, not one walk each.
    void Forget(MoveableDeclaration& declaration);
    /// Those of this frame.
    std::vector<DrawMeshInfo>& GetDrawMeshInfoList();
    Shared<platform::Shader> VelocityShader() const;

    /// Declares the objects tagged "Moveable" and the listed renderers.
    void FirstUpdate() override;

    static void Describe(platform::TypeBuilder<VelocityManager>& type);

    std::vector<Ref<platform::Renderer>> DeclaredRenderers;

private:
    Shared<platform::Shader> _VelocityShader;
    std::vector<Ref<MoveableDeclaration>> _moveableDeclarations;
    std::size_t _emptyPlaces = 0;
    std::vector<DrawMeshInfo> _meshInfoList;
    int _meshInfoFrame = -1;
};

}
