/*
 * Loads small scenes written as JSON, in which the events of components are wired to handlers, and
 * checks what those wires do. A test loads its components beside a Notebook, calls a handler
 * directly, steps as many frames as the work needs, and then compares the notes, whose order shows
 * the order of the calls. Errors are taken from the log in the same way, so a check covers what
 * came since the one before. The later tests wire loops, floods of calls and scene loads that ask
 * for themselves, and check that bounds stop them with few errors and that the rest goes on.
 */
#include "core/CoreTypes.h"
#include "core/application/BrowserComponents.h"
#include "core/application/CustomDependantEvent.h"
#include "core/application/WindowHelper.h"
#include "core/components/ComponentHelper.h"
#include "core/components/CopyComponents.h"
#include "core/components/RoutineHelper.h"
#include "core/components/SceneManagementMethods.h"
#include "core/event/ArgumentEventAdaptors.h"
#include "core/event/ArgumentEventOnValue.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/reflect/Wiring.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "support/RuntimeTest.h"

#include <regex>

namespace orvanta {
namespace {

struct Notebook : platform::Component {
    std::string notes;

    static void Describe(platform::TypeBuilder<Notebook>& type) {
        // A note is appended with a space after it, so the expected strings below end in a space,
        // and a listener that runs twice or out of order shows up in the text.
        type.Field("notes", &Notebook::notes)
            .Handler("Note",
                     [](Notebook& self, const std::string& note) { self.notes += note + " "; });
    }
};

// Adds nothing to its base, so that only the class itself tells the two apart when components are
// copied.
struct Diary : Notebook {
    static void Describe(platform::TypeBuilder<Diary>& type) { type.Base<Notebook>(); }
};

/// Raises its event whenever it is switched on.
struct Announcer : platform::Component {
    Event<> onEnabled;

    void Activated() override { onEnabled.Raise(); }

    static void Describe(platform::TypeBuilder<Announcer>& type) {
        type.Field("onEnabled", &Announcer::onEnabled);
    }
};

// Matches on any platform, so whether an item fires depends only on its trigger being set and its
// event being given.
struct AlwaysTrigger : CustomDependantEventTrigger {
    std::string ID() const override { return "always"; }
    bool Match() const override { return true; }
};

class WiringComponents : public RuntimeTest {
protected:
    WiringComponents() : RuntimeTest(RegisterCoreTypes) {
        platform::TypeRegistry::Instance()
            .Add<Notebook>()
            .Add<Diary>()
            .Add<AlwaysTrigger>()
            .Add<Announcer>();
    }

    /// Loads one object, "It", in whose components <word> is a listener that notes the word.
    void LoadWired(const std::string& components) {
        // The pattern turns <is0> into [{"call": "Note", "with": "is0"}]. The listener names no
        // target, so the call finds the Notebook that is put first on the same object. Several
        // components may follow it, as the given text is pasted in as it stands.
        Load(R"([{"name": "It", "components": {"Notebook": {}, )" +
             std::regex_replace(components, std::regex("<(\\w+)>"),
                                R"([{"call": "Note", "with": "$1"}])") +
             "}}]");
    }
    // Reading empties the notes, so each check sees only what was noted since the last one.
    std::string TakeNotes() { return std::exchange(Get<Notebook>("It").notes, ""); }
};

TEST_F(WiringComponents, ValueDispatchVisitsEveryItemInEveryPass) {
    // This text closes the component's own brace, so the modes of a case have to come before it
    // and end in a comma.
    const std::string items = R"("_noMatch": <none>, "_items": [
        {"_value": 0, "_onValue": <is0>, "_onValueMismatch": <not0>},
        {"_value": 1, "_onValue": <is1>, "_onValueMismatch": <not1>}]})";
    // The value 0 matches the first item and mismatches the second; 7 matches neither, and the
    // no-match event follows both mismatches. With the loops swapped, the mismatch pass runs
    // first, so not1 comes before is0. ForcedMismatch raises the mismatch event even of the item
    // whose value is the one given.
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
    // The item values act as bit numbers here: 5 is binary 101, so bit 0 is set and bit 1 is not,
    // which gives is0 and not1. For 0 no bit is set, so both items mismatch, and the no-flag and
    // no-match events follow.
    Get<IntArgumentEventOnFlagValue>("It").HandleInt(5);
    Get<IntArgumentEventOnFlagValue>("It").HandleInt(0);
    EXPECT_EQ(TakeNotes(), "is0 not1 any not0 not1 zero none ");
}

TEST_F(WiringComponents, AbsentTextIsNotEmptyText) {
    LoadWired(
        R"("StringArgumentEventOnValue": {"_onNull": <null>, "_noMatch": <none>, "_items": [{"_value": "", "_onValue": <empty>}]})");
    // An absent text raises the null event and then the no-match event, although there is an item
    // for the empty text. Only a text that is there and empty matches that item.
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
    // The text is read as 12 despite its spaces and goes on as a float, which passes a bool and a
    // text on. A text that is no number arrives as 0, hence False and 0. The bool's note comes
    // first, as the float wrapper raises its bool event before its text event.
    Get<StringArgumentEventWrapper>("It").HandleOnSet(" 12 ");
    Get<StringArgumentEventWrapper>("It").HandleOnSet("twelve");
    EXPECT_EQ(TakeNotes(), "True 12 False 0 ");
}

