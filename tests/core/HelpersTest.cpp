/*
 * Checks the core helpers for angles, enums, sequences, paths, files, XML, JSON, build
 * information, command lines and processes. Pure functions are tested with tables of inputs and
 * results, while the rest runs in a runtime fixture with a data folder, packaged assets and a
 * captured log. Failures are followed to the end: the returned value, the log entry or notice, and
 * the files left behind. Restart gives a test a fresh start where data has already been read or
 * the command line has to change.
 */
#include "core/CoreTypes.h"
#include "core/application/ApplicationHelper.h"
#include "core/application/CmdLineHelper.h"
#include "core/io/FileIOHelper.h"
#include "core/io/JsonSerialize.h"
#include "core/io/URIBuilder.h"
#include "core/io/XMLIO.h"
#include "core/math/MathHelper.h"
#include "core/math/VectorExtensions.h"
#include "core/values/BasicTypesHelper.h"
#include "core/values/EnumHelper.h"
#include "core/values/Pair.h"
#include "core/values/SequenceHelper.h"
#include "platform/base/Folders.h"
#include "platform/math/Scalar.h"
#include "support/RuntimeTest.h"

#include <fstream>

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The values are single bits, so that they can be combined: 5 is Shift and Ctrl, and 9 contains
// the bit 8, which has no name.
enum class Modifier { None = 0, Shift = 1, Alt = 2, Ctrl = 4 };
// Exists for its signature alone: the body is empty and no test calls it, hence the attribute.
[[maybe_unused]] void EnableFlags(Modifier) {}

struct Note {
    std::string text;

    // Throws for a foreign root element; the reader turns that into an empty result and a notice,
    // as the test with <Other/> shows.
    static Note FromXml(const platform::XmlElement& root) {
        if (root.name != "Note") {
            throw platform::XmlError("not a note");
        }
        return {root.text};
    }
    platform::XmlElement ToXml() const { return {.name = "Note", .text = text}; }
};

class CoreHelpers : public RuntimeTest {
protected:
    // Registers the core types with the runtime for these tests.
    CoreHelpers() : RuntimeTest(RegisterCoreTypes) {}

    static std::string InData(std::string_view name) { return platform::Folders::Data() / name; }
};

TEST(MathHelperTest, WrapsAnglesAndLeavesWhatCannotBeWrapped) {
    using platform::kInfinity;
    // The result lies from -180 to 180 with both ends allowed, and a half turn keeps its sign: 540
    // gives 180 and -540 gives -180. Otherwise whole turns are taken off, as in 725 - 720 = 5.
    // Infinity has no remainder and comes back unchanged.
    const std::pair<float, float> cases[] = {
        {180, 180}, {-180, -180}, {190, -170}, {-190, 170},
        {540, 180}, {-540, -180}, {725, 5},    {kInfinity, kInfinity}};
    for (const auto& [angle, wrapped] : cases) {
        EXPECT_EQ(MathHelper::ModAngle(angle), wrapped) << angle;
    }
    // Neighbouring floats of this size lie far more than a turn apart, so no exact angle can be
    // expected, just one within the range.
    EXPECT_LE(std::abs(MathHelper::ModAngle(1e30f)), 180);
    // A range without width cannot wrap anything, so the angle is returned as it is.
    EXPECT_EQ(MathHelper::ModAngle(50, 10, 10), 50);
    // 350 is the same direction as -10, so both bounds coincide and -10 is the one angle left.
    EXPECT_EQ(MathHelper::ClampAngle(170, -10, 350), -10);
    // The sign of the divisor is ignored and the result is not negative: -7 = -3 * 3 + 2. A
    // divisor of zero returns the value itself.
    EXPECT_EQ(MathHelper::Mod(-7, -3), 2);
    EXPECT_EQ(MathHelper::Mod(4, 0), 4);
}

TEST(MathHelperTest, ClampsToTheNearerEndOfAnArc) {
    // Each row has the angle, the left and right end, and the result. The arc from 150 to -150
    // runs through 180, so 170 is inside it, while -100 is 50 from -150 and 110 from 150 and goes
    // to -150. At 180 both ends of the first arc are 150 away, and the right one wins.
    const std::array<float, 4> cases[] = {{100, -30, 30, 30},      {-100, -30, 30, -30},
                                          {180, -30, 30, 30},      {170, 150, -150, 170},
                                          {-100, 150, -150, -150}, {100, 150, -150, 150}};
    for (const auto& [angle, left, right, clamped] : cases) {
        EXPECT_EQ(MathHelper::ClampAngleNegative180Positive180(angle, left, right), clamped)
            << angle;
    }
}

