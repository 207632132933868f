/*
 * Measures a temporal anti-aliasing effect, its velocity buffer and its jitter sequences on a
 * scene of one tilted white card. The fixture builds the scene with the effect switched off, so a
 * test can take the aliased error first, then enable the effect and step frames until the
 * accumulated picture settles. Other tests turn on the velocity view and read the centre pixel,
 * where a red of 0.5 stands for no motion. The velocity manager is a shared instance, and its list
 * of declarations is checked for content, order and cost.
 */
#include "core/graphics/CameraHelper.h"
#include "platform/render/Quality.h"
#include "platform/window/Screen.h"
#include "rendering/EffectTest.h"
#include "rendering/antialiasing/AmortizedAAProjectionFeed.h"
#include "support/Scaling.h"

#include <map>
#include <set>

namespace orvanta {
namespace {

using namespace platform;

class AntiAliasingTest : public EffectTest {
protected:
    // The card is turned by 20 degrees so that its edges cut across pixel rows and show aliasing.
    AntiAliasingTest() {
        Show(Shape("Card", "#ffffff", R"("position": [0, 0, 2], "rotation": [0, 0, 20])"),
             R"("AmortizedAA": {"Debug2": 4, "Enabled": false,
                "ClampTechnique": "RGB_min_max", "shader": "shaders/effects/Accumulate.shader",
                "velocityShader": "shaders/effects/Velocity.shader",
                "debugVelocityShader": "shaders/effects/VelocityView.shader"})");
    }

    AmortizedAA& Effect() { return Get<AmortizedAA>("Eye"); }

