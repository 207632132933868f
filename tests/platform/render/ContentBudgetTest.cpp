/*
 * Sets a budget slightly above what a loaded scene already holds, then plays through content that
 * would exceed it: pictures, render targets, bundles, texts and mesh effects. Each case has to log
 * a single error and leave ContentBytes at the figure it started from, as the cases share one
 * scene and one starting figure. Two further tests bound the cost of ordinary interface work: the
 * length of an input field and the meshing of rows outside a clip.
 */
#include "platform/base/HeldBytes.h"
#include "platform/base/Json.h"
#include "platform/bundle/Bundle.h"
#include "platform/render/texture/PictureCodec.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/render/texture/Texture2D.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/MeshEffect.h"
#include "platform/ui/text/Text.h"
#include "support/Operated.h"
#include "support/RenderTest.h"

namespace orvanta::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// 8 MiB, or 8,388,608 bytes: enough for one of the 5 MiB bundles below but not for two.
constexpr std::size_t kRoom = std::size_t{8} << 20;

/// Content that would make the platform hold more than the budget allows is refused with one error
/// before it is allocated, the app goes on, and what is held comes back to where it started.
class ContentBudgetTest : public Operated<RenderTest> {
protected:
    // The budget is global and outlasts the fixture, so it is lifted again for the tests that
    // follow.
    ~ContentBudgetTest() override { ContentBytes::SetBudget(0); }

    void Draw() { runtime->Step(kFrame, true); }

    /// From now on, content may hold only a little more than it does.
    void Tighten() { ContentBytes::SetBudget(ContentBytes::Held() + kRoom); }
};

