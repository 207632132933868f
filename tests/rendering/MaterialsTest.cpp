/*
 * Loads scenes from text in which selecters pick material slots, converters replace the materials
 * and setters write an alpha into the results, then reads the slots back. Two slots share one red
 * material, so comparing pointers tells a reused result from a fresh copy and a copy from the
 * original. Some tests let an event rewrite a list while it is being walked, or nest components so
 * that one is reached by many paths. Others compare the cost of a job at two sizes to show that it
 * grows no faster than its input.
 */
#include "rendering/EffectTest.h"
#include "rendering/material/MaterialConverters.h"
#include "rendering/material/MaterialSelecter.h"
#include "rendering/material/MaterialSetProperty.h"
#include "rendering/visibility/ObjectVisibility.h"
#include "rendering/visibility/ObjectVisibility2.h"
#include "rendering/visibility/ObjectVisibilityConsumerMaterials.h"
#include "support/Scaling.h"

#include <set>

namespace orvanta {
namespace {

using namespace platform;

class MaterialsTest : public EffectTest {
protected:
    /// "Card" shows red over a child with the slots red, green, red; "Tool" has the components.
    void LoadWith(std::string_view components) {
        // The given text becomes the inside of Tool's component list, so text that closes those
        // braces itself can add more objects after Tool. Red sits in three slots, one on Card and
        // two on its child, and green in one. Green names no shader; the tests rely on it being
        // Lit while red is Unlit.
        Load(fmt::format(R"({{"assets": {{
            "red": {{"type": "Material", "shader": "Unlit", "_Color": "#ff0000"}},
            "green": {{"type": "Material", "_Color": "#00ff00"}}}}, "objects": [
            {{"name": "Eye", "components": {{"Camera": {{}}}}}},
            {{"name": "Card", "position": [0, 0, 2], "components": {{"MeshRenderer": {{"Shape": "Quad", "Material": "#red"}}}},
              "children": [{{"name": "Slots", "components": {{"MeshRenderer": {{"Materials": ["#red", "#green", "#red"]}}}}}}]}},
            {{"name": "Tool", "components": {{{}}}}}]}})",
                         components));
    }

    // Reads the slot afresh on each call, so the result changes once a converter or an override
    // has replaced the material. The index must be from 0 to 2.
    Material* Slot(int index) { return Get<Renderer>("Card/Slots").SharedMaterials()[index]; }
};

TEST_F(MaterialsTest, ExclusionFlagsDecideWhatASelectionTakesOut) {
    struct Case {
        const char* exclude;
        int flags;
        std::size_t left;
    };
    // Five selections go in: the four slots of Card and its child, and the project's reference to
    // red. So 4 left means that one was taken out, 2 that three were, and 5 that none was. What a
    // flag does depends on the kind of exclusion: 24 contains 16, which takes three out for a
    // project reference but nothing for a scene reference.
    for (const Case& row : {Case{"MaterialSelecterProjectReference", 9, 4},
                            {"MaterialSelecterProjectReference", 16, 2},
                            {"MaterialSelecterSceneReference", 1, 4},
                            {"MaterialSelecterSceneReference", 2, 2},
                            {"MaterialSelecterSceneReference", 4, 4},
                            {"MaterialSelecterSceneReference", 24, 5}}) {
        // A name that starts with a colon means a component of Tool itself. The second scene
        // reference has no renderer and must take nothing out.
        LoadWith(fmt::format(R"("MaterialSelecterSceneObject": {{"_sceneObject": "Card"}},
            "MaterialSelecterProjectReference": {{"_materials": ["#red"]}},
            "MaterialSelecterSceneReference": {{"_references": [{{"_renderer": "Card/Slots", "_materialIndex": 2}}, {{}}]}},
            "MaterialSelecterIncludeExclude": {{"_exclude": [":{}"], "_excludeFlags": {},
                "_include": [":MaterialSelecterSceneObject", ":MaterialSelecterProjectReference"]}})",
                             row.exclude, row.flags));
        EXPECT_EQ(Get<MaterialSelecterIncludeExclude>("Tool").Select().size(), row.left)
            << row.exclude << " " << row.flags;
    }
}

