#pragma once

#include "sample/kit/Node.h"

/// Devices that hang on a wall: the origin is the middle of their back.
namespace orvanta::sample {

/// The flagship energy manager with its touch display, 0.56 m wide.
void AddEnergyManager(Builder builder);
void AddInverter(Builder builder);
void AddDistributionBoard(Builder builder);
/// The car charger; its light ring goes into the child node "Light".
void AddCharger(Builder builder);

/// A case with rounded corners that stands `size.z` out from the wall.
Shape WallCase(Vector3 size, float radius, int cornerSteps = 3);

}
