/*
 * Creates a dummy shape, moves it to the point under the pointer while a drag lasts, and drops it
 * on release. SetObject fills _goDrag, the drag handler moves what it refers to, and the release
 * handler empties it again. SetActiveOverride connects both handlers to the input processor or
 * takes them off.
 */
#include "content_framework/tools/ToolDragnDrop.h"

#include "content_framework/tools/ToolCamera.h"
#include "content_framework/tools/ToolManager.h"
#include "input_camera/click/ClickAction.h"
#include "input_camera/controller/CameraManager.h"
#include "input_camera/input/InputEventArgs.h"
#include "input_camera/input/InputHelper.h"
#include "input_camera/input/InputProcessor.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/mesh/Primitives.h"
#include "platform/render/objects/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

#include <array>
#include <utility>

namespace orvanta {

void ToolDragnDrop::SetObject(int type) {
    constexpr std::array kShapes{platform::Primitive::Cube, platform::Primitive::Sphere,
                                 platform::Primitive::Capsule};
    // Choosing again before a release replaces the dummy still being dragged. A shape already
    // placed survives, because the release has cleared _goDrag.
    platform::DestroyNow(_goDrag);
    _goDrag = &platform::SceneObject::Create("ToolDragnDropDummy");
    // The range test has to guard the lookup, since indexing kShapes is unchecked: 1 picks the
    // sphere, while 3 or -1 never reaches the array.
    const bool listed = type >= 0 && type < std::ssize(kShapes);
    auto& renderer = _goDrag->AddComponent<platform::MeshRenderer>();
    renderer.SetSharedMaterial(
        MakeShared<platform::Material>(platform::Shader::Find(platform::Shader::kLit)));
    renderer.SetShape(listed ? kShapes[type] : platform::Primitive::Cylinder);
}

Vector3 ToolDragnDrop::GetDragWorldPosition(Vector2 pointer) const {
    constexpr float kReach = 20;
    const auto hit = ClickAction::DoRaycast(CameraManager::CurrentCameraController(), pointer,
                                            _layerMaskRaycast, kReach);
    // A dragged dummy therefore jumps to the origin while the ray hits nothing within 20 units.
    return hit ? hit->point : Vector3();
}

void ToolDragnDrop::HandlePointerDrag(platform::Object*, PointerDragEventArgs& drag) {
    if (_goDrag) {
        _goDrag->GetTransform().SetPosition(
            GetDragWorldPosition(InputHelper::GetPointerPosition(drag.Source)));
    }
}

void ToolDragnDrop::HandlePointerUp(platform::Object*, PointerUpEventArgs&) {
    // Emptying _goDrag in the same step keeps later drags from moving the placed shape.
    if (platform::SceneObject* placed = std::exchange(_goDrag, nullptr)) {
        placed->SetName("ToolDragnDropDummyPlaced");
    }
    // A release ends the tool's turn even if no dummy existed.
    SetActive(false);
    if (const auto* tools = ToolManager::Instance()) {
        tools->SetToolsActive<ToolCamera>(true);
    }
}

void ToolDragnDrop::SetActiveOverride(bool value) {
    SetEnabled(value);
    auto* input = InputProcessor::Instance();
    if (input && value) {
        input->RegisterPointerUp({this, &ToolDragnDrop::HandlePointerUp});
        input->RegisterPointerDrag({this, &ToolDragnDrop::HandlePointerDrag});
    } else if (input) {
        input->UnregisterPointerUp({this, &ToolDragnDrop::HandlePointerUp});
        input->UnregisterPointerDrag({this, &ToolDragnDrop::HandlePointerDrag});
    }
}

void ToolDragnDrop::Describe(platform::TypeBuilder<ToolDragnDrop>& type) {
    type.Base<Tool>()
        .Field("_layerMaskRaycast", &ToolDragnDrop::_layerMaskRaycast)
        .Handler("SetObject", &ToolDragnDrop::SetObject);
}

}