    /// How far the screen is from a plain render at eight times its size, summed over all pixels.
    float Error() {
        constexpr int kFactor = 8;
        // The screen is captured before the extra camera is added, so that camera cannot affect
        // the measured picture.
        const Picture shown = Graphics::CaptureScreen();
        Camera& plain = Add<Camera>();
        plain.CopyFrom(Eye());
        // Disabled, the copy draws nothing to the screen by itself and serves the explicit render
        // below.
        plain.SetEnabled(false);
        const auto large = CameraHelper::RenderCameraToTexture(
            plain, kWidth * kFactor, kHeight * kFactor,
            CameraHelper::ERenderTextureResolveFlags::PremultiplyAlpha, nullptr);
        const std::span<const std::uint8_t> bytes = large->Pixels().Bytes();
        std::vector<float> ideal(kWidth * kHeight);
        // Walks the large picture pixel by pixel. Eight of its rows, kWidth * 64 pixels, make one
        // screen row, and at / 8 % kWidth gives the screen column. A pixel has three bytes, of
        // which the red one is read, and adds 1/64 of its value, so 64 white pixels sum to 1.
        for (int at = 0; at < kWidth * kHeight * kFactor * kFactor; ++at) {
            const int row = at / (kWidth * kFactor * kFactor);
            ideal[row * kWidth + at / kFactor % kWidth] +=
                bytes[at * 3] / 255.0f / kFactor / kFactor;
        }
        float error = 0;
        for (int at = 0; at < kWidth * kHeight; ++at) {
            error += std::abs(shown.Pixel(at % kWidth, at / kWidth).r - ideal[at]);
        }
        return error;
    }
};

TEST_F(AntiAliasingTest, ConvergesOnASupersampledEdgeAndStartsOverWhenTheCameraMoves) {
    const float aliased = Error();
    Effect().SetEnabled(true);
    Step(48);
    KeepPicture("anti-aliasing");
    EXPECT_LT(Error(), aliased / 3);

    Eye().GetTransform().SetEulerAngles({0, 4, 0});
    Step();
    const Picture moved = Graphics::CaptureScreen();
    // Black and white bytes, 0 and 255, both leave a remainder of 0, while a blended edge such as
    // 128 does not. A count of 0 therefore shows that no history from the view before the turn was
    // mixed in.
    EXPECT_EQ(std::ranges::count_if(moved.Bytes(), [](int byte) { return byte % 255 != 0; }), 0);
    Step(48);
    EXPECT_LT(Error(), aliased / 3);
}

TEST_F(AntiAliasingTest, WithDynamicResolutionAMovingViewIsWholeAndSharpensOnceItRests) {
    Quality::Settings().movingRenderScale = 0.5f;
    Eye().SetAllowDynamicResolution(true);
    const float aliased = Error();
    Effect().SetEnabled(true);
    // Turns the camera by 0.2 degrees a frame, up to 1.6, so that no frame of this loop is at
    // rest.
    for (int frame = 1; frame <= 8; ++frame) {
        Eye().GetTransform().SetEulerAngles({0, 0.2f * frame, 0});
        Step();
    }
    // The bound is loose because the moving picture may be coarser than the aliased one, but a
    // view that failed to fill the screen would exceed it.
    EXPECT_LT(Error(), aliased * 3);
    Step(48);
    EXPECT_LT(Error(), aliased / 3);

    VelocityBuffer velocity(&Eye(), Effect().velocityShader);
    // The buffer has to take the size of the target it is given, here half the screen a side, and
    // not that of the screen.
    const TemporaryTarget smaller(TargetDescription{kWidth / 2, kHeight / 2});
    velocity.RenderVelocityBuffer(*smaller.Get());
    EXPECT_EQ(velocity.Buffer()->Size(), smaller->Size());
}

TEST_F(AntiAliasingTest, KeepsAFedProjectionAndSurvivesAResize) {
    CameraHelper::PerspectiveOffCenter(&Eye(), {0.3f, 0});
    // Taken before the feed is added, to compare with the matrix after three frames: the jitter of
    // a frame must not stay behind in the camera's projection.
    const Matrix4 shifted = Eye().ProjectionMatrix();
    Find("Eye").AddComponent<AmortizedAAProjectionFeed>();
    Step(3);
    // The scene starts with the effect disabled and this test does not enable it, so it is on here
    // because of the feed.
    EXPECT_TRUE(Effect().Enabled());
    EXPECT_EQ(Eye().ProjectionMatrix(), shifted);
    Screen::SetResolution(100, 60);
    Step(2);
    EXPECT_THAT(Pixel(20, 30), IsColor(Color::White()));
}

TEST_F(AntiAliasingTest, OnlyDeclaredObjectsShowTheirOwnMotion) {
    Effect().DebugVelocity = true;
    Effect().SetEnabled(true);
    // Two still frames first let earlier motion drop out. The move is then followed by a single
    // frame, so the red read back shows one frame's shift of 0.03.
    const auto redAfterMoving = [this] {
        Step(2);
        Find("Card").GetTransform().Translate({0.03f, 0, 0}, Space::World);
        Step();
        return CenterPixel().r;
    };
    // The card has moved but is not declared, so it still reads as motionless.
    EXPECT_NEAR(redAfterMoving(), 0.5f, 0.01f);
    // Declared again each frame, it still holds one declaration.
    for (int i = 0; i < 100; ++i) {
        VelocityManager::Instance()->DeclareMovable(&Find("Card"), i % 2 == 0);
    }
    EXPECT_EQ(Find("Card").GetComponents<MoveableDeclaration>().size(), 1u);
    EXPECT_EQ(VelocityManager::Instance()->GetMoveableDeclarations().size(), 1u);
    // The same shift of 0.03 now shows, as the card is declared.
    EXPECT_NEAR(redAfterMoving(), 0.695f, 0.01f);

    // A mesh handed over for drawing lasts for one frame: after the step the list has to be empty
    // again.
    VelocityManager::Instance()->DrawMesh(PrimitiveMesh(Primitive::Cube), Matrix4(1), Matrix4(1),
                                          0);
    Step();
    EXPECT_TRUE(VelocityManager::Instance()->GetDrawMeshInfoList().empty());
}

TEST_F(AntiAliasingTest, DeclarationsLeaveInTimeLinearInTheirNumber) {
    VelocityManager& manager = *VelocityManager::Instance();
    std::map<int, std::vector<MoveableDeclaration*>> declared;
    const double growth = GrowthOverFourfold(3000, [&](int count) {
        // Leaves just the declarations of the size being timed enabled, so those made for another
        // size don't add to its cost.
        for (auto& [size, others] : declared) {
            for (MoveableDeclaration* declaration : others) {
                declaration->SetEnabled(size == count);
            }
        }
        // A std::map keeps its elements in place when others are inserted, so the returned
        // function can go on using this reference.
        std::vector<MoveableDeclaration*>& all = declared[count];
        for (int index = std::ssize(all); index < count; ++index) {
            all.push_back(&SceneObject::Create("Moving").AddComponent<MoveableDeclaration>());
        }
        // Reading the list here settles whatever the switching above left to do before the
        // returned work starts.
        manager.GetMoveableDeclarations();
        return [&] {
            for (MoveableDeclaration* declaration : all) {
                declaration->SetEnabled(false);
            }
            // Read between the two loops, so that the leaving has to show in the list before the
            // same declarations come back.
            manager.GetMoveableDeclarations();
            for (MoveableDeclaration* declaration : all) {
                declaration->SetEnabled(true);
            }
        };
    });
    EXPECT_LT(growth, kMostLinearGrowth);
    // Some leave from the middle and the front; the others keep their order of declaring.
    // The last sizes timed are the larger ones, whose declarations are still there.
    std::vector<MoveableDeclaration*>& all = declared.rbegin()->second;
    // The set is walked in ascending order, 0, 1, 2, 5, 7, 2999, whatever order it is written in.
    const std::set<int> leaving = {0, 5, 1, 2, 2999, 7};
    for (const int index : leaving) {
        all[index]->SetEnabled(false);
    }
    // Coming back counts as declaring anew, so 5 goes to the end: the list runs 3, 4, 6, 8 and so
    // on, with 5 last.
    all[5]->SetEnabled(true);
    std::vector<Ref<MoveableDeclaration>> expected;
    for (int index = 0; index < std::ssize(all); ++index) {
        if (!leaving.contains(index)) {
            expected.emplace_back(all[index]);
        }
    }
    expected.emplace_back(all[5]);
    EXPECT_TRUE(std::ranges::equal(manager.GetMoveableDeclarations(), expected));
}

TEST_F(AntiAliasingTest, WithoutAVelocityShaderOfItsOwnItTakesTheManagers) {
    Effect().velocityShader = nullptr;
    Effect().DebugVelocity = true;
    Effect().SetEnabled(true);
    Step(2);
    Eye().GetTransform().SetEulerAngles({0, 1, 0});
    Step();
    // The camera turned while the card stood still, so its motion shows without a declaration. The
    // sign of the shift is left open.
    EXPECT_GT(std::abs(CenterPixel().r - 0.5f), 0.02f);
}

TEST_F(AntiAliasingTest, ACameraRestsWhileItsMatricesDifferOnlyByNoise) {
    struct Case {
        float nudge;
        bool rests;
    };
    for (const Case& row : {Case{0, true}, {1e-12f, true}, {1e-4f, false}}) {
        SCOPED_TRACE(row.nudge);
        VelocityBuffer velocity(&Eye(), Effect().velocityShader);
        velocity.V = Eye().ViewMatrix();
        velocity.P = Eye().ProjectionMatrix();
        // Builds the previous frame's matrix from the current ones, so the nudge is the sole
        // difference between the two frames.
        velocity.VP_Prev_Jitter = velocity.P * velocity.V;
        velocity.VP_Prev_Jitter[1][0] += row.nudge;
        const TemporaryTarget source(TargetDescription{kWidth, kHeight});
        velocity.RenderVelocityBuffer(*source.Get());
        const auto* toPrevious =
            std::get_if<Matrix4>(velocity.VelocityMaterial().Find("_ToPrevClipSpace"));
        ASSERT_TRUE(toPrevious);
        // Compared exactly: a camera at rest must give the identity itself, not a matrix close to
        // it, even for a nudge of 1e-12.
        EXPECT_EQ(*toPrevious == Matrix4(1), row.rests);
    }
}

TEST_F(AntiAliasingTest, JitterSequencesStartAsDocumentedAndKernelsAlwaysSumToOne) {
    using enum Jittering::JitterStrategy;
    Jittering halton;
    // This is the Halton point (1/4, 2/3) in bases 2 and 3, taken from the range 0 to 1 to the
    // range -1 to 1: 2 * 1/4 - 1 = -0.5 and 2 * 2/3 - 1 = 1/3.
    EXPECT_LT(glm::distance(halton.getJitterSample(), Vector2(-0.5f, 1 / 3.0f)), 1e-6f);
    EXPECT_EQ(Jittering{UniformGrid}.getJitterSample(), Vector2(-1, -0.5f));
    // The expected point is the uniform grid's (-1, -0.5) turned by 27.5 degrees, about (-0.656,
    // -0.905).
    const float turn = glm::radians(27.5f);
    EXPECT_LT(glm::distance(Jittering{RotatedGrid}.getJitterSample(),
                            Vector2(-std::cos(turn) + 0.5f * std::sin(turn),
                                    -std::sin(turn) - 0.5f * std::cos(turn))),
              1e-6f);

    for (const auto technique :
         {None, UniformGrid, RotatedGrid, Halton_2_3, Halton_2_3_Disc, Gaussian}) {
        // Sample counts of 0 and 1 are the edge cases: neither may spoil the kernel, for instance
        // by a division by zero.
        for (const int samples : {0, 1, 32}) {
            Jittering jittering{technique, samples};
            for (int round = 0; round < 60; ++round) {
                const Matrix4 kernel =
                    *AmortizedAA::FilterMatrix(round % 6, jittering.getJitterSample(), 1);
                // Multiplying by a vector of ones sums the rows, and the dot product adds those
                // up, giving the sum of the 16 weights.
                ASSERT_NEAR(glm::dot(kernel * Vector4(1), Vector4(1)), 1, 1e-5f)
                    << orvanta::EnumName(technique) << " " << samples;
            }
        }
    }
}

TEST_F(AntiAliasingTest, ASkinnedMeshShowsTheMotionOfItsBones) {
    Transform& bone = Find("Card").GetTransform();
    Get<Renderer>("Card").SetEnabled(false);
    auto& skin = Add<SkinnedMeshRenderer>();
    SkinQuad(skin, bone, Get<Renderer>("Card").SharedMaterial());
    skin.Owner().AddComponent<MoveableDeclaration>();
    Effect().DebugVelocity = true;
    Effect().SetEnabled(true);

    Step(3);
    EXPECT_NEAR(CenterPixel().r, 0.5f, 0.01f);
    // Moves the bone and not the renderer's own transform, so the motion has to come from the
    // skinning. It must read the same as a rigid card shifted by 0.03.
    bone.Translate({0.03f, 0, 0}, Space::World);
    Step();
    EXPECT_NEAR(CenterPixel().r, 0.695f, 0.01f);
}

TEST_F(AntiAliasingTest, ASkinnedRendererOffItsParentShowsItsMotionWhereItIsDrawn) {
    Get<Renderer>("Card").SetEnabled(false);
    SkinnedMeshRenderer& skin =
        AddSkinnedQuad({-1, 0, 2}, {1, 0, 0}, 2, Get<Renderer>("Card").SharedMaterial());
    skin.Owner().AddComponent<MoveableDeclaration>();
    Effect().DebugVelocity = true;
    Effect().SetEnabled(true);

    Step(3);
    EXPECT_NEAR(CenterPixel().r, 0.5f, 0.01f) << "at rest";
    Find("Rig").GetTransform().Translate({0.03f, 0, 0}, Space::World);
    Step();
    EXPECT_NEAR(CenterPixel().r, 0.695f, 0.01f) << "moving with its parent";
    // A further frame without a move must read 0.5 again, which fails if the previous pose is not
    // brought up to date after drawing.
    Step();
    EXPECT_NEAR(CenterPixel().r, 0.5f, 0.01f) << "at rest again";
}

}
}
