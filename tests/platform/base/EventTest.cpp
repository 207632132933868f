/*
 * Checks how an event keeps and calls its listeners: their order, duplicates and removal, changes
 * and destruction during a raise, exceptions, and the cost of long lists. Receivers append what
 * they are given to a vector, so one comparison shows which calls came and in what order.
 */
#include "platform/base/Event.h"

#include "support/Scaling.h"

#include <gmock/gmock.h>

#include <deque>

namespace orvanta {
namespace {

using testing::ElementsAre;

struct Receiver : platform::Object {
    void Take(int value) { values.push_back(value); }
    // Takes no argument although the event passes one, and records 0 to tell its calls from those
    // of Take.
    void TakeNothing() { values.push_back(0); }

    std::vector<int> values;
};

TEST(Event, DuplicatesCountAndOneRemovalTakesOutOne) {
    Event<int> event;
    Receiver receiver;
    event.Add(&receiver, &Receiver::Take);
    event.Add(&receiver, &Receiver::TakeNothing);
    event.Add(&receiver, &Receiver::Take);
    event.Raise(1);
    // Of the two equal listeners the later one goes. The second raise therefore adds 2, 0; without
    // the earlier one it would add 0, 2.
    event.Remove(&receiver, &Receiver::Take);
    event.Raise(2);
    EXPECT_THAT(receiver.values, ElementsAre(1, 0, 1, 2, 0));
}

TEST(Event, ChangesDuringDispatchWaitForTheNextRaise) {
    Event<int> event;
    Receiver removed;
    Receiver added;
    // This listener removes itself and the Take registered after it while the raise runs. That
    // Take still gets the 1, and the added receiver gets nothing before the 2.
    event.Add(&removed, [&] {
        event.RemoveAll(&removed);
        event.Add(&added, &Receiver::Take);
    });
    event.Add(&removed, &Receiver::Take);
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(removed.values, ElementsAre(1));
    EXPECT_THAT(added.values, ElementsAre(2));
}

TEST(Event, SkipsAReceiverDestroyedDuringDispatchAndSurvivesItsOwnEnd) {
    // Held by pointer so that a listener can destroy the event in the middle of its own raise.
    auto event = std::make_unique<Event<int>>();
    auto doomed = std::make_unique<Receiver>();
    Receiver last;
    event->Add(nullptr, [&] {
        doomed.reset();
        // From here on the raise may not touch the event, yet it still has to skip the destroyed
        // receiver and reach the last one with 7.
        event.reset();
    });
    event->Add(doomed.get(), [] { FAIL() << "a destroyed receiver was called"; });
    event->Add(&last, &Receiver::Take);
    event->Raise(7);
    EXPECT_THAT(last.values, ElementsAre(7));
}

// The listeners after the one that threw are not called, and the next raise reaches them all.
TEST(Event, AListenersExceptionPassesToWhoeverRaisedTheEvent) {
    for (const bool wiredInScene : {true, false}) {
        SCOPED_TRACE(wiredInScene ? "scene listener" : "code listener");
        Event<int> event;
        Event<int> outer;
        Receiver after;
        // Refuses only the value 1, so the same listener lets the second raise through.
        const Callback<int> refuse(nullptr, [](int value) {
            if (value == 1) {
                throw std::invalid_argument("refused");
            }
        });
        if (wiredInScene) {
            // Scene listeners are called before those added in code, so in both cases the refusal
            // comes ahead of the receiver below.
            event.SetSceneListeners({refuse});
        } else {
            event.Add(refuse);
        }
        event.Add(&after, &Receiver::Take);
        // Raising from within another raise makes the exception pass through two dispatches before
        // it reaches the test.
        outer.Add(nullptr, [&](int value) { event.Raise(value); });
        try {
            outer.Raise(1);
            ADD_FAILURE() << "the raise ended as if nothing had happened";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "refused");
        }
        // Both events must work again after the exception. The receiver holds only the 2, because
        // the 1 was stopped before it.
        outer.Raise(2);
        EXPECT_THAT(after.values, ElementsAre(2));
    }
}

// A long list keeps the order, the duplicates and the destroyed receivers as a short one does.
TEST(Event, ALongListTakesOutTheLastEqualListenerAndKeepsTheOrder) {
    Event<int> event;
    std::deque<Receiver> receivers(100);
    auto doomed = std::make_unique<Receiver>();
    event.Add(doomed.get(), &Receiver::Take);
    for (Receiver& receiver : receivers) {
        event.Add(&receiver, &Receiver::Take);
        event.Add(&receiver, &Receiver::TakeNothing);
    }
    // Receiver 5 now has a second Take at the very end. Removing one must take out this one, so
    // that its values stay 3, 0 and not 0, 3.
    event.Add(&receivers[5], &Receiver::Take);
    doomed.reset();
    event.Remove(&receivers[5], &Receiver::Take);
    event.Remove(&receivers[6], &Receiver::Take);
    event.Remove(&receivers[7], &Receiver::Take);
    // No equal listener is left for this second removal, which must change nothing.
    event.Remove(&receivers[7], &Receiver::Take);
    event.RemoveAll(&receivers[8]);
    event.Add(&receivers[8], &Receiver::Take);
    EXPECT_TRUE(event.Contains({&receivers[5], &Receiver::Take}));
    EXPECT_FALSE(event.Contains({&receivers[6], &Receiver::Take}));
    // Added are 1 + 200 + 1 = 202. The destroyed receiver takes off 1, the single removals 3, as
    // the fourth finds nothing, and RemoveAll 2; adding receiver 8 again makes 197.
    EXPECT_EQ(event.ListenerCount(), 197u);
    event.Raise(3);
    EXPECT_THAT(receivers[5].values, ElementsAre(3, 0));
    EXPECT_THAT(receivers[6].values, ElementsAre(0));
    EXPECT_THAT(receivers[7].values, ElementsAre(0));
    EXPECT_THAT(receivers[8].values, ElementsAre(3));
    EXPECT_THAT(receivers[9].values, ElementsAre(3, 0));
}

// Each listener of many that come and go costs the same, in whatever order they go.
TEST(Event, AddingAndTakingOutGrowLinearlyWithTheListeners) {
    for (const bool byReceiver : {false, true}) {
        SCOPED_TRACE(byReceiver ? "all of a receiver" : "one listener");
        const double growth = GrowthOverFourfold(5000, [&](int count) {
            // Captures by value, since the function returned here runs after the parameter count
            // is gone.
            return [count, byReceiver] {
                Event<int> event;
                std::deque<Receiver> receivers(static_cast<std::size_t>(count));
                for (Receiver& receiver : receivers) {
                    event.Add(&receiver, &Receiver::Take);
                }
                for (Receiver& receiver : receivers) {
                    if (byReceiver) {
                        event.RemoveAll(&receiver);
                    } else {
                        event.Remove(&receiver, &Receiver::Take);
                    }
                    // Receivers leave one by one, so the event must report listeners until the
                    // last has gone: the right side is false for that one alone.
                    EXPECT_EQ(event.HasListeners(), &receiver != &receivers.back());
                }
                EXPECT_FALSE(event.HasListeners());
            };
        });
        EXPECT_LT(growth, kMostLinearGrowth);
    }
}

TEST(Event, ListenersCanWriteToAReferenceArgument) {
    Event<int&> event;
    // The reference must reach the listener without a copy on the way, or the caller's value would
    // stay 0.
    event.Add(nullptr, [](int& value) { ++value; });
    int value = 0;
    event.Raise(value);
    EXPECT_EQ(value, 1);
}

}
}
