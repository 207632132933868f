#include "core/CoreTypes.h"
#include "core/application/CustomDependantEvent.h"
#include "core/application/WindowHelper.h"
#include "core/components/CopyComponents.h"
#include "core/components/RoutineHelper.h"
#include "core/components/SceneManagementMethods.h"
#include "core/event/ArgumentEventAdaptors.h"
#include "core/event/ArgumentEventOnValue.h"
#include "platform/reflect/TypeRegistry.h"
#include "support/RuntimeTest.h"

#include <regex>

namespace orvanta {
namespace {

struct Notebook : platform::Component {
    std::string notes;

    static void Describe(platform::TypeBuilder<Notebook>& type) {
        type.Handler("Note",
                     [](Notebook& self, const std::string& note) { self.notes += note + " "; });
    }
};

struct AlwaysTrigger : CustomDependantEventTrigger {
    std::string ID() const override { return "always"; }
    bool Match() const override { return true; }
};

class WiringComponents : public RuntimeTest {
protected:
    WiringComponents() : RuntimeTest(RegisterCoreTypes) {
        platform::TypeRegistry::Instance().Add<Notebook>().Add<AlwaysTrigger>();
    }

    /// Loads one object, "It", in whose components <word> is a listener that notes the word.
    void LoadWired(const std::string& components) {
        Load(R"([{"name": "It", "components": {"Notebook": {}, )" +
             std::regex_replace(components, std::regex("<(\\w+)>"),
                                R"([{"call": "Note", "with": "$1"}])") +
             "}}]");
    }
    std::string TakeNotes() { return std::exchange(Get<Notebook>("It").notes, ""); }
};

TEST_F(WiringComponents, ValueDispatchVisitsEveryItemInEveryPass) {
    const std::string items = R"("_noMatch": <none>, "_items": [
        {"_value": 0, "_onValue": <is0>, "_onValueMismatch": <not0>},
        {"_value": 1, "_onValue": <is1>, "_onValueMismatch": <not1>}]})";
    const std::tuple<std::string, int, std::string> cases[] = {
        {"", 0, "is0 not1 "},
        {"", 7, "not0 not1 none "},
        {R"("_firstLoop": "Mismatch", "_secondLoop": "Match",)", 0, "not1 is0 "},
        {R"("_firstLoop": "ForcedMismatch",)", 1, "not0 not1 "}};
    for (const auto& [modes, value, notes] : cases) {
        LoadWired(R"("IntArgumentEventOnValue": {)" + modes + items);
        Get<IntArgumentEventOnValue>("It").HandleInt(value);
        EXPECT_EQ(TakeNotes(), notes);
    }

    LoadWired(R"("IntArgumentEventOnFlagValue": {"_anyFlag": <any>, "_noFlag": <zero>,)" + items);
    Get<IntArgumentEventOnFlagValue>("It").HandleInt(5);
    Get<IntArgumentEventOnFlagValue>("It").HandleInt(0);
    EXPECT_EQ(TakeNotes(), "is0 not1 any not0 not1 zero none ");
}

TEST_F(WiringComponents, AbsentTextIsNotEmptyText) {
    LoadWired(
        R"("StringArgumentEventOnValue": {"_onNull": <null>, "_noMatch": <none>, "_items": [{"_value": "", "_onValue": <empty>}]})");
    Get<StringArgumentEventOnValue>("It").HandleString(std::nullopt);
    Get<StringArgumentEventOnValue>("It").HandleString("");
    EXPECT_EQ(TakeNotes(), "null none empty ");
}

TEST_F(WiringComponents, WrappersConvertAlongAChain) {
    LoadWired(R"(
        "StringArgumentEventWrapper": {"_onSetFloat": [{"call": "HandleOnSet", "to": ":FloatArgumentEventWrapper"}]},
        "FloatArgumentEventWrapper": {"_stringFormat": "F0", "_onSetString": [{"call": "Note"}],
                                      "_onSetBool": [{"call": "HandleOnSet", "to": ":BoolArgumentEventWrapper"}]},
        "BoolArgumentEventWrapper": {"_onSetString": [{"call": "Note"}]})");
    Get<StringArgumentEventWrapper>("It").HandleOnSet(" 12 ");
    Get<StringArgumentEventWrapper>("It").HandleOnSet("twelve");
    EXPECT_EQ(TakeNotes(), "True 12 False 0 ");
}

