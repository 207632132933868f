/*
 * Registers the app's types by handing the registry to RegisterEnergyTypes.
 */
#include "app/AppTypes.h"

#include "energy/EnergyTypes.h"

namespace orvanta {

void RegisterAppTypes(platform::TypeRegistry& types) {
    RegisterEnergyTypes(types);
}

}
