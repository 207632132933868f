/*
 * Writes small models and pictures into the packaged assets, loads them and checks either the
 * pixels drawn or the errors logged. Most model tests start from one valid glTF text and replace a
 * single piece of it, so a failure points to that piece. The fixture supplies the binary buffer
 * and the texture which that text names. ShowModel goes on to draw the model in a scene, while
 * LoadModel stops at loading and returns an empty handle on failure.
 */
#include "platform/base/HeldBytes.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/material/ColorSpace.h"
#include "platform/render/model/Model.h"
#include "platform/render/objects/MeshRenderer.h"
#include "platform/render/texture/PictureCodec.h"
#include "platform/render/texture/Svg.h"
#include "platform/scene/AssetSource.h"
#include "platform/services/Strings.h"
#include "support/RenderTest.h"

#include <random>

namespace orvanta::platform {
namespace {

/// One triangle in the upper right quarter as glTF sees it, facing its viewer on +z.
constexpr std::string_view kTriangle = R"({"asset": {"version": "2.0"},
    "scenes": [{"nodes": [0]}],
    "nodes": [{"name": "Top", "translation": [0, 0, 1], "children": [1, 2]},
              {"name": "Sail", "mesh": 0}, {"name": "Bone"}],
    "skins": [{"joints": [2]}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 1}, "indices": 2, "material": 0}]}],
    "materials": [{"name": "Cloth", "pbrMetallicRoughness": {"baseColorTexture": {"index": 0}},
                   "extensions": {"KHR_materials_unlit": {}}}],
    "textures": [{"source": 0}], "images": [{"uri": "cloth.png"}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                  {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC2"},
                  {"bufferView": 0, "byteOffset": 60, "componentType": 5121, "count": 3, "type": "SCALAR"}],
    "bufferViews": [{"buffer": 0, "byteLength": 64}],
    "buffers": [{"uri": "sail.bin", "byteLength": 64}]})";

/// The triangle over a base colour in place of its texture, with a vertex colour of (1, 0.4, 0.2)
/// unless it is plain.
std::string Painted(std::string_view baseColor, bool lit, bool plain = false) {
    // The replacements match the text of kTriangle exactly, spaces included, so a change to that
    // text must be repeated here.
    std::string file = Strings::Replace(kTriangle, R"("baseColorTexture": {"index": 0})",
                                        fmt::format(R"("baseColorFactor": {})", baseColor));
    if (lit) {
        // Without the unlit extension the same material is lit.
        file = Strings::Replace(file, R"("KHR_materials_unlit": {})", "");
    }
    if (plain) {
        return file;
    }
    // Each addition goes right after its anchor, which keeps the JSON valid and the existing
    // indices unchanged. The new accessor follows three others and so is number 3. Its 12 bytes
    // are three vertices of four one-byte channels.
    const std::pair<const char*, const char*> additions[] = {
        {R"("TEXCOORD_0": 1)", R"(, "COLOR_0": 3)"},
        {R"("SCALAR"})",
         R"(, {"bufferView": 1, "componentType": 5121, "normalized": true, "count": 3, "type": "VEC4"})"},
        {R"({"buffer": 0, "byteLength": 64})", R"(, {"buffer": 1, "byteLength": 12})"},
        {R"("sail.bin", "byteLength": 64})", R"(, {"uri": "paint.bin", "byteLength": 12})"},
    };
    for (const auto& [after, addition] : additions) {
        file = Strings::Replace(file, after, std::string(after) + addition);
    }
    return file;
}

/// Red below, green above.
Picture TwoRows() {
    // Row 0 is the bottom one: the first 64 pixels, eight rows of eight, are red.
    Picture picture(8, 16);
    for (int at = 0; at < 8 * 16; ++at) {
        picture.SetPixel(at % 8, at / 8, at < 64 ? Color{1, 0, 0} : Color{0, 1, 0});
    }
    return picture;
}

