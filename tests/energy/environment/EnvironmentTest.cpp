/*
 * Checks what the time of day, update requests and settings do to fog, reflections, ambient light,
 * materials and terrain. All tests share one small world whose environment does not refresh
 * itself, so a change of the ambient light shows that some component asked for it. Refreshes dims
 * the sky, runs an action and compares the ambient uniform before and after. The sky and the lamp
 * start out with the same material, which lets the tests tell a change to a copy from a change to
 * the original.
 */
#include "energy/EnergyTest.h"
#include "energy/environment/EnvironmentByTime.h"
#include "energy/environment/EnvironmentMaterials.h"
#include "energy/environment/TerrainSettings.h"
#include "energy/environment/UpdateEnvironment.h"
#include "platform/reflect/Property.h"
#include "platform/render/lighting/Environment.h"
#include "platform/render/objects/Terrain.h"
#include "shell/performance/PerformanceSettings.h"

namespace orvanta {
namespace {

using platform::Environment;
using platform::Material;
using platform::Terrain;

class Surroundings : public EnergyTest {
protected:
    // AutoRefresh has to stay off: with it on, dimming the sky could alter the ambient light by
    // itself, and Refreshes would answer true for any action. The lamp gets the sky's material on
    // purpose.
    Surroundings() {
        Load(R"({"assets": {"sky": {"type": "Material", "_Color": "#0000ff"}}, "objects": [
            {"name": "World", "components": {
                "Environment": {"Sky": "#sky", "AutoRefresh": false}, "ReflectionProbe": {},
                "FogByTimeOfDay": {"_curveIntensity": {"linear": [[0, 0], [24, 0.04]]}},
                "UpdateReflectionProbe": {"_reflectionProbeEnvironment": ".",
                                          "_intensity": {"linear": [[6, 0], [7, 1]]}},
                "UpdateLightingDelayed": {}, "UpdateEnvironment": {},
                "SetEnvironmentMaterial": {"SkyboxMaterialChanged": [{"to": "Lamp", "call": "Material"}]}}},
            {"name": "Lawn", "components": {"Terrain": {}, "PSGrassDensity": {"_terrain": "."}, "TerrainToggle": {}}},
            {"name": "Lamp", "components": {"MeshRenderer": {"Material": "#sky"}, "RealtimeGIObjectLight": {
                "_materialAccess": {"_renderer": "."}, "_colors": ["#ff0000", "#00ff00"]}}}]})");
        Run(1);
    }

    /// Whether the ambient light is taken from the sky anew while the action runs.
    bool Refreshes(const std::function<void()>& action) {
        const Vector4 before = Ambient();
        // Halving gives the sky a colour it has not had before in the test, 0.5, then 0.25 and so
        // on. Without that, a second refresh would yield the same ambient light and go unnoticed.
        _brightness /= 2;
        platform::Property(&Get<Environment>("World"), "SkyColor")
            .Set(Color::White() * _brightness);
        action();
        return Ambient() != before;
    }

    Material* LampMaterial() { return Get<platform::Renderer>("Lamp").SharedMaterial(); }

    // Reads the light as it is handed to the shaders. The uniform has to exist and hold vectors,
    // because the result of Find is dereferenced unchecked.
    Vector4 Ambient() {
        platform::PropertyBlock uniforms;
        Get<Environment>("World").WriteUniforms(uniforms);
        return std::get<std::vector<Vector4>>(*uniforms.Find("uAmbient")).front();
    }

private:
    float _brightness = 1;
};

TEST_F(Surroundings, FogAndReflectionsFollowTheirCurvesOverHours) {
    // The handlers take minutes and the curves hours. Minute 720 is hour 12, half-way to 0.04;
    // minute 375 is hour 6.25, a quarter of the way from 0 to 1.
    Get<FogByTimeOfDay>("World").HandleTimeOfDayChanged(720);
    Get<UpdateReflectionProbe>("World").HandleTimeChange(375);
    EXPECT_NEAR(Get<Environment>("World").FogDensity(), 0.02f, 1e-5f);
    EXPECT_NEAR(Get<platform::ReflectionProbe>("World").Intensity(), 0.25f, 1e-5f);
}

