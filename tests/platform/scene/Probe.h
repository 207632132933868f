/*
 * Gives scene tests a component that records what happens to it, and a fixture that registers it.
 * Hooks and handlers all go through Note, which adds a line to a journal shared by the probes of a
 * runtime, so the order across objects can be checked. Tests take the journal, which empties it,
 * and may first hang actions on single entries.
 */
#pragma once

#include "platform/base/RuntimeLocal.h"
#include "platform/reflect/TypeRegistry.h"
#include "support/RuntimeTest.h"

namespace orvanta {

struct Swatch final : platform::Asset {
    static void Describe(platform::TypeBuilder<Swatch>& type) {
        type.Field("color", &Swatch::color);
    }

    Color color;
};

/// Writes its hooks and calls into one journal, and does in its hooks what a test tells it to.
struct Probe : platform::Component {
    enum class Mood { Calm, Lively };
    using Journal = std::vector<std::string>;

    static Journal TakeJournal() { return std::exchange(platform::RuntimeLocal<Journal>(), {}); }

    void Note(const std::string& what) {
        // The entry is written before its action runs, so nested calls come after it and an action
        // that throws still leaves it. Actions are looked up without the owner's name: "int 1",
        // not "X int 1".
        platform::RuntimeLocal<Journal>().push_back(Owner().Name() + " " + what);
        if (const auto action = actions.find(what); action != actions.end()) {
            action->second();
        }
    }

    void Created() override { Note("created"); }
    void Activated() override { Note("activated"); }
    void FirstUpdate() override { Note("first"); }
    void Update() override { Note("update"); }
    void Deactivated() override { Note("deactivated"); }
    void Removed() override { Note("removed"); }
    void Quitting() override { Note("quitting"); }

    void Take(int value) { Note(fmt::format("int {}", value)); }
    void Take(const std::string& value) { Note("text " + value); }
    void Take(platform::SceneObject* value) { Note("object " + value->Path()); }
    void Scale(float factor) { Note(fmt::format("scale {}", factor)); }

    static void Describe(platform::TypeBuilder<Probe>& type) {
        // Take is registered three times under one name, so wiring has to choose by the argument.
        type.Field("number", &Probe::number)
            .Field("mood", &Probe::mood)
            .Field("other", &Probe::other)
            .Field("swatch", &Probe::swatch)
            .Field("counted", &Probe::counted)
            .Handler("Take", Overload<int>(&Probe::Take))
            .Handler("Take", Overload<const std::string&>(&Probe::Take))
            .Handler("Take", Overload<platform::SceneObject*>(&Probe::Take))
            .Handler("Scale", &Probe::Scale);
    }

    int number = 0;
    Mood mood = Mood::Calm;
    Ref<Probe> other;
    Shared<Swatch> swatch;
    Event<int> counted;
    // Not described, so a scene file cannot set it; tests fill it in code.
    std::map<std::string, std::function<void()>> actions;
};

struct EarlyProbe final : Probe {
    static constexpr int kExecutionOrder = -10;
};

class ProbeTest : public RuntimeTest {
protected:
    ProbeTest()
        : RuntimeTest([](platform::TypeRegistry& types) {
              RegisterPlatformTypes(types);
              types.Add<Probe>().Add<EarlyProbe>().Add<Swatch>();
          }) {}

    template <class... Entries>
    static void ExpectJournal(Entries... entries) {
        // Without arguments this expects an empty journal. Either way the journal is empty
        // afterwards.
        EXPECT_THAT(Probe::TakeJournal(), testing::ElementsAre(entries...));
    }
};

}
