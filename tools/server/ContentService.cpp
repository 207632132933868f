/*
 * Answers an updater's GET requests with JSON replies or file bytes taken from a content folder.
 * Handle settles authorisation first, then picks a file download, a check or a file list. Check
 * and list both rescan the folder and derive one version string from the result, so a client
 * checks first, then sends that version back to get the list. Scans share the previous listing,
 * guarded by a mutex, to avoid rehashing unchanged files; downloads go straight to disk under the
 * same publishing rule.
 */
#include "server/ContentService.h"

#include <httplib.h>

#include <chrono>
#include <fstream>

#include "platform/services/Md5.h"
#include "platform/services/TextEncoding.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;
using platform::Json;

constexpr int kUnauthorised = 401;
constexpr int kNotFound = 404;
constexpr const char* kFilesFolder = "files";

void Reply(httplib::Response& response, const Json& reply) {
    response.set_content(reply.Dump(), "application/json");
}

// A refusal is told in the JSON by status -1, against 0 for success; the HTTP status is left
// alone.
Json Refusal(const char* message) {
    return Json::Members{{"status", -1}, {"message", message}};
}

/// Links are not followed and hidden files not published.
bool IsPublished(const fs::path& root, const fs::path& relative) {
    // With an error code the file system queries report a missing path as false instead of
    // throwing.
    std::error_code error;
    fs::path path = root;
    // The path is built up segment by segment, so a link is found in a parent folder as well as at
    // the end.
    for (const fs::path& segment : relative) {
        path /= segment;
        // The leading dot also rules out "..", and a root segment is refused because appending it
        // would replace the path built so far.
        if (segment.has_root_directory() || segment.native().starts_with('.') ||
            fs::is_symlink(path, error)) {
            return false;
        }
    }
    return relative.native().find('\0') == std::string::npos && fs::is_regular_file(path, error);
}

}

void ContentService::Handle(const httplib::Request& request, httplib::Response& response) {
    const std::string filesPrefix = "/" + std::string(kFilesFolder) + "/";
    // The prefix may stand anywhere in the path: in "/content/files/a/b.txt" it is found at 8 and
    // is 7 long, so the file is "a/b.txt" from 15 on.
    const auto filesAt = request.path.find(filesPrefix);
    const bool wantsFile = filesAt != std::string::npos;
    const std::string kind = request.get_param_value("request");

    if (!IsAuthorised(request)) {
        // The app probes its connections without credentials and needs an answer to choose one.
        if (!request.has_header("Authorization") && !wantsFile && kind != "get") {
            return Reply(response, Refusal("Authentication required"));
        }
        response.status = kUnauthorised;
        response.set_header("WWW-Authenticate", "Basic realm=\"Orvanta content\"");
    } else if (wantsFile) {
        SendFile(request.path.substr(filesAt + filesPrefix.size()), response);
    } else if (kind == "check") {
        Reply(response, CheckReply());
    } else if (kind == "get") {
        Reply(response, FileListReply(request.get_param_value("content")));
    } else {
        Reply(response, Refusal("Ask with request=check or request=get"));
    }
}

bool ContentService::IsAuthorised(const httplib::Request& request) const {
    using platform::TextEncoding;
    if (_options.user.empty()) {
        return true;
    }
    // The whole header must match: user "a" with password "b" gives "Basic YTpi".
    const auto pair = TextEncoding::ToLatin1(_options.user + ":" + _options.password);
    // Digests are compared, so that the time taken says nothing about the password.
    return platform::Md5::OfBytes(request.get_header_value("Authorization")) ==
           platform::Md5::OfBytes("Basic " + TextEncoding::ToBase64(pair));
}

ContentService::Listing ContentService::Scan() {
    // The lock is held for the entire scan, hashing included, so simultaneous requests scan one
    // after another.
    const std::scoped_lock lock(_mutex);
    Listing listing;
    for (const auto& entry : fs::recursive_directory_iterator(_options.root)) {
        const fs::path relative = entry.path().lexically_relative(_options.root);
        if (!IsPublished(_options.root, relative)) {
            continue;
        }
        File file{{}, entry.file_size(), entry.last_write_time()};
        // A path not seen before gets a default entry here, which the assignment at the end
        // replaces.
        const File& known = _lastListing[relative.string()];
        const bool unchanged = known.size == file.size && known.changed == file.changed;
        // A file is read again only if its size or time differs from the last scan; an edit that
        // keeps both goes unnoticed.
        file.hash = unchanged ? known.hash : platform::Md5::OfFile(entry.path()).value();
        listing.emplace(relative.string(), std::move(file));
    }
    // Replacing the old listing also forgets files that are gone.
    return _lastListing = listing;
}

std::string ContentService::VersionOf(const Listing& listing) {
    std::string all;
    // The map is sorted by path, so equal content gives an equal version whatever order the folder
    // was walked in. Renaming a file changes the version, a new time alone does not.
    for (const auto& [path, file] : listing) {
        all += file.hash + " " + path + "\n";
    }
    return platform::Md5::OfBytes(all);
}

Json ContentService::CheckReply() {
    const Listing listing = Scan();
    if (listing.empty()) {
        return Refusal("Nothing is published");
    }
    return Json::Members{{"status", 0},
                         {"message", "OK"},
                         {"version", _options.appVersion},
                         {"archive", ""},
                         {"content", VersionOf(listing)}};
}

Json ContentService::FileListReply(const std::string& version) {
    const Listing listing = Scan();
    // If the folder changed since the client's check, the versions differ and it has to check
    // again.
    if (version != VersionOf(listing)) {
        return Refusal("This content version is not published");
    }
    Json::Array files;
    for (const auto& [path, file] : listing) {
        const auto changed =
            std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(file.changed));
        files.push_back(Json::Members{
            {"path", path}, {"hash", file.hash}, {"filesize", file.size}, {"filetime", changed}});
    }
    return Json::Members{{"status", 0},
                         {"message", "OK"},
                         {"algo", "md5"},
                         {"path", kFilesFolder},
                         {"files", files}};
}

void ContentService::SendFile(const std::string& path, httplib::Response& response) const {
    // The path comes from the request, so it must pass the same test as scanned files before
    // anything is opened.
    if (!IsPublished(_options.root, path)) {
        response.status = kNotFound;
        return;
    }
    std::ifstream file(_options.root / path, std::ios::binary);
    response.body.resize(fs::file_size(_options.root / path));
    file.read(response.body.data(), std::ssize(response.body));
    response.set_header("Content-Type", "application/octet-stream");
}

}