TEST_F(ContentBudgetTest, EachKindOfLargeContentIsRefusedOnceAndHoldsNothing) {
    LoadUi(R"({"name": "Label", "components": {"Text": {"Content": "ready"}}},
        {"name": "Shadowed", "components": {"Text": {}, "DropShadow": {}}},
        {"name": "Shadows", "active": false, "components": {"Image": {}, "DropShadow": {}}},
        {"name": "Choice", "rect": {"Size": [100, 40]},
         "components": {"Image": {}, "Dropdown": {"Caption": "Caption", "ListTemplate": "Rows"}},
         "children": [{"name": "Caption", "components": {"Text": {}}},
           {"name": "Rows", "active": false, "components": {"Column": {}}, "children": [
             {"name": "Row", "rect": {"Height": 30},
              "components": {"Image": {}, "DropdownItem": {"Label": "Row/Label"}},
              "children": [{"name": "Label", "components": {"Text": {}}}]}]}]})");
    // Drawn before the budget is set, so that what the scene needs anyway is part of the starting
    // figure.
    Draw();
    const std::string picture = PictureCodec::EncodePng(Picture(2048, 2048));
    const BundleFiles zeros{{"zeros.bin", std::string(std::size_t{5} << 20, '\0')}};
    // Zeros pack into far fewer bytes than they unpack to, so the refusal has to go by the
    // unpacked size of 16 MiB.
    const std::string packed = BundleArchive::Pack({{"zeros.bin", std::string(kRoom * 2, '\0')}});
    Tighten();
    // Everything the cases share is built by now. Anything a case still holds at its end would
    // show as a difference from this.
    const std::size_t start = ContentBytes::Held();

    const struct {
        const char* name;
        std::function<void()> play;
        const char* refused;
    } cases[] = {
        {"a picture that decodes to 16 MB",
         [&] { EXPECT_EQ(Texture2D::Decode(picture, "large.png"), nullptr); },
         "a picture of 2048 x 2048"},
        {"a render target of 64 MB",
         [] {
             // 4096 x 4096 pixels of four bytes are 64 MiB.
             EXPECT_EQ(RenderTexture::Borrow({4096, 4096}), nullptr);
         },
         "a render target of 4096 x 4096"},
        {"a bundle that unpacks to twice the room",
         [&] { EXPECT_THROW(BundleArchive::Unpack(packed), Refused); }, "unpacking a bundle"},
        {"a second bundle of 5 MB while the first is open",
         [&] {
             // The first 5 MiB fit into the room of 8. With the second it would be 10, so that one
             // is refused while the first stays open.
             const std::shared_ptr<Bundle> first = Bundle::Open("first", zeros);
             ASSERT_NE(first, nullptr);
             EXPECT_EQ(Bundle::Open("second", zeros), nullptr);
             first->Unload(true);
         },
         "the bundle second"},
        {"a label of 100,000 characters",
         [&] {
             // The refused text leaves an empty mesh, and the short one after it must lay out
             // normally again, which the check after the loop relies on.
             Ui<Text>("Label").SetContent(std::string(100'000, 'a'));
             Draw();
             EXPECT_TRUE(Ui<Text>("Label").CurrentMesh().vertices.empty());
             Ui<Text>("Label").SetContent("ready");
             Draw();
         },
         "laying out a text"},
        {"a dropdown whose options are long texts, more of them than fit",
         [&] {
             Dropdown& dropdown = Ui<Dropdown>("Choice");
             // Six options of 3,000 characters each go over the room together, not singly. The
             // list still opens with all six rows, and two draws must not log the refusal more
             // than once.
             dropdown.AddOptions(std::vector<DropdownOption>(6, {std::string(3'000, 'a'), {}}));
             dropdown.Show();
             Draw();
             Draw();
             EXPECT_TRUE(dropdown.IsOpen());
             EXPECT_EQ(FindComponents<DropdownItem>().size(), 6u);
             dropdown.Hide();
             // The list and its options have to be gone before the held bytes are compared.
             dropdown.ClearOptions();
             Run(0.5f);
             Draw();
         },
         "laying out a text of 3000 bytes"},
        {"a text that fits, with the shadow that doubles its vertices, but not on the canvas",
         [&] {
             // Text and shadow are within the room on their own. It is the canvas, gathering the
             // meshes for drawing, that goes over it.
             Ui<Text>("Shadowed").SetContent(std::string(5'500, 'a'));
             Draw();
             Ui<Text>("Shadowed").SetContent("");
             Draw();
             // What a long text took is given back, not only to the account.
             EXPECT_LT(Ui<Text>("Shadowed").CurrentMesh().vertices.capacity(), 1000u);
         },
         "the meshes of"},
        {"an image under so many shadows, each doubling its vertices, that they pass the room",
         [&] {
             // With the one from the scene there are 20 shadows, and doubling 20 times makes
             // 1,048,576 quads out of one. They are added while the object is inactive, so that
             // the whole stack is first meshed in the draw below.
             for (int shadow = 1; shadow < 20; ++shadow) {
                 Find("Ui/Shadows").AddComponent<DropShadow>();
             }
             Find("Ui/Shadows").SetActive(true);
             Draw();
             // It is drawn without them.
             EXPECT_EQ(Ui<Image>("Shadows").CurrentMesh().vertices.size(),
                       std::size_t{UiMesh::kQuadVertices});
             Find("Ui/Shadows").SetActive(false);
             Draw();
         },
         "vertices that its mesh effects add"},
    };
    for (const auto& [name, play, refused] : cases) {
        play();
        // Matches a list of exactly one error, so a refusal repeated in a later frame fails here
        // as well.
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(refused))) << name;
        EXPECT_EQ(ContentBytes::Held(), start) << name;
    }
    // The canvas draws on once its content fits again.
    EXPECT_THAT(Ui<Text>("Label").CurrentMesh().vertices,
                testing::SizeIs(5 * UiMesh::kQuadVertices));
    // Guards against a canvas that keeps its meshes but has stopped drawing.
    EXPECT_GT(Graphics::Counts().draws, 0);
}

TEST_F(ContentBudgetTest, AFieldHoldsOneLineOfBoundedLengthSoThatAKeystrokeStaysCheap) {
    LoadUi(R"({"name": "Field", "rect": {"Size": [300, 40]},
        "components": {"Image": {}, "InputField": {"Label": "Label"}},
        "children": [{"name": "Label", "components": {"Text": {}}}]})");
    InputField& field = Ui<InputField>("Field");
    // 1,048,576 characters, of which the first 4096 stay.
    field.SetContent(std::string(1 << 20, 'a'));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cut to 4096")));
    EXPECT_EQ(field.Content().size(), std::size_t{InputField::kMostCharacters});
    Tap("Field");
    // Backspace at the end leaves 4095 characters, so of "bc" only the b still fits and the
    // content ends in "ab". Typing past the limit drops the rest without an error, unlike setting
    // the content above.
    InputQueue::Key(KeyCode::End, true);
    InputQueue::Key(KeyCode::Backspace, true);
    InputQueue::Text("bc");
    Step();
    EXPECT_EQ(field.Content().size(), std::size_t{InputField::kMostCharacters});
    EXPECT_TRUE(field.Content().ends_with("ab"));
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(ContentBudgetTest, RowsThatAClipHidesWhollyAreNotMeshed) {
    std::string rows;
    // The rows are 20 high and the clip shows 50. Stacked edge to edge, Row2 spans 40 to 60 and is
    // cut through, so it still needs its mesh, while Row100 begins at 2000 and gets none.
    for (int row = 0; row < 200; ++row) {
        rows += fmt::format(R"({}{{"name": "Row{}", "rect": {{"Height": 20}},
            "components": {{"Text": {{"Content": "row {}"}}}}}})",
                            row == 0 ? "" : ",", row, row);
    }
    LoadUi(
        R"({"rect": {"Size": [100, 50], "Clip": true}, "components": {"Column": {}}, "children": [)" +
        rows + "]}");
    Draw();
    EXPECT_FALSE(Ui<Text>("Row0").CurrentMesh().vertices.empty());
    EXPECT_FALSE(Ui<Text>("Row2").CurrentMesh().vertices.empty());
    EXPECT_TRUE(Ui<Text>("Row100").CurrentMesh().vertices.empty());
    EXPECT_TRUE(Ui<Text>("Row199").CurrentMesh().vertices.empty());
}

}
}
