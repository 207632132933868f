/*
 * Exercises the camera, material, colour and line drawing helpers against a real renderer, and
 * checks results as matrix terms, material properties or pixels read back. Most tests put a
 * camera, renderer or GUI drawer into the scene, call a helper and compare at once; those that
 * depend on frames, such as the matrix store and the lines, call Step first. Expected numbers are
 * chosen so that a wrong channel, flag or order shows up as a different value. Messages the
 * helpers log are part of what is checked.
 */
#include "core/graphics/CameraHelper.h"
#include "core/graphics/CameraMatrixStore.h"
#include "core/graphics/Drawing.h"
#include "core/graphics/GraphicsHelper.h"
#include "core/graphics/MaterialAccess.h"
#include "core/graphics/MaterialHelper.h"
#include "platform/gui/Gui.h"
#include "platform/render/objects/MeshRenderer.h"
#include "support/RenderTest.h"

namespace orvanta {
namespace {

using namespace platform;
using GraphicsHelpersTest = RenderTest;

// The offset is in viewport units and is subtracted from the centre: 0.5 - 0.25 = 0.25 and 0.5 +
// 0.1 = 0.6. The second round repeats the call with the same offset, so a helper that added to the
// already shifted matrix would fail there.
TEST_F(GraphicsHelpersTest, AnOffsetMovesTheViewAxisAndKeepsTheFieldOfView) {
    Camera& camera = Add<Camera>();
    for (int round = 0; round < 2; ++round) {
        CameraHelper::PerspectiveOffCenter(&camera, {0.25f, -0.1f});
        EXPECT_LT(glm::distance(camera.WorldToViewportPoint({0, 0, 7}), Vector3(0.25f, 0.6f, 7)),
                  1e-5f);
        EXPECT_NEAR(CameraHelper::GetFieldOfViewFromProjectionMatrix(camera), 60, 1e-3f);
    }
    // View space looks along negative z, so a point at depth 7 has z = -7. Dividing by w gives the
    // depth that ScreenToClipSpace has to return.
    const Vector4 clip = camera.ProjectionMatrix() * Vector4(0, 0, -7, 1);
    EXPECT_NEAR(CameraHelper::ScreenToClipSpace({0, 0}, 7, camera).z, clip.z / clip.w, 1e-5f);
    // The planes are a normal and a distance: -x + 1 = 0, -y + 2 = 0 and -z + 3 = 0 meet at (1, 2,
    // 3).
    EXPECT_EQ(CameraHelper::IntersectionPoint({-1, 0, 0, 1}, {0, -1, 0, 2}, {0, 0, -1, 3}),
              Vector3(1, 2, 3));
}

TEST_F(GraphicsHelpersTest, AManualCopyTakesOnlyTheFlaggedSettings) {
    Camera& source = Add<Camera>();
    Camera& target = Add<Camera>();
    source.SetFieldOfView(30);
    source.SetDepth(4);
    source.SetCullingMask(2);
    // Taken before the copy, because copying the field of view may change the vertical term of the
    // target's projection but not this horizontal one.
    const float horizontal = target.ProjectionMatrix()[0][0];
    using enum CameraHelper::ECameraCopyFlags;
    CameraHelper::CopyCameraSettingsManual(&source, &target, FieldOfView | Depth);
    EXPECT_NEAR(CameraHelper::GetFieldOfViewFromProjectionMatrix(target), 30, 1e-3f);
    EXPECT_EQ(target.ProjectionMatrix()[0][0], horizontal);
    EXPECT_EQ(target.Depth(), 4);
    // The source's mask of 2 was not flagged, so the target keeps its default.
    EXPECT_EQ(target.CullingMask(), Camera::kAllLayers);
}

TEST_F(GraphicsHelpersTest, TheMatrixStoreKeepsItsRecordUntilItStoresAgain) {
    SceneObject& eye = SceneObject::Create("Eye");
    // The object is off while its components are added, so nothing is recorded yet and the store
    // still holds its initial identity matrix and frame -1.
    eye.SetActive(false);
    Camera& camera = eye.AddComponent<Camera>();
    auto& store = eye.AddComponent<CameraMatrixStore>();
    Step();
    EXPECT_EQ(store.Data().Matrix, Matrix4(1));
    EXPECT_EQ(store.Data().Frame, -1);

    eye.SetActive(true);
    const Matrix4 wide = camera.ProjectionMatrix();
    // No Step lies between switching on and this read: activation itself makes a record, stamped
    // with the current frame.
    const int frame = store.Data().Frame;
    EXPECT_EQ(store.Data().Matrix, wide);
    EXPECT_EQ(frame, Time::FrameCount());
    camera.SetFieldOfView(30);
    EXPECT_EQ(store.Data().Matrix, wide) << "a later change waits for the next record";
    store.Store();
    EXPECT_EQ(store.Data().Matrix, camera.ProjectionMatrix());
    camera.SetFieldOfView(20);
    Step();
    EXPECT_EQ(store.Data().Matrix, camera.ProjectionMatrix());
    EXPECT_EQ(store.Data().Frame, frame + 1);

    DestroyNow(&camera);
    Step();
    // Two frames have passed since activation, but the stamp stays at the first of them, the last
    // one in which the camera existed.
    EXPECT_EQ(store.Data().Frame, frame + 1) << "without a camera nothing is recorded";
}

// The packed range is half open: 0.999 survives, while 1 comes back as 0. The two-channel form
// keeps its number in blue and alpha, so these are the channels handed to the decoder.
TEST_F(GraphicsHelpersTest, PackedNumbersComeBackAndOneWrapsToZero) {
    for (const float value : {0.0f, 0.123456f, 0.999f, 1.0f}) {
        const Color two = CameraHelper::EncodeFloatRG(value);
        const float expected = value < 1 ? value : 0;
        EXPECT_NEAR(CameraHelper::DecodeFloatRG(two.b, two.a), expected, 1e-6f);
        EXPECT_NEAR(CameraHelper::DecodeFloatRGBA(CameraHelper::EncodeFloatRGBA(value)), expected,
                    1e-6f);
    }
}

TEST_F(GraphicsHelpersTest, ReadBackFollowsItsFlags) {
    Camera& camera = Add<Camera>();
    camera.SetAllowHdr(true);
    // Green lies above one and alpha is a half, so that capping and division by alpha each leave a
    // visible mark in the result.
    camera.SetBackgroundColor({0.25f, 2, 0, 0.5f});
    const auto material = MaterialHelper::Instantiate(Shader::Find("Hidden/UnmuliplyAlpha"));
    const auto read = [&](int flags, Material* unpremultiply) {
        const auto typed = static_cast<CameraHelper::ERenderTextureResolveFlags>(flags);
        return CameraHelper::RenderCameraToTexture(camera, 4, 2, typed, unpremultiply)->Pixel(3, 1);
    };
    EXPECT_THAT(read(1, material), IsColor({0.25f, 2, 0}));
    // Division by alpha gives 0.25 / 0.5 = 0.5 for red and 2 / 0.5 = 4 for green, which ends at 1.
    // With 1 above, green keeps its 2; with 6 below, red stays undivided but green is capped.
    EXPECT_THAT(read(2, material), IsColor({0.5f, 1, 0}));
    EXPECT_THAT(read(6, material), IsColor({0.25f, 1, 0}));
    // Without a material the read still yields a picture, opaque despite the background's alpha of
    // 0.5, and the lack is logged.
    EXPECT_EQ(read(0, nullptr).a, 1);
    EXPECT_EQ(log.Count("not blit material set"), 1);
}

TEST_F(GraphicsHelpersTest, ColoursConvertBothWaysAndKeysSurviveBytes) {
    for (const float hue : {0.0f, 45.0f, 100.0f, 170.0f, 200.0f, 290.0f, 359.0f}) {
        Vector3 back;
        GraphicsHelper::RGBToHSV(GraphicsHelper::HSVToRGB(hue, 0.5f, 0.8f), back.x, back.y, back.z);
        EXPECT_LT(glm::distance(back, Vector3(hue, 0.5f, 0.8f)), 1e-3f) << hue;
    }
    // Hue 360 is a full turn and gives the same red as 0. In the short form each digit is doubled,
    // so 8 becomes 0x88 = 136 and 136 / 255 = 0.533. A leading hash yields black, whereas a digit
    // that is not hexadecimal throws.
    EXPECT_THAT(GraphicsHelper::HSVToRGB(360, 1, 1), IsColor({1, 0, 0}));
    EXPECT_THAT(GraphicsHelper::HexToColor("F80"), IsColor({1, 0.533f, 0}));
    EXPECT_EQ(GraphicsHelper::HexToColor("#FF8800"), Color::Black());
    EXPECT_ANY_THROW(GraphicsHelper::HexToColor("F8G"));

    // A set drops duplicates, so a size of 1000 proves that no two ids share a key after their
    // colour went through a stored pixel and the cut.
    std::set<int> keys;
    Picture stored(1, 1);
    for (int id = 0; id < 1000; ++id) {
        stored.SetPixel(0, 0, GraphicsHelper::GetDistinctiveColor(id));
        keys.insert(GraphicsHelper::ColorHash(GraphicsHelper::ColorCut(stored.Pixel(0, 0), 10)));
    }
    EXPECT_EQ(keys.size(), 1000u);
}

TEST_F(GraphicsHelpersTest, DescribesTheDeviceAndAnnouncesWhatThePlatformMadeOfALevel) {
    EXPECT_EQ(GraphicsHelper::GraphicsDeviceType(), GraphicsHelper::EGraphicsDeviceType::OpenGLES3);
    EXPECT_EQ(GraphicsHelper::GraphicsDeviceTypeGeneral(),
              GraphicsHelper::EGraphicsDeviceTypeGeneral::OpenGL);
    using enum GraphicsHelper::EGraphicsDeviceVendor;
    // The vendor's name may follow other words or a space, and a software renderer that names no
    // vendor is Unknown.
    for (const auto& [name, vendor] : {std::pair{"Mesa Intel(R) UHD", Intel},
                                       {" NVIDIA GeForce RTX 3060/PCIe/SSE2", NVidia},
                                       {"AMD Radeon RX 6600 (radeonsi, navi23)", AMD},
                                       {"llvmpipe (LLVM 15.0.6, 256 bits)", Unknown}}) {
        EXPECT_EQ(GraphicsHelper::GraphicsDeviceVendor(name), vendor) << name;
    }

    Recorder levels(GraphicsHelper::onQualityLevelChanged());
    Recorder resolutions(GraphicsHelper::onResolutionChanged());
    GraphicsHelper::SetQualityLevel(99);
    GraphicsHelper::SetResolution(1);
    GraphicsHelper::SetResolution(800, 600);
    // The event carries the level that was really set, 2, not the 99 asked for.
    EXPECT_EQ(std::get<int>(levels.values.at(0)), 2);
    EXPECT_EQ(resolutions.Count(), 1);
    EXPECT_EQ(Screen::Width(), kWidth);
}

TEST_F(GraphicsHelpersTest, RenderModesSetBlendingAndQueue) {
    using enum SurfaceMode;
    // One material goes through all four modes, so each must also undo the one before: Opaque, for
    // example, has to turn depth writing back on after Transparent turned it off.
    Material material;
    for (const auto& [mode, source, destination, writes, queue] :
         {std::tuple{Cutout, 1, 0, 1, 2400},
          {Fade, 5, 10, 0, 2950},
          {Transparent, 1, 10, 0, 2950},
          {Opaque, 1, 0, 1, 1950}}) {
        MaterialHelper::SetRenderMode(&material, mode, -50);
        EXPECT_EQ(MaterialHelper::GetStandardShaderRenderingMode(&material), mode);
        EXPECT_EQ(std::tuple(material.GetInt("_SrcBlend"), material.GetInt("_DstBlend"),
                             material.GetInt("_ZWrite"), material.RenderQueue()),
                  std::tuple(source, destination, writes, queue));
    }
}

TEST_F(GraphicsHelpersTest, ASlotIsCopiedOnceAndCanBeRestored) {
    auto& renderer = Add<MeshRenderer>();
    const auto shared = MakeShared<Material>();
    renderer.SetSharedMaterial(shared);
    MaterialAccess slot(&renderer, 0);
    // The backup has to come before MakeUnique replaces the slot's material, or there would be no
    // shared one to restore.
    slot.BackupMaterial();
    slot.MakeUnique();
    const Shared<Material> copy = slot.Material();
    slot.MakeUnique();
    // A second accessor on the same slot must recognise the existing copy too, rather than copy
    // the copy.
    MaterialAccessBase(&renderer, 0).InstantiateMaterial();
    EXPECT_EQ(slot.Material(), copy);
    EXPECT_TRUE(MaterialHelper::IsRuntimeInstance(copy));
    slot.RestoreMaterial();
    EXPECT_EQ(slot.Material(), shared);

    // The renderer has one slot, so -1 and 1 lie just outside on either side; each gives null and
    // one warning.
    EXPECT_EQ(MaterialAccessBase(&renderer, -1).Material(), nullptr);
    EXPECT_EQ(MaterialAccess(&renderer, 1).Material(), nullptr);
    EXPECT_EQ(log.Warnings().size(), 2u);
}

TEST_F(GraphicsHelpersTest, ATransparencyHoldsForBothKindsOfLine) {
    struct Lines : Component, GuiDrawer {
        void OnGui() override {
            const Color white = Color::White();
            Drawing::DrawLine({10, 20}, {150, 20}, white, 4, false);
            Drawing::DrawLine({10, 60}, {150, 60}, white, 4, true, 0.5f);
            // No transparency is passed here, so this line takes over the 0.5 of the smoothed line
            // before it.
            Drawing::DrawLine({10, 100}, {150, 100}, white, 4, false);
            // A line this short, 0.005 long, draws nothing, however wide it is.
            Drawing::DrawLine({10, 110}, {10.005f, 110}, white, 40, false);
            // This line has no length, but its transparency still counts: it puts the kept value
            // back to 1, so the first line is opaque when OnGui runs again.
            Drawing::DrawLine({}, {}, white, 4, false, 1.0f);
        }
    };
    Add<Lines>();
    Step(2);
    // The GUI counts rows from the top and Pixel from the bottom, hence the flip.
    const auto row = [](int fromTop) { return Pixel(80, kHeight - 1 - fromTop); };
    EXPECT_THAT(row(20), IsColor({1, 1, 1}));
    // A width of 4 reaches two rows to either side, so row 22 is already outside. The smoothed
    // line at 60 fades out further, to a faint row 64 and black by row 67.
    EXPECT_THAT(row(22), IsColor({0, 0, 0}));
    EXPECT_THAT(row(60), IsColor({0.5f, 0.5f, 0.5f}));
    EXPECT_GT(row(64).r, 0.1f);
    EXPECT_LT(row(64).r, 0.4f);
    EXPECT_THAT(row(67), IsColor({0, 0, 0}));
    EXPECT_THAT(row(100), IsColor({0.5f, 0.5f, 0.5f}));
    EXPECT_THAT(row(110), IsColor({0, 0, 0}));
}

}
}