// Selecters that name each other twice, level under level, would select each slot once for every
// path down to it.
TEST_F(MaterialsTest, SelectersThatShareSelectersSelectEachSlotOnce) {
    // With two references at each of 24 levels, Tool is reached by 2^24 = 16777216 paths.
    constexpr int kLevels = 24;
    std::string levels;
    for (int level = 0; level < kLevels; ++level) {
        const std::string next = level + 1 < kLevels ? fmt::format("/Level{}", level + 1) : "/Tool";
        levels += fmt::format(R"(, {{"name": "Level{}", "components": {{
            "MaterialSelecterIncludeExclude": {{"_include": ["{}", "{}"], "_exclude": ["/Red"],
                "_excludeFlags": 16}}}}}})",
                              level, next, next);
    }
    // The text closes Tool early and adds Red and the levels after it. LoadWith closes the last
    // object itself, so the final two braces are cut off here.
    LoadWith(R"("MaterialSelecterSceneObject": {"_sceneObject": "Card"}}}, {"name": "Red",
        "components": {"MaterialSelecterProjectReference": {"_materials": ["#red"]}}})" +
             levels.substr(0, levels.size() - 2));
    const MaterialSelections selected = Get<MaterialSelecterIncludeExclude>("Level0").Select();
    // Each level excludes red by material, which removes three of the four slots and leaves green
    // in slot 1, listed once.
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].Material(), Slot(1));
}

TEST_F(MaterialsTest, ExcludingGrowsWithTheSelection) {
    LoadWith("");
    Renderer* renderer = &Get<Renderer>("Card/Slots");
    // Declared outside the setup, because the returned job refers to it after the setup has ended.
    MaterialSelections values;
    const double growth = GrowthOverFourfold(3000, [&](int n) {
        // The job empties this list. A vector captured by value would be const inside the job, so
        // the job holds a shared pointer to it instead.
        auto list = std::make_shared<MaterialSelections>();
        values.clear();
        for (int i = 0; i < n; ++i) {
            // The second list has the same entries in reverse order. A search from its front would
            // pass half of them on average, and the cost would grow with the square of n.
            list->emplace_back(Slot(0), MaterialAccessBase(renderer, i));
            values.emplace_back(Slot(0), MaterialAccessBase(renderer, n - 1 - i));
        }
        return [list, &values] {
            MaterialSelecter::Remove(
                *list, values,
                MaterialSelecter::RemoveFlags::MaterialReferenceRemovesSameMaterialReference);
            EXPECT_TRUE(list->empty());
        };
    });
    EXPECT_LT(growth, kMostLinearGrowth);
}

// Each converted material is looked for among those that the fade already holds.
TEST_F(MaterialsTest, FadingUniqueMaterialsGrowsLinearlyWithTheSlots) {
    const double growth = GrowthOverFourfold(3000, [&](int count) {
        // The first slot is written apart so that the commas fall between entries, with none left
        // over at the end.
        std::string slots = R"("#red")";
        for (int index = 1; index < count; ++index) {
            slots += R"(, "#red")";
        }
        // Every slot has the same red material, and Tool selects its own renderer, so the slots of
        // Card keep their originals.
        LoadWith(fmt::format(R"("ObjectVisibilityConsumerMaterials": {{"_materialConverter": ".",
            "_setterTemplateDefault": {{"type": "SOMaterialFloatToColorPropertySetter", "_propertyName": "_Color"}}}},
            "ConvertMaterialSimple": {{}}, "MeshRenderer": {{"Materials": [{}]}},
            "MaterialSelecterSceneObject": {{"_sceneObject": "Tool"}})",
                             slots));
        return [this] {
            // The false asks for no reuse, so each slot gets a copy of its own although all have
            // one source. That makes the list of held materials as long as the list of slots.
            Get<ObjectVisibilityConsumerMaterials>("Tool").AddSelection(
                Get<MaterialSelecterSceneObject>("Tool").Select(), false);
        };
    });
    EXPECT_LT(growth, kMostLinearGrowth);
    // The scene of the larger run is still loaded, with 4 * 3000 = 12000 slots. As many distinct
    // pointers prove that no two slots share a copy, and the source must not be among them.
    std::set<Material*> materials;
    for (const Shared<Material>& material : Get<Renderer>("Tool").SharedMaterials()) {
        materials.insert(material.Get());
    }
    EXPECT_EQ(materials.size(), 12000u);
    EXPECT_FALSE(materials.contains(Slot(0)));
}

