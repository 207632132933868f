/*
 * Checks the sample content that lies beside the application for consistency. Content reads one
 * file, and ForEachText walks a parsed resource so that one check can see each text with its key.
 * The tests follow text ids to their translations and files, compare the products' models, and add
 * up the rows of the daily energy tables.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>

#include "platform/base/Files.h"
#include "platform/base/Folders.h"
#include "platform/base/Json.h"
#include "platform/bundle/BundleArchive.h"

namespace orvanta {
namespace {

using platform::Json;

std::string Content(const std::string& path) {
    const auto bytes =
        platform::ReadFile(platform::Folders::Application() / "sample-content" / path);
    // A missing file fails the test but does not stop it; the caller goes on with an empty string.
    EXPECT_TRUE(bytes) << path << " is missing";
    return bytes.value_or("");
}

/// Calls `visit` with the key and the value of every text in a resource file.
void ForEachText(const Json& value, const std::string& key,
                 const std::function<void(const std::string&, const std::string&)>& visit) {
    if (value.IsText()) {
        visit(key, value.AsText());
    } else if (value.IsArray()) {
        // Items of an array keep the array's key, so each path in an "_image" list is still
        // checked as an image.
        for (const Json& item : value.AsArray()) {
            ForEachText(item, key, visit);
        }
    } else if (value.IsObject()) {
        for (const auto& [name, member] : value.AsObject()) {
            ForEachText(member, name, visit);
        }
    }
}

TEST(SampleContent, EveryTextAndFileThatAResourceNamesExistsInBothLanguages) {
    // An id needs at least one underscore: ROOF_TILE counts as one, while ROOF or kW is taken as
    // ordinary text.
    const std::regex textId("[A-Z0-9]+(_[A-Z0-9]+)+");
    for (const std::string language : {"en", "de"}) {
        // Filled afresh for each language, so an id that only English has is still reported for
        // German.
        std::map<std::string, std::string> texts;
        const Json file = Json::Parse(Content("localisation/" + language + ".json"));
        for (const Json& item : file["translations"].AsArray()) {
            texts[item["id"].AsText()] = item["value"].AsText();
        }
        // For "_path" and "_datasheet" the value is a text id whose translation names the file, so
        // each language can have its own. An "_image" names its file directly.
        const auto check = [&](const std::string& key, const std::string& value) {
            if (std::regex_match(value, textId)) {
                EXPECT_TRUE(texts.contains(value)) << value << " in " << language;
            }
            if (key == "_path") {
                EXPECT_FALSE(Content(texts[value]).empty());
            } else if (key == "_datasheet") {
                EXPECT_TRUE(Content(texts[value]).starts_with("%PDF"));
            } else if (key == "_image") {
                EXPECT_FALSE(Content(value).empty());
            }
        };
        for (const std::string name : {"chapter_main", "chapter_tier1", "chapter_tier2",
                                       "chapter_moduleconfigurator", "rating", "regions"}) {
            ForEachText(Json::Parse(Content(name + ".json")), "", check);
        }
    }
}

TEST(SampleContent, EachOfTheProductsHasAModelOfItsOwn) {
    std::set<std::string> models;
    for (const std::string tier : {"chapter_tier1.json", "chapter_tier2.json"}) {
        const Json file = Json::Parse(Content(tier));
        for (const Json& product : file["_products"].AsArray()) {
            platform::BundleFiles bundle = platform::BundleArchive::Unpack(
                Content("assetbundles/android/" + product["_assetbundleName"].AsText()));
            const std::string& model = bundle[product["_assetbundlePrefab"].AsText() + ".glb"];
            // Binary glTF files begin with these four letters.
            EXPECT_TRUE(model.starts_with("glTF")) << product["_id"].AsText();
            models.insert(model);
        }
    }
    // The set compares whole files, so two products with the same model bytes count once and lower
    // the total.
    EXPECT_EQ(models.size(), 22U);
}

TEST(SampleContent, EveryRegionsDayBalances) {
    std::set<char> separators;
    const Json resource = Json::Parse(Content("chapter_24h.json"));
    for (const Json& region : resource["_timeModel"]["_files"].AsArray()) {
        std::istringstream csv(Content(region["_value"].AsText()));
        std::string line;
        // The header line is not counted as a row, but it decides the separator for the whole
        // file.
        std::getline(csv, line);
        const char separator = line.find(';') != line.npos ? ';' : ',';
        separators.insert(separator);
        int rows = 0;
        for (; std::getline(csv, line); ++rows) {
            // Drops the first column and keeps the separator after it. From "00:05;3;1" this
            // leaves ";3;1", and each pass below skips one character and reads one number.
            std::istringstream cells(line.substr(line.find(separator)));
            std::array<int, 8> values{};
            for (int& value : values) {
                cells.ignore() >> value;
            }
            const auto [generation, battery, consumption, feedIn, charge, text, heatPump, grid] =
                values;
            // Has to come before the sums: a cell that cannot be read leaves zeros, and zeros
            // would balance.
            ASSERT_TRUE(cells) << line;
            // What comes in equals what goes out: generation 5 and grid 1 match consumption 3,
            // battery 2 and feed-in 1.
            ASSERT_EQ(generation + grid, consumption + battery + feedIn) << line;
            ASSERT_TRUE(charge >= 0 && charge <= 100 && heatPump <= consumption) << line;
        }
        // 289 rows: twelve an hour for 24 hours, and one more to close the day.
        EXPECT_EQ(rows, 24 * 12 + 1);
    }
    // Both kinds of file must occur, so that each separator stays covered.
    EXPECT_THAT(separators, testing::UnorderedElementsAre(';', ','));
}

}
}