// A format that cannot write a number is the content's mistake: the text goes on in the general
// form, with one error, and the wrapper keeps working.
TEST_F(WiringComponents, AFloatFormatThatCannotWriteNumbersGivesThePlainTextWithOneError) {
    LoadWired(R"("FloatArgumentEventWrapper": {"_stringFormat": "D2", "_onSetBool": <set>,
        "_onSetString": [{"call": "Note"}]})");
    // The bool event is wired too, to show that the failing text format does not keep the
    // wrapper's other events from being raised.
    Get<FloatArgumentEventWrapper>("It").HandleOnSet(2.5f);
    Get<FloatArgumentEventWrapper>("It").HandleOnSet(-1.25f);
    EXPECT_EQ(TakeNotes(), "set 2.5 set -1.25 ");
    // The one error quotes the first value, 2.5; the failure for -1.25 adds none.
    EXPECT_THAT(
        log.TakeErrors(),
        testing::ElementsAre(testing::HasSubstr(
            R"(It (FloatArgumentEventWrapper) cannot write 2.5 with its _stringFormat "D2")")));
}

// An item whose event the scene gives fires even when nothing listens; one without it never does.
TEST_F(WiringComponents, DependantEventsFireOnceAndRemoveThemselves) {
    // A platform can be given by number or by name. A trigger of "." finds the AlwaysTrigger on
    // the same object, and the second custom item has no trigger, so it must not fire.
    LoadWired(R"("AlwaysTrigger": {},
        "PlatformDependantEvent": {"_mode": "Runtime", "_items": [
            {"_sDescription": "tablet", "_trigger": {"_platforms": [11]}, "_onInvoke": <tablet>},
            {"_sDescription": "desk", "_trigger": {"_platforms": ["Windows"]}, "_onInvoke": <desk>},
            {"_sDescription": "unwired", "_trigger": {"_platforms": [11]}, "_onInvoke": []},
            {"_sDescription": "absent", "_trigger": {"_platforms": [11]}}]},
        "CustomDependantEvent": {"_items": [{"_trigger": ".", "_onInvoke": <custom>}, {"_onInvoke": <never>},
            {"_sDescription": "unwired", "_trigger": ".", "_onInvoke": []},
            {"_sDescription": "absent", "_trigger": "."}]})");
    Step();
    EXPECT_EQ(TakeNotes(), "tablet custom ");
    // The items marked with an x are those that fired. The unwired one is marked although it
    // leaves no note, which is the only sign that an empty event and an absent one are told apart.
    EXPECT_EQ(log.Count("Platform: Android\nDefines: null\nActions:\n\t[x] tablet\n\t[ ] desk\n"
                        "\t[x] unwired\n\t[ ] absent\n"),
              1);
    EXPECT_EQ(log.Count("[CustomDependantDestroy]\n\t[x] trigger: always description: \n"
                        "\t[ ] trigger: null description: \n"
                        "\t[x] trigger: always description: unwired\n"
                        "\t[ ] trigger: always description: absent\n"),
              1);
    EXPECT_EQ(Find("It").Components().size(), 2u);
}

// What a list's owner has begun to go through stays whole, whatever its items' listeners write
// over the list; the next run goes through what was written.
TEST_F(WiringComponents, AListWrittenOverWhileItsOwnerGoesThroughItIsGoneThroughToItsEnd) {
    // A listener can call a field by name to write it, here with an empty list. The other writer
    // copies a whole component over the one that is being gone through.
    const std::string clear = R"({"call": "_items", "to": ":IntArgumentEventOnValue", "with": []})";
    const std::string copy = R"({"call": "CopyComponentsM", "with": ["Other", "It"]})";
    for (const std::string& write : {clear, copy}) {
        Load(
            R"([{"name": "Other", "components": {"IntArgumentEventOnValue": {"_items": [{"_value": 9}]}}},
            {"name": "It", "components": {"Notebook": {},
                "CopyComponents": {"_systemTypes": ["IntArgumentEventOnValue"]},
                "IntArgumentEventOnValue": {"_noMatch": [{"call": "Note", "with": "none"}], "_items": [
                    {"_value": 1, "_onValue": [)" +
            write + R"(, {"call": "Note", "with": "one"}]},
                    {"_value": 2, "_onValueMismatch": [{"call": "Note", "with": "not2"}]}]}}}])");
        auto& dispatch = Get<IntArgumentEventOnValue>("It");
        // The first item matches and its first listener replaces the list. Its second listener and
        // the mismatch of the second item must still run, hence both notes.
        dispatch.HandleInt(1);
        EXPECT_EQ(TakeNotes(), "one not2 ") << write;
        Step();
        // Now the new list counts. It is either empty or holds only the value 9, so 1 finds no
        // match in both cases.
        dispatch.HandleInt(1);
        EXPECT_EQ(TakeNotes(), "none ") << write;
    }

    // The same rule for the events that fire by themselves: the first item of each empties its
    // owner's list, and the second item must still fire and be reported.
    LoadWired(R"("PlatformDependantEvent": {"_mode": "Runtime", "_items": [
            {"_trigger": {"_platforms": [11]}, "_onInvoke": [{"call": "_items", "to": ":PlatformDependantEvent", "with": []}]},
            {"_sDescription": "second", "_trigger": {"_platforms": [11]}, "_onInvoke": <second>}]},
        "CustomDependantEvent": {"_items": [
            {"_trigger": ".", "_onInvoke": [{"call": "_items", "to": ":CustomDependantEvent", "with": []}]},
            {"_sDescription": "second", "_trigger": ".", "_onInvoke": <custom>}]},
        "AlwaysTrigger": {"_bDisposable": false})");
    Step();
    EXPECT_EQ(TakeNotes(), "second custom ");
    EXPECT_EQ(log.Count("\t[x] \n\t[x] second\n"), 1);
    EXPECT_EQ(log.Count("\t[x] trigger: always description: second\n"), 1);
}

