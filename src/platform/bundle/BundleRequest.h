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
    /// Call it once, when done. Null when the bytes were no bundle, or when there were none to be
    /// had; then `Error` tells why.
    std::shared_ptr<Bundle> TakeBundle(std::string name);
    /// Empty until `TakeBundle`, and when there were bytes.
    const std::string& Error() const { return _error; }

    /// Empties the download cache. False when something stays.
    static bool ClearCache();

    /// What the reading thread hands over. Its error comes as text: an exception would be shared
    /// with the thread, which may still be letting go of it while it is read here.
    struct Outcome {
        std::optional<BundleFiles> files;
        std::string error;
    };

private:
    std::future<Outcome> _outcome;
    std::string _error;
    std::jthread _thread;
};

}
