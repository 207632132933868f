#include "resources/registry/ResourceManager.h"

#include "content_framework/localisation/LocalisationManager.h"
#include "resources/ContentTest.h"
#include "resources/objects/ROMain.h"
#include "resources/objects/ROModuleConfigurator.h"
#include "resources/objects/ROProductTier1.h"
#include "resources/registry/ResourceManagerInterface.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Resources : public ContentTest {
protected:
    Resources() {
        for (const auto& definition : ResourceObjectHelper::GetResourceList()) {
            WriteContent(definition.Path, "{}");
        }
    }

    /// Answers whether the reload ended in success.
    bool Reload() {
        auto& resources = Add<ResourceManagerInterface>();
        Recorder success(resources.VerifySuccess);
        Recorder failure(resources.VerifyFail);
        resources.Clear();
        resources.AddResources();
        resources.Verify();
        Step(10);
        EXPECT_EQ(success.Count() + failure.Count(), 1);
        return success.Count() == 1;
    }

    template <class T>
    static auto Source(const char* id) {
        return ResourceManager::Instance()->GetSource<T>(id);
    }
};

TEST_F(Resources, AVerificationWhoseObjectIsSwitchedOffEndsAtOnceAndCanBeAskedForAgain) {
    auto& resources = Add<ResourceManagerInterface>();
    Recorder success(resources.VerifySuccess);
    resources.AddResources();
    resources.Verify();
    Step(2);
    resources.Owner().SetActive(false);
    EXPECT_EQ(success.Count(), 1);
    Step(2);
    resources.Owner().SetActive(true);
    resources.Verify();
    Step(10);
    EXPECT_EQ(success.Count(), 2);

    Load(
        R"([{"name": "Off", "active": false, "children": [{"name": "Check", "components": {"ResourceManagerInterface": {}}}]}])");
    Recorder underOff(Get<ResourceManagerInterface>("Off/Check").VerifySuccess);
    Get<ResourceManagerInterface>("Off/Check").Verify();
    EXPECT_EQ(underOff.Count(), 1);
}

TEST_F(Resources, PathsResolveInAnyCaseAndNeverLeaveTheFolder) {
    WriteContent("pictures/grün.jpg", "x");
    for (const char* path :
         {"Pictures/GRÜN.JPG", "\\pictures\\grün.jpg", "a/../pictures/./grün.jpg"}) {
        EXPECT_EQ(ResourceManager::GetResourceFilePath(path), Content() / "pictures/grün.jpg")
            << path;
    }
    for (const char* path : {"..", "../db/content.json", "pictures/../../x", "..\\x", "/../x"}) {
        EXPECT_EQ(ResourceManager::GetResourceFilePath(path), "") << path;
    }

    // A folder's listing is kept, but not past a change of the folder.
    EXPECT_EQ(ResourceManager::GetResourceFilePath("Pictures/Neu.jpg"),
              Content() / "pictures/Neu.jpg");
    WriteContent("pictures/neu.jpg", "x");
    EXPECT_EQ(ResourceManager::GetResourceFilePath("Pictures/Neu.jpg"),
              Content() / "pictures/neu.jpg");
    std::filesystem::rename(Content() / "pictures/neu.jpg", Content() / "pictures/neuer.jpg");
    EXPECT_EQ(ResourceManager::GetResourceFilePath("PICTURES/NEUER.JPG"),
              Content() / "pictures/neuer.jpg");
}

TEST_F(Resources, AFileThatCannotBeReadFailsTheVerificationAndNoOtherFile) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "Invalid"},
        {"[]", "InternalError"},
        {"null", "InternalError"},
        {"{\"_eulaVersion\": \"1\"}", "InternalError"}};
    for (const auto& [text, result] : cases) {
        WriteContent("chapter_main.json", text);
        EXPECT_FALSE(Reload()) << text;
        EXPECT_THAT(log.TakeErrors().back(),
                    HasSubstr(fmt::format("[ ] [null] id: chapter_main.json languageID: null type: "
                                          "Source importance: Required result: {}\n",
                                          result)));
        EXPECT_FALSE(Source<ROMain>("ChapterMain"));
        EXPECT_TRUE(Source<ROProductTier1>("ChapterProductTier1"));
    }
}

