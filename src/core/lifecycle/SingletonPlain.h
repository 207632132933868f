#pragma once

#include "platform/base/Object.h"
#include "platform/base/RuntimeLocal.h"

#include <memory>
#include <mutex>
#include <string>

namespace orvanta {

class SingletonPlainBase : public platform::Object {
protected:
    /// Registers the clean-up before the derived constructor runs, so that a manager whose
    /// constructor asks for another is cleaned up before that one.
    SingletonPlainBase() { RegisterCleanup(); }

    struct Slot {
        SingletonPlainBase* instance = nullptr;
        /// Outlasts the clean-up, which other quit listeners may still be behind.
        std::unique_ptr<SingletonPlainBase> storage;
        std::recursive_mutex lock;
    };

    using Factory = std::unique_ptr<SingletonPlainBase> (*)();
    static SingletonPlainBase* Obtain(Slot& slot, Factory make);

    /// Runs after construction and before the instance is stored, so it must not ask for it.
    virtual void CtorCustom() {}
    /// Has Cleanup called when the app quits. The base constructor calls it, so no override would
    /// be reached: it is not virtual.
    void RegisterCleanup();
    /// Forgets the instance. An override calls this one too.
    virtual void Cleanup();
    virtual void ResetSingletonValues() {}

private:
    Slot* _slot = nullptr;
};

/// A manager without a scene object, made on first request. T is the derived class itself.
template <class T>
class SingletonPlain : public SingletonPlainBase {
public:
    static std::string TypeName() { return platform::NameOf(typeid(T)); }

    /// Null once the app has quit.
    static T* Instance() {
        const Factory make = []() -> std::unique_ptr<SingletonPlainBase> {
            return std::make_unique<T>();
        };
        return static_cast<T*>(Obtain(platform::RuntimeLocal<OwnSlot>(), make));
    }

    /// Never makes one.
    static T* InstanceQuery() {
        return static_cast<T*>(platform::RuntimeLocal<OwnSlot>().instance);
    }

private:
    struct OwnSlot : Slot {};
};

}
