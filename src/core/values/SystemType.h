#pragma once

#include "platform/base/Types.h"

namespace orvanta {

namespace platform {
struct Type;
template <class T>
class TypeBuilder;
}

/// A registered type, by its name. In a file it is the name itself or {"_sTypeName": name}.
class SystemType {
public:
    SystemType() = default;
    explicit SystemType(std::string typeName) : _sTypeName(std::move(typeName)) {}

    const OptionalText& TypeName() const { return _sTypeName; }
    /// Null as long as no type has the name.
    const platform::Type* Type() const;

    static void Describe(platform::TypeBuilder<SystemType>& type);

private:
    OptionalText _sTypeName;
    mutable const platform::Type* _typeInstance = nullptr;
};

using SystemTypeComponent = SystemType;
using SystemTypeDataAsset = SystemType;

}
