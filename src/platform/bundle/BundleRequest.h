#pragma once

#include "platform/bundle/Bundle.h"
#include "platform/scene/Routine.h"

#include <cstddef>
#include <cstdint>
#include <future>
#include <stop_token>

namespace orvanta::platform {

/// Reads and unpacks a bundle from a file://, http or https location. A few threads read every
/// bundle that is asked for, in turn, so that a bundle with many dependencies cannot start a thread
/// for each.
class BundleRequest final : public Operation {
public:
    /// With a hash, a bundle from the web is kept in the download cache and taken from there.
    explicit BundleRequest(std::string location, const std::string& hash = {});
    /// A read that has not begun is dropped, and one that has is cut short.
    ~BundleRequest() override { _stop.request_stop(); }
    BundleRequest(const BundleRequest&) = delete;
    BundleRequest& operator=(const BundleRequest&) = delete;

    bool IsDone() const override;
    /// Call it once, when done. Null when the bytes were no bundle, or when there were none to be
    /// had; then `Error` tells why.
    std::shared_ptr<Bundle> TakeBundle(std::string name);
    /// Empty until `TakeBundle`, and when there were bytes.
    const std::string& Error() const { return _error; }

    /// Empties the download cache. False when something stays.
    static bool ClearCache();

    /// The download cache keeps at most so many bundles and bytes, the ones read or written last,
    /// so that content that names ever new addresses or hashes cannot fill the disk. The sample
    /// content caches about 15 MB in a few dozen bundles.
    static constexpr std::size_t kMostCached = 256;
    static constexpr std::uintmax_t kMostCachedBytes = std::uintmax_t{1} << 30;

    /// How many threads read at the same time.
    static constexpr int kReaders = 4;

    /// What the reading thread hands over. Its error comes as text: an exception would be shared
    /// with the thread, which may still be letting go of it while it is read here.
    struct Outcome {
        std::optional<BundleFiles> files;
        std::string error;
    };

private:
    std::future<Outcome> _outcome;
    std::string _error;
    std::stop_source _stop;
};

}
