#pragma once

#include "sample/kit/Node.h"

/// Vehicles stand on the origin and head towards -z.
namespace orvanta::sample {

void AddCar(Builder builder);
/// The firm's delivery van, in its livery.
void AddVan(Builder builder);

}
