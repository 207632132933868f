/*
 * Checks the text helpers on input where bytes and characters differ, and that Base64, MD5 and XML
 * refuse what they cannot read.
 */
#include "platform/services/Strings.h"

#include <gtest/gtest.h>

#include "platform/services/Md5.h"
#include "platform/services/TextEncoding.h"
#include "platform/services/Xml.h"

namespace orvanta::platform {
namespace {

TEST(Strings, WorksOnCharactersNotBytes) {
    EXPECT_EQ(Strings::Trim("\u00A0 a b\t"), "a b");
    EXPECT_EQ(Strings::Trim("  "), "");
    EXPECT_EQ(Strings::Trim("\uFEFF\u200Bx\uFEFF", U"\uFEFF\u200B"), "x");
    EXPECT_EQ(Strings::ToLower("GRÜN/Roof.JPG"), "grün/roof.jpg");
    EXPECT_EQ(Strings::Left("äöü", 2), "äö");
    // The question mark has to take ä as one character although it has two bytes, and the star has
    // to reach past the first .json to the last.
    EXPECT_TRUE(Strings::MatchesWildcard("lä.json.json", "l?*.json"));
    EXPECT_FALSE(Strings::MatchesWildcard("a.jsonx", "*.json"));
    // \r\n is one break and a lone \r is one too, so \r\r leaves an empty line between b and c.
    // The final break adds no further line.
    EXPECT_EQ(Strings::Lines("a\r\nb\r\rc\n"), (std::vector<std::string_view>{"a", "b", "", "c"}));
}

TEST(TextEncoding, ConvertsAndRefusesBadBase64) {
    EXPECT_EQ(TextEncoding::ToBase64(TextEncoding::ToLatin1("ü:")), "/Do=");
    EXPECT_EQ(TextEncoding::FromBase64("/Do="), "\xFC:");
    for (const char* text : {"abc", "a=bc", "====", "ab!d"}) {
        EXPECT_FALSE(TextEncoding::FromBase64(text)) << text;
    }
    // The length is given because the text contains a zero byte, at which a plain literal would
    // end.
    EXPECT_EQ(TextEncoding::Decode(std::string("\xFF\xFE\xE4\0", 4)), "ä");
    EXPECT_EQ(TextEncoding::Decode("\xEF\xBB\xBFx\xFF"), "x\uFFFD");
    // The second argument names characters to leave as they are.
    EXPECT_EQ(TextEncoding::ToPercent("a b/ü?#", "/"), "a%20b/%C3%BC%3F%23");
    EXPECT_EQ(Md5::OfBytes("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_FALSE(Md5::OfFile("/"));
}

TEST(Xml, ReadsBackWhatItWroteAndRefusesTheMalformed) {
    const XmlElement root{"a", {{"id", "\"1\""}}, "", {{"b", {}, "x < ü", {}}}};
    const XmlElement read = XmlElement::Parse(root.ToDocument(XmlElement::Layout::Indented));
    EXPECT_EQ(read.Attribute("id"), "\"1\"");
    EXPECT_EQ(read.children.at(0).text, "x < ü");

    std::string deep;
    // This nesting is well formed, so its depth alone is the reason to refuse it.
    for (int level = 0; level < 10000; ++level) {
        deep = "<a>" + deep + "</a>";
    }
    for (const std::string& text :
         {std::string("<a>"), std::string("\u200B<a/>"), std::string(), deep}) {
        EXPECT_THROW(XmlElement::Parse(text), XmlError);
    }
}

}
}
