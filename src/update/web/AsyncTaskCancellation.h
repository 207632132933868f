#pragma once

#include <atomic>
#include <memory>

namespace orvanta {

/// A flag with which the main thread asks any number of web requests to stop.
class AsyncTaskCancellation {
public:
    bool Cancel() const { return _cancel; }
    void SetCancel(bool cancel) { _cancel = cancel; }

private:
    std::atomic<bool> _cancel = false;
};

using CancellationToken = std::shared_ptr<AsyncTaskCancellation>;

}
