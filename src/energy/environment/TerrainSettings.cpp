/*
 * Two components change how much vegetation a terrain draws. One follows the grass density of the
 * performance settings from its first update until it is removed; the other flips grass and trees
 * between zero and a fixed value. Both write the same detail density, so on a shared terrain the
 * last write counts.
 */
#include "energy/environment/TerrainSettings.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/render/objects/Terrain.h"
#include "platform/scene/SceneObject.h"
#include "shell/performance/PerformanceSettings.h"

namespace orvanta {

// The event tells of changes only, so the present density is also applied by hand after
// subscribing; otherwise the terrain would keep its own until the setting next changed.
void PSGrassDensity::FirstUpdate() {
    if (PerformanceSettings* settings = PerformanceSettings::Instance()) {
        settings->GrassDensityChanged().AddOnce(this, &PSGrassDensity::HandleGrassDensityChanged);
        HandleGrassDensityChanged(settings->GrassDensity());
    }
}

void PSGrassDensity::Removed() {
    if (PerformanceSettings* settings = PerformanceSettings::InstanceQuery()) {
        settings->GrassDensityChanged().Remove(this, &PSGrassDensity::HandleGrassDensityChanged);
    }
}

void PSGrassDensity::HandleGrassDensityChanged(float value) {
    if (_terrain) {
        _terrain->SetDetailDensity(value);
    }
}

void PSGrassDensity::Describe(platform::TypeBuilder<PSGrassDensity>& type) {
    type.Field("_terrain", &PSGrassDensity::_terrain)
        .Handler("HandleGrassDensityChanged", &PSGrassDensity::HandleGrassDensityChanged);
}

// A search that finds nothing is repeated at the next call. The toggles call this first and then
// use `_terrain` directly, which it has filled by then.
platform::Terrain* TerrainToggle::Terrain() {
    if (!_terrain) {
        _terrain = platform::FindComponent<platform::Terrain>();
    }
    return _terrain;
}

// The earlier density is not remembered: 0.4 goes to 0 and then to 1.
void TerrainToggle::ToggleGrass() {
    if (Terrain()) {
        _terrain->SetDetailDensity(_terrain->DetailDensity() == 0 ? 1 : 0);
    }
}

// Works like ToggleGrass: a distance of 250 goes to 0 and comes back as 100.
void TerrainToggle::ToggleTrees() {
    constexpr float kTreeDistance = 100;
    if (Terrain()) {
        _terrain->SetTreeDistance(_terrain->TreeDistance() == 0 ? kTreeDistance : 0);
    }
}

void TerrainToggle::Describe(platform::TypeBuilder<TerrainToggle>& type) {
    type.Field("_terrain", &TerrainToggle::_terrain)
        .Handler("ToggleGrass", &TerrainToggle::ToggleGrass)
        .Handler("ToggleTrees", &TerrainToggle::ToggleTrees);
}

}
