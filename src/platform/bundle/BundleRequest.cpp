#include "platform/bundle/BundleRequest.h"

#include "platform/base/Files.h"
#include "platform/base/Folders.h"
#include "platform/base/RuntimeLocal.h"
#include "platform/services/Http.h"
#include "platform/services/Md5.h"
#include "platform/services/WorkerPool.h"

#include <openssl/crypto.h>

#include <algorithm>

namespace orvanta::platform {
namespace {

namespace fs = std::filesystem;

fs::path CacheFolder() {
    return Folders::Cache() / "bundles";
}

/// Takes the oldest bundles out of the cache until it holds no more than it may beside the one
/// just written. Readers may do so at the same time: what another took out already is passed over.
void KeepCacheWithinBounds(const fs::path& written) {
    struct Entry {
        fs::file_time_type time;
        std::uintmax_t size;
        fs::path path;
    };
    std::vector<Entry> entries;
    std::uintmax_t bytes = 0;
    std::error_code error;
    for (const auto& each : fs::directory_iterator(CacheFolder(), error)) {
        std::error_code ignored;
        const std::uintmax_t size = each.file_size(ignored);
        const fs::file_time_type time = each.last_write_time(ignored);
        if (!ignored) {
            entries.push_back({time, size, each.path()});
            bytes += size;
        }
    }
    std::ranges::sort(entries, {}, &Entry::time);
    std::size_t left = entries.size();
    for (const Entry& oldest : entries) {
        if (left <= BundleRequest::kMostCached && bytes <= BundleRequest::kMostCachedBytes) {
            break;
        }
        if (oldest.path != written) {
            std::error_code ignored;
            fs::remove(oldest.path, ignored);
            --left;
            bytes -= oldest.size;
        }
    }
}

/// `cached` is empty for a bundle that is not to be kept.
std::string Fetch(const std::string& location, const fs::path& cached,
                  const std::stop_token& stop) {
    constexpr std::string_view kLocal = "file://";
    const bool isLocal = location.starts_with(kLocal);
    if (auto bytes = ReadFile(isLocal ? fs::path(location.substr(kLocal.size())) : cached)) {
        if (!isLocal) {
            // Read last, it is kept longest.
            std::error_code ignored;
            fs::last_write_time(cached, fs::file_time_type::clock::now(), ignored);
        }
        return std::move(*bytes);
    }
    if (isLocal) {
        throw BundleError("The file cannot be read");
    }
    const HttpTransfer transfer(
        {.url = location, .shouldCancel = [stop] { return stop.stop_requested(); }});
    const HttpResponse& response = transfer.Response();
    if (!response.Succeeded()) {
        throw BundleError(response.errorText);
    }
    return response.body;
}

std::optional<BundleFiles> Unpack(const std::string& bytes, const fs::path& cached) {
    try {
        auto files = BundleArchive::Unpack(bytes);
        if (!cached.empty() && !fs::exists(cached)) {
            WriteFileAtomically(cached, bytes);
            KeepCacheWithinBounds(cached);
        }
        return files;
    } catch (const std::runtime_error&) {
        // A damaged copy is fetched anew next time, and a full cache only costs a download.
        std::error_code ignored;
        fs::remove(cached, ignored);
        return std::nullopt;
    }
}

/// Nothing leaves the thread but the outcome.
BundleRequest::Outcome ReadBundle(const std::stop_token& stop, const std::string& location,
                                  const fs::path& cached) {
    if (stop.stop_requested()) {
        return {std::nullopt, "The read was cancelled"};
    }
    try {
        return {Unpack(Fetch(location, cached, stop), cached), {}};
    } catch (const std::exception& error) {
        return {std::nullopt, error.what()};
    }
}

/// The threads that read bundles, and the reads that wait for one, first come first served. They
/// end with the app.
struct Readers {
    WorkerPool pool{BundleRequest::kReaders};
};

}

BundleRequest::BundleRequest(std::string location, const std::string& hash) {
    const bool isCached = !hash.empty() && HttpTransfer::IsValidAddress(location);
    const fs::path cached = isCached ? CacheFolder() / Md5::OfBytes(location + hash) : fs::path();
    auto outcome = std::make_shared<std::promise<Outcome>>();
    _outcome = outcome->get_future();
    const auto ticket = RuntimeLocal<Readers>().pool.Add(
        [outcome, stop = _stop.get_token(), location, cached](const std::stop_token& ending) {
            // Either the request or the app's end stops the read.
            std::stop_source halt;
            const auto stopHalts = [&halt] { halt.request_stop(); };
            const std::stop_callback requestEnds(stop, stopHalts);
            const std::stop_callback appEnds(ending, stopHalts);
            outcome->set_value(ReadBundle(halt.get_token(), location, cached));
            // The hashing leaves state of the crypto library with the thread, which it would free
            // only when the thread ends, and the readers last as long as the app.
            OPENSSL_thread_stop();
        });
    if (ticket == 0) {
        outcome->set_value({std::nullopt, "No thread could be started to read " + location});
    }
}

bool BundleRequest::IsDone() const {
    return !_outcome.valid() ||
           _outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<Bundle> BundleRequest::TakeBundle(std::string name) {
    Outcome outcome = _outcome.get();
    _error = std::move(outcome.error);
    return outcome.files ? Bundle::Open(std::move(name), std::move(*outcome.files)) : nullptr;
}

bool BundleRequest::ClearCache() {
    std::error_code error;
    fs::remove_all(CacheFolder(), error);
    return !error;
}

}
