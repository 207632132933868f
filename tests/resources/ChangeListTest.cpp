#include "resources/content/ChangeList.h"

#include "platform/services/Device.h"
#include "resources/ContentTest.h"
#include "resources/content/FileSize.h"
#include "resources/content/UpdateHelper.h"

namespace orvanta {
namespace {

TEST(ChangeList, MatchesPathsInAnyCaseAndHashesExactly) {
    const FileList local = {{"Same.json", "1"}, {"dir/case.png", "ab"}, {"gone", "3"}, {"", "4"}};
    const FileList server = {{"same.json", "1"}, {"DIR\\case.png", "AB"}, {"new", "5"}, {"", "4"}};
    const ChangeList changes(local, server);
    EXPECT_EQ(changes.UpToDate, FileList{server[0]});
    EXPECT_EQ(changes.Outdated, FileList{server[1]});
    EXPECT_EQ(changes.New, (FileList{server[2], server[3]}));
    EXPECT_EQ(changes.Obsolete, (FileList{local[2], local[3]}));
    EXPECT_FALSE(ChangeList(local, {}).HasChanges());
}

TEST(ChangeList, FindsAPathNamedTwiceWhateverItsHashes) {
    EXPECT_TRUE(ChangeList({}, {{"a", "1"}, {"A", "1"}}).HasDuplicates());
    EXPECT_TRUE(ChangeList({{"a", "1"}}, {{"a", "1"}, {"A", "2"}}).HasDuplicates());
    EXPECT_FALSE(ChangeList({{"a", "1"}}, {{"a", "2"}, {"b", "2"}}).HasDuplicates());
}

TEST(UpdateHelper, ComparesVersionsPartByPart) {
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.9", "1.10", 1},  {"2", "1.99", -1}, {"1.x", "1.0", 0}, {"1.0", "1.0_0", 0},
        {"1.2", "1.2_3", 1}, {"1.0", "", -1},   {"", "0", 1},      {"", "", 0}};
    for (const auto& [a, b, order] : cases) {
        EXPECT_EQ(UpdateHelper::VersionCompare(a, b), order) << a << " " << b;
    }
}

TEST(UpdateHelper, FindsTheFolderOfAnAddress) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://a.b/update/check.php", "http://a.b/update"},
        {"http://a.b/update/", "http://a.b/update"},
        {"http://a.b/update", "http://a.b/update"},
        {"http://a.b", "http://a.b"},
        {"http://a.b/", "http://a.b"}};
    for (const auto& [address, folder] : cases) {
        EXPECT_EQ(UpdateHelper::StripDotMarkedFilename(address), folder);
    }
}

TEST_F(ContentTest, FileSizesTakeTheUnitOfTheirPowerOf1024) {
    platform::Device::SetCultureName("de-DE");
    const std::pair<std::int64_t, const char*> cases[] = {{-1, "0,0 UNIT_FS_B"},
                                                          {512, "512 UNIT_FS_B"},
                                                          {1536, "1,5 UNIT_FS_KB"},
                                                          {1024, "1,0 UNIT_FS_KB"},
                                                          {(1 << 30) - 1, "1,0 UNIT_FS_GB"},
                                                          {INT64_MAX, "8,0 UNIT_FS_EB"}};
    for (const auto& [size, text] : cases) {
        const auto [number, unit] = FileSize::GetFormattedString(size, 1);
        EXPECT_EQ(number + " " + unit, text);
    }
}

}
}
