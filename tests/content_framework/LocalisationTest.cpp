/*
 * Checks how languages reach the LocalisationManager singleton, how one of them becomes current,
 * and how texts, sprites and numbers follow it. Loader tests put files or server answers in place,
 * load a scene with a LocalisationLoaderManager and look at what arrives; the other tests mostly
 * hand LocalisationLanguage objects to SetLanguages. A Recorder notes only events raised after it
 * is made, so its position decides what a test expects. Log messages count as results, often down
 * to their number.
 */
#include "content_framework/FrameworkTest.h"
#include "content_framework/localisation/AppLocalisationHelper.h"
#include "content_framework/localisation/LocalisationLanguageSet.h"
#include "content_framework/localisation/LocalisationManager.h"
#include "content_framework/localisation/LocalisationManagerInterface.h"
#include "content_framework/localisation/UILocalisedText.h"
#include "content_framework/localisation/loading/LocalisationLoaderManager.h"
#include "platform/render/texture/Texture.h"
#include "platform/services/Device.h"
#include "platform/services/Http.h"
#include "platform/ui/graphics/Image.h"
#include "support/LoopbackServer.h"
#include "support/Scaling.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace orvanta {
namespace {

class LocalisationTest : public FrameworkTest {
protected:
    static LocalisationManager& Manager() { return *LocalisationManager::Instance(); }

    static std::shared_ptr<LocalisationLanguage> Language(const char* id,
                                                          LocalisationLanguage::Texts texts = {}) {
        return std::make_shared<LocalisationLanguage>(id, id, nullptr, std::move(texts));
    }

    void WriteFile(const char* name, std::string_view text) {
        platform::WriteFileAtomically(home.Path() / "texts" / name, text);
    }

    /// Runs the loaders, in which "${folder}" is where WriteFile writes, to their end.
    void RunLoaders(const std::string& loaders) {
        // Doubled braces are literal braces to fmt; only two places are filled, the folder and
        // then the loaders' own JSON. Wiring LoadComplete to SetLoadResults in the content is what
        // hands the loaded languages on.
        Load(fmt::format(R"([{{"name": "It", "each": [{{"folder": "{}/texts"}}], "components": {{{},
            "LocalisationLoaderManager": {{"LoadComplete": [{{"call": "SetLoadResults"}}]}}}}}}])",
                         home.Path().string(), loaders));
        auto& manager = Get<LocalisationLoaderManager>("It");
        const auto all = Find("It").GetComponents<LocalisationLoader>();
        Recorder done(manager.LoadComplete());
        manager.Load({all.begin(), all.end()});
        // A failed ASSERT returns from this helper only; the calling test still runs its own
        // checks on whatever was loaded.
        ASSERT_TRUE(RunUntil([&] { return done.Count() == 1; }));
    }
};

// Only de and en may result: a.json breaks off inside its object, c.json has an empty id, and the
// file name for it has a prefix before LocalisationLanguage. For A, the loader with priority 5 and
// the overwrite flag Texts turns alt into neu, and the second A in b.json is dropped; B exists
// only in the resource file and stays.
TEST_F(LocalisationTest, MergesSourcesByPriorityAndPassesOverAMalformedFile) {
    WriteAsset(
        "Own/localisationlanguage_de.json",
        R"({"id": "de", "translations": [{"id": "A", "value": "alt"}, {"id": "B", "value": "eins\\nzwei"}]})");
    WriteAsset("Own/Other_LocalisationLanguage_it.json", R"({"id": "it"})");
    WriteFile("a.json", R"({"id": "fr", )");
    WriteFile(
        "b.json",
        R"({"id": "de", "translations": [{"id": "A", "value": "neu"}, {"id": "A", "value": "doppelt"}]})");
    WriteFile("c.json", R"({"id": ""})");
    WriteFile(
        "d.xml",
        R"(<XMLLocalisationLanguage id="en"><LanguageItem id="A">new</LanguageItem></XMLLocalisationLanguage>)");
    RunLoaders(R"(
        "LocalisationLoaderLocalDirectoryJSON": {"_uriBuilder": {"_sPathAppendix": "$folder"}, "_priority": 5, "_overwriteFlags": "Texts"},
        "LocalisationLoaderLocalDirectoryXML": {"_uriBuilder": {"_sPathAppendix": "$folder"}},
        "LocalisationLoaderResourcesJSON": {"_resourcePath": "Own"})");

    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("a.json")));
    EXPECT_EQ(log.Count("Key already in dictionary. ID: A"), 1);
    EXPECT_EQ(Manager().LanguageCount(), 2);
    EXPECT_EQ(AppLocalisationHelper::GetTextInLanguages("A"),
              (std::map<std::string, std::string>{{"de", "neu"}, {"en", "new"}}));
    // The raw string in the asset holds two backslashes, which JSON reads as one backslash
    // followed by the letter n. The expected text has a real line break, so that pair is converted
    // on the way.
    EXPECT_EQ(AppLocalisationHelper::GetTextToLanguage("de", "B"), "eins\nzwei");
}

