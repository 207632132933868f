/*
 * Checks a picture cache that keeps to a memory limit. A test writes PNGs of chosen sizes and
 * fetches them, so the order and sizes of its requests decide what is evicted, refused or shared.
 * A handle does not keep its picture alive: it turns false once the cache drops the picture, and
 * that is how evictions are observed.
 */
#include "resources/pictures/SpriteManager.h"

#include "content_framework/localisation/LocalisationManager.h"
#include "platform/render/texture/PictureCodec.h"
#include "platform/render/texture/Texture2D.h"
#include "platform/ui/graphics/Image.h"
#include "resources/ContentTest.h"

namespace orvanta {
namespace {

class Sprites : public ContentTest {
protected:
    /// A picture that counts this many KiB.
    static std::string Png(int size) {
        // A row of 256 Rgba8 pixels takes 1024 bytes, so the height is the size in KiB: size 3
        // gives 256 x 3 x 4 = 3072 bytes.
        return platform::PictureCodec::EncodePng(
            platform::Picture(256, size, platform::PixelFormat::Rgba8));
    }

    SpriteManager::Picture Fetch(const std::string& id, int size, bool allowAutoUnload) {
        WriteContent(id, Png(size));
        return cache.GetSprite(id, allowAutoUnload);
    }

    SpriteManager cache;
};

TEST_F(Sprites, TheLargestThatAllowsItIsEvictedFirst) {
    cache.SetMemorySizeLimit(10);
    const auto pinned = Fetch("pinned", 4, false);
    const auto small = Fetch("small", 2, true);
    const auto large = Fetch("large", 3, true);
    // A later request that allows unloading does not lift the pin; otherwise this picture, the
    // largest at 4 KiB, would go before large.
    EXPECT_EQ(cache.GetSprite("pinned", true), pinned);
    // 4 + 2 + 3 = 9 KiB are held, and 3 more would make 12. Dropping large leaves 6 + 3 = 9, so
    // one further KiB fits exactly.
    EXPECT_TRUE(Fetch("next", 3, false));
    EXPECT_TRUE(pinned && small && !large);

    EXPECT_TRUE(Fetch("fills the budget", 1, false));
    EXPECT_TRUE(pinned && small);
    EXPECT_FALSE(Fetch("too large", 11, false));
    cache.UnloadSprites({"pinned"});
    EXPECT_FALSE(pinned);
}

// Carrousels and bundles pin their pictures, so the pinned ones are what can fill the memory.
TEST_F(Sprites, PicturesThatStayAreRefusedOnceTheyFillTheBudget) {
    cache.SetMemorySizeLimit(10);
    const auto evictable = Fetch("evictable", 4, true);
    std::vector<SpriteManager::Picture> pinned;
    for (int i = 0; i < 24; ++i) {
        pinned.push_back(Fetch(fmt::format("pinned{}", i), 3, false));
    }
    // pinned0 and pinned1 bring the total to 10, pinned2 pushes evictable out and leaves 9, and
    // everything from pinned3 on is refused: 24 - 3 = 21. All these refusals log one error.
    EXPECT_EQ(std::ranges::count(pinned, nullptr), 21);
    EXPECT_FALSE(evictable) << "evicted to make room for the pinned ones";
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("pinned3 (256 x 3 pixels, 3 KiB)")));
    EXPECT_TRUE(Fetch("small enough", 1, false));

    // Unloading makes room again, and the next refusal is told again.
    cache.UnloadSprites({"pinned0", "pinned1"});
    // pinned2 and the small picture still hold 3 + 1 KiB, so 6 more reach 10 exactly, and then
    // even an evictable KiB is refused.
    EXPECT_TRUE(Fetch("again", 6, false));
    EXPECT_FALSE(Fetch("again too much", 1, true));
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

// Width and height stand at bytes 16 to 23 of a PNG, which is what the replacement overwrites.
TEST_F(Sprites, ADamagedOrHugePictureGivesNone) {
    // The header claims 16384 x 16384 pixels; decoding the one row there is would log an error.
    WriteContent("huge", Png(1).replace(16, 8, std::string("\0\0\x40\0\0\0\x40\0", 8)));
    EXPECT_FALSE(cache.GetSprite("huge", true));
    EXPECT_FALSE(cache.GetSprite("", true));
    EXPECT_TRUE(log.TakeErrors().empty());

    WriteContent("cut", Png(8).substr(0, 50));
    WriteContent("text", "no picture");
    EXPECT_FALSE(cache.GetSprite("cut", true));
    EXPECT_FALSE(cache.GetSprite("text", true));
    EXPECT_EQ(log.TakeErrors().size(), 2u);
}

TEST_F(Sprites, OverlappingRequestsShareOnePicture) {
    WriteContent("a", Png(1));
    std::vector<SpriteManager::Picture> answers;
    const Callback<SpriteManager::Picture> keep(
        nullptr, [&](const auto& picture) { answers.push_back(picture); });
    auto& runner = Add<platform::Component>();
    // No frame passes between the two starts, so the second request comes before the first can be
    // finished by a later step.
    runner.StartRoutine(cache.GetSprite("a", true, keep));
    runner.StartRoutine(cache.GetSprite("a", true, keep));
    Step(3);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[0] && answers[0] == answers[1]);
}

TEST_F(Sprites, AnImageFollowsTheLanguage) {
    LanguageList languages;
    // The height tells the languages apart, and each language's LOGO text is the id of its own
    // picture.
    for (const auto& [id, size] : {std::pair("en", 1), std::pair("de", 2)}) {
        WriteContent(id, Png(size));
        languages.push_back(std::make_shared<LocalisationLanguage>(
            id, id, nullptr, LocalisationLanguage::Texts{{"LOGO", id}}));
    }
    LocalisationManager::Instance()->SetLanguages(languages);
    LocalisationManager::Instance()->SetLanguage("en", false);
    Load(
        R"([{"name": "Logo", "rect": {}, "components": {"Image": {}, "SpriteResourceLoader": {"_localisationID": "LOGO", "_image": "."}}}])");
    Step();
    EXPECT_EQ(Get<platform::Image>("Logo").GetPicture()->Height(), 1);
    // No Step follows, so the image must have changed by the time SetLanguage returns.
    LocalisationManager::Instance()->SetLanguage("de", false);
    EXPECT_EQ(Get<platform::Image>("Logo").GetPicture()->Height(), 2);
}

}
}
