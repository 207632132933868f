#pragma once

namespace orvanta::platform {

class Camera;
class RenderTexture;

// Interfaces that a component derives from as well. Only enabled components on active objects are
// called, in component order.

/// For a component beside a camera.
class CameraListener {
public:
    virtual ~CameraListener() = default;

    virtual void BeforeCull(Camera&) {}
    /// After the camera's draws, with its target still active, and before its image effects.
    virtual void AfterRender(Camera&) {}
};

/// For a component beside a camera. The effects form a chain that ends in the camera's target.
class ImageEffect {
public:
    virtual ~ImageEffect() = default;

    /// Has to fill `destination`, which is as large as `source`, or larger for an effect that
    /// `Upscales`.
    virtual void RenderImage(RenderTexture& source, RenderTexture& destination) = 0;
    /// Whether, as the last effect, it can bring a camera's image drawn at a lower resolution up
    /// to full size itself, which spares a pass.
    virtual bool Upscales() const { return false; }
    /// While false, the effect is left out of the chain.
    virtual bool HasEffect() const { return true; }
    /// Asks for "_CameraDepthTexture" whatever the camera's own setting.
    virtual bool NeedsDepth() const { return false; }
};

/// For a component beside a renderer.
class DrawListener {
public:
    virtual ~DrawListener() = default;

    /// The renderer has passed this camera's culling. Other cameras may be rendered from here.
    virtual void AboutToBeDrawn(Camera& camera) = 0;
};

/// For a component anywhere that hides renderers by their distance, before each camera culls.
class DetailSelector {
public:
    virtual ~DetailSelector() = default;

    virtual void SelectDetail(const Camera& camera) = 0;
};

}
