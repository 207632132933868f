/*
 * Checks the conversions between values and text, that is enum names and JSON, and the test for
 * confined paths. The JSON cases cover what is kept on the way through as well as the limits:
 * nesting depth, memory, and time that grows no faster than the input.
 */
#include "platform/base/Enum.h"
#include "platform/base/Files.h"
#include "platform/base/HeldBytes.h"
#include "platform/base/Json.h"

#include "support/LogCapture.h"
#include "support/Scaling.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace orvanta {
namespace {

template <class A, class B>
struct Holder {
    // Inside a template with two arguments the enum's full name holds a comma and angle brackets,
    // and its values are negative, spread out and with gaps.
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
    // Names joined by a bar are combined as bits: 1 | 2 = 3, which has no name of its own.
    EXPECT_EQ(ParseEnum<Kind>("First|Second"), static_cast<Kind>(3));
    EXPECT_EQ(ParseEnum<Kind>("Third"), std::nullopt);
}

TEST(Json, KeepsKeyOrderAndShortFloats) {
    platform::Json json =
        platform::Json::Parse("\xEF\xBB\xBF{\"b\": [1, true], /* note */ \"a\": null}");
    // Widened to a double, this float would print as 0.10000000149011612, so it must be written as
    // the shortest text for a float.
    json.Set("c", 0.1f);
    EXPECT_EQ(json.Dump(), R"({"b":[1,true],"a":null,"c":0.1})");
}

TEST(Json, RefusesBrokenAndBottomlessText) {
    // One text ends within an object. The other opens 100000 arrays, which must end in an error
    // and not in an exhausted stack.
    for (const std::string& text : {std::string("{\"a\":"), std::string(100000, '[')}) {
        EXPECT_THROW(platform::Json::Parse(text), platform::DataError);
    }
}

TEST(Json, KeepsTheDepthBoundAtItsEdge) {
    const auto nested = [](int levels) {
        return std::string(levels, '[') + "1" + std::string(levels, ']');
    };
    // 90 brackets on each side and the digit make 181 characters. The bound on depth lies
    // somewhere from 90 up to below 120.
    EXPECT_EQ(platform::Json::Parse(nested(90)).Dump().size(), 181u);
    EXPECT_THROW(platform::Json::Parse(nested(120)), platform::DataError);
}

TEST(Json, ARepeatedKeyKeepsItsFirstPlaceAndTheLastValue) {
    // A short object and a longer one must treat a repeated key alike.
    for (int count : {3, 40}) {
        std::string text = "{";
        for (int index = 0; index < count; ++index) {
            text += fmt::format("\"k{}\":{},", index, index);
        }
        // The loop leaves a comma at the end, so the repeated key can follow directly.
        text += "\"k1\":\"again\"}";
        const platform::Json json = platform::Json::Parse(text);
        ASSERT_EQ(json.AsObject().size(), static_cast<std::size_t>(count)) << count;
        EXPECT_EQ(json.AsObject()[1].first, "k1");
        EXPECT_EQ(json["k1"].AsText(), "again");
        EXPECT_EQ(platform::Json::Parse(json.Dump()), json);
    }
}

TEST(Json, ReadingAndWritingGrowLinearlyWithRecordsAndKeys) {
    const auto records = [](int count) {
        std::string text = "[";
        for (int index = 0; index < count; ++index) {
            text += R"({"size":12},)";
        }
        // Overwrites the last comma. With a count of 0 it would overwrite the opening bracket, so
        // there has to be a record.
        text.back() = ']';
        return text;
    };
    EXPECT_LT(
        GrowthOverFourfold(
            5000,
            [&](int count) { return [text = records(count)] { platform::Json::Parse(text); }; }),
        kMostLinearGrowth);

    const auto wideObject = [](int count) {
        platform::Json::Members members;
        for (int index = 0; index < count; ++index) {
            members.emplace_back(fmt::format("key{}", index), index);
        }
        return platform::Json(std::move(members));
    };
    EXPECT_LT(GrowthOverFourfold(
                  3000, [&](int count) { return [json = wideObject(count)] { json.Dump(); }; }),
              kMostLinearGrowth);
}

TEST(Json, ADocumentLargerThanTheMemoryLeftIsRefusedWithOneError) {
    LogCapture log;
    // The destructor sets the budget back however the test is left.
    struct Budget {
        Budget() { platform::ContentBytes::SetBudget(platform::ContentBytes::Held() + (1 << 20)); }
        ~Budget() { platform::ContentBytes::SetBudget(0); }
    } budget;
    std::string text = "[";
    // The text comes to about 150 KB, well below the 1 MiB allowed; it is the 50000 parsed objects
    // that go beyond it.
    for (int index = 0; index < 50000; ++index) {
        text += "{},";
    }
    text.back() = ']';
    EXPECT_THROW(platform::Json::Parse(text), platform::Refused);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("JSON document")));
    // The refused document must have given back its charge, so a small one still fits.
    EXPECT_EQ(platform::Json::Parse("[{},{}]").AsArray().size(), 2u);
}

TEST(Files, AConfinedPathCannotLeaveItsFolder) {
    // Dots are fine within or at the start of a name; only parts that are "." or ".." as a whole
    // are refused.
    EXPECT_TRUE(platform::IsConfinedPath("a/b..c/.d"));
    for (const char* path : {"", "/a", "../a", "a/../../b", "a//b", "a/.", "..\\a", "a\nb"}) {
        EXPECT_FALSE(platform::IsConfinedPath(path)) << path;
    }
}

}
}
