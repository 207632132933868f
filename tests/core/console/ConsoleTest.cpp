#include "core/console/ConsoleWindowShared.h"
#include "platform/gui/Gui.h"
#include "platform/input/InputQueue.h"
#include "platform/window/Screen.h"
#include "support/RenderTest.h"

#include <thread>

namespace orvanta {
namespace {

using platform::InputQueue;

/// A console core over the whole screen, as its component would draw it.
struct Host final : platform::Component, platform::GuiDrawer {
    void OnGui() override {
        core.SetPosition({0, 0, 800, 600});
        platform::Gui::Area("Console", core.Position(), Color::Black(), [this] { core.Draw(); });
    }

    ConsoleWindowShared core{ConsoleWindowShared::EConsoleWindowType::Standalone};
};

class Console : public RenderTest {
protected:
    Console() { platform::Screen::SetResolution(800, 600); }

    /// On the list's entry at that place.
    void ClickEntry(int index) {
        InputQueue::MouseMove({400, 600 - (56 + 32 * index)});
        Step(2);
        InputQueue::MouseButton(platform::kPrimaryButton, true);
        InputQueue::MouseButton(platform::kPrimaryButton, false);
        Step(4);
    }

    std::string Selected() {
        const auto& selected = host.core.Selected();
        return selected ? selected->ShortText() : "none";
    }

    Host& host = Add<Host>();
};

TEST_F(Console, ASecondClickOnTheSameEntrySoonAfterIsNoNewChoice) {
    host.core.SetUp();
    CustomLog::ClearLog();
    Log::Info("first");
    Log::Info("second");
    ClickEntry(0);
    EXPECT_EQ(Selected(), "first");
    ClickEntry(1);
    EXPECT_EQ(Selected(), "second");

    // A set-up lists the messages anew, so the next click is on another entry.
    host.core.SetUp();
    ClickEntry(1);
    EXPECT_EQ(Selected(), "second");
    host.core.Unregister();
}

TEST_F(Console, EveryMessageIsCountedAndKeepsItsStripeWhenTheListIsFull) {
    host.core.SetUp();
    CustomLog::ClearLog();
    // Without a frame between them, as while the console is hidden.
    const int many = 2 * static_cast<int>(CustomLog::kMaxItems) + 1;
    for (int message = 0; message < many; ++message) {
        Log::Info("message");
    }
    EXPECT_EQ(host.core.Logs().size(), CustomLog::kMaxItems);
    EXPECT_EQ(host.core.Channels().front().GroupOf(LogType::Log).count, many);

    // The list keeps its newest entries, scrolled to the end; each new message moves them up a
    // row, and so the row at the bottom changes its stripe.
    const auto bottomRow = [this] {
        Step(2);
        return Pixel(600, 600 - 300 + 8);
    };
    const Color stripe = bottomRow();
    Log::Info("one more");
    EXPECT_THAT(bottomRow(), testing::Not(IsColor(stripe)));
    Log::Info("and another");
    EXPECT_THAT(bottomRow(), IsColor(stripe));
    host.core.Unregister();
}

// Other threads log while consoles are made and destroyed on this one: none of them hears a
// message once it is gone, and one that stays hears every message.
TEST_F(Console, ConsolesComeAndGoWhileOtherThreadsLog) {
    host.core.SetUp();
    CustomLog::ClearLog();
    std::atomic<bool> done = false;
    std::atomic<int> logged = 0;
    {
        std::vector<std::jthread> writers;
        for (int writer = 0; writer < 3; ++writer) {
            writers.emplace_back([&] {
                while (!done) {
                    CustomLog::Log("from a worker", LogType::Log, "", 0, nullptr, nullptr);
                    ++logged;
                }
            });
        }
        for (int made = 0; made < 100; ++made) {
            auto console = std::make_unique<ConsoleWindowShared>(
                ConsoleWindowShared::EConsoleWindowType::Standalone);
            console->SetUp();
            console->Logs();
        }
        done = true;
    }
    EXPECT_EQ(host.core.Logs().size(), std::min<std::size_t>(logged, CustomLog::kMaxItems));
    EXPECT_EQ(host.core.Channels().front().GroupOf(LogType::Log).count, logged);
    host.core.Unregister();
}

}
}
