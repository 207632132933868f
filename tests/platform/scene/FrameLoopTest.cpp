#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Probe.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Preferences.h"

#include "platform/base/Files.h"
#include "platform/base/Folders.h"
#include "platform/base/Json.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

namespace orvanta {
namespace {

// The address sanitizer keeps allocation for itself, so only the other builds take it over.
#ifndef __SANITIZE_ADDRESS__
#define ORVANTA_FAILING_ALLOCATIONS
#endif

/// On the main thread, the allocation that many allocations from now fails, as where memory runs
/// out; 0 fails none.
thread_local long failingAllocation = 0;

#ifdef ORVANTA_FAILING_ALLOCATIONS
void* Allocate(std::size_t size) {
    if (failingAllocation > 0 && --failingAllocation == 0) {
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
#endif

/// Keeps a routine and a wired call going every frame, as content does.
struct Ticker final : platform::Component {
    void Activated() override { StartRoutine(Tick()); }

    Routine Tick() {
        while (true) {
            co_await NextFrame();
            ticked.Raise(std::string(100, 't'));
        }
    }

    static void Describe(platform::TypeBuilder<Ticker>& type) {
        type.Field("ticked", &Ticker::ticked);
    }

    Event<std::string> ticked;
};

/// Counts the files that are written in place of one, as the store writes its file.
class Replacements {
public:
    explicit Replacements(const std::filesystem::path& file) : _name(file.filename()) {
        inotify_add_watch(_watch, file.parent_path().c_str(), IN_MOVED_TO);
    }
    ~Replacements() { close(_watch); }

    int Count() {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t length; (length = read(_watch, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                _count += event->len > 0 && _name == event->name;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return _count;
    }

private:
    std::string _name;
    int _watch = inotify_init1(IN_NONBLOCK);
    int _count = 0;
};

class FrameLoop : public RuntimeTest {
protected:
    FrameLoop()
        : RuntimeTest([](platform::TypeRegistry& types) {
              RegisterPlatformTypes(types);
              types.Add<Probe>().Add<Ticker>();
          }) {}
};

TEST_F(FrameLoop, AFailedAllocationAnywhereInAFrameEndsThatFrameNotTheApp) {
#ifndef ORVANTA_FAILING_ALLOCATIONS
    GTEST_SKIP() << "allocations cannot be made to fail under the address sanitizer";
#endif
    Load(R"([{"name": "Counter", "components": {"Probe": {}, "Ticker": {"ticked": [
               {"call": "Take"}]}}}])");
    Step();
    Probe::TakeJournal();
    // Each frame fails one allocation, a little later than the frame before, until one passes
    // whole.
    long frames = 0;
    for (long failing = 1; failing < 100000; ++failing, ++frames) {
        failingAllocation = failing;
        Step();
        const bool passedWhole = failingAllocation > 0;
        failingAllocation = 0;
        if (passedWhole) {
            break;
        }
    }
    ASSERT_GT(frames, 0);
    log.TakeErrors();
    Probe::TakeJournal();
    Step(3);
    EXPECT_EQ(std::ranges::count(Probe::TakeJournal(), "Counter update"), 3);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST_F(FrameLoop, TheStoreIsWrittenOnceAFrameAndWhatWaitsIsKeptAtQuit) {
    using platform::Preferences;
    const auto file = platform::Folders::Config() / "preferences.json";
    Preferences::SetInt("start", 1);
    Step();
    Replacements writes(file);

    // The first change is on disk at once, and the others of its frame at the frame's end.
    for (int round = 0; round < 1000; ++round) {
        Preferences::SetInt("count", round);
        Preferences::DeleteAll();
    }
    Preferences::SetString("kept", "yes");
    EXPECT_EQ(writes.Count(), 1);
    Step();
    EXPECT_EQ(writes.Count(), 2);
    const platform::Json stored = platform::Json::Parse(*platform::ReadFile(file));
    EXPECT_EQ(stored["kept"]["text"].AsText(), "yes");
    EXPECT_TRUE(stored["count"].IsNull());

    // A frame that follows one with a write leaves its changes for its end, or for the quit.
    for (int round = 0; round < 1000; ++round) {
        Preferences::SetInt("late", round);
    }
    EXPECT_EQ(writes.Count(), 2);
    runtime->Quit();
    EXPECT_EQ(writes.Count(), 3);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("late"), 999);
}

}
}

#ifdef ORVANTA_FAILING_ALLOCATIONS

void* operator new(std::size_t size) {
    return orvanta::Allocate(size);
}

void* operator new[](std::size_t size) {
    return orvanta::Allocate(size);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif
