#pragma once

#include "platform/base/RuntimeLocal.h"
#include "platform/scene/SceneObject.h"

#include <mutex>

namespace orvanta {

class SingletonComponentHelper {
public:
    /// Called as IsValidSingleton(Instance(), this) on creation. A second component of the same
    /// class gets false, and is removed at the end of the frame.
    static bool IsValidSingleton(const platform::Component* singleton,
                                 platform::Component* component);
};

/// The registered instance of one singleton class, and how it is come by.
class SingletonSlot {
public:
    struct Kind {
        std::string_view name;
        bool persistent;
    };

    using Finder = platform::Component* (*)();
    using Adder = platform::Component& (*)(platform::SceneObject&);

    /// Looks the instance up if it is absent; failing that, makes one if there is a way to.
    platform::Component* Obtain(const Kind& kind, const std::type_info& type, Finder find,
                                Adder add);
    platform::Component* Query() const { return _instance; }

    bool IgnoreRequests() const { return _bIgnoreRequests; }
    void LockRequests(const Kind& kind, const std::type_info& type);
    void Destroy(const Kind& kind);

private:
    Ref<platform::Component> _instance;
    std::recursive_mutex _lock;
    bool _bIgnoreRequests = false;
};

/// What the four kinds of singleton component share. T is the derived class itself.
template <class T>
class SingletonComponent : public platform::Component {
public:
    static std::string TypeName() { return platform::NameOf(typeid(T)); }
    /// The registered instance; never looks one up or makes one.
    static T* InstanceQuery() { return static_cast<T*>(Slot().Query()); }

protected:
    static SingletonSlot& Slot() { return platform::RuntimeLocal<OwnSlot>(); }

    /// Whether a T that scene data placed may be taken as the instance.
    static bool IsAdoptable(const T& /*found*/) { return true; }

    static T* FindInstance(const SingletonSlot::Kind& kind, SingletonSlot::Adder add = nullptr) {
        const auto find = []() -> Component* {
            for (T* found : platform::FindComponents<T>()) {
                if (T::IsAdoptable(*found)) {
                    return found;
                }
            }
            return nullptr;
        };
        return static_cast<T*>(Slot().Obtain(kind, typeid(T), find, add));
    }

    static T* FindOrMakeInstance(const SingletonSlot::Kind& kind) {
        return FindInstance(kind, [](platform::SceneObject& object) -> Component& {
            return object.AddComponent<T>();
        });
    }

private:
    struct OwnSlot : SingletonSlot {};
};

/// Found or made on request, and kept across scene loads. Once any T is removed or the app quits,
/// requests get only what is registered. An override of either hook calls SingletonShutdown first.
template <class T>
class SingletonComponentNonNullablePersistent : public SingletonComponent<T> {
public:
    static T* Instance() { return Base::FindOrMakeInstance(kKind); }
    static bool IgnoreRequests() { return Base::Slot().IgnoreRequests(); }
    /// Destroys the registered instance's object at once; the next request makes a new one.
    static void Destroy() { Base::Slot().Destroy(kKind); }

    void Removed() override { SingletonShutdown(); }
    void Quitting() override { SingletonShutdown(); }

protected:
    static void SingletonShutdown() { Base::Slot().LockRequests(kKind, typeid(T)); }

private:
    using Base = SingletonComponent<T>;
    static constexpr SingletonSlot::Kind kKind{"SingletonComponentNonNullablePersistent", true};
};

/// Found or made on request, anew in each scene.
template <class T>
class SingletonComponentNonNullableNonPersistent : public SingletonComponent<T> {
public:
    static T* Instance() { return Base::FindOrMakeInstance(kKind); }
    static bool IgnoreRequests() { return Base::Slot().IgnoreRequests(); }

    void Quitting() override { SingletonQuit(); }

protected:
    static void SingletonQuit() { Base::Slot().LockRequests(kKind, typeid(T)); }

private:
    using Base = SingletonComponent<T>;
    static constexpr SingletonSlot::Kind kKind{"SingletonComponentNonNullableNonPersistent", false};
};

/// Only ever found, and from then on kept across scene loads.
template <class T>
class SingletonComponentNullablePersistent : public SingletonComponent<T> {
public:
    static T* Instance() {
        return SingletonComponent<T>::FindInstance({"SingletonComponentNullablePersistent", true});
    }
};

/// Only ever found; it ends with its scene.
template <class T>
class SingletonComponentNullableNonPersistent : public SingletonComponent<T> {
public:
    static T* Instance() {
        return SingletonComponent<T>::FindInstance(
            {"SingletonComponentNullableNonPersistent", false});
    }
};

}
