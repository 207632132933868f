/*
 * Turns a path cited in any case into the path on disk, one segment at a time from the given
 * folder down. Step takes the exact name if it exists and otherwise asks Listings, a cache of
 * folder entries that callers share under a mutex. A segment found neither way is joined as
 * written, so a result does not prove that the file exists.
 */
#include "resources/content/ContentPath.h"

#include "platform/services/Strings.h"

#include <chrono>
#include <filesystem>
#include <mutex>
#include <unordered_map>

namespace orvanta {
namespace {

namespace fs = std::filesystem;
using platform::Strings;

/// A folder's entries by their lower-case names, as they were when the folder last changed.
struct Listing {
    fs::file_time_type changed;
    fs::file_time_type taken;
    std::unordered_map<std::string, fs::path> entries;
};

/// A change within this span of a listing may not have moved the folder's time on, so such a
/// listing is not trusted.
constexpr std::chrono::seconds kTimeResolution{2};

class Listings {
public:
    /// The entry of that name in any case, or none.
    std::optional<fs::path> Find(const fs::path& folder, const std::string& name) {
        std::error_code error;
        const fs::file_time_type changed = fs::last_write_time(folder, error);
        if (error) {
            return std::nullopt;
        }
        const std::scoped_lock lock(_mutex);
        Listing& listing = _listings[folder.native()];
        // A new Listing has both times at zero, so one of the two tests holds and the folder is
        // read. Later, a folder changed at second 100 and listed at 101 is read again at the next
        // lookup, while a listing taken at 105 serves until the folder's time moves.
        if (listing.changed != changed || listing.taken - changed < kTimeResolution) {
            listing = Read(folder, changed);
        }
        const auto found = listing.entries.find(Strings::ToLower(name));
        return found != listing.entries.end() ? std::optional(found->second) : std::nullopt;
    }

private:
    static Listing Read(const fs::path& folder, fs::file_time_type changed) {
        Listing listing{changed, fs::file_time_type::clock::now(), {}};
        std::error_code error;
        for (fs::directory_iterator entry(folder, error), end; entry != end;
             entry.increment(error)) {
            listing.entries.try_emplace(Strings::ToLower(entry->path().filename().native()),
                                        entry->path());
        }
        return listing;
    }

    std::mutex _mutex;
    std::unordered_map<std::string, Listing> _listings;
};

fs::path Step(const fs::path& folder, const std::string& name) {
    static Listings listings;
    std::error_code error;
    if (fs::exists(folder / name, error)) {
        return folder / name;
    }
    return listings.Find(folder, name).value_or(folder / name);
}

}

std::string ResolveContentPath(const std::string& folder, std::string_view path) {
    const fs::path relative =
        fs::path(Strings::Replace(path, "\\", "/")).relative_path().lexically_normal();
    if (path.find('\0') != path.npos) {
        return {};
    }
    fs::path resolved = folder;
    for (const fs::path& segment : relative) {
        // Normalizing leaves .. at the front alone: a/../b has become b, but a/../../b has become
        // ../b and is refused.
        if (segment == "..") {
            return {};
        }
        if (!segment.empty() && segment != ".") {
            resolved = Step(resolved, segment);
        }
    }
    return resolved;
}

}
