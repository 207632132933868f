/*
 * Saves captures as picture files under a time-stamped name and keeps their number bounded.
 * WriteTexture2D takes a path from NextPath, has ImageIOHelper encode and write the picture,
 * removes surplus old ones through DropOldest, and only then raises its events. The names are the
 * record: NextPath and DropOldestOfTheFolder read stamp and count back out of the folder's file
 * names, so the form written and the form parsed must stay in step. `_pictures` adds a queue of
 * what this instance wrote, for locations whose file name carries no stamp.
 */
#include "content_framework/diagnostics/Texture2DDiskWriter.h"

#include "core/io/FileIOHelper.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/texture/Texture2D.h"
#include "platform/services/Strings.h"
#include "platform/services/WallClock.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <deque>
#include <filesystem>
#include <optional>
#include <span>
#include <tuple>

namespace orvanta {

namespace {

constexpr std::string_view kTimeMark = "{0}";

// The shape of what NextPath writes with "yy-MM-dd-HH-mm-ss"; change both together, or IsStamp no
// longer knows the writer's own files. Each part has a fixed width of two digits.
constexpr std::string_view kStampForm = "00-00-00-00-00-00";

/// Whether the text is what the writer puts for the mark.
bool IsStamp(std::string_view text) {
    return text.size() == kStampForm.size() &&
           std::ranges::equal(text, kStampForm, [](unsigned char each, char form) {
               // The character arrives as unsigned because std::isdigit is undefined for negative
               // values, which a plain char of a non-ASCII name may have.
               return form == '-' ? each == '-' : std::isdigit(each) != 0;
           });
}

/// The count of a capture from what follows its name: nothing for the first of its second, "_N"
/// for the Nth.
std::optional<long> CountOf(std::string_view rest) {
    if (rest.empty()) {
        return 1;
    }
    long number = 0;
    const char* const last = rest.data() + rest.size();
    // Parsing starts behind the first character, which is checked afterwards. "_3" gives 3; "_",
    // "_3b", "-3" and a number too large for a long give nothing, and so does "_1", since the
    // first capture carries no count.
    const auto [end, error] = std::from_chars(rest.data() + 1, last, number);
    if (rest[0] != '_' || error != std::errc() || end != last || number < 2) {
        return std::nullopt;
    }
    return number;
}

}

Texture2DDiskWriter::Texture2DDiskWriter() {
    _uriBuilder.SetPath(orvanta::URIBuilder::EPath::PersistentDataPath);
    _uriBuilder.SetPathAppendix("Screenshot_{0}");
}

// The first event is raised for every attempt, with "Success" or "Fail" in the message; the second
// only when a file was written. Old pictures are removed before either, so listeners find the
// folder already trimmed.
void Texture2DDiskWriter::WriteTexture2D(platform::Texture2D* texture) {
    WriteResult result;
    result.Bytes =
        ImageIOHelper::SaveTextureToDisk(texture, NextPath(), _outputSettings, result.FilePath);
    result.Message = result.FilePath ? "Success" : "Fail";
    if (result.FilePath) {
        Log::Info("[Texture2DDiskWriter.WriteTexture2D] Screenshot written: {}", *result.FilePath);
        DropOldest(*result.FilePath);
    }
    _textureWritten.Raise(result);
    if (result.FilePath) {
        _textureSuccessfullyWritten.Raise(result.FilePath);
    }
}

// Gives the path without its extension, which SaveTextureToDisk adds. A location without the mark
// gives the same path each time, so a new capture replaces the last.
std::string Texture2DDiskWriter::NextPath() const {
    const std::string pattern = FileIOHelper::ToLocalPath(_uriBuilder.URI());
    if (pattern.find(kTimeMark) == std::string::npos) {
        return pattern;
    }
    const std::string stamped = platform::Strings::Replace(
        pattern, kTimeMark, platform::WallClock::Now().Format("yy-MM-dd-HH-mm-ss"));
    const std::string extension = ImageIOHelper::ExtensionOf(_outputSettings.Format());
    // A further capture of the same second counts on from the latest one, so that it is never
    // taken for an older one.
    namespace fs = std::filesystem;
    const fs::path stampedPath(stamped);
    const std::string base = stampedPath.filename().string();
    long latest = 0;
    // A folder that cannot be opened, such as one not made yet, sets this code and gives an empty
    // loop instead of an exception; the name then gets no count.
    std::error_code unreadable;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(stampedPath.parent_path(), unreadable)) {
        const std::string each = entry.path().filename().string();
        // The length check keeps the subtraction below from wrapping around when a short name
        // matches both base and extension with the same characters.
        if (each.size() >= base.size() + extension.size() && each.starts_with(base) &&
            each.ends_with(extension)) {
            const std::size_t restLength = each.size() - base.size() - extension.size();
            // Names whose rest is no count yield 0 and leave the maximum alone.
            latest = std::max(latest, CountOf(each.substr(base.size(), restLength)).value_or(0));
        }
    }
    // With the plain name and "_5" present, `latest` is 5 and the new name ends in "_6", even if
    // "_2" to "_4" are gone. The lowest count given is 2, the least that CountOf accepts.
    return latest == 0 ? stamped : fmt::format("{}_{}", stamped, latest + 1);
}

