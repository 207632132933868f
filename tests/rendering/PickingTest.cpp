/*
 * Renders small scenes and reads back what lies under a screen point: a distance in front of the
 * eye, or the tagged component drawn there. One fixture puts a wall before the eye and asks the
 * depth camera, the other tags two overlapping quads and asks the ID manager. Where a test calls
 * RemoveID or resizes the screen, it steps a frame before asking again, so that the answer comes
 * from a new image. Two tests measure how the cost of tagging grows when the tags or their
 * renderers become four times as many.
 */
#include "input_camera/SceneQueries.h"
#include "platform/physics/Collider.h"
#include "platform/window/Screen.h"
#include "rendering/EffectTest.h"
#include "rendering/picking/DepthCamera.h"
#include "rendering/picking/ObjectIDManager.h"
#include "rendering/picking/ObjectIDShader.h"
#include "rendering/picking/ObjectIDTagHierarchy.h"
#include "support/Scaling.h"

#include <map>

namespace orvanta {
namespace {

using namespace platform;

// Asks through the static entry point of DepthCamera, handing it the eye's camera, so each scene
// needs a DepthCameraInterface with settings for the mode under test.
class DepthTest : public EffectTest {
protected:
    /// A wall 10 m away in the middle of the view.
    void ShowWall(std::string_view settings) {
        // The settings are spliced in after a trailing comma as the last members of the component,
        // so they must be at least one JSON member and carry no outer braces.
        Show(Shape("Wall", "#ffffff", R"("position": [0, 0, 10], "scale": 6)") +
             fmt::format(R"(, {{"name": "Depth", "components": {{"DepthCameraInterface": {{
                "_onlySetOnce": false, "_raycastLayerMask": 1, "_sampleSize": 7,
                "_shaderDepthReplacement": "shaders/picking/PackedDepth.shader",
                "_shaderDepthImageEffect": "shaders/picking/DepthImage.shader", {}}}}}}})",
                         settings));
        // The "Raycast" mode hits colliders and not drawn pixels, so without this the wall would
        // be missing for that mode alone.
        Find("Wall").AddComponent<MeshCollider>();
    }

    float DepthAt(Vector2 point) { return DepthCamera::GetDepthStatic(&Eye(), point); }
};

// The first three modes measure the wall at 10. The other three give no measurement and fall back
// to the default, where a near-far ratio of 1 stands for the far plane at 100. The corner {0, 0}
// lies outside the wall, so there every mode must answer 100.
TEST_F(DepthTest, EachModeReadsTheWallOrItsDefault) {
    struct Case {
        const char* mode;
        float wall;
    };
    for (const Case& row : {Case{"ReplacementShaderInternal", 10},
                            {"ReplacementShader", 10},
                            {"Raycast", 10},
                            {"ImageEffectShader", 100},
                            {"Disabled", 100},
                            {"PostEffectV2", 100}}) {
        ShowWall(fmt::format(R"("_modeDefault": "{}", "_defaultValueNearFarRatio": 1)", row.mode));
        EXPECT_NEAR(DepthAt(kCenter), row.wall, 0.05f) << row.mode;
        EXPECT_NEAR(DepthAt({0, 0}), 100, 0.05f) << row.mode << ": the background is the far plane";
    }
    // Without a camera there are no clip planes to scale by, and the answer is exactly 1 instead
    // of the 100 of the last row.
    EXPECT_EQ(DepthCamera::GetDepthStatic(nullptr, kCenter), 1);
}

// Covers two things that the depth image must keep right: several reads in one frame share one
// draw, and a screen smaller than the sampled block does not shrink that block for good.
TEST_F(DepthTest, RendersOnceAFrameAndFollowsTheScreenDownToAFewPixelsAndBack) {
    ShowWall(R"("_modeDefault": "ReplacementShader")");
    // This point is close enough to the wall's edge for the 7-pixel block to take in both wall and
    // background. Its average therefore depends on the block's size, which the last check relies
    // on.
    const Vector2 nearTheEdge{108, kCenter.y};
    const float blockOverTheEdge = DepthAt(nearTheEdge);
    Step();
    // The counts are reset after the step, so that they hold only the draws caused by the two
    // reads below.
    Graphics::ResetCounts();
    SceneQueries::BindDepth(&DepthCamera::GetDepthStatic);
    // Ten pixels off the middle in both directions: the point must keep the wall's depth of 10 and
    // move sideways by more than half a unit.
    const Vector3 point = SceneQueries::GetDepthWorldPointStatic(&Eye(), kCenter + 10.0f);
    EXPECT_NEAR(point.z, 10, 0.01f);
    EXPECT_GT(point.x, 0.5f);
    DepthAt(kCenter);
    EXPECT_EQ(Graphics::Counts().draws, 1);
    KeepPicture("depth", *DepthCamera::Instance()->RenderTexture());

    // Enlarged so that the wall fills the view: a read at the last pixel of a 14 by 14 screen has
    // a block that reaches past the screen, and what remains of it must still see nothing but
    // wall.
    Find("Wall").GetTransform().SetLocalScale(Vector3(100));
    Screen::SetResolution(14, 14);
    Step();
    EXPECT_NEAR(DepthAt({13, 13}), 10, 0.01f);

    Find("Wall").GetTransform().SetLocalScale(Vector3(6));
    Screen::SetResolution(kWidth, kHeight);
    Step();
    // Compared exactly: had the block been cut for the small screen and stayed so, the mix of wall
    // and background would differ.
    EXPECT_EQ(DepthAt(nearTheEdge), blockOverTheEdge) << "it averages as large a block as before";
}

