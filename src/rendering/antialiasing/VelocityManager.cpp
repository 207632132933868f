/*
 * Keeps two lists for the velocity image: declared renderers, which stay until they are
 * deactivated, and meshes handed in for a single frame. Declarations enter and leave the first
 * list by themselves as they are activated and deactivated. Both lists are tidied when they are
 * read, so they should be reached through their getters and not directly.
 */
#include "rendering/antialiasing/VelocityManager.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Time.h"

namespace orvanta {

using namespace platform;

void MoveableDeclaration::Activated() {
    if (VelocityManager* manager = VelocityManager::Instance()) {
        manager->Declare(*this);
    }
}

void MoveableDeclaration::Deactivated() {
    if (VelocityManager* manager = VelocityManager::InstanceQuery()) {
        manager->Forget(*this);
    }
}

void MoveableDeclaration::Describe(TypeBuilder<MoveableDeclaration>& type) {
    using Self = MoveableDeclaration;
    type.Field("enableUVAnimation", &Self::enableUVAnimation).Field("drawType", &Self::drawType);
}

std::vector<Ref<MoveableDeclaration>>& VelocityManager::GetMoveableDeclarations() {
    // Reading and resetting the counter in one step means the list is walked only after something
    // has left it.
    if (std::exchange(_emptyPlaces, 0) > 0) {
        std::erase_if(_moveableDeclarations,
                      [](const Ref<MoveableDeclaration>& declaration) { return !declaration; });
        for (std::size_t place = 0; place < _moveableDeclarations.size(); ++place) {
            // Closing gaps shifts what follows: after the middle of three leaves, the third moves
            // from place 2 to place 1 and must know it, or Forget would miss it.
            _moveableDeclarations[place]->_place = place;
        }
    }
    return _moveableDeclarations;
}

void VelocityManager::Declare(MoveableDeclaration& declaration) {
    // Taken before the append, when the size is still the index that the new entry will get.
    declaration._place = _moveableDeclarations.size();
    _moveableDeclarations.emplace_back(&declaration);
}

void VelocityManager::Forget(MoveableDeclaration& declaration) {
    std::vector<Ref<MoveableDeclaration>>& list = _moveableDeclarations;
    // The stored place is trusted only if this declaration really stands there. One that was never
    // listed still has place 0, and without the check it would empty another's entry.
    if (declaration._place < list.size() && list[declaration._place] == &declaration) {
        list[declaration._place] = nullptr;
        ++_emptyPlaces;
    } else {
        std::erase(list, &declaration);
    }
}

void VelocityManager::DrawMesh(Mesh* mesh, const Matrix4& transform, const Matrix4& previous,
                               int subMesh) {
    // Going through the getter first drops the meshes of an earlier frame, so the new one joins
    // only those of its own frame.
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
    // Stores the current frame and compares the old one: the first access in frame 8 after one in
    // frame 7 clears the list, and later accesses in frame 8 keep it. Meshes must therefore be
    // handed in during the frame that draws them.
    if (std::exchange(_meshInfoFrame, Time::FrameCount()) != Time::FrameCount()) {
        _meshInfoList.clear();
    }
    return _meshInfoList;
}

Shared<Shader> VelocityManager::VelocityShader() const {
    return _VelocityShader ? _VelocityShader : Shader::Find("Hidden/AmortizedAA/Velocity");
}

void VelocityManager::FirstUpdate() {
    // Tags are looked up once, here; an object that appears later needs its own declaration or a
    // call to DeclareMovable.
    for (SceneObject* object : FindObjectsWithTag("Moveable")) {
        if (object->GetComponent<Renderer>()) {
            object->GetOrAddComponent<MoveableDeclaration>();
        }
    }
    for (const Renderer* renderer : DeclaredRenderers) {
        // An empty entry in the list becomes a null object, which DeclareMovable ignores.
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