TEST_F(LocalisationTest, AnXmlFileCannotPullInAnotherFile) {
    WriteFile("private.txt", "secret");
    WriteFile("de.xml",
              fmt::format(R"(<!DOCTYPE x [<!ENTITY leak SYSTEM "file://{}/texts/private.txt">]>
        <XMLLocalisationLanguage id="de"><LanguageItem id="A">&leak;</LanguageItem></XMLLocalisationLanguage>)",
                          home.Path().string()));
    RunLoaders(
        R"("LocalisationLoaderLocalDirectoryXML": {"_uriBuilder": {"_sPathAppendix": "$folder"}})");
    // Optional fails on a missing value, so the language and its entry A must load all the same;
    // only the content that the external entity points to must stay out of the text.
    EXPECT_THAT(AppLocalisationHelper::GetTextToLanguage("de", "A"),
                testing::Optional(Not(HasSubstr("secret"))));
}

TEST_F(LocalisationTest, TheWebLoaderGoesOnAfterAFailedAddress) {
    const test::LoopbackServer server(
        [](const httplib::Request& request, httplib::Response& response) {
            // The body for /gone is a well-formed language too, with the id gone. A count of 2
            // therefore shows that the status rules the answer out, not its content.
            response.status = request.path == "/gone" ? 404 : 200;
            response.body =
                fmt::format(R"(<XMLLocalisationLanguage id="{}"/>)", request.path.substr(1));
        });
    RunLoaders(fmt::format(R"("LocalisationLoaderWebRequestXML": {{"_uriBuilders": [
        {{"_sPathAppendix": "{0}de"}}, {{"_sPathAppendix": "{0}gone"}}, {{"_sPathAppendix": "{0}en"}}]}})",
                           server.Url()));
    EXPECT_EQ(Manager().LanguageCount(), 2);
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr(server.Url("/gone"))));
}

TEST_F(LocalisationTest, ALoadingCutShortBySwitchingItsObjectOffCompletesWithWhatItHas) {
    // Two requests at once race inside the test server's library, which the thread sanitizer
    // reports: the second load waits until the server has answered the first, if it was asked.
    std::atomic<bool> slowAnswered = false;
    // The handler sets slowAnswered while the test's own thread reads it, hence the atomic. The
    // server is declared after the flag and so destroyed before it, which keeps the captured
    // reference valid for as long as the server exists.
    const test::LoopbackServer server(
        [&](const httplib::Request& request, httplib::Response& response) {
            if (request.path == "/slow") {
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                slowAnswered = true;
            }
            response.body =
                fmt::format(R"(<XMLLocalisationLanguage id="{}"/>)", request.path.substr(1));
        });
    Load(fmt::format(R"([{{"name": "It", "components": {{"LocalisationLoaderManager": {{}},
        "LocalisationLoaderWebRequestXML": {{"_uriBuilders": [{{"_sPathAppendix": "{}slow"}}]}}}}}},
        {{"name": "Fast", "components": {{
        "LocalisationLoaderWebRequestXML": {{"_uriBuilders": [{{"_sPathAppendix": "{}de"}}]}}}}}}])",
                     server.Url(), server.Url()));
    auto& manager = Get<LocalisationLoaderManager>("It");
    Recorder done(manager.LoadComplete());
    manager.Load({&Get<LocalisationLoader>("It")});
    Step();
    Find("It").SetActive(false);
    ASSERT_EQ(done.Count(), 1);
    EXPECT_THAT(done.values[0], IsEmpty());
    Run(1);
    EXPECT_EQ(done.Count(), 1);

    // The cut load may not have reached the server at all.
    for (int wait = 0; wait < 200 && !slowAnswered; ++wait) {
        // At most 200 waits of 10 ms, two seconds in all, against the half second the handler
        // sleeps. After that the test goes on, since a request that never arrived sets no flag.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The manager's own object is still inactive here, which must not keep it from running a
    // loader on the active object Fast.
    manager.Load({&Get<LocalisationLoader>("Fast")});
    ASSERT_TRUE(RunUntil([&] { return done.Count() == 2; }));
    EXPECT_EQ(done.values[1].size(), 1u) << "it takes requests again";
}

