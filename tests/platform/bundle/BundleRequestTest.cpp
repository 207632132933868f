#include "platform/bundle/BundleRequest.h"

#include "platform/base/Files.h"
#include "platform/base/RuntimeLocal.h"
#include "platform/services/WorkerPool.h"

#include <gtest/gtest.h>

namespace orvanta::platform {
namespace {

std::shared_ptr<Bundle> Take(BundleRequest& request) {
    while (!request.IsDone()) {
        std::this_thread::yield();
    }
    return request.TakeBundle("taken");
}

TEST(BundleRequest, AFailedReadHandsOverItsErrorAndBytesThatAreNoBundleNone) {
    const TemporaryFolder folder;
    WriteFileAtomically(folder.Path() / "damaged", "no bundle");
    BundleRequest damaged("file://" + (folder.Path() / "damaged").string());
    EXPECT_EQ(Take(damaged), nullptr);
    EXPECT_EQ(damaged.Error(), "");
    // The reading thread may still be ending while its error is read, which the thread sanitizer
    // watches.
    for (int round = 0; round < 100; ++round) {
        BundleRequest missing("file://" + (folder.Path() / "missing").string());
        EXPECT_EQ(Take(missing), nullptr);
        ASSERT_EQ(missing.Error(), "The file cannot be read") << round;
    }
}

TEST(BundleRequest, ReadersThatCannotStartEndTheirRequestsAndNeverHang) {
    const TemporaryFolder folder;
    const std::string missing = "file://" + (folder.Path() / "missing").string();
    ResetRuntimeLocals();

    // No reader at all: the request ends at once, saying why.
    WorkerPool::FailNextStarts(1);
    BundleRequest unread(missing);
    EXPECT_TRUE(unread.IsDone());
    EXPECT_EQ(Take(unread), nullptr);
    EXPECT_EQ(unread.Error(), "No thread could be started to read " + missing);

    // One reader where there were to be more: every read still comes through it.
    std::vector<std::unique_ptr<BundleRequest>> requests;
    requests.push_back(std::make_unique<BundleRequest>(missing));
    WorkerPool::FailNextStarts(1000);
    for (int index = 0; index < 50; ++index) {
        requests.push_back(std::make_unique<BundleRequest>(missing));
    }
    for (auto& request : requests) {
        EXPECT_EQ(Take(*request), nullptr);
        EXPECT_EQ(request->Error(), "The file cannot be read");
    }
    WorkerPool::FailNextStarts(0);
    // The readers end with the app.
    ResetRuntimeLocals();
}

TEST(WorkerPool, HoldsNoMoreThreadsThanAllowedAndEndsWhatWaits) {
    std::atomic<int> ran = 0;
    std::atomic<int> stopped = 0;
    std::atomic<bool> release = false;
    {
        WorkerPool pool(3);
        for (int index = 0; index < 40; ++index) {
            pool.Add([&](const std::stop_token& stop) {
                while (!release && !stop.stop_requested()) {
                    std::this_thread::yield();
                }
                (stop.stop_requested() ? stopped : ran) += 1;
            });
        }
        EXPECT_EQ(pool.Threads(), 3);
        // A job withdrawn before it began never runs.
        EXPECT_TRUE(pool.Withdraw(40));
        EXPECT_FALSE(pool.Withdraw(40));
    }
    // The pool's end stopped the three that ran and told the others they would not.
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(stopped, 39);
}

}
}