TEST_F(Resources, AMissingReferenceOnlyWarnsAndNamesItsLanguage) {
    const auto language = [](const char* id, const char* path) {
        return std::make_shared<LocalisationLanguage>(id, id, nullptr,
                                                      LocalisationLanguage::Texts{{"FILM", path}});
    };
    LocalisationManager::Instance()->SetLanguages(
        {language("en", "Film.MP4"), language("de", "film.mp4.png")});
    WriteContent("film.mp4", "x");
    WriteContent("chapter_main.json",
                 R"({"_galleries": [{"_id": "g", "_items": [{"_path": "FILM"}]}]})");

    EXPECT_TRUE(Reload());
    EXPECT_EQ(log.Count("[ ] [ROMain] id: film.mp4.png languageID: de type: ExternalReference"), 1);
    EXPECT_EQ(log.Count("id: Film.MP4 languageID"), 0);

    const GalleryItem& item = Source<ROMain>("ChapterMain")->GetGallery("g")->Items().at(0);
    LocalisationManager::Instance()->SetLanguage("en", false);
    EXPECT_EQ(item.Type(), EGalleryType::Video);
    LocalisationManager::Instance()->SetLanguage("de", false);
    EXPECT_EQ(item.Type(), EGalleryType::Image);
}

TEST_F(Resources, AbsentDiffersFromEmptyAndContentErrorsAreLoggedNotThrown) {
    WriteContent("chapter_moduleconfigurator.json",
                 R"({"_insolation": {"_decimals": 2, "_values": null}, "x": 1})");
    WriteContent("chapter_tier1.json", R"({"_products": [
        {"_id": "Module", "_gallery": "", "_carrousel": [{"_id": "Carport"}, {"_id": "carport"}]},
        {"_id": "Company", "_gallery": null}]})");
    ASSERT_TRUE(Reload());

    const auto modules = Source<ROModuleConfigurator>("ChapterModuleConfigurator");
    ASSERT_TRUE(modules->Insolation());
    EXPECT_EQ(modules->Insolation()->DecimalsFormat(), "F2");
    EXPECT_EQ(modules->Insolation()->CalculationMultiplier(), 1);
    EXPECT_FALSE(modules->PowerPerModule());
    const auto tier1 = Source<ROProductTier1>("ChapterProductTier1");
    EXPECT_EQ(tier1->GetProduct("Module")->Gallery(), "");
    EXPECT_EQ(tier1->GetProduct("Company")->Gallery(), std::nullopt);
    EXPECT_EQ(tier1->GetProduct("Module")->CarrouselItems()[0].Type(), EProductType::Carport);
    EXPECT_EQ(tier1->GetProduct("Module")->CarrouselItems()[1].Type(), std::nullopt);
    EXPECT_FALSE(Source<ROMain>("ChapterProductTier1"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("carport"), HasSubstr("not ROMain")));
}

TEST_F(Resources, TheModuleUnitsAreVerifiedOnlyWhereBothValueListsAreGiven) {
    LocalisationManager::Instance()->SetLanguages({std::make_shared<LocalisationLanguage>(
        "en", "en", nullptr, LocalisationLanguage::Texts{{"KWP", "kWp"}})});
    const auto missingUnits = [&] {
        return log.Count("[ ] [ROModuleConfigurator] id: KWH languageID: en");
    };
    // A file without both lists has no units to check; an absent list is no empty unit.
    const std::pair<const char*, bool> cases[] = {
        {"{}", false},
        {R"({"_insolation": {"_unitID": "KWH"}})", false},
        {R"({"_insolation": {"_unitID": "KWH"}, "_powerPerModule": {"_unitID": "KWP"}})", true}};
    for (const auto& [file, checked] : cases) {
        WriteContent("chapter_moduleconfigurator.json", file);
        const int missing = missingUnits();
        const int empty = log.Count("[ROModuleConfigurator] id:  languageID");
        EXPECT_TRUE(Reload()) << file;
        EXPECT_EQ(missingUnits() - missing, checked ? 1 : 0) << file;
        EXPECT_EQ(log.Count("[ROModuleConfigurator] id:  languageID"), empty) << file;
    }
}

TEST_F(Resources, FilesFromOtherEditorsAndNewerContentAreRead) {
    WriteContent("chapter_main.json",
                 "\xEF\xBB\xBF{\"_eulaVersion\": 3, \"_galleries\": [null]}\r\n");
    WriteContent("chapter_24h.json",
                 R"({"_timeModel": {"_files": [{"_key": "de", "_value": null}]}})");
    WriteContent("chapter_tier1.json",
                 R"({"_products": [{"_arguments": [{"_action": 0}, {"_action": 9}]}]})");
    ASSERT_TRUE(Reload());
    EXPECT_EQ(Source<ROMain>("ChapterMain")->EulaVersion(), 3);
}

}
}
