/*
 * Starts a runtime on a temporary folder and drives it by hand: tests write assets, load scenes
 * from text, step frames and look objects up by path. The constructor and a restart take the same
 * route through Restart, so both end with the same services and types set up. Errors left in the
 * log when the fixture is destroyed become test failures.
 */
#include "support/RuntimeTest.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/AssetSource.h"
#include "platform/scene/World.h"
#include "platform/services/Opener.h"
#include "platform/services/PasswordStore.h"

#include <thread>

namespace orvanta {

RuntimeTest::RuntimeTest(RegisterTypes registerTypes) : _registerTypes(registerTypes) {
    Restart();
}

RuntimeTest::~RuntimeTest() {
    // The runtime ends before the log is read, so errors logged during shutdown count too.
    runtime.reset();
    for (const std::string& error : log.TakeErrors()) {
        ADD_FAILURE() << "Logged error: " << error;
    }
}

void RuntimeTest::Restart(std::vector<std::string> arguments) {
    // The old runtime is gone before the new one is built. The asset folder, the recording, the
    // memory-only passwords and the types are then set again for each start.
    runtime.reset();
    runtime.emplace(platform::Runtime::Options{std::move(arguments), home.Path()});
    platform::AssetSource::AddPackagedFolder(home.Path() / "assets");
    platform::Opener::StartRecording();
    platform::PasswordStore::UseMemoryOnly();
    _registerTypes(platform::TypeRegistry::Instance());
}

void RuntimeTest::WriteAsset(const std::string& path, std::string_view bytes) {
    platform::WriteFileAtomically(home.Path() / "assets" / path, bytes);
}

void RuntimeTest::Load(std::string_view json) {
    // The first character that is no space or newline decides: "[...]" is wrapped as {"objects":
    // [...]}, other text is written as it is. Text of blanks alone makes substr throw.
    const bool isList = json.substr(json.find_first_not_of(" \n")).starts_with('[');
    WriteAsset("scenes/test.json",
               isList ? fmt::format("{{\"objects\": {}}}", json) : std::string(json));
    platform::Scenes::Load("test");
    runtime->Settle();
}

void RuntimeTest::Step(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) {
        runtime->Step(seconds);
    }
}

void RuntimeTest::Run(float seconds) {
    // Rounds to whole frames, so 0.5 s gives 30 even if the float division falls just short.
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}

platform::SceneObject& RuntimeTest::FillObjectsUpTo(std::size_t room) {
    platform::SceneObject& filler = platform::SceneObject::Create("Filler");
    filler.SetActive(false);
    const auto wanted = static_cast<int>(platform::kMaxObjectsAlive - room);
    // Asks the live count each time instead of counting its own objects, so the filler and
    // whatever the scene already held use up the allowance too.
    for (int made = 1; platform::ObjectsAlive() < wanted; ++made) {
        platform::SceneObject::Create("Filled", &filler.GetTransform());
        // A frame passes after every half of the per-frame allowance, which leaves the other half
        // for what else is made in that frame.
        if (made % (platform::kMaxObjectsMadePerFrame / 2) == 0) {
            Step();
        }
    }
    Step();
    return filler;
}

bool RuntimeTest::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<float>(limitSeconds);
    // Checked before the first step, so a condition that already holds costs no frame.
    while (!condition()) {
        if (Clock::now() > end) {
            return false;
        }
        Step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

platform::SceneObject& RuntimeTest::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    std::vector<platform::Scene*> scenes = platform::Scenes::All();
    scenes.push_back(&platform::World::Instance().PersistentScene());
    for (const platform::Scene* scene : scenes) {
        for (const platform::SceneObject* root : scene->Roots()) {
            // For "Canvas/Button" the root must be named "Canvas" and have "Button" below it. A
            // root with the right name but without the rest does not end the search, so roots may
            // share a name.
            if (root->Name() == path.substr(0, slash) && root->GetTransform().Find(rest)) {
                return root->GetTransform().Find(rest)->Owner();
            }
        }
    }
    throw std::runtime_error(fmt::format("There is no object \"{}\"", path));
}

}
