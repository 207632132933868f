#include "platform/bundle/BundleRequest.h"

#include "platform/base/Files.h"
#include "platform/base/Folders.h"
#include "platform/services/Http.h"
#include "platform/services/Md5.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include <openssl/crypto.h>

namespace orvanta::platform {
namespace {

namespace fs = std::filesystem;

fs::path CacheFolder() {
    return Folders::Cache() / "bundles";
}

/// `cached` is empty for a bundle that is not to be kept.
std::string Fetch(const std::string& location, const fs::path& cached,
                  const std::stop_token& stop) {
    constexpr std::string_view kLocal = "file://";
    const bool isLocal = location.starts_with(kLocal);
    if (auto bytes = ReadFile(isLocal ? fs::path(location.substr(kLocal.size())) : cached)) {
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

/// The threads that read bundles, and the reads that wait for one, first come first served.
class Readers {
public:
    using Read = std::function<void()>;

    static Readers& Shared() {
        static Readers readers;
        return readers;
    }

    void Add(Read read) {
        {
            const std::scoped_lock lock(_mutex);
            _waiting.push_back(std::move(read));
        }
        _wake.notify_one();
    }

    ~Readers() {
        {
            const std::scoped_lock lock(_mutex);
            _ending = true;
        }
        _wake.notify_all();
    }

private:
    Readers() {
        for (int index = 0; index < BundleRequest::kReaders; ++index) {
            _threads.emplace_back([this] { Work(); });
        }
    }

    void Work() {
        while (true) {
            Read read;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [this] { return _ending || !_waiting.empty(); });
                if (_ending) {
                    return;
                }
                read = std::move(_waiting.front());
                _waiting.pop_front();
            }
            read();
            // The transfer and the hashing leave state of the crypto library with the thread,
            // which it frees only when a thread ends: these last until the app does.
            OPENSSL_thread_stop();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Read> _waiting;
    bool _ending = false;
    /// Last, so that they have ended before the rest goes.
    std::vector<std::jthread> _threads;
};

}

BundleRequest::BundleRequest(std::string location, const std::string& hash) {
    const bool isCached = !hash.empty() && HttpTransfer::IsValidAddress(location);
    const fs::path cached = isCached ? CacheFolder() / Md5::OfBytes(location + hash) : fs::path();
    auto outcome = std::make_shared<std::promise<Outcome>>();
    _outcome = outcome->get_future();
    Readers::Shared().Add([outcome, stop = _stop.get_token(), location = std::move(location),
                           cached] { outcome->set_value(ReadBundle(stop, location, cached)); });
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
