#pragma once

#include "content_framework/ValueEquals.h"
#include "platform/base/Event.h"
#include "platform/base/Object.h"

#include <string>
#include <string_view>

namespace orvanta {

/// Adds change notification by property name to a plain object or a component.
template <class Base>
class Bindable : public Base {
public:
    /// Carries the sender and the name of the property.
    Event<platform::Object*, std::string>& PropertyChanged() { return _propertyChanged; }

protected:
    /// Stores the value and then notifies, unless it equals what is stored (two NaN are equal).
    template <class T>
    bool SetProperty(T& storage, const std::type_identity_t<T>& value,
                     std::string_view propertyName) {
        if (ValueEquals(storage, value)) {
            return false;
        }
        storage = value;
        RaisePropertyChanged(propertyName);
        return true;
    }

    /// For changes made in place, which SetProperty cannot see.
    void RaisePropertyChanged(std::string_view propertyName) {
        if (_propertyChanged.HasListeners()) {
            _propertyChanged.Raise(this, std::string(propertyName));
        }
    }

private:
    Event<platform::Object*, std::string> _propertyChanged;
};

using BindableModel = Bindable<platform::Object>;

}