TEST_F(WiringComponents, DependantEventsFireOnceAndRemoveThemselves) {
    LoadWired(R"("AlwaysTrigger": {},
        "PlatformDependantEvent": {"_mode": "Runtime", "_items": [
            {"_sDescription": "tablet", "_trigger": {"_platforms": [11]}, "_onInvoke": <tablet>},
            {"_sDescription": "desk", "_trigger": {"_platforms": ["Windows"]}, "_onInvoke": <desk>}]},
        "CustomDependantEvent": {"_items": [{"_trigger": ".", "_onInvoke": <custom>}, {"_onInvoke": <never>}]})");
    Step();
    EXPECT_EQ(TakeNotes(), "tablet custom ");
    EXPECT_EQ(log.Count("Platform: Android\nDefines: null\nActions:\n\t[x] tablet\n\t[ ] desk\n"),
              1);
    EXPECT_EQ(Find("It").Components().size(), 2u);
}

TEST_F(WiringComponents, AHeldLoadEndsItsReportAndWaitsToBeReleased) {
    WriteAsset("scenes/next.json", R"({"objects": []})");
    LoadWired(
        R"("SceneManagementMethods": {"_onSceneLoadAsyncEnd": <end>, "_onSceneLoadAsyncBegin": [{"call": "DisableAsyncOperationSceneActivation"}]})");
    auto& methods = Get<SceneManagementMethods>("It");
    Recorder progress(methods.OnSceneLoadAsync());
    methods.LoadSceneAsyncSingle("next");
    Step(10);
    EXPECT_EQ(TakeNotes(), "end ");
    EXPECT_EQ(progress.values.back()->Progress(), 0.9f);
    EXPECT_EQ(progress.values.back()->SceneIndex, -1);

    SceneManagementMethods::EnableAsyncOperationSceneActivation(progress.values.back());
    Step(2);
    EXPECT_EQ(platform::Scenes::Current().Name(), "next");
}

TEST_F(WiringComponents, AMovedComponentKeepsItsSettingsAndWiring) {
    LoadWired(R"("CopyComponents": {"_systemTypes": ["NoSuchType", "IntArgumentEventOffset"]},
        "IntArgumentEventOffset": {"_iOffset": 5, "_onInt": <moved>, "Enabled": false})");
    platform::SceneObject& target = platform::SceneObject::Create("Target");
    Get<CopyComponents>("It").MoveComponents(&Find("It"), &target);
    Step();
    EXPECT_FALSE(Find("It").GetComponent<IntArgumentEventOffset>());
    auto& moved = Get<IntArgumentEventOffset>("Target");
    moved.HandleInt(1);
    EXPECT_EQ(TakeNotes(), "moved ");
    EXPECT_EQ(moved.Offset(), 5);
    EXPECT_FALSE(moved.Enabled());
}

TEST_F(WiringComponents, ARoutineHandleIsStoppedBeforeItIsUsedAgain) {
    Load(
        R"([{"name": "It", "active": false, "components": {"Notebook": {}}, "children": [{"name": "Child", "components": {"Notebook": {}}}]}])");
    int done = 0;
    const auto routine = [&] {
        return WindowHelper::SetWindowMonitorRoutine(0, 0, 1, 1, false, false,
                                                     {nullptr, [&] { ++done; }});
    };
    EXPECT_FALSE(RoutineHelper::StartRoutine(&Get<Notebook>("It/Child"), routine(), true));
    EXPECT_EQ(log.Count("[RoutineHelper.StartRoutine] Can't start"), 1);

    RoutineHandle handle;
    RoutineHelper::StartRoutine(handle, &Get<Notebook>("It"), routine(), true);
    RoutineHelper::StartRoutine(handle, &Get<Notebook>("It"), routine(), true);
    Step(4);
    EXPECT_EQ(done, 1);
}

}
}