TEST(ValueHelpers, NameFlagsAndPairSequences) {
    const auto both = static_cast<Modifier>(5);
    EXPECT_EQ(EnumHelper::EnumFlagsToString(both), "[Shift, Ctrl]");
    EXPECT_EQ(EnumHelper::EnumToText(both), "Shift, Ctrl");
    // The bit 8 has no name, so the whole value is given as a number and not just its known part.
    EXPECT_EQ(EnumHelper::EnumToText(static_cast<Modifier>(9)), "9");
    // This one accepts single enumerators and has no result for a combination.
    EXPECT_EQ(EnumHelper::EnumToString(both), std::nullopt);
    EXPECT_EQ(EnumHelper::EnumFlagsToString(5), "[not an enum]");

    const std::vector few = {1, 2};
    const std::vector many = {10, 20, 30};
    std::vector<int> sums;
    // Stops with the shorter sequence, so 30 has no partner and is left out.
    for (int sum : SequenceHelper::Zip(few, many, std::plus())) {
        sums.push_back(sum);
    }
    EXPECT_THAT(sums, ElementsAre(11, 22));
    EXPECT_EQ(VectorExtensions::FullPrecisionString(Vector2(3, -2)), "3 -2");
}

TEST_F(CoreHelpers, JoinsPathsAndBuildsLocations) {
    // Backslashes become slashes, and one slash at the joint is dropped from each side, so a
    // doubled one survives as in "a//b". An empty first part leaves the second one absolute, and
    // ".." is not resolved.
    const std::array<const char*, 3> cases[] = {
        {"a\\b", "/c/d/", "a/b/c/d"}, {"a/", "/", "a"},     {"", "/x\\y", "/x/y"},
        {"a//", "b", "a//b"},         {"a", "//b", "a//b"}, {"a", "../b", "a/../b"}};
    for (const auto& [a, b, joined] : cases) {
        EXPECT_EQ(FileIOHelper::PathCombine(a, b), joined);
    }
    auto uri = platform::ParseJson<URIBuilder>(
        R"({"_protocol": "File", "_path": "PersistentDataPath", "_sPathAppendix": "a"})");
    EXPECT_EQ(uri.URI(), "file://" + InData("a"));
    uri.Parse("https://host/dir/");
    // With true the result comes without its protocol, and the slash that ends the folder is not
    // doubled.
    EXPECT_EQ(uri.GetURIAppended("b.json", true), "host/dir/b.json");
    // The location is a file URI; converting it back has to give the plain path among the assets.
    EXPECT_EQ(FileIOHelper::ToLocalPath(FileIOHelper::GetStreamingAssetsPath("v.mp4")),
              platform::Folders::Assets() / "v.mp4");
    EXPECT_EQ(FileIOHelper::GetStreamingAssetsPath(),
              "file://" + platform::Folders::Assets().generic_string());
}

TEST_F(CoreHelpers, AMoveThatFailsOrIsRefusedKeepsTheTarget) {
    const std::string source = InData("in/a");
    const std::string target = InData("out/b");
    // Written with a backslash and later moved by its path with a slash, so both spellings must
    // name the same file. The folder is not made beforehand.
    ASSERT_TRUE(FileIOHelper::WriteFile(InData("in\\a"), "new"));
    ASSERT_TRUE(FileIOHelper::WriteFile(target, "old"));
    EXPECT_FALSE(FileIOHelper::MoveFile(source, target, false));
    // Moving a file onto itself is refused even though overwriting is allowed, as the content
    // checked below has to survive.
    EXPECT_FALSE(FileIOHelper::MoveFile(target, target, true));
    EXPECT_FALSE(FileIOHelper::CopyFile(source, target, false));
    EXPECT_EQ(platform::ReadFile(target), "old");

    EXPECT_TRUE(FileIOHelper::MoveFile(source, target, true));
    EXPECT_EQ(platform::ReadFile(target), "new");
    EXPECT_GT(FileIOHelper::GetLastWriteTime(target).Year(), 2000);
    EXPECT_TRUE(FileIOHelper::DeleteFileOrDirectory(InData("out")));
    // The file went with its folder on the line above; deleting what is already absent counts as
    // success.
    EXPECT_TRUE(FileIOHelper::DeleteFile(target));
    // A missing file has size 0 and logs an error. The next line must stay directly below, because
    // it works out this call's line for the check of the trace.
    EXPECT_EQ(FileIOHelper::GetFileSize(target), 0);
    const int sizeLine = __LINE__ - 1;
    const std::vector<std::string> errors = log.TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    // The exception's type, message and the calls that led to it.
    EXPECT_THAT(errors[1], testing::StartsWith("[FileIOHelper.GetFileSize] Exception:\n"
                                               "std::filesystem::__cxx11::filesystem_error: "));
    EXPECT_THAT(errors[1], testing::HasSubstr("No such file or directory"));
    EXPECT_THAT(errors[1],
                testing::HasSubstr(fmt::format(
                    "CoreHelpers_AMoveThatFailsOrIsRefusedKeepsTheTarget_Test:TestBody() "
                    "(at tests/core/HelpersTest.cpp:{})",
                    sizeLine)));
}

