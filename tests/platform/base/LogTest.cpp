#include "platform/base/CallStack.h"
#include "platform/base/Log.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

using platform::FunctionParts;

TEST(CallStack, SplitsADemangledFunctionIntoReturnTypeScopeAndSignature) {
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

}
}
