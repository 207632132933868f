/*
 * Renders small scenes and checks the pixels, draw counts and live GL objects that come out. Most
 * tests give their scene as JSON text, which Show or Load turns into objects, run frames with
 * Step, and then read the image through CenterPixel or Pixel. A change to an object reaches the
 * image at the next Step, so the order is change, Step, read. Show's camera clears to blue, so
 * blue at a point means that nothing was drawn there.
 */
#include "platform/render/Quality.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/gl/GlObject.h"
#include "platform/render/lighting/Light.h"
#include "platform/render/objects/MeshRenderer.h"
#include "platform/render/objects/Terrain.h"
#include "platform/window/Screen.h"
#include "support/RenderTest.h"
#include "support/Scaling.h"

namespace orvanta::platform {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

class DrawingTest : public RenderTest {
protected:
    /// The objects in front of a camera at the origin that clears to blue.
    void Show(std::string_view objects) {
        // The text goes through fmt, so a doubled brace stands for one brace of JSON. The objects
        // are put in after the camera and a comma, so they come as a list without brackets and
        // must not be empty.
        Load(fmt::format(R"([{{"name": "Eye", "components": {{"Camera":
            {{"ClearMode": "SolidColor", "BackgroundColor": "#0000ff"}}}}}}, {}])",
                         objects));
        // One frame is run here, so a caller can read pixels and counts at once.
        Step();
    }

    // The material is the inside of a JSON object, without its braces. It follows a comma, so it
    // must hold at least one entry. The shader is Unlit so that the colour given is the colour
    // read back, with no light in the scene.
    static std::string Quad(std::string_view name, float z, std::string_view material) {
        return fmt::format(
            R"({{"name": "{}", "position": [0, 0, {}], "components": {{"MeshRenderer":
            {{"Shape": "Quad", "Material": {{"shader": "Unlit", {}}}}}}}}})",
            name, z, material);
    }
};

TEST_F(DrawingTest, EveryPassOfEveryShaderCompiles) {
    // Two extremes stand for all combinations: no keyword at all, and all of these together.
    const std::vector<const char*> keywordSets[] = {
        {},
        {"_ALPHATEST_ON", "CLIP_YUV", "VELOCITY_DILATE", "UV_VELOCITY", "SHADOWS", "SOFT_SHADOWS",
         "FILL_LIGHTS", "POINT_LIGHTS"}};
    // A mesh without content is enough, as the draws are made for the sake of the shader and not
    // for a picture.
    Mesh nothing;
    for (const std::string& name : Shader::Names()) {
        for (const auto& keywords : keywordSets) {
            Material material(Shader::Find(name));
            for (const char* keyword : keywords) {
                material.SetKeyword(keyword, true);
                // Textures are set inside the keyword loop, so the empty set is drawn with none of
                // them and the full set with all.
                for (const char* texture :
                     {"_MainTex", "_NormalMap", "_MetallicRoughnessMap", "_EmissionMap",
                      "_AlphaTex", "_VelocityTex", "_ReflectionTex", "_FalloffTex"}) {
                    material.SetTexture(texture, MakeShared<Texture2D>(1, 1));
                }
            }
            for (int pass = 0; pass < material.Shader()->PassCount(); ++pass) {
                Graphics::DrawMeshNow(nothing, Matrix4(1), material, 0, pass);
            }
            // Asked after the draws, so that a failure met while drawing a pass is seen too. The
            // name tells which shader it was.
            EXPECT_TRUE(material.Shader()->IsSupported()) << name;
        }
    }
}

TEST_F(DrawingTest, SurfaceModesBlendAsTheyShould) {
    // With no mode the alpha is ignored and the quad is plain red. Cutout keeps or drops the whole
    // pixel, and its default threshold lies between the 0.25 that shows blue and the 0.75 that
    // shows red. The blending modes mix with the background: 0.25 of red and 0.75 of blue give
    // (0.25, 0, 0.75).
    const std::pair<const char*, Color> cases[] = {
        {R"("_Color": [1, 0, 0, 0.25])", kRed},
        {R"("_Color": [1, 0, 0, 0.25], "mode": "Cutout")", kBlue},
        {R"("_Color": [1, 0, 0, 0.75], "mode": "Cutout")", kRed},
        {R"("_Color": [1, 0, 0, 0.25], "mode": "Fade")", {0.25f, 0, 0.75f}},
        {R"("_Color": [1, 0, 0, 0.25], "mode": "Transparent")", {0.25f, 0, 0.75f}},
    };
    for (const auto& [material, expected] : cases) {
        Show(Quad("Quad", 2, material));
        EXPECT_THAT(CenterPixel(), IsColor(expected)) << material;
    }
}