TEST_F(LocalisationTest, LoadsAtASilentServerHoldAFewThreadsAndEndWithTheirObjectOrTheApp) {
    const test::SilentServer silent;
    // A sanitizer starts a thread of its own with the first other thread: let it be counted.
    std::jthread([] {}).join();
    // Taken once before both passes, so anything the first pass leaves open also counts against
    // the second.
    const long threadsBefore = test::ThreadsOfProcess();
    const long descriptorsBefore = test::DescriptorsOfProcess();
    // A transfer under way holds its connection and a few descriptors of its own; one that waits
    // its turn holds none.
    constexpr long kDescriptorsOfATransfer = 4;
    for (const bool quits : {false, true}) {
        SCOPED_TRACE(quits ? "the app quits" : "the object is switched off");
        Load(fmt::format(R"([{{"name": "It", "components": {{"LocalisationLoaderManager": {{}},
            "LocalisationLoaderWebRequestXML": {{"_uriBuilders": [{{"_sPathAppendix": "{}"}}]}}}}}}])",
                         silent.Url()));
        {
            auto& manager = Get<LocalisationLoaderManager>("It");
            Recorder done(manager.LoadComplete());
            for (int frame = 0; frame < 100; ++frame) {
                manager.Load({&Get<LocalisationLoader>("It")});
                Step();
            }
            EXPECT_LE(test::ThreadsOfProcess(),
                      threadsBefore + platform::HttpTransfer::kMostAtOnce);
            EXPECT_LE(
                test::DescriptorsOfProcess(),
                descriptorsBefore + kDescriptorsOfATransfer * platform::HttpTransfer::kMostAtOnce);
            EXPECT_EQ(done.Count(), 0);
            if (!quits) {
                // All 100 open loads must complete within this one call, with no frame in between.
                Find("It").SetActive(false);
                EXPECT_EQ(done.Count(), 100);
            }
        }
        if (quits) {
            // Well within the time a stalled transfer waits for its server.
            const auto start = std::chrono::steady_clock::now();
            Restart();
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        }
        // Every transfer has ended, and its connection with it.
        Step();
        // Descriptors must be back at their starting number, whereas threads may stay, up to the
        // number of transfers allowed at once.
        EXPECT_LE(test::DescriptorsOfProcess(), descriptorsBefore);
        EXPECT_LE(test::ThreadsOfProcess(), threadsBefore + platform::HttpTransfer::kMostAtOnce);
    }
}

TEST_F(LocalisationTest, AFlagIsFoundByItsCodeAndNeverOutsideItsFolder) {
    const auto flag = [](const char* id) {
        return LocalisationHelper::LoadFlagSpriteFromResources(LocalisationHelper::kFlagFolder, id)
            .Get();
    };
    // Checked first and with ASSERT: if de gave null, the comparison below would hold for two null
    // pointers and prove nothing.
    ASSERT_NE(flag("de"), nullptr);
    EXPECT_EQ(flag("de-CH"), flag("de"));
    EXPECT_EQ(flag("../../../pictures/logo"), nullptr);
    EXPECT_EQ(flag(""), nullptr);
}

TEST_F(LocalisationTest, ANewListKeepsTheCurrentLanguageByItsCode) {
    Manager().SetLanguages({Language("de"), Language("en")});
    Manager().SetLanguage("de", false);
    const LanguageList fresh{Language("de")};
    // Made after the first choice, so it notes only what the second list causes: the current
    // language becomes null, then the new object with the code de. The refused choice of en adds
    // no third value.
    Recorder changes(Manager().LanguageChanged());
    Manager().SetLanguages(fresh);
    EXPECT_FALSE(Manager().SetLanguage("en", false));
    EXPECT_THAT(changes.values, ElementsAre(nullptr, fresh.front().get()));
}

