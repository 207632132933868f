/*
 * Numbers objects, names their classes for log lines, and tracks per thread which object is
 * acting, as nested Acting scopes set and restore it.
 */
#include "platform/base/Object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <utility>

namespace orvanta::platform {

namespace {

std::atomic<int> lastInstanceId{0};
// Not owned: the actor must outlive its scope, as Name calls into it.
thread_local const Object* tActing = nullptr;

}

Object::Object() : _instanceId(++lastInstanceId) {}

Object::~Object() {
    MarkDestroyed();
}

std::string Object::ClassName() const {
    return NameOf(typeid(*this));
}

std::string NameOf(const std::type_info& type) {
    // The demangler allocates with malloc, hence free; when it fails, the mangled name is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (std::string_view prefix : {"orvanta::", "platform::", "(anonymous namespace)::"}) {
        for (auto at = name.find(prefix); at != std::string::npos; at = name.find(prefix, at)) {
            name.erase(at, prefix.size());
        }
    }
    return name;
}

Acting::Acting(const Object* actor) : _outer(std::exchange(tActing, actor)) {}

Acting::~Acting() {
    // Restores the enclosing actor, so scopes must end innermost first.
    tActing = _outer;
}

std::string Acting::Name() {
    return tActing ? tActing->ToString() : "code";
}

const Object* Acting::Current() {
    return tActing;
}

}
