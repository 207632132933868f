#pragma once

#include "platform/base/Types.h"

#include <functional>

namespace orvanta {

namespace platform {
class Camera;
}

/// What cameras and tools ask about a point on the screen. The answers come from the UI and the
/// renderer, which are built on this folder, so the app binds them at start-up.
class SceneQueries {
public:
    static void BindPointerOverBlockable(std::function<bool(Vector2)> query);
    /// `depthDefault` tells what the depth service answers where nothing is under a point; while
    /// it is unbound, that is midway between the clip planes.
    static void BindDepth(std::function<float(platform::Camera*, Vector2)> query,
                          std::function<float(const platform::Camera&)> depthDefault = {});

    /// Whether UI that blocks input lies there; false while nothing is bound.
    static bool PointerOverBlockable(Vector2 position);
    /// The scene's distance along the view axis. It is 1 without a camera, and midway between the
    /// clip planes while nothing is bound.
    static float GetDepthStatic(platform::Camera* camera, Vector2 position);
    static float GetDepthDefault(const platform::Camera& camera);
    /// The point at that depth; zero without a camera.
    static Vector3 GetDepthWorldPointStatic(platform::Camera* camera, Vector2 position);
};

}