// Gives the four bytes in the machine's own order, which matches glTF's little-endian numbers on a
// little-endian machine.
std::string Word(std::size_t value) {
    const auto word = static_cast<std::uint32_t>(value);
    return {reinterpret_cast<const char*>(&word), sizeof word};
}

class AssetFilesTest : public RenderTest {
protected:
    AssetFilesTest() {
        // Nine floats are the corners (0, 0), (2, 0) and (0, 2) at z = 0, and six are texture
        // coordinates, all with v = 0.25. glTF counts v from the top, so the whole triangle
        // samples the green half, and red would show a picture turned over. The last word holds
        // the indices 0, 1, 2 and a padding byte: 36 + 24 + 4 = 64 bytes.
        const float numbers[] = {0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0.25f, 1, 0.25f, 0, 0.25f};
        buffer =
            std::string(reinterpret_cast<const char*>(numbers), sizeof numbers) + Word(0x020100);
        WriteAsset("models/sail.bin", buffer);
        // This copy outside the models folder gives the "../sail.bin" cases a real file to reach,
        // so they can fail only because the path is refused, not because nothing is there.
        WriteAsset("sail.bin", buffer);
        WriteAsset("models/cloth.png", PictureCodec::EncodePng(TwoRows()));
    }

    /// Models load once, so another model needs another name.
    void ShowModel(std::string_view file, std::string_view name = "sail") {
        WriteAsset(fmt::format("models/{}.gltf", name), file);
        Load(fmt::format(
            R"([{{"name": "Eye", "position": [0, 0, -5], "components": {{"Camera": {{}}}}}},
                 {{"name": "Sun", "components": {{"Light": {{}}}}}},
                 {{"name": "Boat", "model": "models/{}.gltf"}}])",
            name));
        Step();
    }

    // Takes a new name for each call, since a model loads once per name. The content decides how
    // the file is read: JSON text loads under this extension too.
    Shared<Model> LoadModel(std::string_view file) {
        const std::string path = fmt::format("models/{}.glb", ++files);
        WriteAsset(path, file);
        return AssetSource::Packaged().Load<Model>(path);
    }

    std::string buffer;
    int files = 0;
};

TEST_F(AssetFilesTest, AModelIsNotMirroredAndItsTextureIsUpright) {
    ShowModel(kTriangle);
    // Mirrored, the triangle would cover the left pixel instead of the right one.
    EXPECT_THAT(Pixel(kWidth / 2 + 10, kHeight / 2 + 10), IsColor({0, 1, 0}));
    EXPECT_THAT(Pixel(kWidth / 2 - 10, kHeight / 2 + 10), IsColor(Color::Black()));
    // glTF's +z becomes -z here, so the translation of 1 reads as -1.
    EXPECT_EQ(Find("Boat/Top/Sail").GetTransform().Position(), Vector3(0, 0, -1));
    // The part after # picks a material out of the model, and it is the same object that the
    // renderer shares, not a copy.
    EXPECT_EQ(AssetSource::Packaged().Load<Material>("models/sail.gltf#Cloth").Get(),
              Get<Renderer>("Boat/Top/Sail").SharedMaterial());
}

TEST_F(AssetFilesTest, VertexColoursTintTheBaseColourOfLitAndUnlitMaterials) {
    // The bytes ff 66 33 ff are 255, 102, 51 and 255, or (1, 0.4, 0.2) at full alpha, once for
    // each corner.
    WriteAsset("models/paint.bin", "\xff\x66\x33\xff\xff\x66\x33\xff\xff\x66\x33\xff");
    const auto shown = [this](const std::string& file) {
        ShowModel(file, std::to_string(++files));
        return Pixel(kWidth / 2 + 10, kHeight / 2 + 10);
    };
    // Both colours are in linear light in the file.
    EXPECT_THAT(shown(Painted("[0.5, 1, 1, 1]", false)), IsColor(ToDisplay({0.5f, 0.4f, 0.2f})));
    // Lit, they shade as a base colour of their product would.
    const Color lit = shown(Painted("[0.5, 1, 1, 1]", true));
    // The plain variant has no vertex colours and carries the product 0.5 * 1, 1 * 0.4, 1 * 0.2 as
    // its base colour. The two checks after it rule out that both pictures agree merely by being
    // black.
    EXPECT_THAT(lit, IsColor(shown(Painted("[0.5, 0.4, 0.2, 1]", true, true))));
    EXPECT_GT(lit.r, lit.g);
    EXPECT_GT(lit.g, lit.b + 0.1f);
}