TEST_F(MaterialsTest, EachConverterTurnsABatchIntoWhatItsSettingsSay) {
    // For red, green, red: S is the source itself, - is nothing, and a digit numbers a new
    // material.
    struct Case {
        // Becomes the whole component list of Tool, so a row may name several components.
        const char* converter;
        bool reuse;
        const char* results;
    };
    // With reuse the second red gets the copy made for the first, hence 010; without it each
    // source gets a new one, hence 012. Converters that match by material or shader give nothing
    // for a source without a match. In the last row the static converter has no material to give,
    // so the one listed after it answers.
    const Case cases[] = {
        {R"("ConvertMaterialSimple": {})", true, "010"},
        {R"("ConvertMaterialSimple": {})", false, "012"},
        {R"("ConvertMaterialPassThrough": {})", true, "SSS"},
        {R"("ConvertMaterialMaterialRemap": {"_materialRemap": [{"_key": "#green", "_value": "#red"}]})",
         true, "-0-"},
        {R"("ConvertMaterialShaderRemap": {"_shaderRemap": [{"_key": "shaders/surface/Unlit.shader",
             "_value": "shaders/surface/Lit.shader"}]})",
         true, "0-0"},
        {R"("ConvertMaterialStandardShaderRemap": {"_shadersMatch": ["shaders/surface/Lit.shader"],
             "_shaderOpaque": {"_shader": "shaders/surface/Unlit.shader"}})",
         true, "-0-"},
        {R"("ConvertMaterialStatic": {"_materialStatic": "#red"})", true, "000"},
        {R"("ConvertMaterialStatic": {"_materialStatic": "#red", "_copyMaterialProperties": true})",
         true, "010"},
        {R"("ConvertMaterialMultiple": {"_convertMaterialTemplates": [":ConvertMaterialStatic", ":ConvertMaterialPassThrough"]},
            "ConvertMaterialStatic": {}, "ConvertMaterialPassThrough": {})",
         true, "SSS"},
    };
    for (const Case& row : cases) {
        LoadWith(row.converter);
        std::vector<Material*> made;
        std::string results;
        for (const auto& [source, converted] : Get<ConvertMaterial>("Tool").Convert(
                 std::vector{Slot(0), Slot(1), Slot(2)}, row.reuse)) {
            // Tested for null first, so a missing result is written as a dash and never reaches
            // the colour check.
            if (!converted || converted.Get() == source.Get()) {
                results += converted ? 'S' : '-';
                continue;
            }
            // The colour is compared just when a material first turns up. In the row 000 that is
            // for red; the same material also answers for green, whose colour differs.
            if (std::ranges::count(made, converted.Get()) == 0) {
                made.push_back(converted);
                EXPECT_EQ(converted->MainColor(), source->MainColor()) << row.converter;
            }
            // The digit is the material's place in the order of first appearance. One character is
            // enough, as a batch of three makes at most three.
            results += '0' + (std::ranges::find(made, converted.Get()) - made.begin());
        }
        EXPECT_EQ(results, row.results) << row.converter;
    }
}