TEST_F(DrawingTest, NearThingsCoverFarOnesUnlessTheQueueSaysOtherwise) {
    // Both quads are in Fade mode with full alpha, so whichever is drawn last hides the other.
    // Near comes first in the scene, so red shows that the order follows distance and not the
    // scene.
    const std::string near = Quad("Near", 2, R"("_Color": "#ff0000", "mode": "Fade")");
    Show(near + "," + Quad("Far", 3, R"("_Color": "#00ff00", "mode": "Fade")"));
    EXPECT_THAT(CenterPixel(), IsColor(kRed));
    // A higher queue draws the far quad after the near one. Green also shows that the near quad
    // did not hold it back by depth.
    Show(near + "," + Quad("Far", 3, R"("_Color": "#00ff00", "mode": "Fade", "queue": 3001)"));
    EXPECT_THAT(CenterPixel(), IsColor(kGreen));
}

TEST_F(DrawingTest, SkipsWhatIsOutOfViewMaskedOrFacingAway) {
    // Behind lies at z -2, at the back of a camera that looks along positive z, so one draw is
    // left of two.
    Show(Quad("Quad", 2, R"("_Color": "#ff0000")") + "," + Quad("Behind", -2, R"("queue": 2000)"));
    EXPECT_EQ(Graphics::Counts().draws, 1);
    EXPECT_FALSE(Get<Renderer>("Behind").IsVisible());

    // A negative scale on one axis reverses the winding of the triangles. If culling did not allow
    // for that, the front would be dropped as a back.
    Find("Quad").GetTransform().SetLocalScale({-1, 1, 1});
    Step();
    EXPECT_THAT(CenterPixel(), IsColor(kRed)) << "a mirrored object keeps its front";
    // The mirroring is still in force here, so the half turn shows that a mirrored back is culled
    // as well.
    Find("Quad").GetTransform().SetEulerAngles({0, 180, 0});
    Step();
    EXPECT_THAT(CenterPixel(), IsColor(kBlue));
    // ~1 clears the lowest bit and leaves the other layers on. The quad is on the layer of that
    // bit, so the count falls to zero.
    Get<Camera>("Eye").SetCullingMask(~1);
    Step();
    EXPECT_EQ(Graphics::Counts().draws, 0);
}

TEST_F(DrawingTest, TheClipPlanesCutThroughWhatCrossesThem) {
    Show(Quad("Slant", 1.2f, R"("_Color": "#ff0000")") + "," +
         Quad("Beyond", 20, R"("_Color": "#00ff00")"));
    Camera& camera = Get<Camera>("Eye");
    camera.SetNearClip(1);
    camera.SetFarClip(10);
    Transform& slant = Find("Slant").GetTransform();
    // At scale 4 and a turn of 70 degrees the quad runs through the near plane. Local x 0.16 is
    // 0.64 along it, which brings the depth to about 1.2 - 0.64 * 0.94 = 0.6, before the plane at
    // 1. Local x -0.25 ends at about 2.14, between the planes.
    slant.SetLocalScale(Vector3(4));
    slant.SetEulerAngles({0, 70, 0});
    // Seen through the part of the slant that lies before the near plane, and beyond the far one.
    const Vector3 cut = slant.TransformPoint({0.16f, 0, 0});
    // Scaling the point by 20 / cut.z keeps it on the same line of sight from the origin and puts
    // it at depth 20, past the far plane at 10. Blue at that pixel therefore needs both quads to
    // be cut.
    Find("Beyond").GetTransform().SetPosition(cut * (20 / cut.z));
    Step();

    const Vector3 kept = camera.WorldToScreenPoint(slant.TransformPoint({-0.25f, 0, 0}));
    EXPECT_THAT(Pixel(kept.x, kept.y), IsColor(kRed));
    const Vector3 gone = camera.WorldToScreenPoint(cut);
    // Stops here if the point falls outside the window, where the pixel read next would prove
    // nothing.
    ASSERT_TRUE(Rect(0, 0, kWidth, kHeight).Contains(gone));
    EXPECT_THAT(Pixel(gone.x, gone.y), IsColor(kBlue));
}

TEST_F(DrawingTest, ThingsAppearWhereTheCameraSaysTheyAre) {
    Show(Quad("Quad", 5, R"("_Color": "#ff0000")"));
    Camera& camera = Get<Camera>("Eye");
    // The right half of the window and three quarters of its height. The middle of this viewport
    // is at 0.75 of the width, and a place to the right of the view axis must land beyond that.
    camera.SetViewport({0.5f, 0.25f, 0.5f, 0.75f});
    const Vector3 place(1, 1.5f, 5);
    Find("Quad").GetTransform().SetPosition(place);
    Step();

    const Vector3 point = camera.WorldToScreenPoint(place);
    EXPECT_GT(point.x, 0.75f * kWidth);
    // The z of a screen point is the depth along the view in world units, not a value from 0 to 1.
    // ScreenToWorldPoint needs it to find the place again.
    EXPECT_FLOAT_EQ(point.z, 5);
    EXPECT_THAT(Pixel(point.x, point.y), IsColor(kRed));
    // Black and not the camera's blue, as the clear keeps to the viewport.
    EXPECT_THAT(Pixel(10, 10), IsColor(Color::Black()));
    EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(point), place), 1e-4f);
    // The camera is at the origin, so the direction to the place is the place itself, normalized.
    EXPECT_LT(glm::distance(camera.ScreenPointToRay(point).direction, glm::normalize(place)),
              1e-4f);
}

TEST_F(DrawingTest, ShadowsFollowTheCasterAndAreNotRedrawnAtRest) {
    // The camera looks straight down on the origin. The sun shines down at 45 degrees towards
    // positive x, so a box 3 up and 3 to the left throws its shadow on the origin, which is the
    // centre pixel.
    Load(R"([
        {"name": "Eye", "position": [0, 10, 0], "rotation": [90, 0, 0], "components": {"Camera": {}}},
        {"name": "Sun", "rotation": [45, 90, 0], "components": {"Light": {"Shadows": "Soft"}}},
        {"name": "Ground", "scale": 20, "components": {"MeshRenderer": {"Shape": "Plane", "Material": {}}}},
        {"name": "Box", "position": [-3, 3, 0], "components": {"MeshRenderer": {"Shape": "Cube", "Material": {}}}}])");
    Step(2);
    const float lit = Pixel(kWidth / 2, 10).r;
    EXPECT_LT(CenterPixel().r, lit - 0.2f);
    // Two frames have run with nothing moving, so the second draws the ground and the box for the
    // camera and nothing for the shadow.
    EXPECT_EQ(Graphics::Counts().draws, 2);

    // Moving the box by 3 in z moves its shadow by as much, and the centre must be as bright as
    // the open ground. A shadow kept from the frame before would still darken it.
    Find("Box").GetTransform().SetPosition({-3, 3, 3});
    Step();
    EXPECT_NEAR(CenterPixel().r, lit, 0.02f);
}

TEST_F(DrawingTest, APointLightReachesNoFurtherThanItsRange) {
    // The lamp hangs 0.5 before the wall, so a range of 2 reaches about 1.94 from the middle of
    // it, the root of 4 - 0.25. Red above green marks its light, and near the edge of the image
    // the two must be equal.
    Show(R"({"name": "Wall", "position": [0, 0, 5], "scale": 20,
             "components": {"MeshRenderer": {"Shape": "Quad", "Material": {}}}},
            {"name": "Lamp", "position": [0, 0, 4.5],
             "components": {"Light": {"Kind": "Point", "Range": 2, "Color": "#ff0000"}}})");
    EXPECT_GT(CenterPixel().r, CenterPixel().g + 0.2f);
    EXPECT_NEAR(Pixel(5, kHeight / 2).r, Pixel(5, kHeight / 2).g, 0.02f);
}

TEST_F(DrawingTest, ALampThatIsSwitchedOnNeedsNoShaderMadeForIt) {
    Show(R"({"name": "Wall", "position": [0, 0, 5], "scale": 20,
             "components": {"MeshRenderer": {"Shape": "Quad", "Material": {}}}},
            {"name": "Lamp", "position": [0, 0, 4.5],
             "components": {"Light": {"Enabled": false, "Kind": "Point", "Range": 2, "Color": "#ff0000"}}})");
    const Color dark = CenterPixel();
    // Counted with the lamp present but off. An equal count once it shines means that no GL
    // object, such as a new program, was made for it.
    const int objects = GlObject::LiveCount();

    Find("Lamp").GetComponent<Light>()->SetEnabled(true);
    Step();
    EXPECT_GT(CenterPixel().r, dark.r + 0.2f);
    EXPECT_EQ(GlObject::LiveCount(), objects);

    Find("Lamp").GetComponent<Light>()->SetEnabled(false);
    Step();
    EXPECT_THAT(CenterPixel(), IsColor(dark));
}

// Each glowing renderer that passes its glow on anew or goes was looked for among all that glow.
TEST_F(DrawingTest, ManyGlowingRenderersChangeAndGoLinearly) {
    // The glow is one sum over all renderers, so what was there before is the measure for what
    // must be left at the end.
    const Vector3 dark = Renderer::GlowOfAll();
    const auto glow = MakeShared<Material>();
    glow->SetColor("_EmissionColor", Color{0.5f, 0, 0});
    const double growth = GrowthOverFourfold(1000, [&](int count) {
        Step();
        SceneObject& lamps = SceneObject::Create("Lamps");
        for (int index = 0; index < count; ++index) {
            SceneObject::Create("Lamp", &lamps.GetTransform())
                .AddComponent<MeshRenderer>()
                .SetSharedMaterial(glow);
        }
        // Building the lamps belongs to the outer lambda and the work under test to this one. The
        // object behind lamps belongs to the scene, so it outlasts the outer lambda and is there
        // until DestroyNow below.
        return [&lamps] {
            for (int round = 0; round < 30; ++round) {
                for (Transform* lamp : lamps.GetTransform().Children()) {
                    lamp->Owner().GetComponent<Renderer>()->UpdateGlobalIllumination();
                }
            }
            DestroyNow(&lamps);
        };
    });
    EXPECT_LT(growth, kMostLinearGrowth);
    // The sum must come back exactly, so a renderer that goes has to take away the glow it last
    // passed on.
    EXPECT_EQ(Renderer::GlowOfAll(), dark);
}

// Each keyword that a material is given, from its file or by a call, was looked for among those it
// had, and so is each that a drawing asks for.
TEST_F(DrawingTest, AMaterialTakesManyKeywordsLinearly) {
    const double growth = GrowthOverFourfold(4000, [&](int count) {
        std::vector<PropertyId> keywords;
        for (int index = 0; index < count; ++index) {
            // The ids are made beforehand, so that formatting the names is no part of the returned
            // work.
            keywords.emplace_back(fmt::format("K{}", index));
        }
        return [keywords = std::move(keywords)] {
            Material material;
            for (const PropertyId keyword : keywords) {
                material.SetKeyword(keyword, true);
                // Given twice on purpose: the second call must add nothing, as a single call with
                // false has to take the keyword away below.
                material.SetKeyword(keyword, true);
            }
            // Mode must find this one keyword among thousands of others and read it as Fade.
            material.SetKeyword("_ALPHABLEND_ON", true);
            for (const PropertyId keyword : keywords) {
                ASSERT_TRUE(material.HasKeyword(keyword));
            }
            EXPECT_EQ(material.Mode(), SurfaceMode::Fade);
            for (const PropertyId keyword : keywords) {
                material.SetKeyword(keyword, false);
            }
            EXPECT_FALSE(material.HasKeyword(keywords.front()));
        };
    });
    EXPECT_LT(growth, kMostLinearGrowth);
}

TEST_F(DrawingTest, FogMeetsTheSkyAtTheHorizonByDayAndByNight) {
    // The camera looks level, so the centre of the image is on the horizon. The ground reaches far
    // enough for fog of density 0.2 to hide it there, so two rows away the colour must match that
    // of the centre.
    Load(R"([{"name": "Eye", "position": [0, 1, 0], "components": {"Camera": {}}},
        {"name": "Sun", "rotation": [50, 0, 0], "components": {"Light": {"FollowsSky": true},
            "Environment": {"Sky": {"shader": "Sky"}, "FogDensity": 0.2}}},
        {"name": "Ground", "scale": 500, "components": {"MeshRenderer": {"Shape": "Plane", "Material": {}}}}])");
    Step();
    const Color noon = CenterPixel();
    EXPECT_THAT(Pixel(kWidth / 2, kHeight / 2 - 2), IsColor(noon, 0.02f));

    // A negative pitch turns the light upwards, which puts the sun below the horizon. Sky and fog
    // must darken together, so the match is checked again at night.
    Find("Sun").GetTransform().SetEulerAngles({-40, 0, 0});
    Step();
    EXPECT_LT(CenterPixel().g, noon.g / 3);
    EXPECT_THAT(Pixel(kWidth / 2, kHeight / 2 - 2), IsColor(CenterPixel(), 0.02f));
}

TEST_F(DrawingTest, AmbientOcclusionDarkensCornersOnly) {
    // The camera looks down at 45 degrees from (0, 2, -2), so its centre meets the origin, where
    // floor and wall join. Both are unlit and white, so any darkening comes from the effect.
    Load(R"([{"name": "Eye", "position": [0, 2, -2], "rotation": [45, 0, 0],
              "components": {"Camera": {}, "PostEffects": {"Profile": {}}}},
        {"name": "Floor", "scale": 20, "components": {"MeshRenderer": {"Shape": "Plane", "Material": {"shader": "Unlit"}}}},
        {"name": "Wall", "scale": 20, "components": {"MeshRenderer": {"Shape": "Quad", "Material": {"shader": "Unlit"}}}}])");
    Step();
    EXPECT_LT(CenterPixel().r, 0.9f);
    // This point is well away from the corner and must stay fully white.
    EXPECT_THAT(Pixel(kWidth / 2, 25), IsColor(Color::White()));
}

TEST_F(DrawingTest, MultisamplingFollowsTheQualityLevel) {
    const auto blendedPixels = [] {
        int count = 0;
        for (int x = 0; x < kWidth; ++x) {
            // Counts the pixels with red between 0.1 and 0.9, a mix of quad and background. The
            // line walked climbs one row in eight columns.
            count += std::abs(Pixel(x, kHeight / 2 + x / 8).r - 0.5f) < 0.4f;
        }
        return count;
    };
    Show(Quad("Quad", 2, R"("_Color": "#ff0000")"));
    // Turned by 50 degrees, the edges run at a slant to the pixel grid and cover some pixels in
    // part. With several samples these come out mixed, with one they are either red or blue.
    Find("Quad").GetTransform().SetEulerAngles({0, 0, 50});
    Step();
    EXPECT_GT(blendedPixels(), 0);
    Quality::SetLevel(0);
    Step();
    EXPECT_EQ(blendedPixels(), 0);
}

TEST_F(DrawingTest, DetailFollowsDistanceBiasAndDensity) {
    // Both quads stand in the same place, so the colour tells which level the group chose.
    Show(Quad("Fine", 4, R"("_Color": "#ff0000")") + "," +
         Quad("Coarse", 4, R"("_Color": "#00ff00")") +
         R"(, {"name": "Group", "position": [0, -1, 4], "components": {
            "Terrain": {"GrassAreas": [[0, 0, 5, 10]]},
            "LodGroup": {"Levels": [{"Object": "Fine", "ScreenHeight": 0.15}, {"Object": "Coarse"}]}}})");
    EXPECT_THAT(CenterPixel(), IsColor(kRed));
    // Two triangles are one quad, so the other level was not drawn at all. The rest is the grass.
    EXPECT_EQ(Graphics::Counts().triangles, 2 + 100 * 3);

    // Half the bias makes the group count as smaller on screen, below the 0.15 that Fine asks for.
    // A quarter of the density leaves 25 of the 100.
    Quality::Settings().lodBias = 0.5f;
    Get<Terrain>("Group").SetDetailDensity(0.25f);
    Step();
    EXPECT_THAT(CenterPixel(), IsColor(kGreen));
    EXPECT_EQ(Graphics::Counts().triangles, 2 + 25 * 3);
}

// Writes the hooks of several interfaces into one string, so that a single comparison checks their
// order. RenderImage notes its call before it throws, so the failure does not hide that it was
// reached.
class HookProbe final : public Component,
                        public CameraListener,
                        public ImageEffect,
                        public DrawListener {
public:
    void FirstUpdate() override { calls += "first "; }
    void BeforeCull(Camera&) override { calls += "cull "; }
    void AboutToBeDrawn(Camera&) override { calls += "drawn "; }
    void AfterRender(Camera&) override { calls += "after "; }
    void RenderImage(RenderTexture&, RenderTexture&) override {
        calls += "image";
        throw std::runtime_error("broken effect");
    }

    std::string calls;
};

TEST_F(DrawingTest, HooksComeInOrderAndABrokenEffectLeavesTheImage) {
    Show(Quad("Quad", 2, R"("_Color": "#ff0000")"));
    // The probe shares its object with this renderer, which is what lets it hear of being drawn as
    // well as of the camera. The cube surrounds the camera and shows it only inner sides, so the
    // quad stays visible.
    Find("Eye").AddComponent<MeshRenderer>().SetShape(Primitive::Cube);
    const HookProbe& probe = Find("Eye").AddComponent<HookProbe>();
    // Wipes the frame that Show drew, so red at the end can come only from the Render call below.
    Graphics::Clear(Color::Black());
    Get<Camera>("Eye").SetEnabled(false);
    Get<Camera>("Eye").Render();

    // No Step runs after the probe is added, yet its first update comes before any drawing hook.
    EXPECT_EQ(probe.calls, "first cull drawn after image");
    // The exception stays inside Render: the image remains as it was before the effect, and one
    // error is logged.
    EXPECT_THAT(CenterPixel(), IsColor(kRed));
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

// Notes the sizes of the two targets at each call and passes the image on, since without the Blit
// nothing would reach the destination.
class SizeProbe final : public Component, public ImageEffect {
public:
    void RenderImage(RenderTexture& source, RenderTexture& destination) override {
        sizes.emplace_back(source.Size(), destination.Size());
        Graphics::Blit(&source, &destination);
    }
    bool Upscales() const override { return upscales; }

    // Set by the test. When true, the effect receives a small source and a destination of full
    // size, and so does the enlarging itself.
    bool upscales = false;
    std::vector<std::pair<Vector2, Vector2>> sizes;
};

TEST_F(DrawingTest, DynamicResolutionDrawsTheSceneSmallerOnlyWhileTheViewMoves) {
    Quality::Settings().movingRenderScale = 0.5f;
    for (const bool upscales : {false, true}) {
        // Loads the scene anew in each round, so the second round starts with a new probe and an
        // empty list.
        Show(Quad("Quad", 2, R"("_Color": "#ff0000")"));
        Get<Camera>("Eye").SetAllowDynamicResolution(true);
        SizeProbe& probe = Find("Eye").AddComponent<SizeProbe>();
        probe.upscales = upscales;
        const Vector2 screen(kWidth, kHeight);
        const Vector2 half = screen / 2.0f;
        // The probe was added after the frame in Show. These two frames give the first two
        // entries, and the drift, the move and the rest give one each.
        Step(2);
        // A slow drift, a small part of a pixel a frame, keeps the full size; a move does not.
        Find("Eye").GetTransform().SetPosition({0.002f, 0, 0});
        Step();
        Find("Eye").GetTransform().SetPosition({0.2f, 0, 0});
        Step();
        EXPECT_THAT(CenterPixel(), IsColor(kRed));
        Step();
        // Only the fourth entry, from the frame that moved by 0.2, is at half size. The last shows
        // that one frame at rest is enough to return to full size.
        EXPECT_EQ(probe.sizes,
                  (std::vector<std::pair<Vector2, Vector2>>{{screen, screen},
                                                            {screen, screen},
                                                            {screen, screen},
                                                            {half, upscales ? screen : half},
                                                            {screen, screen}}))
            << upscales;
    }
}

TEST_F(DrawingTest, ResizingLeavesNoTargetsBehind) {
    Show(Quad("Quad", 2, R"("_Color": "#ff0000")"));
    const int before = GlObject::LiveCount();
    // Ten sizes in a row, each needing targets that the next cannot use.
    for (int width = 100; width < 110; ++width) {
        Screen::SetResolution(width, 80);
        Step();
        EXPECT_THAT(CenterPixel(), IsColor(kRed));
    }
    // Targets out of use may be kept for some frames, so the count is compared after a longer run
    // at the last size.
    Step(70);
    EXPECT_EQ(GlObject::LiveCount(), before);
}

TEST_F(DrawingTest, APartOfATextureCanBeReplaced) {
    // A row is three bytes long, which is no multiple of four, the row alignment that GL assumes
    // by default. An upload that ignored this would misplace the rows.
    const auto texture = MakeShared<Texture2D>(3, 3, PixelFormat::R8);
    texture->SetFilter(TextureFilter::Point);
    // This first draw puts the whole texture to use, so the pixel set next has to reach a texture
    // already in use.
    Graphics::Blit(texture, nullptr);
    texture->SetPixel(2, 2, Color::White());
    Graphics::Blit(texture, nullptr);
    // The format holds red alone, so white reads back as red. Point filtering keeps the changed
    // corner from spreading into the others.
    EXPECT_THAT(Pixel(kWidth - 1, kHeight - 1), IsColor(kRed));
    EXPECT_THAT(Pixel(kWidth - 1, 0), IsColor(Color::Black()));
}

}
}