void Texture2DDiskWriter::DropOldest(const std::string& written) {
    namespace fs = std::filesystem;
    // A path written again moves to the back. Left at its old place as well, it would count twice,
    // and its older entry could later delete the new picture.
    std::erase(_pictures, fs::path(written));
    _pictures.emplace_back(written);
    std::error_code ignored;
    while (_pictures.size() > kMostPictures) {
        const fs::path oldest = std::move(_pictures.front());
        _pictures.pop_front();
        fs::remove(oldest, ignored);
        // A folder made for it goes with its last picture.
        if (oldest.parent_path() != fs::path(written).parent_path()) {
            // fs::remove deletes a folder only when it is empty, so one that still holds files
            // stays, and the error ends in `ignored`.
            fs::remove(oldest.parent_path(), ignored);
        }
    }
    // The queue knows only this instance's pictures; this pass also counts matching files that
    // were in the folder before.
    DropOldestOfTheFolder(written);
}

void Texture2DDiskWriter::DropOldestOfTheFolder(const std::string& written) const {
    namespace fs = std::filesystem;
    const fs::path pattern = FileIOHelper::ToLocalPath(_uriBuilder.URI());
    const std::string name = pattern.filename().string();
    // Searched in the file name only, unlike in NextPath. With the mark in a folder name the
    // method ends here, and the queue in DropOldest alone keeps the limit.
    const std::size_t mark = name.find(kTimeMark);
    if (mark == std::string::npos) {
        // Every capture takes the place of the one before.
        return;
    }
    const std::string prefix = name.substr(0, mark);
    const std::string suffix = name.substr(mark + kTimeMark.size());
    const std::string extension = ImageIOHelper::ExtensionOf(_outputSettings.Format());

    // Oldest first: the time in the name, then the count within its second.
    std::vector<std::tuple<std::string, long, fs::path>> pictures;
    std::error_code unreadable;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(fs::path(written).parent_path(), unreadable)) {
        const std::string each = entry.path().filename().string();
        // For "Screenshot_{0}" the prefix has 11 characters, the stamp 17 and the suffix none, so
        // `fixed` is 28. "Screenshot_24-03-05-14-07-09_2.png" has 34, which leaves 34 - 28 - 4 = 2
        // for the count, "_2".
        const std::size_t fixed = prefix.size() + kStampForm.size() + suffix.size();
        if (each.size() < fixed + extension.size() || !each.starts_with(prefix) ||
            !each.ends_with(extension)) {
            continue;
        }
        const std::string stamp = each.substr(prefix.size(), kStampForm.size());
        const std::optional<long> count =
            CountOf(std::string_view(each).substr(fixed, each.size() - fixed - extension.size()));
        if (IsStamp(stamp) && each.compare(fixed - suffix.size(), suffix.size(), suffix) == 0 &&
            count) {
            pictures.emplace_back(stamp, *count, entry.path());
        }
    }
    if (pictures.size() <= kMostPictures) {
        return;
    }
    // Tuples compare stamp first, and with fixed widths text order is time order. The count
    // compares as a number, so "_10" comes after "_9".
    std::ranges::sort(pictures);
    // With 103 matches the first 3 go. An error code takes the failure of a removal, so one file
    // that cannot be deleted does not keep the others.
    for (const auto& picture : std::span(pictures).first(pictures.size() - kMostPictures)) {
        fs::remove(std::get<fs::path>(picture), unreadable);
    }
}

void Texture2DDiskWriter::Describe(platform::TypeBuilder<Texture2DDiskWriter>& type) {
    type.Field("_uriBuilder", &Texture2DDiskWriter::_uriBuilder)
        .Field("_outputSettings", &Texture2DDiskWriter::_outputSettings)
        .Field("_textureWritten", &Texture2DDiskWriter::_textureWritten)
        .Field("_textureSuccessfullyWritten", &Texture2DDiskWriter::_textureSuccessfullyWritten)
        .Handler("WriteTexture2D", &Texture2DDiskWriter::WriteTexture2D);
}

}
