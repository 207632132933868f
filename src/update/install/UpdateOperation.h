#pragma once

#include "update/install/UpdateOperationData.h"

namespace orvanta {

/// The routines that carry commands out. Each reports progress when it starts and ends and then
/// reports done, with the outcome in the command's ReturnCode. The callbacks may be empty.
class UpdateOperation {
public:
    using Download = std::shared_ptr<UpdateOperationDataAcquire>;
    using Listener = Callback<UpdateCommand>;

    /// Through the command's Proxy.
    static Routine AcquireProxied(Download data, CancellationToken token, Listener done = {},
                                  Listener progress = {});
    static constexpr auto GetProxiedOperation = &AcquireProxied;
    /// After a failure, once more through its ProxySecondary.
    static Routine AcquireProxiedSecondary(Download data, CancellationToken token,
                                           Listener done = {}, Listener progress = {});
    /// Through each of its ProxyList until one works.
    static Routine AcquireMultipleProxied(Download data, CancellationToken token,
                                          Listener done = {}, Listener progress = {});
    /// Directly, with progress as the body arrives.
    static Routine Acquire(Download data, CancellationToken token, Listener done = {},
                           Listener progress = {});

    static Routine Move(UpdateCommand data, Listener done = {}, Listener progress = {});
    static Routine Delete(UpdateCommand data, Listener done = {}, Listener progress = {});
    /// Takes four seconds, for trying the screens out.
    static Routine Wait(UpdateCommand data, Listener done = {}, Listener progress = {});
};

}
