#include "platform/scene/Runtime.h"

#include "platform/base/Folders.h"
#include "platform/base/Log.h"
#include "platform/base/RuntimeLocal.h"
#include "platform/reflect/Value.h"
#include "platform/reflect/Wiring.h"
#include "platform/scene/Guard.h"
#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "platform/scenefile/SceneQueue.h"
#include "platform/services/Preferences.h"

#include <atomic>

namespace orvanta::platform {

namespace {

struct State {
    std::array<Event<>, static_cast<int>(FrameStage::Present) + 1> stages;
    std::vector<std::string> arguments;
};

// These two are asked for by signal handlers and while the locals are being torn down.
std::atomic<bool> quitRequested = false;
bool quitting = false;

void RunStage(FrameStage stage) {
    const Event<> snapshot = Runtime::Stage(stage);
    for (const Listener& listener : snapshot.CodeListeners()) {
        Guard(nullptr, [&] { listener.Call(nullptr); });
    }
}

}

Runtime::Runtime(Options options) {
    Log::ForgetRepeats();
    BeginWiredFrame();
    // A quit asked for before, while the app was starting, still holds.
    quitting = false;
    if (!options.home.empty()) {
        Folders::SetHome(options.home);
    }
    RuntimeLocal<State>().arguments = std::move(options.arguments);
    // Made early, so that it outlasts the locals that hold scene objects.
    World::Instance();
}

Runtime::~Runtime() {
    Quit();
    ResetRuntimeLocals();
    quitRequested = false;
    Log::ForgetRepeats();
}

void Runtime::Step(float seconds, bool draw) {
    if (Time::FrameCount() == 0) {
        Settle();
    }
    // An exception that gets past the guards of the components' code, as a failed allocation of
    // the platform's own may, ends that frame and not the app: the next one starts afresh.
    Guard(nullptr, [&] { RunFrame(seconds, draw); });
    Settle();
}

void Runtime::RunFrame(float seconds, bool draw) {
    World& world = World::Instance();
    RoutineScheduler& routines = RoutineScheduler::Instance();
    Time::BeginFrame(seconds);
    BeginWiredFrame();
    RunStage(FrameStage::Input);
    world.RunFirstUpdates();
    while (Time::NextFixedStep()) {
        world.RunFrameHook(Component::kFixedStep);
        RunStage(FrameStage::FixedStep);
    }
    world.RunFrameHook(Component::kUpdate);
    RunStage(FrameStage::UiEvents);
    routines.ResumeAfterUpdates();
    // What has appeared during this frame gets ready before it is first drawn.
    world.RunFirstUpdates();
    RunStage(FrameStage::Animation);
    world.RunFrameHook(Component::kAfterUpdate);
    RunStage(FrameStage::Layout);

    if (draw || routines.AnyWaitsForEndOfFrame()) {
        RunStage(FrameStage::Cameras);
        RunStage(FrameStage::Overlay);
        RunStage(FrameStage::ImmediateGui);
        routines.ResumeAtEndOfFrame();
        RunStage(FrameStage::Present);
    }
}

void Runtime::Settle() {
    Guard(nullptr, [] {
        World::Instance().Sweep();
        SceneQueue::Instance().Process();
    });
    Guard(nullptr, [] { World::Instance().Sweep(); });
    ReleaseReplacedValues();
    Preferences::EndFrame();
}

void Runtime::Quit() {
    if (!std::exchange(quitting, true)) {
        // The destructor quits as well, where nothing may leave.
        Guard(nullptr, [] { World::Instance().Quit(); });
        Preferences::Save();
    }
}

Event<>& Runtime::Stage(FrameStage stage) {
    return RuntimeLocal<State>().stages[static_cast<int>(stage)];
}

void Runtime::RequestQuit() {
    quitRequested = true;
}

bool Runtime::QuitRequested() {
    return quitRequested;
}

bool Runtime::IsQuitting() {
    return quitting;
}

const std::vector<std::string>& Runtime::Arguments() {
    return RuntimeLocal<State>().arguments;
}

}
