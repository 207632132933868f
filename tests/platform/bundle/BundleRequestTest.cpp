#include "platform/bundle/BundleRequest.h"

#include "platform/base/Files.h"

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

}
}