TEST_F(AssetFilesTest, ASkinFollowsItsBone) {
    ShowModel(Strings::Replace(kTriangle, R"("mesh": 0)", R"("mesh": 0, "skin": 0)"));
    Find("Boat/Top/Bone").GetTransform().SetLocalPosition({-2, 0, 0});
    Step();
    // The corners are now at (-2, 0), (0, 0) and (-2, 2), so the pixel 10 left and 10 up would lie
    // right on the slanted edge. 40 to the left is well inside.
    EXPECT_THAT(Pixel(kWidth / 2 - 40, kHeight / 2 + 10), IsColor({0, 1, 0}));
    EXPECT_THAT(Pixel(kWidth / 2 + 10, kHeight / 2 + 10), IsColor(Color::Black()));
}

TEST_F(AssetFilesTest, AnInconsistentModelGivesAnErrorAndNoObject) {
    // Each pair breaks one rule: an accessor that does not exist, fewer positions than the indices
    // use, a count far past the buffer, a view longer than its buffer, a bone that is its own
    // ancestor, a missing material, paths that leave the folder, plain or percent-encoded, and an
    // image that is no picture. The byte offset 58 stays inside the buffer, but reads the end of a
    // float as the indices 128 and 62, where there are three vertices.
    const std::pair<const char*, const char*> faults[] = {
        {R"("POSITION": 0)", R"("POSITION": 7)"},
        {R"("count": 3, "type": "VEC3")", R"("count": 2, "type": "VEC3")"},
        {R"("count": 3, "type": "VEC3")", R"("count": 4000000000, "type": "VEC3")"},
        {R"("byteOffset": 60)", R"("byteOffset": 58)"},
        {R"("buffer": 0, "byteLength": 64)", R"("buffer": 0, "byteLength": 65)"},
        {R"("name": "Bone")", R"("children": [0])"},
        {R"("material": 0)", R"("material": 1)"},
        {"sail.bin", "../sail.bin"},
        {"sail.bin", "%2E%2E/sail.bin"},
        {"cloth.png", "sail.bin"},
    };
    for (const auto& [good, bad] : faults) {
        EXPECT_FALSE(LoadModel(Strings::Replace(kTriangle, good, bad))) << bad;
        EXPECT_EQ(log.TakeErrors().size(), 1u) << bad;
    }
}

TEST_F(AssetFilesTest, AModelThatWouldPassTheContentBudgetIsRefusedOnceAndHoldsNothing) {
    const std::size_t start = ContentBytes::Held();
    // 256 bytes are less than the model's text alone.
    ContentBytes::SetBudget(start + 256);
    EXPECT_FALSE(LoadModel(kTriangle));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("reading a model")));
    EXPECT_EQ(ContentBytes::Held(), start);
    // Zero lifts the limit, as the load below shows.
    ContentBytes::SetBudget(0);
    const Shared<Model> model = LoadModel(kTriangle);
    ASSERT_TRUE(model);
    EXPECT_GT(ContentBytes::Held(), start);
}

