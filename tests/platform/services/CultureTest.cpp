/*
 * Checks how a culture turns numbers, patterns and dates into text and back, and how it resolves
 * names and compares texts. Most tests walk a table of inputs and print the input that failed. The
 * formatting side throws FormatError on a broken request, while the reading side answers with an
 * empty value, so the tests expect an exception in one case and an empty result in the other.
 */
#include "platform/services/Culture.h"

#include <gtest/gtest.h>

#include <limits>

namespace orvanta::platform {
namespace {

// For names known to exist: value() throws on an empty result, which fails the calling test.
Culture Named(const char* name) {
    return Culture::FromName(name).value();
}

TEST(Culture, WritesNumbersWithItsOwnSeparators) {
    const struct {
        const char* culture;
        float value;
        const char* format;
        const char* text;
    } cases[] = {
        {"en", 2.5f, "F2", "2.50"},
        {"de", 2.5f, "", "2,5"},
        {"de", 1234567.f, "N0", "1.234.567"},
        {"fr", 1234.f, "n1", "1\u00A0234,0"},
        {"en", 2.5f, "F0", "3"},
        {"en", 2.675f, "F2", "2.68"},
        {"en", 999.96f, "N1", "1,000.0"},
        {"en", -0.004f, "F2", "0.00"},
        {"en", 0.005f, "F2", "0.01"},
        {"en", -0.125f, "", "-0.125"},
        {"en", 1e-7f, "", "1E-07"},
        {"en", 0.f, "", "0"},
        {"de", 1234.5f, "#,##0.0# kWh", "1.234,5 kWh"},
        {"en", 0.256f, "0%", "26%"},
        {"en", std::numeric_limits<float>::quiet_NaN(), "F1", "NaN"},
    };
    // Halves round away from zero, so 2.5 gives 3. The nearest float to 2.675 lies slightly below
    // it, yet 2.68 is expected, so rounding has to start from the short decimal text and not from
    // the binary value. A result that rounds to zero loses its sign, and 999.96 carries into a new
    // group.
    for (const auto& row : cases) {
        EXPECT_EQ(Named(row.culture).Format(row.value, row.format), row.text);
    }
    // However many decimals it asks for, a letter with digits is no picture, up to a bound.
    EXPECT_EQ(Culture().Format(1.5f, "F122"), "1.5" + std::string(121, '0'));
    EXPECT_EQ(Culture().Format(7, "D100"), std::string(99, '0') + "7");
    for (const char* tooMany : {"F1000", "N99999999999"}) {
        EXPECT_THROW(Culture().Format(1.5f, tooMany), FormatError) << tooMany;
    }
    // D pads whole numbers, so the letter accepted for 7 above is refused for a float.
    EXPECT_THROW(Culture().Format(1.5f, "D2"), FormatError);
    EXPECT_THROW(Culture().Format(1, "Q"), FormatError);
}

TEST(Culture, FillsPatternsAndRefusesBrokenOnes) {
    // Doubled braces stand for one brace, so {{{2}}} is a brace, argument 2 and a brace. {0,3}
    // pads 7 on the left to three characters.
    EXPECT_EQ(Named("de").Fill("{0:D2}:{1:F1} {{{2}}} {0,3}|{3}", 7, 0.25, "x", true),
              "07:0,3 {x}   7|True");
    // In order: an index without an argument, an unclosed place, a lone closing brace, a name
    // instead of an index, and an excessive width.
    for (const char* pattern : {"{1}", "{0", "}", "{x}", "{0,99999999}"}) {
        EXPECT_THROW(Culture().Fill(pattern, 1), FormatError) << pattern;
    }
}

TEST(Culture, ReadsNumbersButNotDates) {
    const struct {
        const char* culture;
        const char* text;
        std::optional<float> value;
    } cases[] = {
        {"de-DE", "1.234,5", 1234.5f}, {"de-DE", " 0,25 ", 0.25f}, {"de-DE", "3,5 €", 3.5f},
        {"en-US", "(2.5)", -2.5f},     {"en-US", "2-", -2.f},      {"en-US", "1e3", 1000.f},
        {"de-DE", "21.06.2024", {}},   {"en-US", "1e", {}},        {"en-US", "", {}},
        {"en-US", "nan", {}},          {"en-US", "1e60", {}},      {"en-US", "--1", {}},
    };
    for (const auto& row : cases) {
        // The German date must fail although the dot is that culture's group separator, and 1e60
        // because it exceeds the range of float.
        EXPECT_EQ(Named(row.culture).ParseFloat(row.text), row.value) << row.text;
    }
    EXPECT_EQ(Culture().ParseInt(" +12 "), 12);
    // One more than the largest 32-bit int.
    EXPECT_EQ(Culture().ParseInt("2147483648"), std::nullopt);
}

TEST(Culture, ResolvesNamesAndOrdersTexts) {
    EXPECT_EQ(Named("de").Name(), "de-DE");
    EXPECT_EQ(Named("zh").Name(), "zh-CN");
    EXPECT_FALSE(Culture::FromName("xx"));
    // Plain byte order would fail both lines: the first byte of Ö is above P, and a lowercase a is
    // above an uppercase B.
    EXPECT_LT(Named("de").Compare("Österreich", "Polen"), 0);
    EXPECT_LT(Named("en").Compare("apple", "Banana"), 0);
}

TEST(DateTime, ReadsTheThreeConventionsOnEveryDevice) {
    for (const char* text : {"2024-06-21T13:05:00.5+02:00", "2024-06-21 13:05",
                             "21.06.2024 13:05:00", "6/21/2024 1:05 PM", "6/21/2024 13:05:00"}) {
        // The first text must equal plain 13:05, so neither its half second nor its offset may
        // shift the result.
        EXPECT_EQ(DateTime::Parse(text), DateTime::From(2024, 6, 21, 13, 5)) << text;
    }
    // 12 am is hour 0, the start of the day.
    EXPECT_EQ(DateTime::Parse("6/21/2024 12:00:00 am"), DateTime::From(2024, 6, 21));
    for (const char* text : {"30.02.2024", "2024-06-21 24:00", "6/21/2024 13:05 PM", "none", ""}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    const DateTime time = DateTime::From(2024, 5, 17, 0, 45, 2).value();
    // Case matters: MM is the month, 05, and mm the minute, 45.
    EXPECT_EQ(time.Format("yy-MM-dd_HHmmss"), "24-05-17_004502");
    EXPECT_EQ(Named("en-US").Format(time), "5/17/2024 12:45:02 AM");
    EXPECT_EQ(Named("de").Format(time, "g"), "17.05.2024 00:45");
}

}
}
