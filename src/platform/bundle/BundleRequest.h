#pragma once

#include "platform/bundle/Bundle.h"
#include "platform/scene/Routine.h"

#include <future>
#include <thread>

namespace orvanta::platform {

/// Reads and unpacks a bundle on a thread of its own, from a file://, http or https location.
class BundleRequest final : public Operation {
public:
    /// With a hash, a bundle from the web is kept in the download cache and taken from there.
    explicit BundleRequest(std::string location, const std::string& hash = {});

    bool IsDone() const override;
    /// Call it once, when done. Null when the bytes were no bundle; throws `BundleError` when there
    /// were none to be had.
    std::shared_ptr<Bundle> TakeBundle(std::string name);

    /// Empties the download cache. False when something stays.
    static bool ClearCache();

private:
    std::future<std::optional<BundleFiles>> _files;
    std::jthread _thread;
};

}