// A component of a subclass on the destination is no component of the source's class.
TEST_F(WiringComponents, ACopyGoesIntoAComponentOfExactlyTheSourcesClass) {
    LoadWired(R"("Diary": {"notes": "diary"})");
    auto& notebook = Get<Notebook>("It");
    notebook.notes = "kept";
    platform::SceneObject& target = platform::SceneObject::Create("Target");
    auto& diary = target.AddComponent<Diary>();
    using enum ComponentHelper::ECopyComponentMode;
    // The target's only component is a Diary, which is also a Notebook by inheritance. The copy
    // has to pass it over and add a Notebook of its own, leaving the Diary's notes empty.
    auto* copy = ComponentHelper::CopyComponent<Notebook>(&notebook, &target, Copy);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->ClassName(), "Notebook");
    EXPECT_EQ(copy->notes, "kept");
    EXPECT_EQ(diary.notes, "");

    // Where the target already has a component of exactly the source's class, that one is written
    // and returned, so the addresses are compared rather than the contents.
    EXPECT_EQ(ComponentHelper::CopyComponent(&Get<Diary>("It"), &target, Copy), &diary);
    EXPECT_EQ(diary.notes, "diary");
    EXPECT_EQ(ComponentHelper::CopyComponent(&notebook, &target, Copy), copy);
    // The Diary and one Notebook: the second copy went into the Notebook that the first one had
    // added.
    EXPECT_EQ(target.GetComponents<Notebook>().size(), 2u);
}

TEST_F(WiringComponents, AHeldLoadEndsItsReportAndWaitsToBeReleased) {
    WriteAsset("scenes/next.json", R"({"objects": []})");
    // The load is held by the listener of its own begin event, so the hold is in place before any
    // frame of the load has passed.
    LoadWired(
        R"("SceneManagementMethods": {"_onSceneLoadAsyncEnd": <end>, "_onSceneLoadAsyncBegin": [{"call": "DisableAsyncOperationSceneActivation"}]})");
    auto& methods = Get<SceneManagementMethods>("It");
    Recorder progress(methods.OnSceneLoadAsync());
    methods.LoadSceneAsyncSingle("next");
    Step(10);
    // The end is told although the scene is still held back. A report that waited for the scene to
    // become active would not end before the release.
    EXPECT_EQ(TakeNotes(), "end ");
    // The progress of a held load stays at 0.9, and there is no index yet for a scene that has not
    // come in.
    EXPECT_EQ(progress.values.back()->Progress(), 0.9f);
    EXPECT_EQ(progress.values.back()->SceneIndex, -1);

    // The last reported value serves as the handle by which the held load is let go; the scene
    // becomes current within the next two frames.
    SceneManagementMethods::EnableAsyncOperationSceneActivation(progress.values.back());
    Step(2);
    EXPECT_EQ(platform::Scenes::Current().Name(), "next");
}

TEST_F(WiringComponents, AnAsyncLoadRunsOnlyWhereItsReportCanRun) {
    WriteAsset("scenes/next.json", R"({"objects": []})");
    // The object is on by itself but its parent is off, so it cannot run the routine that would
    // follow the load. The request is then dropped as a whole: there is no begin event, no scene
    // and one log line.
    Load(R"([{"name": "Parent", "active": false, "children": [{"name": "It", "components": {
        "Notebook": {}, "SceneManagementMethods": {"_onSceneLoadAsyncBegin": [{"call": "Note", "with": "begin"}]}}}]}])");
    auto& methods = Get<SceneManagementMethods>("Parent/It");
    methods.LoadSceneAsyncSingle("next");
    Step(3);
    ASSERT_NE(platform::Scenes::Current().Name(), "next");
    EXPECT_EQ(log.Count("[RoutineHelper.StartRoutine] Can't start"), 1);
    EXPECT_EQ(Get<Notebook>("Parent/It").notes, "");

    // An object that is only inactive itself is switched on to follow the load.
    Find("Parent").SetActive(true);
    Find("Parent/It").SetActive(false);
    methods.LoadSceneAsyncSingle("next");
    // The begin event is raised within the request, before any frame is stepped.
    EXPECT_EQ(Get<Notebook>("Parent/It").notes, "begin ");
    Step(3);
    EXPECT_EQ(platform::Scenes::Current().Name(), "next");
}

