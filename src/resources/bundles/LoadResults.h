#pragma once

#include "platform/base/Event.h"
#include "platform/base/Ref.h"

#include <string>

namespace orvanta {

namespace platform {
struct Type;
}

/// How a request to the AssetBundleLoader ended.
struct LoadResult {
    std::string ToString() const;

    std::string AssetBundleName;
    std::string AssetName;
    /// 0 for success, negative for a failure.
    int Code = 1;
};

struct AssetLoadResult : LoadResult {
    /// The object, if it is a T.
    template <class T>
    T* As() const {
        return dynamic_cast<T*>(Object.Get());
    }
    std::string ToString() const;

    const platform::Type* Type = nullptr;
    /// Null unless the code is 0. It lasts while its bundle is loaded.
    Ref<platform::Object> Object;
};

struct ProgressState {
    int Active = 0;
    int InQueue = 0;

    bool operator==(const ProgressState&) const = default;
};

using LoadResultArgumentEvent = Event<const LoadResult&>;
using AssetLoadResultArgumentEvent = Event<const AssetLoadResult&>;
using ProgressStateArgumentEvent = Event<ProgressState>;

}
