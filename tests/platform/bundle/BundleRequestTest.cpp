#include "platform/bundle/BundleRequest.h"

#include "platform/base/Files.h"
#include "platform/base/Folders.h"
#include "platform/base/RuntimeLocal.h"
#include "platform/bundle/BundleArchive.h"
#include "platform/services/WorkerPool.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/LoopbackServer.h"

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

TEST(BundleRequest, TheDownloadCacheKeepsTheBundlesReadOrWrittenLast) {
    namespace fs = std::filesystem;
    const TemporaryFolder home;
    ResetRuntimeLocals();
    Folders::SetHome(home.Path());
    const std::string archive = BundleArchive::Pack({{"Thing.json", "{}"}});
    const test::LoopbackServer server(
        [&](const auto&, auto& response) { response.body = archive; });
    const auto read = [&](const std::string& hash) {
        BundleRequest request(server.Url("/thing"), hash);
        return Take(request) != nullptr;
    };
    ASSERT_TRUE(read("first"));
    // The cache is full of bundles older than that one, the oldest first.
    const fs::path cache = Folders::Cache() / "bundles";
    const fs::path first = fs::directory_iterator(cache)->path();
    const auto now = fs::file_time_type::clock::now();
    for (std::size_t index = 1; index < BundleRequest::kMostCached; ++index) {
        const fs::path old = cache / fmt::format("old{}", index);
        WriteFileAtomically(old, "old");
        fs::last_write_time(old, now - std::chrono::hours(1000 - index));
    }
    fs::last_write_time(first, now - std::chrono::hours(2000));
    const auto count = [&] {
        return std::distance(fs::directory_iterator(cache), fs::directory_iterator());
    };
    ASSERT_EQ(count(), static_cast<long>(BundleRequest::kMostCached));

    // Read again, the first is kept longest; each new one takes the place of the oldest.
    ASSERT_TRUE(read("first"));
    ASSERT_TRUE(read("second"));
    ASSERT_TRUE(read("third"));
    EXPECT_EQ(count(), static_cast<long>(BundleRequest::kMostCached));
    EXPECT_FALSE(fs::exists(cache / "old1"));
    EXPECT_FALSE(fs::exists(cache / "old2"));
    EXPECT_TRUE(fs::exists(cache / "old3"));
    EXPECT_TRUE(fs::exists(first));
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