// Content may switch the object off while a load it asked for goes on: the load's end is still
// told, and the next request is taken when the object is on again. The asynchronous reports switch
// it off from their beginning; the synchronous one has no event between its request and its wait.
TEST_F(WiringComponents, ALoadOrUnloadWhoseObjectIsSwitchedOffStillTellsItsEnd) {
    WriteAsset("scenes/next.json", R"({"objects": []})");
    using Request = void (SceneManagementMethods::*)(const std::string&);
    // Each case names the event that switches the object off, the event that must still be told,
    // and the request itself. The synchronous request has no begin event, so the test switches the
    // object off by hand after it.
    const std::tuple<std::string, std::string, Request> cases[] = {
        {"_onSceneLoadAsyncBegin", "_onSceneLoadAsyncEnd",
         &SceneManagementMethods::LoadSceneAsyncAdditive},
        {"_onSceneUnloadAsyncBegin", "_onSceneUnloadAsyncEnd",
         &SceneManagementMethods::UnloadSceneAsync},
        {"", "_sceneLoadSyncInstantiated", &SceneManagementMethods::LoadSceneAdditive},
    };
    for (const auto& [begin, end, request] : cases) {
        SCOPED_TRACE(end);
        // The doubled braces become single ones when the text is formatted. The trailing comma
        // belongs to this part, so that leaving it out for the synchronous case still gives valid
        // JSON.
        const std::string off =
            begin.empty()
                ? ""
                : fmt::format(R"("{}": [{{"to": "It", "call": "SetActive", "with": false}}],)",
                              begin);
        LoadWired(fmt::format(R"("SceneManagementMethods": {{{} "{}": <end>}})", off, end));
        auto& methods = Get<SceneManagementMethods>("It");
        // The second round shows that a report which went on while the object was off does not
        // block the next request.
        for (int round = 0; round < 2; ++round) {
            // Gives the unload case a scene to unload; the other two requests load one more beside
            // it.
            platform::Scenes::Load("next", platform::LoadSceneMode::Additive);
            Step();
            // The round before left the object off, and a request needs it on.
            Find("It").SetActive(true);
            (methods.*request)("next");
            Find("It").SetActive(false);
            Step(10);
            EXPECT_EQ(TakeNotes(), "end ");
        }
    }
}

TEST_F(WiringComponents, AMovedComponentKeepsItsSettingsAndWiring) {
    // The unknown type comes first in the list, so the move has to get past it to reach the
    // component that exists.
    LoadWired(R"("CopyComponents": {"_systemTypes": ["NoSuchType", "IntArgumentEventOffset"]},
        "IntArgumentEventOffset": {"_iOffset": 5, "_onInt": <moved>, "Enabled": false})");
    platform::SceneObject& target = platform::SceneObject::Create("Target");
    Get<CopyComponents>("It").MoveComponents(&Find("It"), &target);
    Step();
    EXPECT_FALSE(Find("It").GetComponent<IntArgumentEventOffset>());
    auto& moved = Get<IntArgumentEventOffset>("Target");
    // The listener still points to the Notebook on the first object. The moved component is
    // disabled, yet a direct call to its handler raises the event all the same.
    moved.HandleInt(1);
    EXPECT_EQ(TakeNotes(), "moved ");
    EXPECT_EQ(moved.Offset(), 5);
    EXPECT_FALSE(moved.Enabled());
}

TEST_F(WiringComponents, ACopyTakesTheTypesThatWereWrittenLast) {
    // The list can be written through its field or through its property, and the copy must follow
    // both.
    for (const std::string member : {"_systemTypes", "SystemTypes"}) {
        Load(
            R"([{"name": "Source", "components": {"Notebook": {"notes": "copied"}, "IntArgumentEventOffset": {}}},
            {"name": "Target"},
            {"name": "It", "components": {"CopyComponents": {"_systemTypes": ["IntArgumentEventOffset"]},
                "BoolArgumentEventFlip": {"_onBool": [{"call": ")" +
            member + R"(", "with": ["Notebook"]}]}}}])");
        auto& copier = Get<CopyComponents>("It");
        // Reading the types before they are written makes sure that a list worked out for this
        // read is not used again for the copy below.
        EXPECT_EQ(copier.Types().size(), 1u);
        // The value passed here does not matter: the listener gives its own argument, the new list
        // of types.
        Get<BoolArgumentEventFlip>("It").HandleBool(true);
        copier.CopyComponentsM(&Find("Source"), &Find("Target"));
        EXPECT_EQ(Get<Notebook>("Target").notes, "copied") << member;
        EXPECT_FALSE(Find("Target").GetComponent<IntArgumentEventOffset>()) << member;
    }

    // A copy that switches a component on may have the list written anew while it goes through it.
    Load(R"([{"name": "Source", "components": {"Announcer": {}, "Notebook": {"notes": "copied"}}},
        {"name": "Target", "components": {"Announcer": {"Enabled": false,
            "onEnabled": [{"to": "It:CopyComponents", "call": "SystemTypes", "with": []}]}}},
        {"name": "It", "components": {"CopyComponents": {"_systemTypes": ["Announcer", "Notebook"]}}}])");
    // Copying the Announcer switches the target's one on, which raises its event and empties the
    // list of types. The Notebook comes after it in the list and must still be copied.
    Get<CopyComponents>("It").CopyComponentsM(&Find("Source"), &Find("Target"));
    EXPECT_EQ(Get<Notebook>("Target").notes, "copied");
    EXPECT_TRUE(Get<CopyComponents>("It").Types().empty());
}

TEST_F(WiringComponents, ARoutineHandleIsStoppedBeforeItIsUsedAgain) {
    Load(
        R"([{"name": "It", "active": false, "components": {"Notebook": {}}, "children": [{"name": "Child", "components": {"Notebook": {}}}]}])");
    int done = 0;
    // Each call makes a new routine, and all of them count their end in the same variable.
    const auto routine = [&] {
        return WindowHelper::SetWindowMonitorRoutine(0, 0, 1, 1, false, false,
                                                     {nullptr, [&] { ++done; }});
    };
    // The child is on by itself, but its parent is off, so the start is refused with one log line
    // and gives no handle.
    EXPECT_FALSE(RoutineHelper::StartRoutine(&Get<Notebook>("It/Child"), routine(), true));
    EXPECT_EQ(log.Count("[RoutineHelper.StartRoutine] Can't start"), 1);

    RoutineHandle handle;
    RoutineHelper::StartRoutine(handle, &Get<Notebook>("It"), routine(), true);
    // Starting with a handle that is in use stops the routine it holds. Both routines would
    // otherwise end within the four frames and the count would be 2.
    RoutineHelper::StartRoutine(handle, &Get<Notebook>("It"), routine(), true);
    Step(4);
    EXPECT_EQ(done, 1);
}

