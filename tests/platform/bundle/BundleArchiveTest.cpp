/*
 * Packs three small files and checks that an archive cut short is refused, that one with a damaged
 * byte is refused or still unpacks to the same files, and that a path climbing out of the bundle
 * fails both ways.
 */
#include "platform/bundle/BundleArchive.h"

#include "platform/services/Strings.h"

#include <gtest/gtest.h>

namespace orvanta::platform {
namespace {

const BundleFiles kFiles = {
    {"aa/first.json", std::string(2000, 'x')}, {"empty", ""}, {"grün.bin", "\1\2\3"}};

TEST(BundleArchive, DamageAtAnyByteIsRefusedOrLeavesTheContentsAlone) {
    const std::string archive = BundleArchive::Pack(kFiles);
    ASSERT_EQ(BundleArchive::Unpack(archive), kFiles);
    for (std::size_t at = 0; at < archive.size(); ++at) {
        EXPECT_THROW(BundleArchive::Unpack(archive.substr(0, at)), BundleError) << at;
        std::string damaged = archive;
        // Inverting all eight bits changes the byte whatever it held.
        damaged[at] = static_cast<char>(~damaged[at]);
        try {
            EXPECT_EQ(BundleArchive::Unpack(damaged), kFiles) << at;
        } catch (const BundleError&) {
        }
    }
}

TEST(BundleArchive, APathThatLeavesTheBundleIsRefused) {
    EXPECT_THROW(BundleArchive::Pack({{"../x", ""}}), BundleError);
    // Both strings have three characters, so the archive keeps its size.
    EXPECT_THROW(BundleArchive::Unpack(Strings::Replace(BundleArchive::Pack(kFiles), "aa/", "../")),
                 BundleError);
}

}
}
