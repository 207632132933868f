#include "platform/base/Enum.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

template <class A, class B>
struct Holder {
    enum class Kind { Unset = -1, First = 1, Second = 2, Far = 1 << 20 };
};
using Kind = Holder<int, float>::Kind;

TEST(Enum, NamesGoBothWaysAndUnnamedValuesSurvive) {
    for (const auto& [value, name] : {std::pair{Kind::Unset, "Unset"},
                                      {Kind::Second, "Second"},
                                      {Kind::Far, "Far"},
                                      {static_cast<Kind>(77), "77"}}) {
        EXPECT_EQ(EnumName(value), name);
        EXPECT_EQ(ParseEnum<Kind>(name), value);
    }
    EXPECT_EQ(ParseEnum<Kind>("First|Second"), static_cast<Kind>(3));
    EXPECT_EQ(ParseEnum<Kind>("Third"), std::nullopt);
}

TEST(Json, KeepsKeyOrderAndShortFloats) {
    platform::Json json =
        platform::Json::Parse("\xEF\xBB\xBF{\"b\": [1, true], /* note */ \"a\": null}");
    json.Set("c", 0.1f);
    EXPECT_EQ(json.Dump(), R"({"b":[1,true],"a":null,"c":0.1})");
}

TEST(Json, RefusesBrokenAndBottomlessText) {
    for (const std::string& text : {std::string("{\"a\":"), std::string(100000, '[')}) {
        EXPECT_THROW(platform::Json::Parse(text), platform::DataError);
    }
}

TEST(Files, AConfinedPathCannotLeaveItsFolder) {
    EXPECT_TRUE(platform::IsConfinedPath("a/b..c/.d"));
    for (const char* path : {"", "/a", "../a", "a/../../b", "a//b", "a/.", "..\\a", "a\nb"}) {
        EXPECT_FALSE(platform::IsConfinedPath(path)) << path;
    }
}

}
}