// The eye is inside a cube 8 wide, so the face ahead is 8 / 2 = 4 away, nearer than the wall at
// 10. From within, a cube shows its back faces, which are normally culled; the answer 4 needs them
// flipped, and it must come although the cube's own renderer is disabled.
TEST_F(DepthTest, AFlippedMeshGivesADepthFromWithin) {
    ShowWall(R"("_modeDefault": "ReplacementShader")");
    Load(R"([{"name": "Eye", "components": {"Camera": {"FarClip": 100}}},
             {"name": "Room", "scale": 8, "components": {"DepthFlipNormals": {"_meshRenderer": "."},
                "MeshRenderer": {"Shape": "Cube", "Material": {}, "Enabled": false}}}])");
    Step();
    EXPECT_NEAR(DepthAt(kCenter), 4, 0.01f);
}

// Two unit quads side by side, tagged in the order Left, Right. Left is slightly nearer, 3 against
// 3.1, and the two overlap in the middle of the view, which lets a test tell drawing order from
// depth.
class ObjectIDTest : public EffectTest {
protected:
    ObjectIDTest() {
        Show(Shape("Left", "#ffffff", R"("position": [-0.4, 0, 3])") + "," +
             Shape("Right", "#ffffff", R"("position": [0.4, 0, 3.1])") +
             R"(, {"name": "Picker", "components": {
                "ObjectIDManager": {"_objectIDCamera": ".", "_objectIDs": [
                    {"_componentReference": "Left:Transform"}, {"_componentReference": "Right:Transform"}]},
                "ObjectIDCameraObjectIDManagerBind": {"_objectIDCamera": ".", "_objectIDManager": "."},
                "ObjectIDCamera": {"_shaderObjectID": "shaders/picking/ObjectID.shader"}}})");
    }

    std::string NameAt(float x) { return NameAt({x, kCenter.y}); }
    // Gives the name of the object that owns the component hit, or an empty string where no tag is
    // drawn, so a miss can be compared like any name.
    std::string NameAt(Vector2 point) {
        const Component* hit = ObjectIDManager::Instance()->GetObjectReference(&Eye(), point);
        return hit ? hit->Owner().Name() : "";
    }
};

// At x = 80 both quads cover the point. Left is nearer, yet Right is answered, because its tag
// comes later and is drawn over the first.
TEST_F(ObjectIDTest, AnswersTheTagUnderThePointerAndTheLaterOfTwo) {
    EXPECT_EQ(NameAt(60), "Left");
    EXPECT_EQ(NameAt(100), "Right");
    EXPECT_EQ(NameAt(80), "Right") << "there is no depth test";
    EXPECT_EQ(NameAt(5), "");
    KeepPicture("object-ids", *Get<Camera>("ObjectIDCameraScriptHelper").Target());

    ObjectIDManager& manager = *ObjectIDManager::Instance();
    // Removal goes by the key that is worked out from the tag's colour, here that of Left, the
    // first in the list.
    manager.RemoveID(ObjectIDData::KeyOf(manager.ObjectIDs().front()->ColorID()));
    Step();
    EXPECT_EQ(NameAt(60), "");
    EXPECT_EQ(NameAt(100), "Right");
}

// Of 1001 tags the last, at index 1000, gets the same key as the one at index 0 and is merged into
// it. Pointing at the Right quad then answers "Left". Null places count as positions too, so the
// outcome is the same with 999 of them in between.
TEST_F(ObjectIDTest, TagsBeyondAThousandAreMergedIntoTheFirstOnesEvenPastEmptyPlaces) {
    for (const bool emptyPlaces : {false, true}) {
        SCOPED_TRACE(emptyPlaces ? "null places" : "tags of nothing");
        ObjectIDTags tags(1001);
        if (!emptyPlaces) {
            std::ranges::generate(tags,
                                  [] { return std::make_shared<ObjectIDData::ObjectIDTag>(); });
        }
        tags.front() = std::make_shared<ObjectIDData::ObjectIDTag>(&Find("Left").GetTransform());
        tags.back() = std::make_shared<ObjectIDData::ObjectIDTag>(&Find("Right").GetTransform());
        // The log keeps the lines of the first round, so the second is judged by the difference.
        const int merged = log.Count("already added, merging");
        ObjectIDManager::Instance()->SetObjectIDs(tags);
        Step();
        EXPECT_EQ(NameAt(100), "Left");
        EXPECT_EQ(log.Count("already added, merging"), merged + 1);
    }
}

