/*
 * Gathers the registration of the energy types: update types first, then the configurators, the
 * two timeline types and the day types, all into one registry.
 */
#include "energy/EnergyTypes.h"

#include "energy/ConfiguratorTypes.h"
#include "energy/day/DayTypes.h"
#include "energy/staging/TimelineCameraOrbit.h"
#include "platform/reflect/TypeRegistry.h"
#include "update/UpdateTypes.h"

namespace orvanta {

void RegisterEnergyTypes(platform::TypeRegistry& types) {
    RegisterUpdateTypes(types);
    RegisterConfiguratorTypes(types);
    types.Add<TimelineCameraOrbit>().Add<TimelineFastForwardHelper>();
    RegisterDayTypes(types);
}

}