TEST_F(MaterialsTest, AMaterialRemapFollowsPairsRewrittenInTheMiddleOfABatch) {
    // After red, which has no pair, the wiring pairs red with green instead of green with red.
    LoadWith(
        R"("ConvertMaterialMaterialRemap": {"_materialRemap": [{"_key": "#green", "_value": "#red"}],
        "_materialConverted": [{"call": "_materialRemap", "with": [{"_key": "#red", "_value": "#green"}]}]})");
    // Red finds no pair, and its report swaps the pairs. Green then has no pair either, while the
    // second red now has one and gets a copy of green, which gives --G. Had the batch kept the
    // pairs it started with, the result would be -R-.
    std::string results;
    for (const auto& [source, converted] :
         Get<ConvertMaterial>("Tool").Convert(std::vector{Slot(0), Slot(1), Slot(2)}, false)) {
        // A copy of a template keeps the template's shader.
        results += converted ? (converted->Shader() == Slot(1)->Shader() ? 'G' : 'R') : '-';
        // The copy takes the colour of its source, so colour cannot show which template was used;
        // the shader can.
        EXPECT_TRUE(!converted || converted->MainColor() == source->MainColor());
    }
    EXPECT_EQ(results, "--G");
}

TEST_F(MaterialsTest, AMaterialRemapFindsEachPairInTimeThatDoesNotGrowWithThePairs) {
    LoadWith(R"("ConvertMaterialMaterialRemap": {})");
    auto& remap = Get<ConvertMaterialMaterialRemap>("Tool");
    const double growth = GrowthOverFourfold(2000, [&](int count) {
        std::vector<Shared<Material>> sources;
        std::vector<PairMaterialMaterial> pairs;
        for (int index = 0; index < count; ++index) {
            // Every source is a separate material, so the pairs have as many different keys as
            // there are conversions.
            sources.push_back(MaterialHelper::Instantiate(Slot(0)));
            pairs.emplace_back(sources.back(), Slot(1));
        }
        // The last material is paired first, so that a search from the front walks them all.
        std::ranges::reverse(pairs);
        remap.SetMaterialRemap(std::move(pairs));
        // The job captures the sources by value, so the materials behind its plain pointers stay
        // referenced while it runs.
        return [&remap, sources] {
            std::vector<Material*> materials(sources.begin(), sources.end());
            for (const ConvertMaterialResult& result : remap.Convert(materials, true)) {
                ASSERT_TRUE(result.MaterialConverted);
            }
        };
    });
    EXPECT_LT(growth, kMostLinearGrowth);
}

TEST_F(MaterialsTest, TheHubFadesCopiesAndSwapsTheOriginalsBackAtOne) {
    // The active switch maps alpha into the range from 0 to 0.6 before it compares. Alpha 0.5
    // becomes 0.3, below the threshold of 0.5, and switches Slots off; alpha 1 becomes 0.6 and
    // switches it on again. Without the mapping, 0.5 would sit right on the threshold.
    LoadWith(
        R"("ObjectVisibility2": {"_consumer": [":ObjectVisibilityConsumerMaterials", ":ObjectVisibilityConsumerSceneObjectActive"]},
        "ObjectVisibilityConsumerSceneObjectActive": {"_sceneObject": "Card/Slots", "_activeThreshold": 0.5,
            "_remapValue": true, "_remapRange": {"_key": 0, "_value": 0.6}},
        "ObjectVisibilityConsumerMaterials": {"_materialSelecter": ".", "_materialConverter": ".",
            "_setterTemplateDefault": {"type": "SOMaterialFloatToColorPropertySetter", "_propertyName": "_Color"},
            "_postSetterTemplates": [":MaterialPropertySetterFloatSetupRenderTYype", ":MaterialPropertySetterFloatSetupSwapMaterial"]},
        "MaterialSelecterSceneObject": {"_sceneObject": "Card"}, "ConvertMaterialSimple": {},
        "MaterialPropertySetterFloatSetupMatchAny": {},
        "MaterialPropertySetterFloatSetupRenderTYype": {"_match": ".", "_renderTypeTransparent": "Fade"},
        "MaterialPropertySetterFloatSetupSwapMaterial": {"_match": "."})");
    // Held apart from the slot, which gets a copy as soon as the fade begins.
    const Shared<Material> red = Slot(0);
    auto& hub = Get<ObjectVisibility2>("Tool");
    Recorder changes(hub.AlphaChanged());
    hub.SetAlpha(0.5f);
    // Setting the same alpha again must not be announced, so the recorder ends with 0.5 and 1 and
    // no repeated value.
    hub.SetAlpha(0.5f);
    Step();
    EXPECT_THAT(CenterPixel(), IsColor({0.5f, 0, 0}));
    KeepPicture("object-visibility");
    // Both slots had the same red material and must share one copy, while the original keeps its
    // alpha of 1.
    EXPECT_EQ(Slot(0), Slot(2));
    EXPECT_EQ(red->MainColor().a, 1);
    EXPECT_FALSE(Find("Card/Slots").Active());

    // From a partial alpha the toggle goes to 1, where the swap setter puts the original back in
    // place of the copy.
    hub.Toggle();
    EXPECT_EQ(Slot(0), red);
    EXPECT_TRUE(Find("Card/Slots").Active());
    EXPECT_THAT(changes.values, testing::ElementsAre(0.5f, 1));
}

