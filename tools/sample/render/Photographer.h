#pragma once

#include "sample/paint/Picture.h"
#include "sample/render/RayScene.h"

namespace orvanta::sample {

/// An orbit camera. At azimuth 0 it stands to the south; positive azimuths take it to the west.
struct View {
    Vector3 target{};
    float azimuth = 0;
    float elevation = 0;
    float distance = 1;
    float fieldOfView = 30;
};

/// Colours are linear.
struct Lighting {
    Vector3 towardsSun;
    Vector3 sun;
    Vector3 ambient;
    Vector3 zenith;
    Vector3 horizon;
    /// Without a sky the background stays transparent and there is no haze.
    bool sky = true;
    bool switchedOn = false;

    static Lighting Studio();
    /// The light of a clear summer day at an hour of 0..24.
    static Lighting Outdoors(float hour);
};

/// Ray casts a smoothed picture with sun shadows and sky reflections.
Picture Photograph(const RayScene& scene, const View& view, const Lighting& lighting, int width,
                   int height);

}
