#include "rendering/antialiasing/VelocityManager.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Time.h"

namespace orvanta {

using namespace platform;

void MoveableDeclaration::Activated() {
    if (VelocityManager* manager = VelocityManager::Instance()) {
        manager->GetMoveableDeclarations().push_back(this);
    }
}

void MoveableDeclaration::Deactivated() {
    if (VelocityManager* manager = VelocityManager::InstanceQuery()) {
        std::erase(manager->GetMoveableDeclarations(), this);
    }
}

void MoveableDeclaration::Describe(TypeBuilder<MoveableDeclaration>& type) {
    using Self = MoveableDeclaration;
    type.Field("enableUVAnimation", &Self::enableUVAnimation).Field("drawType", &Self::drawType);
}

void VelocityManager::DrawMesh(Mesh* mesh, const Matrix4& transform, const Matrix4& previous,
                               int subMesh) {
    GetDrawMeshInfoList().push_back({mesh, transform, previous, subMesh});
}

void VelocityManager::DeclareMovable(SceneObject* object, bool applyToHierarchy) {
    // Content may declare the same objects every frame: one declaration each is all it takes.
    if (object && object->GetComponent<Renderer>()) {
        object->GetOrAddComponent<MoveableDeclaration>();
    }
    if (object && applyToHierarchy) {
        for (const Renderer* renderer : object->GetComponentsInChildren<Renderer>()) {
            renderer->Owner().GetOrAddComponent<MoveableDeclaration>();
        }
    }
}

std::vector<VelocityManager::DrawMeshInfo>& VelocityManager::GetDrawMeshInfoList() {
    if (std::exchange(_meshInfoFrame, Time::FrameCount()) != Time::FrameCount()) {
        _meshInfoList.clear();
    }
    return _meshInfoList;
}

Shared<Shader> VelocityManager::VelocityShader() const {
    return _VelocityShader ? _VelocityShader : Shader::Find("Hidden/AmortizedAA/Velocity");
}

void VelocityManager::FirstUpdate() {
    for (SceneObject* object : FindObjectsWithTag("Moveable")) {
        if (object->GetComponent<Renderer>()) {
            object->GetOrAddComponent<MoveableDeclaration>();
        }
    }
    for (const Renderer* renderer : DeclaredRenderers) {
        DeclareMovable(renderer ? &renderer->Owner() : nullptr, false);
    }
}

void VelocityManager::Describe(TypeBuilder<VelocityManager>& type) {
    using Self = VelocityManager;
    type.Field("DeclaredRenderers", &Self::DeclaredRenderers)
        .Field("_VelocityShader", &Self::_VelocityShader)
        .Handler("DeclareMovable", &Self::DeclareMovable);
}

}