// Each added language merges into the first listed one of its code or is appended, and costs the
// same however many are listed.
TEST_F(LocalisationTest, AddingLanguagesMergesEachIntoTheFirstOfItsCodeInTheSameTime) {
    Manager().SetLanguages({Language("de", {{"A", "alt"}})});
    const LanguageList added{Language("en"), Language("de", {{"A", "neu"}, {"B", "b"}}),
                             Language("en", {{"C", "c"}})};
    Manager().AddLanguages(added, LanguageMergeOverwrite::None);
    const LanguageList& listed = Manager().Languages();
    ASSERT_EQ(listed.size(), 2u);
    // The first en is listed as the very object passed in, and the second en merges into it, so
    // the caller's added[0] gains the text C.
    EXPECT_EQ(listed[1], added[0]);
    EXPECT_EQ(listed[0]->GetText("A"), "alt");
    EXPECT_EQ(listed[0]->GetText("B"), "b");
    EXPECT_EQ(listed[1]->GetText("C"), "c");

    // Each run passes 2 * size languages under only size different codes, so the first half is
    // appended and the second half merges. The final count of 4 * 3000 is thus the number of codes
    // in the run of fourfold size, which received 24000 languages.
    const double growth = GrowthOverFourfold(3000, [&](int size) {
        Manager().ClearLanguages();
        LanguageList many;
        for (int index = 0; index < 2 * size; ++index) {
            many.push_back(std::make_shared<LocalisationLanguage>(
                fmt::format("l{}", index % size), "", nullptr, LocalisationLanguage::Texts()));
        }
        return [many] { Manager().AddLanguages(many, LanguageMergeOverwrite::None); };
    });
    EXPECT_LT(growth, kMostLinearGrowth);
    EXPECT_EQ(Manager().LanguageCount(), 4 * 3000);
}

TEST_F(LocalisationTest, OnlyAForcedChoiceAnnouncesTheCurrentLanguageAgain) {
    Manager().SetLanguages({Language("de")});
    Manager().SetLanguage("de", false);
    Recorder changes(Manager().LanguageChanged());
    // A choice made while a forced one is announced is not forced itself.
    Manager().LanguageChanged().Add(nullptr, [] { Manager().SetLanguage("de", false); });

    // The result tells whether the language is listed, not whether anything changed, so all three
    // calls return true. Only the middle one is announced; the last shows that force does not
    // carry over to a later call.
    EXPECT_TRUE(Manager().SetLanguage("de", false));
    EXPECT_TRUE(Manager().SetLanguage("de", true));
    EXPECT_TRUE(Manager().SetLanguage("de", false));
    EXPECT_THAT(changes.values, ElementsAre(Manager().Language()));
}

TEST_F(LocalisationTest, TheCurrentLanguageIsWatchedAsCurrentAndAsListed) {
    const LanguageList languages{Language("de"), Language("en")};
    Manager().SetLanguages(languages);
    Manager().SetLanguage("de", false);
    // Leaving de and returning to it must not leave an older subscription behind, or the recorder
    // for the current language would receive de more than once below.
    Manager().SetLanguage("en", false);
    Manager().SetLanguage("de", false);
    Recorder any(Manager().LanguageAnyModified());
    Recorder current(Manager().LanguageCurrentModified());

    languages[0]->SetText("A", "a");
    languages[0]->SetText("A", "a");
    // Merging a language without texts still reports en as modified, as no other call after the
    // recorders touches it. It is listed but not current, so the current event stays silent.
    languages[1]->Merge(Language("en").get(), LanguageMergeOverwrite::None);
    EXPECT_THAT(any.values,
                ElementsAre(languages[0].get(), languages[0].get(), languages[1].get()));
    EXPECT_THAT(current.values, ElementsAre(languages[0].get()));
}

// The stored id is tried first, then it, de and system in that order. No listed language meets it,
// and de is met by de-AT, so with nothing stored the result is de-AT. The stored fr is not listed
// and ends there too.
TEST_F(LocalisationTest, TheFirstWishThatCanBeMetDecides) {
    platform::Device::SetCultureName("zh-CN");
    for (const auto& [stored, expected] :
         {std::pair<OptionalText, const char*>{std::nullopt, "de-AT"},
          {"en", "en"},
          {"de", "de-AT"},
          {"", "zh"},
          {"fr", "de-AT"}}) {
        // A new list keeps the current language by its code, so each later row starts from the
        // result of the one before and has to move away from it: the third goes from en to de-AT.
        Manager().SetLanguages({Language("en"), Language("de-AT"), Language("zh")});
        auto& wishes = Add<LocalisationLanguageSet>();
        wishes.SetPreferredLanguages({"it", "de", "system"});
        wishes.SetPreferredLanguageID(stored, true);
        wishes.SetPreferredLanguage(false);
        EXPECT_EQ(Manager().Language()->ID(), expected);
    }
}

