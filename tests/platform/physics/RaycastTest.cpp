/*
 * Loads colliders along the z axis and casts rays at them, checking that distance, layer mask and
 * the enabled flag decide which one is hit.
 */
#include "platform/physics/Physics.h"
#include "support/RuntimeTest.h"

namespace orvanta::platform {
namespace {

using Raycasts = RuntimeTest;

TEST_F(Raycasts, HitTheNearestEnabledColliderOfTheWantedLayers) {
    Load(R"([
      {"name": "Off", "position": [0, 0, 1], "components": {"BoxCollider": {"Enabled": false}}},
      {"name": "Mesh", "layer": 3, "position": [0, 0, 20], "scale": 4,
       "components": {"MeshRenderer": {"Shape": "Cube"}, "MeshCollider": {}}},
      {"name": "Box", "layer": 1, "position": [0, 0, 5], "rotation": [0, 90, 0], "scale": [2, 1, 1],
       "components": {"BoxCollider": {"Center": [0.25, 0, 0]}}},
      {"name": "Ball", "layer": 2, "position": [0, 0, 10], "scale": 3, "components": {"SphereCollider": {}}}])");
    const Ray ahead{{0, 0, 0}, kForward};
    // The yaw of 90 turns the box's x axis to -z: its centre moves by 0.25 * 2 to 4.5, and half
    // its length of 2 puts the near face at 3.5. The ball starts at 10 - 1.5, the cube at 20 - 2.
    const std::tuple<int, std::string, float> cases[] = {
        {-1, "Box", 3.5f}, {1 << 2 | 1 << 3, "Ball", 8.5f}, {1 << 3, "Mesh", 18}};
    for (const auto& [mask, name, distance] : cases) {
        const RaycastHit hit = Physics::Raycast(ahead, kLargestFloat, mask).value();
        EXPECT_EQ(hit.collider->Owner().Name(), name);
        EXPECT_NEAR(hit.distance, distance, 0.01f);
        EXPECT_NEAR(hit.normal.z, -1, 0.01f);
    }
    EXPECT_FALSE(Physics::Raycast(ahead, 3));
    EXPECT_FALSE(Physics::Raycast(ahead, 100, 0));

    // No step runs before the next cast, so a moved transform must count at once.
    Find("Box").GetTransform().SetPosition({0, 5, 5});
    EXPECT_EQ(Physics::Raycast(ahead)->collider->Owner().Name(), "Ball");
    // A disabled collider still answers this query.
    EXPECT_EQ(Get<Collider>("Off").ClosestPoint({3, 0.25f, 1}), Vector3(0.5f, 0.25f, 1));
}

}
}