TEST_F(WiringComponents, NumbersAreShiftedFlippedAndDispatchedAlongAChain) {
    // Listeners without a target call the handler on the same object; those with a colon name the
    // component, as several there share a handler name.
    LoadWired(R"(
        "IntArgumentEventWrapper": {"_onSetBool": [{"call": "HandleBool"}], "_onSetFloat": [{"call": "HandleFloat"}],
                                    "_onSetString": [{"call": "Note"}]},
        "BoolArgumentEventFlip": {"_onBool": [{"call": "HandleOnSet", "to": ":BoolArgumentEventOnValue"}]},
        "BoolArgumentEventOnValue": {"_onTrue": <zero>, "_onFalse": <some>},
        "FloatArgumentEventOffset": {"_fOffset": 0.5, "_onFloat": [{"call": "HandleFloat", "to": ":FloatArgumentEventOnValue"}]},
        "FloatArgumentEventOnValue": {"_noMatch": <other>, "_items": [{"_value": 2.5, "_onValue": <hit>}]})");
    // For 2 the bool is true, flipped to false, which notes some; the float becomes 2.5 and hits
    // the item; the text is 2. For 0 the flip gives true, which notes zero, and 0.5 matches no
    // item.
    Get<IntArgumentEventWrapper>("It").HandleOnSet(2);
    Get<IntArgumentEventWrapper>("It").HandleOnSet(0);
    EXPECT_EQ(TakeNotes(), "some hit 2 zero other 0 ");
}

TEST_F(WiringComponents, WiringDestroysAndTogglesObjectsAndComponents) {
    // What is left at once, and a frame later: the object, and the component on it.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"SceneObjectDestroy", "on on", "gone gone"},
        {"SceneObjectDestroyImmediate", "gone gone", "gone gone"},
        {"ComponentDestroy", "on on", "on gone"},
        {"ComponentDestroyImmediate", "on gone", "on gone"},
        {"ComponentDestroyDeleteEmptySceneObject", "on on", "gone gone"},
        {"ToggleSetActive", "off on", "off on"},
        {"ToggleComponentEnabled", "on off", "on off"}};
    for (const auto& [handler, atOnce, later] : cases) {
        // A handler for components gets "Victim:Notebook" as its argument, one for objects just
        // "Victim". The choice rests on the handler's name, so a new case has to contain
        // "Component" exactly when it takes one.
        const std::string argument = handler.find("Component") == handler.npos ? "" : ":Notebook";
        Load(R"([{"name": "Victim", "components": {"Notebook": {}}}, {"name": "It", "components": {
            "EngineObjectMethods": {}, "BoolArgumentEventFlip": {"_onBool": [{"call": ")" +
             handler + R"(", "with": "Victim)" + argument + R"("}]}}}])");
        // These references turn false once their target is destroyed, so the state can be read
        // afterwards without touching what is gone.
        const Ref<platform::SceneObject> object = &Find("Victim");
        const Ref<Notebook> component = &Get<Notebook>("Victim");
        const auto state = [&] {
            // The component reports its own switch, not whether its object is on. That is why an
            // object that was switched off reads "off on".
            return std::string(object ? (object->Active() ? "on" : "off") : "gone") +
                   (component ? (component->Enabled() ? " on" : " off") : " gone");
        };
        Get<BoolArgumentEventFlip>("It").HandleBool(true);
        EXPECT_EQ(state(), atOnce) << handler;
        // The plain destroy handlers take effect with the frame, the immediate ones at once. The
        // Notebook is the victim's only component, so the handler that deletes empty objects takes
        // the object as well.
        Step();
        EXPECT_EQ(state(), later) << handler;
    }
}

