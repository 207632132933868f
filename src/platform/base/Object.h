#pragma once

#include "platform/base/Counted.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace orvanta::platform {

/// Base of everything that has an identity: scene objects, components, assets, and plain classes
/// that send or listen to events. Weak handles notice when it ends.
class Object : public Counted<Object> {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Unique in the process and rising in order of construction.
    int InstanceId() const { return _instanceId; }

    /// False once the object has been destroyed, while its memory may still be there.
    bool IsAlive() const { return *_alive; }

    /// The name of the object's class, without namespaces.
    std::string ClassName() const;

    /// How the object appears in log lines.
    virtual std::string ToString() const { return ClassName(); }

    /// The flag behind IsAlive. It outlasts the object, for weak handles to keep.
    std::shared_ptr<const bool> AliveFlag() const { return _alive; }

protected:
    friend class World;

    void MarkDestroyed() { *_alive = false; }

private:
    int _instanceId;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// Whether a plain pointer names an object that has not been destroyed.
inline bool IsPresent(const Object* object) {
    return object != nullptr && object->IsAlive();
}

/// The name of a C++ type as it is written in the source, without our namespaces.
std::string NameOf(const std::type_info& type);

/// Names the object whose code runs on this thread for as long as it lives: the component whose
/// hook, handler or routine it is. Errors of the platform name it as the one that asked.
class Acting {
public:
    explicit Acting(const Object* actor);
    ~Acting();
    Acting(const Acting&) = delete;
    Acting& operator=(const Acting&) = delete;

    /// How the innermost appears in log lines, or "code" outside any.
    static std::string Name();
    /// The innermost, or null outside any.
    static const Object* Current();

private:
    const Object* _outer;
};

}
