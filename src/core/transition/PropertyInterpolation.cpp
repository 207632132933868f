#include "core/transition/PropertyInterpolation.h"

#include "platform/reflect/Property.h"

#include <fmt/format.h>

namespace orvanta {

PropertyInterpolation::PropertyInterpolation(const platform::Object& source,
                                             PropertyAccessor property, InterpolationParts parts)
    : ValueInterpolation(std::move(parts)),
      _id(MakeID(source, property.name)),
      _propertyInfo(std::move(property)) {}

std::optional<PropertyAccessor> PropertyInterpolation::GetPropertyInfo(
    std::string_view propertyName, platform::Object* source, ValueKind kind) {
    if (!platform::IsPresent(source)) {
        return std::nullopt;
    }
    const platform::Property property(source, propertyName);
    return VisitKind(kind, [&]<class T>(T) -> std::optional<PropertyAccessor> {
        if (!property.Holds<T>() || !property.CanWrite()) {
            return std::nullopt;
        }
        return PropertyAccessor{
            std::string(propertyName), kind,
            [property]() -> BoxedValue { return property.Get<T>(); },
            [property](const BoxedValue& value) { property.Set(std::get<T>(value)); }};
    });
}

std::string PropertyInterpolation::MakeID(const platform::Object& source,
                                          std::string_view propertyName) {
    return fmt::format("{}.{}", source.InstanceId(), propertyName);
}

bool PropertyInterpolation::IsValid() const {
    return HasParts() && Progressor()->IsValid() && Interpolator()->IsValid() &&
           _propertyInfo.kind == KindOf(TargetValue());
}

void PropertyInterpolation::SetEnabledUpdateSourceValue() {
    SetEnabled(true);
    Interpolator()->SetSourceValue(Value());
}

}