// The loop is cut where it closes, not at a call of its that only notes, and every listener that
// belongs to no loop still runs while the loop unwinds.
TEST_F(WiringComponents, ALoopIsCutWhereItClosesAndWhatHangsOffItGoesOn) {
    const std::string cut = "calls IntArgumentEventOffset.HandleInt on It";
    struct Case {
        std::string components;
        std::string firstNotes;
        std::string againNotes;
    };
    std::string turns;
    // A turn takes three nested calls, and the wrapper notes once for each turn and once for the
    // call made by the test itself. With a bound of 64, for example, that is 64 / 3 = 21 turns and
    // 22 notes.
    for (int turn = 0; turn <= platform::kMaxWiredNesting / 3; ++turn) {
        turns += "True ";
    }
    const Case cases[] = {
        {R"("IntArgumentEventOffset": {"_onInt": [{"call": "Note", "with": "leaf"},
            {"call": "HandleInt"}]})",
         "", "leaf "},
        // Three calls a turn; each turn's wrapper also notes its text.
        {R"("BoolArgumentEventWrapper": {"_onSetInt": [{"call": "HandleInt", "to": ":IntArgumentEventOffset"}],
            "_onSetString": [{"call": "Note"}]},
        "IntArgumentEventOffset": {"_onInt": [{"call": "HandleOnSet", "to": ":IntArgumentEventWrapper"}]},
        "IntArgumentEventWrapper": {"_onSetBool": [{"call": "HandleOnSet", "to": ":BoolArgumentEventWrapper"}]})",
         turns, "True "}};
    for (const auto& [components, firstNotes, againNotes] : cases) {
        LoadWired(components);
        // The loop of three is entered at the bool wrapper, so that the turns counted above begin
        // there; the short loop has no such wrapper and is entered at its only component.
        const auto raise = [&] {
            if (auto* wrapper = Find("It").GetComponent<BoolArgumentEventWrapper>()) {
                wrapper->HandleOnSet(true);
            } else {
                Get<IntArgumentEventOffset>("It").HandleInt(0);
            }
        };
        raise();
        // Empty notes mean that the case does not fix how often the leaf is noted while the loop
        // unwinds.
        if (!firstNotes.empty()) {
            EXPECT_EQ(TakeNotes(), firstNotes);
        }
        TakeNotes();
        // One error names the listener that closes the loop, and not the harmless Note call beside
        // it.
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr(cut)));

        // Drops the depth reached by the first run, so that the reading below covers the second
        // run only.
        platform::TakeDeepestWiredNesting();
        raise();
        // The closing listener stays cut, so the second run notes once, logs nothing and nests no
        // deeper than two calls.
        EXPECT_EQ(TakeNotes(), againNotes);
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
        EXPECT_LE(platform::TakeDeepestWiredNesting(), 2);
    }

    // Each of two listeners closes a loop of its own: both are cut, and it ends. Their errors read
    // the same, so the log writes the second only as a repeat.
    LoadWired(
        R"("IntArgumentEventOffset": {"_onInt": [{"call": "HandleInt"}, {"call": "HandleInt"}]})");
    Get<IntArgumentEventOffset>("It").HandleInt(0);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr(cut)));
    // Had only one of the two listeners been cut, the other would close its loop again here and
    // log an error.
    Get<IntArgumentEventOffset>("It").HandleInt(0);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

// A copy of an object whose loop was cut starts uncut: its own loop is cut again, with one error.
TEST_F(WiringComponents, ACopyOfACutLoopStartsUncut) {
    LoadWired(R"("IntArgumentEventOffset": {"_onInt": [{"call": "HandleInt"}]})");
    // The expected text stops before the object's name, so that the same check fits both the
    // original and its copy.
    const auto cut =
        testing::ElementsAre(testing::HasSubstr("calls IntArgumentEventOffset.HandleInt"));
    Get<IntArgumentEventOffset>("It").HandleInt(0);
    EXPECT_THAT(log.TakeErrors(), cut);
    auto* copy = platform::Instantiate(Get<IntArgumentEventOffset>("It"));
    ASSERT_TRUE(copy);
    // The copy was made after the cut, so a cut carried over with the wiring would leave this call
    // without an error.
    copy->HandleInt(0);
    EXPECT_THAT(log.TakeErrors(), cut);
    // Both are cut by now, each by its own run, and neither logs again.
    Get<IntArgumentEventOffset>("It").HandleInt(0);
    copy->HandleInt(0);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

// Listeners that do not nest, but are many: a frame makes only so many wired calls, with one error,
// and the next frame starts anew.
TEST_F(WiringComponents, AFrameMakesOnlySoManyWiredCalls) {
    // Ten listeners more than the bound, so that the last ten calls of the frame are dropped.
    const int listeners = platform::kMaxWiredCallsPerFrame + 10;
    std::string notes = R"({"call": "Note", "with": "n"})";
    // Starts at 1 because the text already holds the first listener.
    for (int i = 1; i < listeners; ++i) {
        notes += R"(, {"call": "Note", "with": "n"})";
    }
    LoadWired(R"("BoolArgumentEventWrapper": {"_onSetString": [)" + notes + "]}");
    for (int frame = 0; frame < 2; ++frame) {
        // Begins a new frame with a fresh count, so that calls made before it do not use up part
        // of the bound.
        Step();
        platform::TakeMostWiredCallsInAFrame();
        Get<BoolArgumentEventWrapper>("It").HandleOnSet(true);
        // Each note is an "n" and a space, so counting the letter counts the calls that were made.
        EXPECT_EQ(std::ranges::count(TakeNotes(), 'n'), platform::kMaxWiredCallsPerFrame);
        // The error comes in both frames. Unlike a loop that was cut, these listeners are not
        // switched off for good.
        EXPECT_THAT(log.TakeErrors(),
                    testing::ElementsAre(testing::HasSubstr(fmt::format(
                        "[Wiring] More than {} wired calls in one frame: an event of It "
                        "(BoolArgumentEventWrapper) calls Notebook.Note on It",
                        platform::kMaxWiredCallsPerFrame))));
        EXPECT_EQ(platform::TakeMostWiredCallsInAFrame(), platform::kMaxWiredCallsPerFrame);
    }
}

TEST_F(WiringComponents, ALoadThatAsksForItselfIsCutOnceAndSoon) {
    // The load event asks for the same load again, and as the scene does not exist, no loading
    // ever slows the loop down.
    LoadWired(
        R"("SceneManagementMethods": {"_sceneLoadSync": [{"call": "LoadSceneSingle", "with": "nowhere"}]})");
    auto& methods = Get<SceneManagementMethods>("It");
    const auto start = std::chrono::steady_clock::now();
    methods.LoadSceneSingle("nowhere");
    // A generous limit in real time: it is there to catch a loop that multiplies its work, not to
    // measure speed.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));

    // Each turn of the loop logs that there is no such scene, which the log writes once and then
    // counts, and the cut one error of its own.
    const std::string missing = R"([Scenes.Load] There is no scene "nowhere")";
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre(missing, missing + " (10 times so far)",
                                     missing + " (100 times so far)",
                                     testing::HasSubstr("an event of It (SceneManagementMethods) "
                                                        "calls "
                                                        "SceneManagementMethods.LoadSceneSingle on "
                                                        "It")));
    // The frames in between let the log write the missing scene in full again. The listener stays
    // cut, so this second request gives one such error and no further turn.
    Step(2);
    methods.LoadSceneSingle("nowhere");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(missing));
    // The failed loads leave the scene that was there before as the current one.
    EXPECT_EQ(platform::Scenes::Current().Name(), "test");
}

