/*
 * Converts between a map of files and the bytes of a zip archive, both held in memory through
 * libzip sources. Pack writes into a growing buffer source and reads it back after the archive is
 * closed. Unpack first adds up the declared sizes and only then reads the entries one by one.
 * Failures that either detects in the archive or its paths are thrown as BundleError.
 */
#include "platform/bundle/BundleArchive.h"

#include <fmt/format.h>
#include <zip.h>

#include <ctime>
#include <memory>
#include <vector>

#include "platform/base/Files.h"
#include "platform/base/HeldBytes.h"
#include "platform/base/Json.h"

namespace orvanta::platform {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// The zero tells libzip not to free the bytes, and it does not copy them either, so they must
// outlive the source.
Source SourceOver(std::string_view bytes) {
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

// An opened archive frees the source when it ends, and so does the caller's Source. The extra
// reference lets both do it, and keeps the buffer readable for Pack after zip_close.
Archive Open(const Source& source, int flags) {
    Archive archive(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr,
                    zip_discard);
    if (!archive) {
        throw BundleError("not a zip archive");
    }
    // The archive has taken over one reference.
    zip_source_keep(source.get());
    return archive;
}

void RequireInside(std::string_view path) {
    if (!IsConfinedPath(path)) {
        throw BundleError(fmt::format("\"{}\" is not a path inside a bundle", path));
    }
}

/// Zip stores local time, so the same stamp everywhere is a local one.
std::time_t FixedStamp() {
    std::tm fields{};
    // Years count from 1900 and months from 0, so this is midnight on 1 January 2000; -1 lets
    // mktime work out daylight saving.
    fields.tm_year = 100;
    fields.tm_mday = 1;
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

std::string ReadEntry(zip_t* archive, const zip_stat_t& facts) {
    const Entry entry(zip_fopen_index(archive, facts.index, 0), zip_fclose);
    std::string bytes(facts.size, '\0');
    // One byte is asked for beyond the declared size: 0 means a proper end, 1 means more data than
    // declared, and -1 a failed check.
    char beyond = 0;
    // Only the read that meets the end compares the checksum.
    if (!entry || zip_fread(entry.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(entry.get(), &beyond, 1) != 0) {
        throw BundleError(fmt::format("\"{}\" is damaged", facts.name));
    }
    return bytes;
}

}

std::string BundleArchive::Pack(const BundleFiles& files) {
    if (files.empty()) {
        throw BundleError("a bundle needs at least one file");
    }
    const Source output = SourceOver({});
    Archive archive = Open(output, ZIP_TRUNCATE);
    for (const auto& [path, bytes] : files) {
        RequireInside(path);
        // The content is read only in zip_close, so `files` must stay unchanged until then.
        const auto index = zip_file_add(archive.get(), path.c_str(), SourceOver(bytes).release(),
                                        ZIP_FL_ENC_UTF_8);
        if (index < 0 || zip_file_set_mtime(archive.get(), index, FixedStamp(), 0) != 0) {
            throw BundleError(zip_strerror(archive.get()));
        }
    }
    if (zip_close(archive.get()) != 0) {
        throw BundleError(zip_strerror(archive.get()));
    }
    // A successful zip_close has freed the archive, and zip_discard would free it again. After a
    // failed one the archive still exists, and its owner discards it.
    static_cast<void>(archive.release());

    zip_stat_t facts{};
    zip_source_stat(output.get(), &facts);
    std::string packed(facts.size, '\0');
    zip_source_open(output.get());
    zip_source_read(output.get(), packed.data(), packed.size());
    zip_source_close(output.get());
    return packed;
}

BundleFiles BundleArchive::Unpack(std::string_view bytes) {
    const Source input = SourceOver(bytes);
    const Archive archive = Open(input, ZIP_RDONLY | ZIP_CHECKCONS);
    // The sizes that the directory declares are summed and charged before anything is unpacked.
    // The charge lasts while the files are read; the bundle that holds them charges them again.
    std::vector<zip_stat_t> entries;
    std::uint64_t total = 0;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        zip_stat_t facts{};
        // The limit is compared by subtraction, which cannot wrap because total never exceeds it.
        // With 200 MiB counted, an entry over 56 MiB is refused.
        if (zip_stat_index(archive.get(), index, 0, &facts) != 0 ||
            facts.size > kLargestUnpackedSize - total) {
            throw BundleError("the archive is damaged or too large");
        }
        total += facts.size;
        entries.push_back(facts);
    }
    const HeldBytes unpacking = HeldBytes::Take(total, "unpacking a bundle", "BundleArchive");
    BundleFiles files;
    for (const zip_stat_t& facts : entries) {
        // A name that ends in a slash is a folder entry and holds no file.
        if (!std::string_view(facts.name).ends_with('/')) {
            RequireInside(facts.name);
            files[facts.name] = ReadEntry(archive.get(), facts);
        }
    }
    if (files.empty()) {
        throw BundleError("the archive is empty");
    }
    return files;
}

}
