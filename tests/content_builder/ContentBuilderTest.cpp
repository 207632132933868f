/*
 * Runs the content builder on two small source folders in a temporary folder and reads back what
 * it wrote. Give lays out the input, Build runs the builder and turns an exception into its
 * message, and Built fetches one file of the result. The tests cover merging, rebuilding over an
 * earlier result, refused input and an output folder that holds something else.
 */
#include "content/ContentBuilder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/Files.h"

namespace orvanta {
namespace {

using platform::BundleArchive;
using platform::BundleFiles;
using platform::Json;
using testing::HasSubstr;

class ContentBuilderTest : public testing::Test {
protected:
    // Keys are paths below Root, so a test can fill the sources and also "out". Files from earlier
    // calls stay unless a path is given again.
    void Give(const BundleFiles& files) const {
        for (const auto& [path, bytes] : files) {
            platform::WriteFileAtomically(Root() / path, bytes);
        }
    }

    /// Builds "out" from the sources "a" and "b"; gives the error, if there is one.
    std::string Build() const {
        try {
            // A new builder for each call keeps sources of an earlier build from being counted
            // twice.
            ContentBuilder builder;
            for (const char* source : {"a", "b"}) {
                // A test may give files for one source only; the other then exists as an empty
                // folder.
                std::filesystem::create_directories(Root() / source);
                builder.AddSource(Root() / source);
            }
            builder.Write(Root() / "out/");
            return "";
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    // Empty when there is no such file, which differs from a file with no bytes.
    std::optional<std::string> Built(const std::string& path) const {
        return platform::ReadFile(Root() / "out" / path);
    }

    const std::filesystem::path& Root() const { return _folder.Path(); }

private:
    platform::TemporaryFolder _folder;
};

TEST_F(ContentBuilderTest, MergesTheFilesTextsAndBundlesOfItsSources) {
    Give({{"a/files/Pictures/Roof.JPG", "roof"},
          {"a/languages.json", R"({"en": "English", "de": "Deutsch"})"},
          {"a/texts/one.json", R"({"ROOF": {"en": "Roof", "de": "Dach"}})"},
          {"b/texts/two.json", R"({"UNIT": "kW"})"},
          {"a/bundles/scene/shed/scenes/shed.json", "{}"},
          {"a/bundles/scene/shed/dependencies.json", R"(["shared/wood"])"},
          {"b/bundles/scene/shed/models/shed.glb", "model"},
          {"b/bundles/shared/wood/oak.png", "oak"}});

    ASSERT_EQ(Build(), "");

    // The "files" folder drops out of the path and the rest becomes lower case.
    EXPECT_EQ(Built("pictures/roof.jpg"), "roof");
    // UNIT is given as a plain string, not per language, and so appears as "kW" in German too.
    EXPECT_EQ(Json::Parse(Built("localisation/de.json").value()), Json::Parse(R"({
        "id": "de", "name": "Deutsch",
        "translations": [{"id": "ROOF", "value": "Dach"}, {"id": "UNIT", "value": "kW"}]})"));
    // Both sources add to scene/shed, and the archive holds the files of both. The
    // dependencies.json beside them is not packed.
    EXPECT_EQ(BundleArchive::Unpack(Built("assetbundles/android/scene/shed").value()),
              (BundleFiles{{"models/shed.glb", "model"}, {"scenes/shed.json", "{}"}}));
    EXPECT_TRUE(Built("assetbundles/android/android"));
}

TEST_F(ContentBuilderTest, ARebuildDropsWhatTheSourcesNoLongerHave) {
    Give({{"a/files/old.txt", "old"}, {"a/files/kept.txt", "kept"}});
    ASSERT_EQ(Build(), "");
    std::filesystem::remove(Root() / "a/files/old.txt");

    // The second build finds "out" already filled by the first and has to replace it as a whole,
    // not write over it file by file.
    ASSERT_EQ(Build(), "");

    EXPECT_FALSE(Built("old.txt"));
    EXPECT_EQ(Built("kept.txt"), "kept");
}

TEST_F(ContentBuilderTest, AMistakeIsNamedAndLeavesTheLastResult) {
    Give({{"a/files/note.txt", "first"},
          {"a/languages.json", R"({"en": "English", "de": "Deutsch"})"},
          {"a/texts/one.json", R"({"ROOF": "Roof"})"},
          {"a/bundles/scene/shed/shed.json", "{}"}});
    ASSERT_EQ(Build(), "");
    // Changes a valid source after the good build, so a failed build that still wrote anything
    // would show "second" instead of "first".
    Give({{"a/files/note.txt", "second"}});

    // Each row is a path below "b", its bytes and a part of the expected message. ROOF clashes
    // with the text in one.json, WALL lacks the German that languages.json calls for, and NOTE.txt
    // meets note.txt once case is ignored.
    const std::array<const char*, 3> mistakes[] = {
        {"texts/two.json", R"({"ROOF": "Again"})", "one.json"},
        {"texts/two.json", R"({"WALL": {"en": "Wall"}})", "WALL has no text for \"de\""},
        {"texts/two.json", "{", "two.json"},
        {"files/NOTE.txt", "", "note.txt is given twice"},
        {"bundles/loose/model.glb", "", "bundles/KIND/NAME/"},
        {"bundles/scene/shed/dependencies.json", R"(["no/such"])", "no/such"},
    };
    for (const auto& [path, bytes, message] : mistakes) {
        SCOPED_TRACE(bytes);
        // Clears the previous row's mistake, so that each build fails for its own reason alone.
        std::filesystem::remove_all(Root() / "b");
        Give({{std::string("b/") + path, bytes}});
        EXPECT_THAT(Build(), HasSubstr(message));
        EXPECT_EQ(Built("note.txt"), "first");
    }
}

TEST_F(ContentBuilderTest, NeverReplacesAFolderThatIsNotContent) {
    // No build has made this "out", unlike in the rebuild test, so the builder must refuse it and
    // keep the file.
    Give({{"out/diary.txt", "precious"}});

    EXPECT_THAT(Build(), HasSubstr("left alone"));
    EXPECT_EQ(Built("diary.txt"), "precious");
}

}
}