TEST_F(CoreHelpers, DocumentsReadBackAndFailuresAreReported) {
    std::vector<std::string> posted;
    XMLIO::BindNotifier(
        [&](const std::string& header, const std::string&) { posted.push_back(header); });
    XMLIO::WriteXML(InData("note.xml"), Note{"größer"});
    EXPECT_EQ(XMLIO::ReadXML<Note>(InData("note.xml"))->text, "größer");
    // The text is wrapped in zero-width spaces and a byte order mark, which a strict parser would
    // reject before the root element.
    EXPECT_TRUE(XMLIO::ReadXMLFromString<Note>("\u200B\uFEFF<Note/>\u200B", true));
    EXPECT_FALSE(XMLIO::ReadXMLFromString<Note>("", true));
    EXPECT_FALSE(XMLIO::ReadXMLFromString<Note>("<Other/>", true));
    EXPECT_FALSE(XMLIO::ReadXML<Note>(InData("missing.xml")));
    // Three reads have failed by now but two notices were posted: an empty text gives no result
    // and no notice.
    EXPECT_THAT(posted, ElementsAre("XML parse failed", "XML file not found"));
    EXPECT_EQ(log.Count("could not be read:"), 1);
    EXPECT_EQ(log.Count("cannot read: No such file or directory"), 1);

    const PairStringInt pair("a", 3);
    EXPECT_EQ(JsonSerialize::Deserialize<PairStringInt>(*JsonSerialize::Serialize(&pair))->Value(),
              3);
    EXPECT_FALSE(JsonSerialize::Deserialize<PairStringInt>("{"));
    // The broken JSON is the single error; the XML failures above were not logged as errors.
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

// The build's own file, as the app finds it among the packaged assets.
TEST_F(CoreHelpers, TheBuildInformationIsReadWholeAsTheBuildWroteIt) {
    using testing::MatchesRegex;
    const ApplicationInfo& info = ApplicationHelper::ApplicationInfo();
    EXPECT_THAT(info.Hash(), MatchesRegex("[1-9][0-9]*"));
    // Matching the text again shows that the hash fits an int and is written without leading
    // zeros.
    EXPECT_EQ(std::to_string(ApplicationHelper::GetApplicationHashInt()), info.Hash());
    EXPECT_THAT(info.VersionMajor(), MatchesRegex("[0-9]+\\.[0-9]+"));
    EXPECT_THAT(info.VersionMinor(), MatchesRegex("[0-9]+"));
    EXPECT_THAT(info.BuildNumber(), MatchesRegex("[0-9]+"));
    EXPECT_EQ(info.VersionName(), "Orvanta " + info.VersionMajor());
    EXPECT_FALSE(info.VersionDescription().empty());
    EXPECT_EQ(info.ProductName(), "Orvanta");
    EXPECT_EQ(info.Company(), "Lumarek");
    EXPECT_EQ(info.BundleIdentifier(), "com.example.orvanta");
    EXPECT_THAT(log.Warnings(), IsEmpty());
}

// A hash that did not fit an int would read as 0, and the build would pass for any other.
TEST_F(CoreHelpers, EveryVersionGetsAHashOfItsOwnThatFitsAnInt) {
    const std::string file = home.Path() / "assets" / "ApplicationInfo.json";
    std::set<int> hashes;
    for (int minor = 0; minor < 16; ++minor) {
        const std::string version = fmt::format("1.{}", minor);
        // Runs the real build step, which writes over the packaged file. CMake needs the
        // definitions before -P, and the final true waits for the exit code, so the file is
        // complete when it is read.
        ASSERT_EQ(BasicTypesHelper::RunProcess(ORVANTA_CMAKE,
                                               {"-DOUTPUT=" + file, "-DVERSION_MAJOR=" + version,
                                                "-DVERSION_MINOR=0", "-P", ORVANTA_BUILD_INFO_STEP},
                                               true),
                  0);
        // The information read in the previous round would otherwise still be in use.
        Restart();
        EXPECT_EQ(ApplicationHelper::GetApplicationVersionMajor(), version);
        hashes.insert(ApplicationHelper::GetApplicationHashInt());
    }
    EXPECT_EQ(hashes.size(), 16u);
    EXPECT_FALSE(hashes.contains(0));
    EXPECT_THAT(log.Warnings(), IsEmpty());
}

TEST_F(CoreHelpers, BuildInformationFallsBackWhenDamaged) {
    // One more than the highest int, 2147483647, so the conversion fails, gives 0 and is logged
    // once.
    WriteAsset("ApplicationInfo.json", R"({"_hash": "2147483648"})");
    EXPECT_EQ(ApplicationHelper::GetApplicationHashInt(), 0);
    EXPECT_EQ(log.Count("GetApplicationHash failed"), 1);

    WriteAsset("ApplicationInfo.json", "not JSON");
    // Starts afresh so that the damaged file is read; the defaults checked below then stand in for
    // its content.
    Restart();
    EXPECT_EQ(ApplicationHelper::GetApplicationVersionMajor(), "1.0");
    EXPECT_EQ(ApplicationHelper::GetApplicationHash(), "00000000");
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(CoreHelpers, ASwitchIsNotTakenForAParameter) {
    // What follows -url begins with a dash and is a switch, so -url has no parameter. -2.5 also
    // begins with a dash but is a number and belongs to -shift. The x after -name is no integer,
    // so the given default of 7 is returned.
    Restart({"-url", "-clean", "-shift", "-2.5", "-name", "x"});
    EXPECT_TRUE(CmdLineHelper::HasArgument("-url"));
    EXPECT_FALSE(CmdLineHelper::HasArgument("-url", 1));
    EXPECT_EQ(CmdLineHelper::GetFloatArgument("-shift"), -2.5f);
    EXPECT_EQ(CmdLineHelper::GetIntArgument("-name", 7), 7);
}

/// Makes a file once the start of a process has been logged.
struct StartWitness final : platform::Object {
    std::string file;

    void Notice(const LogMessage& message) {
        if (message.text.starts_with("[BasicTypesHelper.RunProcess] Success.")) {
            // Opening the temporary stream is enough to create the empty file that the waiting
            // process looks for.
            std::ofstream{file};
        }
    }
};

TEST_F(CoreHelpers, ABlockingProcessIsReportedAsStartedBeforeItIsWaitedFor) {
    StartWitness witness;
    witness.file = InData("started");
    Log::AddSink({&witness, &StartWitness::Notice});
    // The program ends only once the start has been logged, or after a time with 124.
    EXPECT_EQ(
        BasicTypesHelper::RunProcess(
            "timeout",
            {"10", "sh", "-c", "while [ ! -e \"$0\" ]; do sleep 0.01; done", witness.file}, true),
        0);
    // The sink points at a local object, so it has to be removed before the witness goes out of
    // scope.
    Log::RemoveSink({&witness, &StartWitness::Notice});
}

TEST_F(CoreHelpers, ProcessesGetTheirArgumentsAsTheyAre) {
    // The program succeeds if both texts arrive whole and equal; a shell in between would split
    // them at the space and the semicolon.
    EXPECT_EQ(BasicTypesHelper::RunProcess("test", {"a b; false", "=", "a b; false"}, true), 0);
    EXPECT_EQ(BasicTypesHelper::RunProcess("false", {}, true), 1);
    // An empty name gives -1 and a program that cannot be started gives -2, even without waiting,
    // so neither is mistaken for an exit code such as the 1 above.
    EXPECT_EQ(BasicTypesHelper::RunProcess("", {}, true), -1);
    EXPECT_EQ(BasicTypesHelper::RunProcess("/no/such/program", {}, false), -2);
}

}
}
