#include "resources/csv/ParseCSVHelper.h"

#include <gtest/gtest.h>

#include <sstream>

namespace orvanta {
namespace {

CSVTable Parse(const std::string& text, bool header = true, int skip = 0) {
    std::istringstream reader(text);
    return ParseCSVHelper::ParseCSV(reader, header, skip);
}

TEST(ParseCSVHelper, TheFirstLineDecidesSeparatorAndNumbers) {
    const CSVTable::Row expected = {*platform::DateTime::From(2024, 6, 21, 13, 5),
                                    1234.5f,
                                    CSVCell(),
                                    true,
                                    U'ä',
                                    std::string("none"),
                                    1e60};
    for (const char* text : {"\uFEFFa;b\r\nunits\r\n21.06.2024 13:05;1.234,5;;TRUE;ä;none;1e60\r\n",
                             "a,b\nunits\n6/21/2024 1:05 PM,1234.5,,true,ä,none,1e60"}) {
        const CSVTable table = Parse(text, true, 1);
        EXPECT_EQ(table.Header(), (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(table.Table(), std::vector<CSVTable::Row>{expected}) << text;
    }
}

TEST(ParseCSVHelper, SkipsFromTheFirstLineWithoutAHeaderAndRefusesAnEmptyStream) {
    EXPECT_EQ(Parse("1\n0,5", false, 1).Table(), std::vector<CSVTable::Row>{{0.5f}});
    EXPECT_TRUE(Parse("1\n2", true, std::numeric_limits<int>::max()).Table().empty());
    EXPECT_THROW(Parse(""), std::runtime_error);
}

}
}