// Here the tag itself is handed back for removal, not its key, and the list that was emptied first
// must be empty again.
TEST_F(ObjectIDTest, ACallersOwnTagIsRemovedByIt) {
    ObjectIDManager& manager = *ObjectIDManager::Instance();
    const auto tag = std::make_shared<ObjectIDData::ObjectIDTag>(&Find("Left").GetTransform());
    manager.SetObjectIDs({});
    manager.AddID(tag);
    Step();
    EXPECT_EQ(NameAt(60), "Left");
    manager.RemoveID(*tag);
    Step();
    EXPECT_EQ(NameAt(60), "");
    EXPECT_TRUE(manager.ObjectIDs().empty());
}

// Each load replaces the model under the same product and tags it again. If old tags stayed, a
// thousand loads would pass the limit of a thousand keys and merge with Left and Right; instead
// there are three tags, and destroying the component leaves two.
TEST_F(ObjectIDTest, AReloadedModelKeepsOneTagThatGoesWithItsComponent) {
    SceneObject& product = SceneObject::Create("Product");
    auto& hierarchy = product.AddComponent<ObjectIDTagHierarchy>();
    // Low in the view, where the model at y = -1.1 lies clear of the two quads.
    const Vector2 onModel{kCenter.x, 22};
    SceneObject* model = nullptr;
    for (int load = 0; load < 1000; ++load) {
        DestroyNow(model);
        model = &SceneObject::Create("Model", &product.GetTransform());
        model->GetTransform().SetPosition({0, -1.1f, 3});
        auto& renderer = model->AddComponent<MeshRenderer>();
        renderer.SetShape(Primitive::Quad);
        renderer.SetSharedMaterial(Get<Renderer>("Left").SharedMaterial());
        hierarchy.AddTag();
    }
    Step();
    ObjectIDManager& manager = *ObjectIDManager::Instance();
    EXPECT_EQ(manager.ObjectIDs().size(), 3u);
    EXPECT_EQ(NameAt(onModel), "Product");
    EXPECT_EQ(NameAt(60), "Left");
    EXPECT_EQ(NameAt(100), "Right");

    DestroyNow(&hierarchy);
    Step();
    EXPECT_EQ(manager.ObjectIDs().size(), 2u);
    EXPECT_EQ(NameAt(onModel), "");
    EXPECT_EQ(NameAt(100), "Right");
}

TEST_F(ObjectIDTest, TagsComingAndGoingOneByOneCostTimeLinearInTheirNumber) {
    ObjectIDManager& manager = *ObjectIDManager::Instance();
    const ObjectIDTags start = manager.ObjectIDs();
    // Fewer than a thousand tags in all, so that none share a key.
    std::map<int, std::vector<ObjectIDTagHierarchy*>> models;
    // The sizes are 240 and 960; with the two tags of the fixture that makes 962 at most, below
    // the thousand at which keys repeat.
    const double growth = GrowthOverFourfold(240, [&](int count) {
        std::vector<ObjectIDTagHierarchy*>& tagged = models[count];
        // Objects made for a size are kept and used again when that size is measured again, so
        // only the missing ones are created.
        for (int index = std::ssize(tagged); index < count; ++index) {
            tagged.push_back(&SceneObject::Create("Tagged").AddComponent<ObjectIDTagHierarchy>());
        }
        manager.SetObjectIDs(start);
        // Only this returned part is timed. It takes count by value, since the parameter is gone
        // by then; the map entry behind tagged stays in place when other sizes are added.
        return [&, count] {
            // Each is tagged, then tagged again, which takes its first tag out.
            for (int round = 0; round < 2; ++round) {
                std::ranges::for_each(tagged, &ObjectIDTagHierarchy::AddTag);
            }
            ASSERT_EQ(manager.ObjectIDs().size(), start.size() + count);
            EXPECT_EQ(NameAt(100), "Right");
        };
    });
    EXPECT_LT(growth, kMostLinearGrowth);
    EXPECT_EQ(NameAt(60), "Left");
}

