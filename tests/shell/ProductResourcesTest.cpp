/*
 * Checks that a model which loads late lands only in a chapter that still wants it, and that a
 * chapter restarted by its own copied buttons finishes its work. The fixture writes a bundle and
 * starts the shell, Enter builds a scene and requests the model, and AwaitModels runs frames until
 * the loader reports. AwaitModels therefore belongs after Enter. The second test needs no bundle
 * and judges by the objects and log lines left.
 */
#include "platform/bundle/BundleWriter.h"
#include "resources/bundles/AssetBundleLoader.h"
#include "resources/registry/ResourceObjectHelper.h"
#include "shell/ShellTest.h"
#include "shell/product/ChapterProductTier2Resources.h"

namespace orvanta {
namespace {

class ProductResourcesTest : public ShellTest {
protected:
    // The bundle is finished before the shell starts, so it is on disk when the loader looks. It
    // is named halvik while the product asks for Halvik, so the lookup has to bridge the
    // difference in case.
    ProductResourcesTest() {
        platform::BundleWriter writer(platform::Folders::Data() / "content/assetbundles/android");
        writer.Add("halvik", {{"model.json", R"({"name": "Model"})"}});
        writer.Finish();
        LoadShell(
            R"("AssetBundlePathSetLM": {}, "AssetBundleLoader": {"_assetBundlePathSet": "."})");
        Install(ResourceObjectHelper::GetResourceDefinitionProductTier2(), R"({"_products": [
            {"_id": "Halvik", "_link": "", "_assetbundleName": "Halvik", "_assetbundlePrefab": "Model"}]})");
    }

    void Enter(EProductType product) {
        Load(
            R"([{"name": "Stage"}, {"name": "Link"}, {"name": "Datasheet"}, {"name": "Chapter", "components": {
            "ChapterProductTier2Resources": {"_buttonLink": "Link", "_buttonDatasheet": "Datasheet"}}}])");
        auto& chapter = Get<ChapterProductResources>("Chapter");
        chapter.Initialize(product);
        chapter.LoadAssetBundle(&Find("Stage").GetTransform());
    }

    void AwaitModels() {
        // The recorder starts at zero, so the load must still be pending here. A failed ASSERT
        // leaves this helper but not the calling test.
        Recorder loaded(AssetBundleLoader::Instance()->AssetLoaded());
        ASSERT_TRUE(RunUntil([&] { return loaded.Count() > 0; }));
    }
};

TEST_F(ProductResourcesTest, AModelAppearsOnlyInTheChapterThatAskedForIt) {
    Enter(EProductType::Halvik);
    // With no wait between the two chapters, the Halvik model is still on its way when Brusk,
    // which the definition lacks, takes over.
    Enter(EProductType::Brusk);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("No product found!")));
    AwaitModels();
    EXPECT_ANY_THROW(Find("Model"));
    EXPECT_EQ(Find("Stage").GetTransform().ChildCount(), 0);

    Enter(EProductType::Halvik);
    AwaitModels();
    // One child and not two: the request given up earlier adds nothing here.
    EXPECT_EQ(Find("Stage").GetTransform().ChildCount(), 1);
    EXPECT_TRUE(Find("Link").Active());
    EXPECT_FALSE(Find("Datasheet").Active());
}

// A copied button's hooks may clear the resources and start the chapter again, which lets go of
// the product whose lists the chapter is going through.
TEST_F(ProductResourcesTest, AChapterStartedAgainByTheHooksOfWhatItCopiesGoesOnWithWhatItHad) {
    Install(ResourceObjectHelper::GetResourceDefinitionProductTier1(), R"({"_products": [
        {"_id": "Module", "_arguments": [{"_title": "a"}, {"_title": "b"}, {"_title": "c"}],
         "_carrousel": [{"_id": "Battery"}, {"_id": "EM"}]}]})");
    // The template rests under an inactive parent, so the hook fires on a copy in the active Panel
    // and not on the template itself.
    Load(R"([{"name": "Resources", "components": {"ResourceManagerInterface": {}}},
        {"name": "Templates", "active": false, "children": [{"name": "Template", "components": {"LifecycleEvent": {"_onActivate": [
            {"to": "/Resources", "call": "Clear"}, {"to": "/Chapter", "call": "Initialize", "with": "Module"}]}}}]},
        {"name": "Panel"},
        {"name": "Chapter", "components": {
            "ChapterProductTier1Resources": {"_argumentManager": "."},
            "ArgumentManager": {"_panelArgumentButtons": "Panel", "_argumentButtonTemplate": "Templates/Template"}}}])");
    Get<ChapterProductResources>("Chapter").Initialize(EProductType::Module);
    EXPECT_EQ(Find("Panel").GetTransform().ChildCount(), 3);
    // One start by the test and one by each of three copies makes four; a restart that copied
    // buttons again would raise the number.
    EXPECT_EQ(log.Count("[ResourceManager.GetSource]"), 4) << "started again by each copy";

    // The same through the second tier's buttons.
    Install(ResourceObjectHelper::GetResourceDefinitionProductTier2(), R"({"_products": [
        {"_id": "Halvik", "_description": "About", "_link": ""}]})");
    Load(R"([{"name": "Resources", "components": {"ResourceManagerInterface": {}}},
        {"name": "About", "active": false, "rect": {}, "components": {"Text": {}, "UILocalisedText": {"_reference": "."},
            "LifecycleEvent": {"_onActivate": [{"to": "/Resources", "call": "Clear"},
                {"to": "/Chapter", "call": "Initialize", "with": "Halvik"}]}}},
        {"name": "Link", "active": false},
        {"name": "Chapter", "components": {
            "ChapterProductTier2Resources": {"_localisedTextContent": "About", "_buttonLink": "Link"}}}])");
    Get<ChapterProductResources>("Chapter").Initialize(EProductType::Halvik);
    EXPECT_TRUE(Find("Link").Active());
    // The log was not emptied, so the four from above count too, plus this start and the one by
    // the text's hook.
    EXPECT_EQ(log.Count("[ResourceManager.GetSource]"), 6) << "started again by the text";
}

}
}