TEST_F(AssetFilesTest, MutatedAndTruncatedBinaryModelsNeverCrash) {
    // A buffer without a uri takes its bytes from the binary chunk of the same file.
    std::string json = Strings::Replace(kTriangle, R"("uri": "sail.bin", )", "");
    // Chunks must end on a multiple of four bytes, and JSON is padded with spaces. The buffer has
    // 64 bytes and needs no padding.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const std::string chunks =
        Word(json.size()) + "JSON" + json + Word(buffer.size()) + std::string("BIN\0", 4) + buffer;
    // The total length includes the header's own 12 bytes: the magic, the version 2 and the length
    // itself.
    const std::string file = "glTF" + Word(2) + Word(chunks.size() + 12) + chunks;
    // Shows that the unchanged file loads, so what fails below fails for its damage.
    ASSERT_TRUE(LoadModel(file));

    // A fixed seed makes each run try the same mutations.
    std::mt19937 random(1);
    for (int round = 0; round < 150; ++round) {
        std::string mutated = file;
        // The search starts far enough before the end of the JSON to find a digit every time, as
        // the last byteLength stands there. A minus sign among the replacements also yields
        // negative or malformed numbers.
        mutated[mutated.find_first_of("0123456789", random() % (json.size() - 10))] =
            "0123456789-"[random() % 11];
        LoadModel(mutated);
    }
    for (std::size_t length = 0; length < file.size(); length += 97) {
        EXPECT_FALSE(LoadModel(file.substr(0, length)));
    }
    // A mutation may leave a valid model, so the errors are cleared without being counted.
    log.TakeErrors();
}

TEST_F(AssetFilesTest, PicturesSurviveEachFormatAndDamageIsReported) {
    const std::string encoded[] = {PictureCodec::EncodePng(TwoRows()),
                                   PictureCodec::EncodeJpeg(TwoRows(), 100),
                                   PictureCodec::EncodeExr(TwoRows())};
    for (const std::string& file : encoded) {
        const std::optional<Picture> picture = PictureCodec::Decode(file, "whole");
        ASSERT_TRUE(picture);
        EXPECT_THAT(picture->Pixel(3, 0), IsColor({1, 0, 0}, 0.03f));
        EXPECT_THAT(picture->Pixel(3, 15), IsColor({0, 1, 0}, 0.03f));
        EXPECT_FALSE(PictureCodec::Decode(file.substr(0, file.size() / 2), "half"));
        // With 20 bytes missing, most of the picture could be decoded, but a partial picture is
        // refused too.
        EXPECT_FALSE(PictureCodec::Decode(file.substr(0, file.size() - 20), "nearly whole"));
        // Taken for each format, as two formats may tell the same of a damage.
        EXPECT_EQ(log.TakeErrors().size(), 2u);
    }
    std::string huge = encoded[0];
    // In a PNG, the width and height follow 8 bytes of signature, 4 of length and 4 of chunk name,
    // as big-endian words. Both become 0x3f00, or 16128. The explicit length 8 keeps the zero
    // bytes in the string.
    huge.replace(16, 8, std::string("\0\0\x3f\0\0\0\x3f\0", 8));
    EXPECT_FALSE(PictureCodec::Decode(huge, "huge"));
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(AssetFilesTest, SvgIsStretchedUprightWithStraightAlpha) {
    const std::optional<Svg> svg = Svg::Parse(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10"
        height="10"><rect width="5" height="5" fill="red" opacity="0.5"/></svg>)");
    ASSERT_TRUE(svg);
    // Ten units become 40 pixels across and 20 up, so the rectangle fills columns 0 to 19 of the
    // top ten rows, 10 to 19. Pixel (19, 10) is its inner corner, and the one below it is empty.
    const Picture picture = svg->Rasterize(40, 20);
    // Straight alpha keeps red at 1 under an opacity of 0.5, where premultiplied colour would have
    // 0.5.
    EXPECT_THAT(picture.Pixel(19, 10), IsColor({1, 0, 0}));
    EXPECT_NEAR(picture.Pixel(19, 10).a, 0.5f, 0.01f);
    EXPECT_EQ(picture.Pixel(19, 9).a, 0);
    EXPECT_FALSE(Svg::Parse("<svg"));
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

}
}