TEST_F(Surroundings, TheLightIsRefreshedOnceTheClockHasMovedMoreThanHalfAnHour) {
    auto& lighting = Get<UpdateLightingDelayed>("World");
    // The distance counts from the last refresh, not from the last call. After 600, both 630 and
    // 570 are exactly 30 minutes away and do nothing; 631 refreshes and becomes the new reference,
    // from which 601 is 30 away and 600 is 31.
    const std::pair<int, bool> steps[] = {{600, true}, {630, false}, {570, false},
                                          {631, true}, {601, false}, {600, true}};
    for (const auto& step : steps) {
        EXPECT_EQ(Refreshes([&] { lighting.HandleTimeOfDayChanged(step.first); }), step.second)
            << step.first;
    }
}

TEST_F(Surroundings, RequestsArePutOffUntilABurstEndsOrDroppedWhenTooSoon) {
    auto& updater = Get<UpdateEnvironment>("World");
    const auto refreshesWithin = [&](float seconds) {
        return Refreshes([&] {
            updater.RequestUpdate();
            Run(seconds);
        });
    };
    // Each request restarts the wait, so two of them 0.2 seconds apart bring no refresh; the third
    // is left alone for 0.35 seconds and gets one.
    EXPECT_FALSE(refreshesWithin(0.2f));
    EXPECT_FALSE(refreshesWithin(0.2f));
    EXPECT_TRUE(refreshesWithin(0.35f));

    updater.SetUpdateModeContinous();
    // This request comes shortly after the refresh above and is dropped, not put off: a whole
    // second brings nothing. By then enough time has passed for the next request to be served
    // almost at once.
    EXPECT_FALSE(refreshesWithin(1));
    EXPECT_TRUE(refreshesWithin(0.05f));
}

TEST_F(Surroundings, TheSkyAndAGlowingObjectChangeCopiesOfTheirMaterial) {
    // Holding a shared reference keeps the original alive for the comparisons after both users
    // have moved on to copies.
    const Shared<Material> original = Get<Environment>("World").Sky();
    // The third step returns to red, so the list of two colours starts over at its end.
    for (const Color expected : {Color{1, 0, 0}, Color{0, 1, 0}, Color{1, 0, 0}}) {
        Get<RealtimeGIObjectLight>("Lamp").Next();
        EXPECT_EQ(LampMaterial()->GetColor("_EmissionColor"), expected);
    }
    EXPECT_NE(LampMaterial(), original.Get());

    Get<SetEnvironmentMaterial>("World").SetMaterialFromEnvironment();
    const Material* sky = Get<Environment>("World").Sky();
    EXPECT_NE(sky, original.Get());
    EXPECT_EQ(sky->MainColor(), original->MainColor());
    EXPECT_EQ(LampMaterial(), sky) << "listeners are given the copy";
}

TEST_F(Surroundings, AGlowingObjectLightsItsSurroundingsWithEachColourItTakes) {
    const Vector4 dark = Ambient();
    auto& lamp = Get<RealtimeGIObjectLight>("Lamp");
    for (const Vector4& glow : {Vector4(0.1f, 0, 0, 0), Vector4(0, 0.1f, 0, 0)}) {
        lamp.Next();
        // Measured against the dark state both times, so the green step also shows that the red
        // light is gone and not added to. A full colour channel adds 0.1.
        const Vector4 lit = Ambient() - dark;
        for (int channel = 0; channel < 3; ++channel) {
            EXPECT_NEAR(lit[channel], glow[channel], 1e-5f);
        }
    }
    const Vector4 green = Ambient();
    LampMaterial()->SetColor("_EmissionColor", Color{0, 0, 1});
    EXPECT_EQ(Ambient(), green) << "a glow changed by hand waits for the object to pass it on";

    // The light goes with its object: destroying the lamp restores the first ambient value
    // exactly, without another refresh being requested.
    platform::DestroyNow(&Get<platform::Renderer>("Lamp").Owner());
    EXPECT_EQ(Ambient(), dark);
}

TEST_F(Surroundings, GrassFollowsTheSettingAndBothGrassAndTreesCanBeToggled) {
    const Terrain& lawn = Get<Terrain>("Lawn");
    PerformanceSettings::Instance()->SetGrassDensity(0.25f);
    EXPECT_EQ(lawn.DetailDensity(), 0.25f);

    // The first pair of toggles switches off, the second on. Switching on sets the density to 1,
    // not to the 0.25 chosen through the settings, and the tree distance to 100.
    for (const float on : {0.0f, 1.0f}) {
        Get<TerrainToggle>("Lawn").ToggleGrass();
        Get<TerrainToggle>("Lawn").ToggleTrees();
        EXPECT_EQ(lawn.DetailDensity(), on);
        EXPECT_EQ(lawn.TreeDistance(), on * 100);
    }
}

}
}