TEST_F(LocalisationTest, TextsFlagsAndNumbersFollowTheLanguage) {
    LoadUi(R"({"name": "Loud", "components": {"Text": {}, "UILocalisedText":
                  {"_reference": ".", "_sID": "Size", "_eContentSet": "TextUpper", "_setOnFail": "ID"}}},
              {"name": "Flag", "components": {"Image": {}, "UILocalisedSprite": {"_uiImage": ".", "_eContentSet": "Resource"}}})");
    EXPECT_EQ(AppLocalisationHelper::FormatValue(0.5f, "F2"),
              platform::Culture::Current().Format(0.5f));
    Manager().SetLanguages({Language("de", {{"Size", "Höhe"}}), Language("fr")});
    Manager().SetLanguage("de", false);
    EXPECT_EQ(Ui<platform::Text>("Loud").Content(), "HÖHE");
    EXPECT_NE(Ui<platform::Image>("Flag").GetPicture(), nullptr);
    EXPECT_EQ(AppLocalisationHelper::FormatFloat(1234.5f, "N1"), "1.234,5");

    // Switched off, the text must still follow. As fr has no Size yet, _setOnFail puts the ID
    // there, in upper case like a found text.
    Find("Ui/Loud").SetActive(false);
    Manager().SetLanguage("fr", false);
    EXPECT_EQ(Ui<platform::Text>("Loud").Content(), "SIZE");
    EXPECT_EQ(AppLocalisationHelper::FormatValue(1234, "N0"), "1 234");
    // No language is switched here: merging Size into the current one must refresh the text by
    // itself.
    Manager().AddLanguages({Language("fr", {{"Size", "taille"}})}, {});
    EXPECT_EQ(Ui<platform::Text>("Loud").Content(), "TAILLE");
}

// A format that content gives may be one that cannot write numbers.
TEST_F(LocalisationTest, AFormatThatCannotWriteNumbersGivesOneDecimalWithOneError) {
    Manager().SetLanguages({Language("de")});
    Manager().SetLanguage("de", false);
    auto& source = Add<platform::Transform>("Label");
    // The three FormatFloat calls share one source and one format and yield a single error, which
    // quotes the first value. Each still returns one decimal, so 2.34 further down gives 2.3 or
    // 2,3.
    for (const float value : {2.25f, 3.5f}) {
        EXPECT_EQ(AppLocalisationHelper::FormatFloat(value, "D2", nullptr, &source),
                  platform::Culture::Current().Format(value, "F1"));
    }
    EXPECT_THAT(AppLocalisationHelper::FormatFloat(2.34f, "D2", nullptr, &source),
                testing::MatchesRegex("2[.,]3"));
    EXPECT_THAT(
        log.TakeErrors(),
        ElementsAre(HasSubstr(R"(Label (Transform) cannot write 2,25 with the format "D2")")));
    EXPECT_EQ(AppLocalisationHelper::FormatValue(1.5f, "Q"),
              platform::Culture::Current().Format(1.5f));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(R"(cannot write)")));
}

TEST_F(LocalisationTest, AMissingTextIsReportedAlsoForAnEmptyID) {
    LoadUi(R"(
        {"name": "Blank", "components": {"Text": {"Content": "kept"}, "UILocalisedText": {"_reference": "."}}},
        {"name": "Odd", "components": {"Text": {}, "UILocalisedText": {"_reference": ".", "_sID": "Odd"}}})");
    Manager().SetLanguages({Language("de", {{"Size", "Höhe"}})});
    Manager().SetLanguage("de", false);
    // Blank sets no _sID, hence the two spaces in the first message. Each object warns once,
    // although both SetLanguages and SetLanguage have run.
    EXPECT_THAT(log.Warnings(),
                ElementsAre(HasSubstr("Can't find entry for  in language de for object Blank"),
                            HasSubstr("Can't find entry for Odd in language de for object Odd")));
    EXPECT_EQ(Ui<platform::Text>("Blank").Content(), "kept");
}

TEST_F(LocalisationTest, ASceneSwitchesAndShowsPackagedXmlLanguages) {
    // The file begins with a UTF-8 byte order mark, which must not stop the loader. The mark has a
    // literal of its own because a raw string would keep the escapes as plain characters.
    WriteAsset("Own/LocalisationLanguage_fr.xml",
               "\xEF\xBB\xBF"
               R"(<XMLLocalisationLanguage id="fr" name="Français"/>)");
    RunLoaders(R"("LocalisationLoaderResourcesXML": {"_resourcePath": "Own"})");
    // The rich text is disabled, so the test relies on the interface passing LanguageChanged to
    // SetText, which must fill the text all the same.
    LoadUi(R"({"name": "Name", "components": {"Text": {},
        "UILocalisedRichText": {"_reference": ".", "_eContentSet": "LanguageNameUpper", "Enabled": false},
        "LocalisationManagerInterface": {"_registrationType": "OnCreate", "LanguageChanged": [{"call": "SetText"}]}}})");
    Ui<LocalisationManagerInterface>("Name").SetLanguage("fr", false);
    EXPECT_EQ(Ui<platform::Text>("Name").Content(), "FRANÇAIS");
}

}
}
