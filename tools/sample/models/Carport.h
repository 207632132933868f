#pragma once

#include "sample/kit/Node.h"

namespace orvanta::sample {

/// A timber carport with a module roof, 5.2 m square around the origin and open towards -z,
/// with the child nodes "Car", "Charger" and "Lamp".
void AddCarport(Builder builder);

}
