/*
 * Answers questions about a screen point through functions bound beforehand, with fixed answers
 * where none is bound. The Bind calls replace entries of one shared record, which each query reads
 * anew, so a later binding takes effect from the next call.
 */
#include "input_camera/SceneQueries.h"

#include "platform/base/RuntimeLocal.h"
#include "platform/render/camera/Camera.h"

namespace orvanta {
namespace {

struct BoundQueries {
    std::function<bool(Vector2)> pointerOverBlockable;
    std::function<float(platform::Camera*, Vector2)> depth;
    std::function<float(const platform::Camera&)> depthDefault;
};

float Midway(const platform::Camera& camera) {
    // With clip planes at 1 and 101 the depth is 51.
    return (camera.NearClip() + camera.FarClip()) / 2;
}

BoundQueries& Bound() {
    return platform::RuntimeLocal<BoundQueries>();
}

}

void SceneQueries::BindPointerOverBlockable(std::function<bool(Vector2)> query) {
    Bound().pointerOverBlockable = std::move(query);
}

void SceneQueries::BindDepth(std::function<float(platform::Camera*, Vector2)> query,
                             std::function<float(const platform::Camera&)> depthDefault) {
    Bound().depth = std::move(query);
    Bound().depthDefault = std::move(depthDefault);
}

bool SceneQueries::PointerOverBlockable(Vector2 position) {
    // An empty std::function tests false but throws when called, so it is tested first.
    return Bound().pointerOverBlockable && Bound().pointerOverBlockable(position);
}

float SceneQueries::GetDepthStatic(platform::Camera* camera, Vector2 position) {
    if (!camera) {
        return 1.0f;
    }
    return Bound().depth ? Bound().depth(camera, position) : Midway(*camera);
}

float SceneQueries::GetDepthDefault(const platform::Camera& camera) {
    return Bound().depthDefault ? Bound().depthDefault(camera) : Midway(camera);
}

Vector3 SceneQueries::GetDepthWorldPointStatic(platform::Camera* camera, Vector2 position) {
    // The depth comes from the same camera that projects the point, as a distance only fits the
    // view it was measured in.
    return camera ? camera->ScreenToWorldPoint({position, GetDepthStatic(camera, position)})
                  : Vector3();
}

}
