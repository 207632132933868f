#pragma once

#include "platform/math/Scalar.h"
#include "platform/render/Graphics.h"
#include "platform/render/camera/Camera.h"

namespace orvanta {

/// What the depth camera and the object-ID camera have in common.
class Picking {
public:
    static Shared<platform::RenderTexture> MakeTarget(float downsample);

    /// The target's pixel under a screen point, with the row counted from the top when flipped.
    static Vector2Int PixelAt(Vector2 screenPosition, float downsample,
                              const platform::RenderTexture& target, bool flipped);

    /// Gives `helper` the view of `asking`, into `target` and over a solid colour.
    static void Aim(platform::Camera& helper, const platform::Camera& asking, int addLayers,
                    int subtractLayers, Color background, platform::RenderTexture* target);

    /// Fills `block` from the target, starting at `corner`.
    static void Read(platform::RenderTexture* target, Vector2Int corner,
                     platform::Texture2D& block);
};

}
