#pragma once

#include "platform/PlatformTypes.h"
#include "platform/base/Files.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace orvanta {

/// A whole runtime without a window, with temporary folders and a stepped clock. A logged error
/// fails the test unless the test takes it with log.TakeErrors().
class RuntimeTest : public testing::Test {
public:
    using RegisterTypes = void (*)(platform::TypeRegistry&);
    static constexpr float kFrame = 1.0f / 60;

    explicit RuntimeTest(RegisterTypes registerTypes = RegisterPlatformTypes);
    ~RuntimeTest() override;

    /// Quits and starts again on the same folders, as a user would.
    void Restart(std::vector<std::string> arguments = {});

    /// Adds a file to the packaged assets.
    void WriteAsset(const std::string& path, std::string_view bytes);
    /// Loads a scene file's text, or just its list of objects, as the scene "test". Creation and
    /// activation hooks have run afterwards, but no frame of the scene.
    void Load(std::string_view json);

    void Step(int frames = 1, float seconds = kFrame);
    void Run(float seconds);
    /// Steps until the condition holds, leaving other threads time. False after the wall-clock
    /// limit.
    bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 20);

    /// Makes inactive objects, over as many frames as it takes, until only `room` more may be alive
    /// at once, and answers the object that holds them.
    platform::SceneObject& FillObjectsUpTo(std::size_t room);

    /// By its path from a root, active or not. Throws when there is none.
    platform::SceneObject& Find(std::string_view path);
    template <class T>
    T& Get(std::string_view path) {
        return *Ref<T>(Find(path).GetComponent<T>());
    }
    /// On a new object of its own.
    template <class T>
    T& Add(std::string name = "Object") {
        return platform::SceneObject::Create(std::move(name)).AddComponent<T>();
    }

    LogCapture log;
    platform::TemporaryFolder home;
    std::optional<platform::Runtime> runtime;

private:
    RegisterTypes _registerTypes;
};

/// The code listeners whose receiver has been destroyed without taking them out.
inline std::ptrdiff_t DeadListeners(const platform::EventBase& event) {
    return std::ranges::count_if(event.CodeListeners(),
                                 [](const platform::Listener& listener) { return !listener; });
}

/// Checks that the component listens to each of the events, removes it, and checks that it left
/// no listener behind.
inline void ExpectRemovalLeavesNoListener(platform::Component& subject,
                                          const std::vector<const platform::EventBase*>& events) {
    for (const platform::EventBase* event : events) {
        EXPECT_TRUE(std::ranges::any_of(
            event->CodeListeners(),
            [&](const platform::Listener& each) { return each.Receiver() == &subject; }));
    }
    platform::DestroyNow(&subject);
    for (const platform::EventBase* event : events) {
        EXPECT_EQ(DeadListeners(*event), 0);
    }
}

/// Keeps what an event was raised with: the value, or a tuple of the values.
template <class... Args>
class Recorder final : public platform::Object {
public:
    using Entry =
        std::conditional_t<sizeof...(Args) == 1,
                           std::tuple_element_t<0, std::tuple<std::decay_t<Args>..., void>>,
                           std::tuple<std::decay_t<Args>...>>;

    explicit Recorder(Event<Args...>& event) {
        event.Add(this, [this](const Args&... args) { values.push_back(Entry(args...)); });
    }

    int Count() const { return static_cast<int>(values.size()); }

    std::vector<Entry> values;
};

}
