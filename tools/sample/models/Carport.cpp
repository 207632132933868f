/*
 * Assembles a timber carport with a solar roof, a car and a charger. Whatever is added to `roof`
 * shares its tilt, while the posts, the back wall and the car go to the upright `builder`.
 */
#include "sample/models/Carport.h"

#include "sample/kit/Solids.h"
#include "sample/models/Devices.h"
#include "sample/models/Finishes.h"
#include "sample/models/SolarModule.h"
#include "sample/models/Vehicles.h"

namespace orvanta::sample {

void AddCarport(Builder builder) {
    constexpr float kPost = 2.35F;
    constexpr float kRoofHeight = 2.95F;
    constexpr float kRoofPitch = 8;
    const Builder roof = builder.At({0, kRoofHeight, 0}, 0, -kRoofPitch);
    AddModuleField(roof.At({0, 0.07F, 0}, 0, 90), 5, 3);
    for (const float side : {-1.0F, 1.0F}) {
        roof.Add(Block({0.08F, 0.2F, 5.36F}, 0.01F).At({side * 2.6F, -0.12F, 0}),
                 Matte(kAnthracite));
        roof.Add(Block({5.12F, 0.2F, 0.08F}, 0.01F).At({0, -0.12F, side * 2.64F}),
                 Matte(kAnthracite));
        roof.Add(Block({0.16F, 0.24F, 5.1F}, 0.015F).At({side * kPost, -0.36F, 0}), Matte(kOak));
        for (const float z : {-2.2F, 2.2F}) {
            // The posts follow the tilt: at z 2.2 they are 2.65 + 0.31 = 2.96 m high, at z -2.2
            // only 2.34 m.
            const float height = kRoofHeight - 0.3F + z * std::tan(glm::radians(kRoofPitch));
            const Builder post = builder.At({side * kPost, 0, z});
            post.Add(Block({0.17F, height, 0.17F}, 0.015F), Matte(kOak));
            post.Add(Block({0.2F, 0.16F, 0.2F}), Matte(kAnthracite));
        }
    }
    for (const float z : Steps(-2.3F, 2.3F, 1.2F)) {
        roof.Add(Block({5.1F, 0.13F, 0.09F}).At({0, -0.125F, z}), Matte(kOak));
    }
    for (const float y : Steps(0.3F, 2.3F, 0.25F)) {
        builder.Add(Block({2 * kPost, 0.15F, 0.04F}).At({0, y, 2.3F}), Matte(kOak));
    }
    roof.Group("Lamp").Add(Block({2.4F, 0.05F, 0.1F}).At({0, -0.18F, -2.3F}), Lamp());

    AddCar(builder.At({-0.3F, 0, -0.75F}).Group("Car"));
    const Builder charger = builder.Group("Charger");
    AddCharger(charger.At({kPost, 1.35F, -2.29F}));
    // Given in the carport's coordinates, not the charger's own. The first point lies inside the
    // charger's case, which hides the end of the lead, so it must move along with the charger.
    const Path lead{{kPost, 1.15F, -2.36F}, {kPost - 0.05F, 0.3F, -2.4F}, {1.5F, 0.08F, -2},
                    {0.85F, 0.3F, -1.6F},   {0.78F, 0.8F, -1.5F},         {0.58F, 0.82F, -1.5F}};
    charger.Add(Tube(lead, 0.02F, 5, 0.3F), Gloss(kAccentBlue));
}

}