TEST_F(MaterialsTest, AGroupWiredToItselfIsCutOnceAndKeepsItsAlpha) {
    // The group's own change event calls it again, and loading applies an alpha, so the loop
    // starts before the test sets anything.
    LoadWith(R"("ObjectVisibility": {"_objectVisibilityMode": "SourceMaterial", "_fAlpha": 0.5,
        "_objectVisibilityItems": [{"_materialAccess": {"_renderer": "Card"}}],
        "_onVisibilityChangedScene": [{"call": "AlphaForce"}]})");
    // One error in the list shows that the loop was cut and reported a single time, and did not
    // run on.
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr(
                    "an event of Tool (ObjectVisibility) calls ObjectVisibility.AlphaForce")));

    auto& group = Get<ObjectVisibility>("Tool");
    group.SetAlpha(0.25f);
    Step();
    // The nested call from the event must not overwrite the alpha that was just set. In this mode
    // the alpha is written to the renderer's source material.
    EXPECT_EQ(group.Alpha(), 0.25f);
    EXPECT_EQ(Get<Renderer>("Card").SharedMaterials()[0]->MainColor().a, 0.25f);
}

TEST_F(MaterialsTest, AGroupUndoesOneModeBeforeItAppliesTheNext) {
    LoadWith(
        R"("ObjectVisibility": {"_objectVisibilityMode": "OverrideMaterial", "_objectVisibilityItems": [{
        "_materialAccess": {"_renderer": "Card/Slots"}, "_materialOverride": "#green",
        "_mapAlphaRemap": {"_key": 0, "_value": 0.5}, "_bSetMaterialRenderMode": true,
        "_pairRenderingModes": {"_key": "Fade", "_value": "Opaque"}}]})");
    auto& group = Get<ObjectVisibility>("Tool");
    // Taken while the slot still has its own red, before an alpha below 1 brings in the override.
    const Shared<Material> own = Slot(0);
    // The remap turns alpha into a value from 0 to 0.5, so 0.8 gives 0.4 and then 0.5 gives 0.25.
    // The second step shows that the result comes from the alpha set last and not from the earlier
    // result.
    group.SetAlpha(0.8f);
    group.SetAlpha(0.5f);
    EXPECT_EQ(Slot(0)->MainColor(), kGreen.WithAlpha(0.25f));
    // Slot 1 has the green asset itself. Its unchanged alpha shows that the override fades a copy.
    EXPECT_EQ(Slot(1)->MainColor(), kGreen);

    // The new mode first has to put the slot's own material back, then fade that one with the
    // current alpha of 0.5, again as 0.25. Being partly transparent, it also takes Fade, the first
    // of the two render modes.
    group.SetMode(ObjectVisibility::EObjectVisibilityMode::SourceMaterial);
    EXPECT_EQ(Slot(0), own);
    EXPECT_EQ(own->MainColor(), kRed.WithAlpha(0.25f));
    EXPECT_EQ(own->Mode(), SurfaceMode::Fade);

    group.Hide();
    // The alpha of 0 carries over into the new mode, which applies it by switching the whole
    // object off.
    group.SetMode(ObjectVisibility::EObjectVisibilityMode::SceneObject);
    EXPECT_FALSE(Find("Card/Slots").Active());
}

