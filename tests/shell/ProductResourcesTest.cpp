#include "platform/bundle/BundleWriter.h"
#include "resources/bundles/AssetBundleLoader.h"
#include "shell/ShellTest.h"
#include "shell/product/ChapterProductTier2Resources.h"

namespace orvanta {
namespace {

class ProductResourcesTest : public ShellTest {
protected:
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
        Recorder loaded(AssetBundleLoader::Instance()->AssetLoaded());
        ASSERT_TRUE(RunUntil([&] { return loaded.Count() > 0; }));
    }
};

TEST_F(ProductResourcesTest, AModelAppearsOnlyInTheChapterThatAskedForIt) {
    Enter(EProductType::Halvik);
    Enter(EProductType::Brusk);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("No product found!")));
    AwaitModels();
    EXPECT_ANY_THROW(Find("Model"));
    EXPECT_EQ(Find("Stage").GetTransform().ChildCount(), 0);

    Enter(EProductType::Halvik);
    AwaitModels();
    EXPECT_EQ(Find("Stage").GetTransform().ChildCount(), 1);
    EXPECT_TRUE(Find("Link").Active());
    EXPECT_FALSE(Find("Datasheet").Active());
}

}
}