// Each report of a load starts the next load, a frame later: the chain goes on from frame to frame
// until the scenes fill the bound. Reports that each ask for two loads also double the work that
// waits, which the chain's bound cuts.
TEST_F(WiringComponents, LoadsThatGoOnFromFrameToFrameStopAtTheBoundOnScenes) {
    WriteAsset("scenes/extra.json", R"({"objects": [{"name": "Extra"}]})");
    // Two failing loads for each report double the waiting reports from frame to frame, as 1, 2, 4
    // and 8, while no scene is added. This reaches only the bound on waiting work.
    const std::string twice = R"([{"call": "LoadSceneAdditive", "with": "nowhere"},
        {"call": "LoadSceneAdditive", "with": "nowhere"}])";
    const std::string once = R"([{"call": "LoadSceneAdditive", "with": "extra"}])";
    const std::string twiceThere = R"([{"call": "LoadSceneAdditive", "with": "extra"},
        {"call": "LoadSceneAdditive", "with": "extra"}])";
    // The 32 is written out in the message, so this text has to change together with
    // kMaxLoadedAtOnce.
    const auto refused = testing::HasSubstr(
        R"([Scenes.Load] The scene "extra" is not loaded, as 32 scenes are loaded at once already, )"
        "asked for by It (SceneManagementMethods)");
    // The cut comes with the first piece of work beyond the bound, hence the one added.
    const auto cut = testing::HasSubstr(fmt::format(
        "run away, with {} pieces of work left for later frames", platform::kMaxWiredWorkLeft + 1));
    for (const std::string& listeners : {twice, once, twiceThere}) {
        LoadWired(R"("SceneManagementMethods": {"_sceneLoadSyncInstantiated": )" + listeners + "}");
        const auto start = std::chrono::steady_clock::now();
        // The first request asks for the same scene as the listeners, so the chain is of one kind
        // from its start.
        Get<SceneManagementMethods>("It").LoadSceneAdditive(listeners == twice ? "nowhere"
                                                                               : "extra");
        // Three frames for each scene the bound allows, enough for a chain that adds its scenes
        // one after another to reach it.
        Step(3 * platform::Scenes::kMaxLoadedAtOnce);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));

        // Each load that finds no scene logs so; the log writes that once and then counts it.
        std::vector<std::string> errors = log.TakeErrors();
        // Takes out the repeated message about the missing scene, whose number of lines depends on
        // how long the chain ran, so that the errors left can be compared exactly.
        const auto missing = std::erase_if(errors, [](const std::string& error) {
            return error.starts_with(R"([Scenes.Load] There is no scene "nowhere")");
        });
        EXPECT_LE(missing, 5) << listeners;
        if (listeners == twice) {
            EXPECT_THAT(errors, testing::ElementsAre(cut));
        } else if (listeners == once) {
            EXPECT_THAT(errors, testing::ElementsAre(refused));
        } else {
            // With both bounds reached, the scenes fill up first, and the refused loads go on
            // reporting until the waiting work is cut.
            EXPECT_THAT(errors, testing::ElementsAre(refused, cut));
        }
        const std::size_t scenes = platform::Scenes::All().size();
        // Loads of a missing scene add nothing, so only the test's own scene is left; the other
        // chains fill the bound exactly.
        EXPECT_EQ(scenes, listeners == twice ? 1 : platform::Scenes::kMaxLoadedAtOnce) << listeners;
        // Ten quiet frames show that the chain has ended and is not merely waiting.
        Step(10);
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty()) << listeners;
        EXPECT_EQ(platform::Scenes::All().size(), scenes) << listeners;
    }
}

// Each scene, as it comes, asks for itself again: the loads go on from frame to frame through the
// scene queue alone, until the scenes fill the bound.
TEST_F(WiringComponents, AScenesHooksThatLoadItAgainStopAtTheBoundOnScenes) {
    // The scene's own Announcer raises its event as it is switched on, which asks for the scene
    // again from inside the loaded copy.
    WriteAsset("scenes/again.json", R"({"objects": [{"name": "Again", "components": {
        "SceneManagementMethods": {},
        "Announcer": {"onEnabled": [{"to": ":SceneManagementMethods", "call": "LoadSceneAdditive",
                                     "with": "again"}]}}}]})");
    // This object has no listeners and only sets the chain going. The error below therefore names
    // Again, the object in the last scene that came in.
    LoadWired(R"("SceneManagementMethods": {})");
    Get<SceneManagementMethods>("It").LoadSceneAdditive("again");
    Step(3 * platform::Scenes::kMaxLoadedAtOnce);
    EXPECT_THAT(
        log.TakeErrors(),
        testing::ElementsAre(testing::HasSubstr(
            "scenes are loaded at once already, asked for by Again (SceneManagementMethods)")));
    EXPECT_EQ(platform::Scenes::All().size(), platform::Scenes::kMaxLoadedAtOnce);
    Step(10);
    EXPECT_EQ(platform::Scenes::All().size(), platform::Scenes::kMaxLoadedAtOnce);
}