// The thousandth tag after another takes its colour, and their renderers are merged: each of the
// one was looked for among all of the other.
TEST_F(ObjectIDTest, TagsOfOneKeyMergeTheirRenderersLinearly) {
    ObjectIDManager& manager = *ObjectIDManager::Instance();
    Renderer* left = &Get<Renderer>("Left");
    Renderer* right = &Get<Renderer>("Right");
    const double growth = GrowthOverFourfold(2000, [&](int count) {
        ObjectIDTags tags;
        // Runs to 1000 inclusive, which makes 1001 tags, so that the first and the last share a
        // key.
        for (int index = 0; index <= 1000; ++index) {
            tags.push_back(std::make_shared<ObjectIDData::ObjectIDTag>(left));
        }
        ObjectIDData::ObjectIDTag::RendererList renderers(count, left);
        tags.front() = std::make_shared<ObjectIDData::ObjectIDTag>(left, renderers);
        renderers.back() = right;
        tags.back() = std::make_shared<ObjectIDData::ObjectIDTag>(right, renderers);
        manager.SetObjectIDs(tags);
        return [&manager, count] {
            manager.ValidateObjectIDTags();
            ASSERT_EQ(manager.ObjectIDs().size(), 1000u);
            // The first tag lists Left count times, the last lists it count - 1 times and then
            // Right. Merging adds only what is new, so 2000 entries become 2001; repeats within
            // the first list stay.
            EXPECT_EQ(manager.ObjectIDs().front()->Renderers().size(), count + 1u);
        };
    });
    EXPECT_LT(growth, kMostLinearGrowth);
}

TEST_F(ObjectIDTest, GrassIsNotDrawnIntoTheIDImage) {
    Load(R"([{"name": "Eye", "components": {"Camera": {"ClearMode": "SolidColor", "FarClip": 100}}},
             {"name": "Lawn", "position": [0, -1, 1], "components": {
                "Terrain": {"GrassAreas": [[-3, 0, 6, 6]]}}},
             {"name": "Picker", "components": {
                "ObjectIDManager": {"_objectIDCamera": ".", "_objectIDs": [{"_componentReference": "Lawn:Transform"}]},
                "ObjectIDCameraObjectIDManagerBind": {"_objectIDCamera": ".", "_objectIDManager": "."},
                "ObjectIDCamera": {"_shaderObjectID": "shaders/picking/ObjectID.shader"}}}])");
    // Counts the pixels that are not black, so it relies on a black background in both images.
    const auto drawn = [](const Picture& picture) {
        int count = 0;
        for (int at = 0; at < picture.Width() * picture.Height(); ++at) {
            const Color color = picture.Pixel(at % picture.Width(), at / picture.Width());
            count += color.r + color.g + color.b > 0;
        }
        return count;
    };
    Step();
    // Without this check an empty ID image could simply mean that the lawn is out of view.
    EXPECT_GT(drawn(Graphics::CaptureScreen()), 0) << "the grass is in view";
    EXPECT_EQ(NameAt(kCenter), "");
    RenderTexture& image = *Get<Camera>("ObjectIDCameraScriptHelper").Target();
    Graphics::SetActiveTarget(&image);
    EXPECT_EQ(drawn(Graphics::ReadPixels(Rect::FromMinMax(Vector2(0), image.Size()))), 0);
}

// The object stands at x = -1.7 and its quad is offset by 3.4, so it is drawn at 1.7. Pixels 139
// and 133 lie on it, 124 falls in the gap beside Right, and 21 is where the object itself stands
// and must answer nothing.
TEST_F(ObjectIDTest, ASkinnedRendererOffItsParentIsPickedWhereItIsDrawn) {
    SkinnedMeshRenderer& skin =
        AddSkinnedQuad({-1.7f, 0, 3}, {3.4f, 0, 0}, 0.5f, Get<Renderer>("Left").SharedMaterial());
    ObjectIDManager::Instance()->AddID(std::make_shared<ObjectIDData::ObjectIDTag>(&skin));
    Step();
    struct Case {
        float x;
        const char* name;
    };
    for (const Case& row : {Case{139, "Skin"}, {133, "Skin"}, {124, ""}, {21, ""}}) {
        EXPECT_EQ(NameAt(row.x), row.name) << row.x;
    }
}

// The effect is given no shader. Pixel 60 lies on the white Left quad, so an ID colour or a blank
// image in place of the view would show at once.
TEST_F(ObjectIDTest, AnIDImageSwitchedOnWithoutAShaderLeavesTheViewAsItIs) {
    auto& effect = Eye().Owner().AddComponent<ObjectIDShader>();
    Step();
    effect.SetEnabled(true);
    Step();
    EXPECT_THAT(Pixel(60, static_cast<int>(kCenter.y)), IsColor(Color::White()));
}

}
}