TEST_F(MaterialsTest, VisibilityGoesOnToEveryObjectItHadWhenAnActivationHookRewritesTheList) {
    struct Case {
        const char* group;
        const char* field;
        const char* list;
    };
    // Switch comes first in both lists, and its activation replaces the list with three entries
    // that hold nothing. A walk over the live list would meet those and never get to Lamp. The
    // second group applies no alpha on creation, so that Show is what starts the change.
    const Case cases[] = {
        {R"("ObjectVisibility2": {"_consumer": ["Switch", "Lamp"]})", "_consumer",
         "[null, null, null]"},
        {R"("ObjectVisibility": {"_bSetAlphaOnCreate": false, "_fAlpha": 0, "_objectVisibilityItems": [
            {"_materialAccess": {"_renderer": "Switch"}}, {"_materialAccess": {"_renderer": "Lamp"}}]})",
         "_objectVisibilityItems", "[{}, {}, {}]"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.group);
        Load(fmt::format(R"([{{"name": "Tool", "components": {{{}}}}},
            {{"name": "Switch", "active": false, "components": {{"MeshRenderer": {{"Shape": "Quad"}},
                "ObjectVisibilityConsumerSceneObjectActive": {{"_sceneObject": "."}},
                "LifecycleEvent": {{"_onActivate": [{{"to": "Tool", "call": "{}", "with": {}}}]}}}}}},
            {{"name": "Lamp", "active": false, "components": {{"MeshRenderer": {{"Shape": "Quad"}},
                "ObjectVisibilityConsumerSceneObjectActive": {{"_sceneObject": "."}}}}}}])",
                         row.group, row.field, row.list));
        // Each row loads one of the two kinds of group, and the one that is found gets the call.
        if (auto* group = Find("Tool").GetComponent<ObjectVisibility>()) {
            group->Show();
        } else {
            Get<ObjectVisibility2>("Tool").Show();
        }
        EXPECT_TRUE(Find("Switch").Active());
        EXPECT_TRUE(Find("Lamp").Active());
    }
}

TEST_F(MaterialsTest, SeveralConvertersGoOnOverTheirListWhenAReportRewritesIt) {
    LoadWith(
        R"("ConvertMaterialMultiple": {"_convertMaterialTemplates": [":ConvertMaterialShaderRemap", ":ConvertMaterialPassThrough"]},
        "ConvertMaterialShaderRemap": {"_shaderRemap": [{"_key": "shaders/surface/Lit.shader", "_value": "shaders/surface/Lit.shader"}],
            "_materialConverted": [{"call": "_convertMaterialTemplates", "with": [null, null, null]}]},
        "ConvertMaterialPassThrough": {})");
    // Red is not Lit, so the shader remap has nothing for it, and its report replaces the list
    // with nulls. The converter listed next must still be asked, and it returns the source itself.
    EXPECT_EQ(Get<ConvertMaterialMultiple>("Tool").Convert(Slot(0)), Slot(0));
}

