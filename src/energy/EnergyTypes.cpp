#include "energy/EnergyTypes.h"

#include "energy/ConfiguratorTypes.h"
#include "update/UpdateTypes.h"

namespace orvanta {

void RegisterEnergyTypes(platform::TypeRegistry& types) {
    RegisterUpdateTypes(types);
    RegisterConfiguratorTypes(types);
}

}
