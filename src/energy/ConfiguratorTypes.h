#pragma once

namespace orvanta {

namespace platform {
class TypeRegistry;
}

/// The share of RegisterEnergyTypes that the two configurators have.
void RegisterConfiguratorTypes(platform::TypeRegistry& types);

}
