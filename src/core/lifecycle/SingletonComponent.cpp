#include "core/lifecycle/SingletonComponent.h"

#include "core/components/ComponentHelper.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"

namespace orvanta {

bool SingletonComponentHelper::IsValidSingleton(const platform::Component* singleton,
                                                platform::Component* component) {
    if (!IsPresent(singleton) || !IsPresent(component) || singleton == component ||
        typeid(*singleton) != typeid(*component)) {
        return true;
    }
    Log::Error(
        "[SingletonComponentHelper.SingletonSanityCheck] Multiple instances of {} found. "
        "Destroying {}",
        component->ClassName(), component->ToString());
    ComponentHelper::ComponentDestroyDeleteEmptySceneObject(component, true, false);
    return false;
}

platform::Component* SingletonSlot::Obtain(const Kind& kind, const std::type_info& type,
                                           Finder find, Adder add) {
    if (_bIgnoreRequests) {
        return _instance;
    }
    const std::lock_guard lock(_lock);
    if (_instance) {
        return _instance;
    }

    _instance = find();
    if (!_instance && add && !platform::Runtime::IsQuitting()) {
        _instance = &add(platform::SceneObject::Create(platform::NameOf(type)));
        Log::Info("[{}] An instance of {} has been created", kind.name, platform::NameOf(type));
    }
    if (_instance && kind.persistent) {
        platform::SceneObject& owner = _instance->Owner();
        if (owner.Parent()) {
            owner.GetTransform().SetParent(nullptr);
            Log::Warning("[{}] Surviving scene loads requires a root scene object, rooting {} @ {}",
                         kind.name, platform::NameOf(type), owner.Name());
        }
        owner.KeepAcrossSceneLoads();
    }
    return _instance;
}

void SingletonSlot::LockRequests(const Kind& kind, const std::type_info& type) {
    _bIgnoreRequests = true;
    Log::Info("[{}] Locking Get for {}", kind.name, platform::NameOf(type));
}

void SingletonSlot::Destroy(const Kind& kind) {
    if (!_instance) {
        return;
    }
    if (_bIgnoreRequests) {
        Log::Error("[{}] Destroy was called on {} on quit. Forbidden due to memory leak.",
                   kind.name, _instance->Owner().Name());
        return;
    }
    platform::SceneObject& owner = _instance->Owner();
    owner.SetHeldOn(false);
    platform::DestroyNow(&owner);
    _bIgnoreRequests = false;
}

}