// A load whose report asks for the load again, from frame to frame, until the scenes fill the
// bound; the sync one's reports still come, each refused, with one error.
TEST_F(WiringComponents, ReportsOfALoadThatLoadAgainStopAtTheBoundOnScenes) {
    WriteAsset("scenes/extra.json", R"({"objects": [{"name": "Extra"}]})");
    // Holds the event that reports the load, the handler its listener calls, and the same handler
    // as a member pointer, with which the test makes the first request.
    struct Case {
        const char* event;
        const char* call;
        void (SceneManagementMethods::*start)(const std::string&);
    };
    const Case cases[] = {
        {"_sceneLoadSyncInstantiated", "LoadSceneAdditive",
         &SceneManagementMethods::LoadSceneAdditive},
        {"_onSceneLoadAsyncEnd", "LoadSceneAsyncAdditive",
         &SceneManagementMethods::LoadSceneAsyncAdditive},
    };
    // Also where each frame takes more than a second, as one that loads a large scene can.
    for (const float frame : {kFrame, 1.5f}) {
        for (const Case& each : cases) {
            SCOPED_TRACE(frame);
            LoadWired(fmt::format(R"("SceneManagementMethods": {{"{}": [{{"call": "{}",
            "with": "extra"}}]}})",
                                  each.event, each.call));
            (Get<SceneManagementMethods>("It").*each.start)("extra");
            // Passes the frame length on, so that anything in the chain that is timed in seconds
            // is also tried with steps of 1.5.
            Step(4 * platform::Scenes::kMaxLoadedAtOnce, frame);
            // Exactly one error, although reports may go on being refused after the first time.
            EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr(
                                              "already, asked for by It (SceneManagementMethods)")))
                << each.event;
            EXPECT_EQ(platform::Scenes::All().size(), platform::Scenes::kMaxLoadedAtOnce)
                << each.event;
            Step(10, frame);
            EXPECT_THAT(log.TakeErrors(), testing::IsEmpty()) << each.event;
            EXPECT_EQ(platform::Scenes::All().size(), platform::Scenes::kMaxLoadedAtOnce)
                << each.event;
        }
    }
}

TEST_F(WiringComponents, AnAddedSceneIsReportedAsItComesAndGoes) {
    WriteAsset("scenes/extra.json", R"({"objects": [{"name": "Extra"}]})");
    // The begin event of the unload passes its load info to the wrapper, which notes the scene's
    // name. This shows that the name is still known while the scene is leaving.
    LoadWired(
        R"("SceneManagementLoadInfoArgumentEventWrapper": {"_onSceneName": [{"call": "Note"}]},
        "SceneManagementMethods": {"_sceneLoadSync": <asked>, "_sceneLoadSyncInstantiated": <there>,
            "_onSceneUnloadAsyncBegin": [{"call": "HandleSceneLoadInfo"}], "_onSceneUnloadAsyncEnd": <gone>})");
    auto& methods = Get<SceneManagementMethods>("It");
    bool isThere = false;
    // Looks for the scene's object from inside the event, as finding it after the steps would not
    // prove that it was there when the event was raised.
    methods.SceneLoadSyncInstantiated().Add(nullptr,
                                            [&] { isThere = platform::FindObject("Extra"); });
    methods.LoadSceneAdditive("extra");
    // Only the request has been told so far; the scene itself is reported in a later frame.
    EXPECT_EQ(TakeNotes(), "asked ");
    Step(2);
    EXPECT_TRUE(isThere);

    methods.UnloadSceneAsync("extra");
    Step(3);
    // The first word is left from the load, whose notes were not taken above. The name comes from
    // the unload's beginning and the last word from its end.
    EXPECT_EQ(TakeNotes(), "there extra gone ");
    EXPECT_FALSE(platform::FindObject("Extra"));
}

TEST_F(WiringComponents, TheBrowserScaleTakesOnlyAWellFormedSizeAndThenRemovesItself) {
    LoadWired(R"("CanvasScaler": {}, "WebGLNotifyBrowser": {},
        "WebGLCanvasScale": {"_canvasScaler": ".", "_onScaleChanged": <scaled>})");
    // Only the first size is well formed, spaces included. The others have three parts, a width
    // that is no number, and nothing at all. All four go in before a frame is stepped, while the
    // component is still there to take them.
    for (const char* size : {" 800 x 600", "1280x720x2", "abcx720", ""}) {
        Get<WebGLCanvasScale>("It").ResolutionChanged(size);
    }
    Step();
    EXPECT_EQ(TakeNotes(), "scaled ");
    // The accepted size is kept, and the single note shows that the later texts raised no event.
    EXPECT_EQ(Get<platform::CanvasScaler>("It").ReferenceResolution(), Vector2(800, 600));
    EXPECT_FALSE(Find("It").GetComponent<WebGLCanvasScale>());
}

}
}
