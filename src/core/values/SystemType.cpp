#include "core/values/SystemType.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/reflect/ValueReader.h"

namespace orvanta {

const platform::Type* SystemType::Type() const {
    if (!_typeInstance && _sTypeName) {
        _typeInstance = platform::TypeRegistry::Instance().Find(*_sTypeName);
    }
    return _typeInstance;
}

void SystemType::Describe(platform::TypeBuilder<SystemType>& type) {
    type.Field("_sTypeName", &SystemType::_sTypeName)
        .Reader([](SystemType& self, const platform::Json& json, platform::ValueReader&) {
            const platform::Json& name = json.IsObject() ? json["_sTypeName"] : json;
            self = name.IsNull() ? SystemType() : SystemType(name.AsText());
        });
}

}
