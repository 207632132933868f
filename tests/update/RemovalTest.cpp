/*
 * Checks that removing an update component leaves none of its listeners on objects that live
 * longer. Each case in the table at the end gives a small scene, an optional set-up step and the
 * events to look at. The test loads the scene, steps it, gets the component, then passes it with
 * those events to ExpectRemovalLeavesNoListener.
 */
#include "resources/ContentTest.h"
#include "shell/navigation/SceneStack.h"
#include "update/UpdateTypes.h"
#include "update/flow/SceneStackUpdateMod.h"
#include "update/proxy/ApplicationProxy.h"
#include "update/screens/ProxyPreferences.h"
#include "update/screens/UpdateSettingsEntry.h"

#include <functional>

namespace orvanta {
namespace {

using Events = std::vector<const platform::EventBase*>;

/// A component on the object "Subject", set up as its scene would, and the events of longer-lived
/// objects that it listens to.
struct Listening {
    // Becomes part of the test's name, so it must be unique among the cases and hold only letters,
    // digits and underscores.
    std::string name;
    std::string scene;
    std::function<platform::Component&(ContentTest&)> setUp;
    // A function rather than a list, because the cases are built before a test body runs; the
    // singletons are looked up once the scene is up.
    std::function<Events()> events;
};

// GoogleTest finds this by its name and prints the case with it, instead of dumping the struct's
// bytes.
void PrintTo(const Listening& listening, std::ostream* out) {
    *out << listening.name;
}

class ARemovedUpdateComponent : public ContentTest, public testing::WithParamInterface<Listening> {
protected:
    ARemovedUpdateComponent() : ContentTest(RegisterUpdateTypes) {}
};

TEST_P(ARemovedUpdateComponent, LeavesNoListenerBehind) {
    Load(GetParam().scene);
    Step();
    platform::Component& subject = GetParam().setUp(*this);
    Step(3);
    ExpectRemovalLeavesNoListener(subject, GetParam().events());
}

// Finds the T on "Subject" when the test calls the result, not when the case is built. An empty
// setUp is skipped, since calling an empty std::function throws.
template <class T>
std::function<platform::Component&(ContentTest&)> Subject(std::function<void(T&)> setUp = {}) {
    return [setUp](ContentTest& test) -> platform::Component& {
        T& subject = test.Get<T>("Subject");
        if (setUp) {
            setUp(subject);
        }
        return subject;
    };
}

INSTANTIATE_TEST_SUITE_P(
    , ARemovedUpdateComponent,
    testing::Values(
        Listening{"Gate", R"([{"name": "Subject", "components": {"SceneStackUpdateMod": {}}}])",
                  Subject<SceneStackUpdateMod>([](auto& it) { it.Register(); }),
                  []() -> Events { return {&SceneStack::Instance()->SceneStackChanged()}; }},
        Listening{"SettingsEntry",
                  R"([{"name": "Subject", "components": {"UpdateSettingsEntry": {}}}])",
                  Subject<UpdateSettingsEntry>(),
                  []() -> Events {
                      SceneStack& stack = *SceneStack::Instance();
                      return {&stack.SceneStackChanged(), &stack.SceneLoaded()};
                  }},
        Listening{"ProxyForm", R"([{"name": "Subject", "components": {"ProxyPreferences": {}}}])",
                  Subject<ProxyPreferences>(),
                  []() -> Events {
                      ApplicationProxy& model = *ApplicationProxy::Instance();
                      return {&model.ProxyModeChanged, &model.CustomProxyChanged,
                              &model.SystemProxyChanged};
                  }}),
    [](const testing::TestParamInfo<Listening>& info) { return info.param.name; });

}
}