// Converters that name each other twice, level under level, would ask the one at the bottom once
// for every path down to it.
TEST_F(MaterialsTest, ConvertersThatShareConvertersAskEachOnce) {
    // Tool names Level1 twice and each of the 24 levels names its follower twice, so None is
    // reached by 2^25 = 33554432 paths.
    constexpr int kLevels = 24;
    std::string levels;
    for (int level = 1; level <= kLevels; ++level) {
        const std::string next = level < kLevels ? fmt::format("/Level{}", level + 1) : "/None";
        levels += fmt::format(R"(, {{"name": "Level{}", "components": {{
            "ConvertMaterialMultiple": {{"_convertMaterialTemplates": ["{}", "{}"]}}}}}})",
                              level, next, next);
    }
    // None has a pair for Lit alone and so gives nothing for red. That sends the search through
    // every level before the last converter of Tool answers.
    LoadWith(R"("ConvertMaterialMultiple": {"_convertMaterialTemplates": ["/Level1", "/Level1",
        ":ConvertMaterialPassThrough"]}, "ConvertMaterialPassThrough": {}}}, {"name": "None",
        "components": {"ConvertMaterialShaderRemap": {"_shaderRemap": [{"_key": "shaders/surface/Lit.shader"}]}}})" +
             levels.substr(0, levels.size() - 2));
    // The report also fires when there is no result, so it counts how often the converter was
    // asked.
    int asked = 0;
    Get<ConvertMaterialShaderRemap>("None").MaterialConverted().Add(nullptr, [&] { ++asked; });
    for (const bool reuse : {true, false}) {
        Shared<Material> converted;
        EXPECT_TRUE(Get<ConvertMaterialMultiple>("Tool").Convert(Slot(0), converted, reuse));
        // With reuse the last converter hands back the source; without it the result is a
        // different material.
        EXPECT_EQ(converted.Get() == Slot(0), reuse);
    }
    // One request for each of the two conversions: a converter skipped as already asked must be
    // asked again in the next conversion.
    EXPECT_EQ(asked, 2);
}

TEST_F(MaterialsTest, APropertySetterDestroysItsOwnCopyButNotASharedMaterial) {
    // The suffix after the hash keeps two components of one type apart. The first setter writes to
    // the shared red asset; the second makes its own copy of green and hands it to Card through
    // its creation event.
    LoadWith(R"("MaterialSetProperty": {"_material": "#red", "_sColorProperty": "_Color"},
        "MaterialSetProperty#copy": {"_createFromTemplate": true, "_materialTemplate": "#green", "_sFloatProperty": "_Metallic",
            "_onMaterialCreated": [{"to": "Card", "call": "Material"}]})");
    for (MaterialSetProperty* setter : Find("Tool").GetComponents<MaterialSetProperty>()) {
        setter->SetColor(kBlue);
        setter->SetFloat(0.5f);
    }
    const Shared<Material> copy = Get<Renderer>("Card").SharedMaterial();
    EXPECT_EQ(copy->GetFloat("_Metallic"), 0.5f);
    EXPECT_EQ(copy->MainColor(), kGreen) << "it has no _Tint";
    std::vector<std::pair<Material*, bool>> announced;
    for (MaterialSetProperty* setter : Find("Tool").GetComponents<MaterialSetProperty>()) {
        // Notes whether the material was alive at the moment of the event, as that cannot be found
        // out afterwards. The listener belongs to Card, which outlives Tool.
        setter->OnMaterialDestroyed().Add(&Find("Card"), [&](Material* material) {
            announced.emplace_back(material, material->IsAlive());
        });
    }
    // Kept as a plain pointer for comparison, because the reference reads as empty once the
    // material is destroyed.
    Material* const created = copy.Get();
    DestroyNow(&Find("Tool"));
    EXPECT_FALSE(copy);
    EXPECT_THAT(announced, testing::ElementsAre(std::pair(created, false))) << "once destroyed";
    // The shared red is still there with the blue that was written to it, and the list above holds
    // no event for it.
    EXPECT_EQ(Slot(0)->MainColor(), kBlue);
}

