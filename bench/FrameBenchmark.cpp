#include "platform/base/Files.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

#include <benchmark/benchmark.h>

namespace orvanta {
namespace {

struct Idle final : platform::Component {};

struct Ticking final : platform::Component {
    void Update() override { benchmark::DoNotOptimize(++ticks); }

    int ticks = 0;
};

/// A frame's cost has to follow the components that have a frame hook, not the size of the scene.
template <class Kind>
void FrameWith(benchmark::State& state) {
    const platform::TemporaryFolder home;
    platform::Runtime runtime({.home = home.Path()});
    for (int i = 0; i < state.range(); ++i) {
        platform::SceneObject::Create("Object").AddComponent<Kind>();
    }
    runtime.Step(0);
    for (auto _ : state) {
        runtime.Step(1.0f / 60);
    }
}

BENCHMARK(FrameWith<Idle>)->Arg(0)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameWith<Ticking>)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}
}
