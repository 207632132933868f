#pragma once

#include <string>

namespace orvanta::sample {

/// The battery configurator's resource file: the measures of the models, and a table of
/// self-sufficiency that rises with the sun, the system's power and the number of packs.
std::string BatteryConfiguratorResource();

}
