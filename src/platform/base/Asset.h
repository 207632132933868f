#pragma once

#include "platform/base/Object.h"
#include "platform/base/Ref.h"

#include <memory>
#include <string>

namespace orvanta {

namespace platform {

/// Base of what scenes share: materials, textures, meshes, presets. An asset is made with
/// MakeShared and lives as long as a Shared handle holds it.
class Asset : public Object, public std::enable_shared_from_this<Asset> {
public:
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Makes every handle read as absent and frees what the asset holds.
    void Destroy() {
        if (IsAlive()) {
            MarkDestroyed();
            Released();
        }
    }

    std::string ToString() const override { return _name + " (" + ClassName() + ")"; }

    /// Called when a file has filled the asset's fields.
    virtual void Loaded() {}

protected:
    /// Called by Destroy, but not by the destructor.
    virtual void Released() {}

private:
    std::string _name;
};

}

/// An owning handle to an asset. It converts to a plain pointer, which is null after an explicit
/// Destroy. Going through an absent handle throws. T may be incomplete.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    Shared(T* asset) : _asset(asset), _owner(asset ? asset->shared_from_this() : nullptr) {}
    template <class U>
    requires std::convertible_to<U*, T*> Shared(const Shared<U>& other)
        : _asset(other._asset), _owner(other._owner) {}

    T* Get() const { return _owner && _owner->IsAlive() ? _asset : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) {
            platform::ThrowAbsent();
        }
        return *_asset;
    }

    /// True when nothing was ever assigned; false for a handle whose asset was destroyed.
    bool IsEmpty() const { return !_owner; }

private:
    template <class U>
    friend class Shared;

    T* _asset = nullptr;
    std::shared_ptr<const platform::Asset> _owner;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...).get();
}

}
