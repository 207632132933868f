#pragma once

#include "platform/base/Ref.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

/// The first T of the loaded scenes, looked up again only when the remembered one is gone.
template <class T>
T* FindOnce(Ref<T>& cache) {
    if (!cache) {
        cache = platform::FindComponent<T>();
    }
    return cache;
}

}
