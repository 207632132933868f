/*
 * Checks how log messages travel from a channel or the platform log into the store, the listeners
 * and the channel's file. Without a listener a channel passes its messages to the platform log;
 * once one is registered they are stored and, if asked for, written. Platform messages enter the
 * store while at least one requester wants them. The remaining tests cover size limits, stack
 * traces, threads and a helper that makes plain textures.
 */
#include "core/log/CustomLog.h"

#include "core/log/CustomLogHelper.h"
#include "core/log/DebugHelper.h"
#include "core/log/LogChannel.h"
#include "core/log/LogWriter.h"
#include "platform/base/Folders.h"
#include "platform/render/texture/Texture2D.h"
#include "support/RuntimeTest.h"

#include <filesystem>
#include <thread>

namespace orvanta {
namespace {

// The name appears as the prefix of each message and also names the file, Net.log.
struct NetChannel : CustomLogChannelSingleton<NetChannel> {
    std::string ChannelName() const override { return "Net"; }
};

class LogStore : public RuntimeTest {
protected:
    platform::Object first;
};

TEST_F(LogStore, AChannelForwardsUntilSomebodyListensAndThenStoresAndWrites) {
    LogChannel& net = NetChannel::Instance();
    EXPECT_THAT(CustomLog::Channels(), testing::ElementsAre(&DefaultLogChannel::Instance(), &net));
    net.SetWriteFile(true);
    Step(3);
    net.ILogWarning("x");
    EXPECT_EQ(log.Count("[Net] [3] x"), 1);
    EXPECT_TRUE(CustomLog::Items().empty());

    // The callback does nothing; its mere presence switches the channel from forwarding to
    // storing.
    CustomLog::RegisterLogItemAddedListener({nullptr, [] {}});
    net.ILogWarning("y");
    net.SetEnabled(false);
    net.ILogWarning("z");
    EXPECT_EQ(CustomLog::Items().size(), 1u);
    // The file starts with y, so x, sent before anybody listened, was not written either.
    EXPECT_THAT(*platform::ReadFile(platform::Folders::Data() / "Net.log"),
                testing::StartsWith("[Net] [3] [Warning] y\n\n"));
}

TEST_F(LogStore, AChannelFileMovesAsideAtItsSizeAndKeepsTheNewestRecords) {
    const auto file = platform::Folders::Data() / "Net.log";
    {
        LogWriter writer("Net.log");
        // Four such records fit into a file and a fifth does not, because the digits and line ends
        // come on top. Twelve records thus fill the file three times over.
        const std::string record(LogWriter::kMostFileBytes / 5, 'r');
        for (int index = 0; index < 12; ++index) {
            writer.Write(record + std::to_string(index));
        }
        // Larger than a whole file: it is cut to the limit, line end included, and then moved
        // aside by "last". The older file therefore has exactly kMostFileBytes.
        writer.Write(std::string(LogWriter::kMostFileBytes + 1, 'h'));
        writer.Write("last");
    }
    const auto older = LogWriter::OlderFile(file);
    EXPECT_EQ(older.filename(), "Net.older.log");
    EXPECT_EQ(std::filesystem::file_size(older), LogWriter::kMostFileBytes);
    EXPECT_EQ(*platform::ReadFile(file), "last\n");
}

TEST_F(LogStore, ThePlatformLogIsCapturedWhileAnyRequesterRemains) {
    platform::Object second;
    // The first object asks twice but withdraws once. Requesters are not counted per call, or
    // "missed" would still be captured at the end.
    for (platform::Object* requester : {&first, &first, &second}) {
        CustomLog::SetHandleEngineLog(true, requester);
    }
    CustomLog::SetHandleEngineLog(false, &first);
    // Still captured for the second object. The empty message is replaced by "assertion failed",
    // and the failed condition is returned.
    EXPECT_FALSE(DebugHelper::Assert(false, {}, nullptr, LogType::Log));
    CustomLog::SetHandleEngineLog(false, &second);
    Log::Info("missed");
    ASSERT_EQ(CustomLog::Items().size(), 1u);
    EXPECT_EQ(CustomLog::Items()[0]->Message, "assertion failed");
}

// The first line of a trace is the call into the log, with its class, method, file and line.
TEST_F(LogStore, TracesNameTheCallerWithItsFileAndLine) {
    CustomLog::RegisterLogItemAddedListener({nullptr, [] {}});
    LogChannel& net = NetChannel::Instance();
    // The line after this call must stay directly below it, since __LINE__ - 1 is taken as the
    // call's position; the same holds for the platform error further down.
    net.ILogError("from a channel");
    const int channelLine = __LINE__ - 1;
    CustomLog::SetHandleEngineLog(true, &first);
    Log::Error("from the platform log");
    const int platformLine = __LINE__ - 1;
    CustomLog::SetHandleEngineLog(false, &first);
    // Just the platform's own error arrives here; the channel's was stored and not forwarded,
    // because there is a listener.
    EXPECT_EQ(log.TakeErrors().size(), 1u);

    const auto items = CustomLog::Items();
    ASSERT_EQ(items.size(), 2u);
    const std::string caller = fmt::format(
        " LogStore_TracesNameTheCallerWithItsFileAndLine_Test:TestBody() (at "
        "tests/core/CustomLogTest.cpp:{})\n",
        channelLine);
    EXPECT_THAT(items[0]->StackTrace, testing::StartsWith(caller));
    EXPECT_THAT(items[1]->StackTrace,
                testing::HasSubstr(fmt::format("tests/core/CustomLogTest.cpp:{})", platformLine)));
}

TEST_F(LogStore, TakesMessagesFromManyThreadsAndStaysBounded) {
    CustomLog::RegisterDefaultChannel();
    // Moves the frame count off 0, so that the 0 expected at the end marks messages from other
    // threads.
    Step();
    std::atomic<int> heard = 0;
    CustomLog::RegisterLogItemAddedListener({nullptr, [&] { ++heard; }});
    {
        // Leaving the block joins the threads, so both the count and the store are final when they
        // are checked.
        std::vector<std::jthread> writers;
        for (int i = 0; i < 4; ++i) {
            writers.emplace_back([] {
                for (int line = 0; line < 2000; ++line) {
                    CustomLog::Log("line", LogType::Log, "", 0, nullptr, nullptr);
                }
            });
        }
    }
    // Four threads with 2000 lines each: every message is heard, although the store keeps no more
    // than kMaxItems.
    EXPECT_EQ(heard, 8000);
    EXPECT_EQ(CustomLog::Items().size(), CustomLog::kMaxItems);
    EXPECT_EQ(CustomLog::Items().back()->Frame, 0);
}

TEST_F(LogStore, APlainTextureHasItsColourEverywhere) {
    // A blue of 51 out of 255 is 0.2 in the texture.
    const auto texture = CustomLogHelper::GetTexture(2, 255, 0, 51, 1.0f);
    EXPECT_NEAR(texture->Pixels().Pixel(1, 1).b, 0.2f, 1e-6f);
    EXPECT_EQ(texture->Pixels().Pixel(0, 0), texture->Pixels().Pixel(1, 1));
}

}
}
