#pragma once

#include "core/transition/ValueInterpolation.h"

#include <functional>

namespace orvanta {

/// Reads and writes one described property of one object, as a boxed value.
struct PropertyAccessor {
    std::string name;
    ValueKind kind = ValueKind::Float;
    std::function<BoxedValue()> get;
    std::function<void(const BoxedValue&)> set;
};

/// Moves a described property of an object. Once the object is gone its steps change nothing.
class PropertyInterpolation final : public ValueInterpolation {
public:
    PropertyInterpolation(const platform::Object& source, PropertyAccessor property,
                          InterpolationParts parts);

    /// Absent unless the object has a writable property of exactly this name and kind.
    static std::optional<PropertyAccessor> GetPropertyInfo(std::string_view propertyName,
                                                           platform::Object* source,
                                                           ValueKind kind);
    static BoxedValue GetPropertyInfoValue(const PropertyAccessor& property) {
        return property.get();
    }
    /// The ID that a transition of this property has: the object's number, a full stop and the
    /// name.
    static std::string MakeID(const platform::Object& source, std::string_view propertyName);

    BoxedValue Value() const override { return _propertyInfo.get(); }
    void SetValue(const BoxedValue& value) override { _propertyInfo.set(value); }
    bool IsValid() const override;
    std::string ID() const override { return _id; }
    void SetEnabledUpdateSourceValue() override;

private:
    std::string _id;
    PropertyAccessor _propertyInfo;
};

}