TEST_F(MaterialsTest, ACopyTemplateAppliesOnlyToTheSourcesThatItsMatcherAccepts) {
    struct Case {
        const char* matcher;
        bool red;
        bool green;
    };
    // An empty matcher list accepts nothing. Red is Unlit and green is Lit, so the shader rows
    // split the two, and adding Cutout to the last row shuts green out as well, since it has
    // another mode.
    const Case cases[] = {
        {"", false, false},
        {R"({"type": "SOMaterialMatchAny"})", true, true},
        {R"({"type": "SOMaterialMatchMaterial", "_material": "#green"})", false, true},
        {R"({"type": "SOMaterialMatchShader", "_shader": "shaders/surface/Unlit.shader"})", true,
         false},
        {R"({"type": "SOMaterialMatchStandardShader", "_shaders": "shaders/surface/Lit.shader"})",
         false, true},
        {R"({"type": "SOMaterialMatchStandardShader", "_shaders": "shaders/surface/Lit.shader",
            "_mode": "Cutout"})",
         false, false},
    };
    for (const Case& row : cases) {
        LoadWith(fmt::format(R"("ConvertMaterialShaderRemap": {{"_materialCopyTemplates": [{{
            "type": "SOMaterialPropertiesCopyStandardShaderMode", "_targetMode": "Fade",
            "_sourcematches": [{}], "_targetMatches": [{{"type": "SOMaterialMatchAny"}}]}}]}})",
                             row.matcher));
        auto& converter = Get<ConvertMaterial>("Tool");
        // Neither material starts out as Fade, as the first row shows, so a result in that mode
        // means that the template was applied.
        EXPECT_EQ(converter.Convert(Slot(0))->Mode() == SurfaceMode::Fade, row.red) << row.matcher;
        EXPECT_EQ(converter.Convert(Slot(1))->Mode() == SurfaceMode::Fade, row.green)
            << row.matcher;
    }
}

TEST_F(MaterialsTest, SettersAndPostSettersAreChosenByShader) {
    // Just the Lit shader has a setter and a match here, so green is driven and red is not. No
    // converter is named, so the setters write to the materials in the slots themselves.
    LoadWith(R"("ObjectVisibility2": {"_consumer": ["."]},
        "ObjectVisibilityConsumerMaterials": {"_materialSelecter": ".",
            "_setterTemplates": [{"type": "SOMaterialFloatSetterDefault",
                "_shader": "shaders/surface/Lit.shader", "_propertyName": "_Roughness"}],
            "_postSetterTemplates": [":MaterialPropertySetterFloatSetupRenderOrder",
                ":MaterialPropertySetterFloatSetupSetActiveSceneObject"]},
        "MaterialSelecterSceneObject": {"_sceneObject": "Card"},
        "MaterialPropertySetterFloatSetupMatchByShader": {"_shader": "shaders/surface/Lit.shader"},
        "MaterialPropertySetterFloatSetupRenderOrder": {"_match": ".",
            "_renderQueueOffsetOpaque": 2100, "_renderQueueOffsetTransparent": 3100},
        "MaterialPropertySetterFloatSetupSetActiveSceneObject": {"_match": "."})");
    // Set before the first change, because the alpha scales the value that the material starts
    // with.
    Slot(1)->SetFloat("_Roughness", 0.6f);
    auto& hub = Get<ObjectVisibility2>("Tool");

    hub.Hide();
    // Slots goes inactive because one of its materials is Lit. Card, with nothing but red, matches
    // no rule and stays active.
    EXPECT_FALSE(Find("Card/Slots").Active());
    EXPECT_TRUE(Find("Card").Active());
    // Red sits in three selected slots but is reported a single time.
    EXPECT_EQ(log.Count("no setter found for shader"), 1);

    // The thresholds apply to the scaled value, which never reaches 1.
    hub.Show();
    EXPECT_TRUE(Find("Card/Slots").Active());
    // Alpha 1 times the starting value 0.6 gives 0.6 back. As that is below 1, the material still
    // counts as transparent and gets queue 3100 rather than 2100.
    EXPECT_FLOAT_EQ(Slot(1)->GetFloat("_Roughness"), 0.6f);
    EXPECT_EQ(Slot(1)->RenderQueue(), 3100);
}

}
}
