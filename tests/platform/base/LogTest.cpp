/*
 * Checks how a function name is split for a call stack, and how the log treats messages that its
 * own sinks write. Sinks and echo belong to the whole process, so the test changes them at its
 * start and puts its sinks away at its end.
 */
#include "platform/base/CallStack.h"
#include "platform/base/Log.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

using platform::FunctionParts;

TEST(CallStack, SplitsADemangledFunctionIntoReturnTypeScopeAndSignature) {
    // Only the innermost scope is kept: A and B() are dropped before the lambda. The space in an
    // anonymous namespace must not be taken for the end of a return type, and main has neither
    // type nor scope.
    const std::vector<std::pair<std::string, FunctionParts>> cases = {
        {"orvanta::CustomLog::GetStackTrace(int)", {"", "CustomLog", "GetStackTrace(int)"}},
        {"void orvanta::Event<int>::Raise<int>(int const&) const",
         {"void", "Event<int>", "Raise<int>(int const&) const"}},
        {"orvanta::(anonymous namespace)::Describe(void*)",
         {"", "(anonymous namespace)", "Describe(void*)"}},
        {"orvanta::A::B()::{lambda()#1}::operator()() const",
         {"", "{lambda()#1}", "operator()() const"}},
        {"main", {"", "", "main"}},
    };
    for (const auto& [function, expected] : cases) {
        const FunctionParts parts = platform::SplitFunction(function);
        EXPECT_EQ(parts.returnType, expected.returnType) << function;
        EXPECT_EQ(parts.scope, expected.scope) << function;
        EXPECT_EQ(parts.signature, expected.signature) << function;
    }
}

// What a sink logs while it handles a message reaches every sink afterwards; one that logs for
// every message it gets is cut off instead of running forever.
TEST(Log, WhatASinkLogsReachesEverySinkAfterTheCurrentMessage) {
    Log::SetEcho(Log::Echo::Nothing);
    std::vector<std::string> first;
    std::vector<std::string> second;
    const Log::Sink echoing(nullptr, [&](const LogMessage& message) {
        first.push_back(message.text);
        if (message.text == "outer") {
            // Logged while the second sink has yet to see "outer". Delivered at once, it would
            // reach that sink first and turn its order round.
            Log::Info("inner");
        }
    });
    const Log::Sink listening(nullptr,
                              [&](const LogMessage& message) { second.push_back(message.text); });
    Log::AddSink(echoing);
    Log::AddSink(listening);
    Log::Info("outer");
    EXPECT_THAT(first, testing::ElementsAre("outer", "inner"));
    EXPECT_THAT(second, testing::ElementsAre("outer", "inner"));

    int looped = 0;
    const Log::Sink endless(nullptr, [&] {
        ++looped;
        // Answers its own message too, so only the log can end this.
        Log::Info("again");
    });
    Log::AddSink(endless);
    Log::Info("start");
    // The sinks refer to local variables and must be gone before the test returns.
    Log::RemoveSink(endless);
    Log::RemoveSink(listening);
    Log::RemoveSink(echoing);
    Log::SetEcho(Log::Echo::Problems);
    EXPECT_GT(looped, 1);
    EXPECT_LT(looped, 1000);
}

}
}
