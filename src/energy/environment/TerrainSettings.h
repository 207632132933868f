#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

namespace platform {
class Terrain;
}

/// Keeps a terrain's grass as dense as the performance settings say.
class PSGrassDensity final : public platform::Component {
public:
    void HandleGrassDensityChanged(float value);

    void FirstUpdate() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<PSGrassDensity>& type);

private:
    Ref<platform::Terrain> _terrain;
};

/// Switches a terrain's grass and trees off and on.
class TerrainToggle final : public platform::Component {
public:
    /// The first one of the loaded scenes, unless one is set.
    platform::Terrain* Terrain();
    void ToggleGrass();
    void ToggleTrees();

    static void Describe(platform::TypeBuilder<TerrainToggle>& type);

private:
    Ref<platform::Terrain> _terrain;
};

}
