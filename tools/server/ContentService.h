#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "platform/base/Json.h"

namespace httplib {
struct Request;
struct Response;
}

namespace orvanta {

/// Answers the updater's requests from a content folder; docs/content.md has the protocol. The
/// folder is looked at anew for every check, so publishing is copying files into it.
class ContentService {
public:
    struct Options {
        std::filesystem::path root;
        /// The newest app version to announce; empty announces none.
        std::string appVersion = {};
        /// With an empty user nobody is asked for a password.
        std::string user = {};
        std::string password = {};
    };

    explicit ContentService(Options options) : _options(std::move(options)) {}

    /// May be called from several threads.
    void Handle(const httplib::Request& request, httplib::Response& response);

private:
    struct File {
        std::string hash;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type changed;
    };
    using Listing = std::map<std::string, File>;

    bool IsAuthorised(const httplib::Request& request) const;
    Listing Scan();
    static std::string VersionOf(const Listing& listing);
    platform::Json CheckReply();
    platform::Json FileListReply(const std::string& version);
    void SendFile(const std::string& path, httplib::Response& response) const;

    const Options _options;
    std::mutex _mutex;
    Listing _lastListing;
};

}
