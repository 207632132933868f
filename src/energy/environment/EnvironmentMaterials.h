#pragma once

#include "core/event/ArgumentEvents.h"
#include "core/graphics/MaterialAccess.h"

namespace orvanta {

/// Gives the scene a copy of a sky material, which listeners are then free to change.
class SetEnvironmentMaterial final : public platform::Component {
public:
    void SetMaterial(platform::Material* material);
    void SetMaterialFromEnvironment();

    static void Describe(platform::TypeBuilder<SetEnvironmentMaterial>& type);

private:
    MaterialArgumentEvent SkyboxMaterialChanged;
};

/// Steps an object's glow through a list of colours.
class RealtimeGIObjectLight final : public platform::Component {
public:
    void Next();

    static void Describe(platform::TypeBuilder<RealtimeGIObjectLight>& type);

private:
    MaterialAccess _materialAccess;
    std::vector<Color> _colors;
    std::optional<std::size_t> _index;
};

}
