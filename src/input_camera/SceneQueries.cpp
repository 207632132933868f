#include "input_camera/SceneQueries.h"

#include "platform/base/RuntimeLocal.h"
#include "platform/render/camera/Camera.h"

namespace orvanta {
namespace {

struct BoundQueries {
    std::function<bool(Vector2)> pointerOverBlockable;
    std::function<float(platform::Camera*, Vector2)> depth;
};

BoundQueries& Bound() {
    return platform::RuntimeLocal<BoundQueries>();
}

}

void SceneQueries::BindPointerOverBlockable(std::function<bool(Vector2)> query) {
    Bound().pointerOverBlockable = std::move(query);
}

void SceneQueries::BindDepth(std::function<float(platform::Camera*, Vector2)> query) {
    Bound().depth = std::move(query);
}

bool SceneQueries::PointerOverBlockable(Vector2 position) {
    return Bound().pointerOverBlockable && Bound().pointerOverBlockable(position);
}

float SceneQueries::GetDepth(platform::Camera* camera, Vector2 position) {
    if (!camera) {
        return 1.0f;
    }
    return Bound().depth ? Bound().depth(camera, position)
                         : (camera->NearClip() + camera->FarClip()) / 2;
}

Vector3 SceneQueries::GetDepthWorldPoint(platform::Camera* camera, Vector2 position) {
    return camera ? camera->ScreenToWorldPoint({position, GetDepth(camera, position)}) : Vector3();
}

}
