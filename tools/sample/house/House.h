#pragma once

#include "sample/kit/Node.h"

namespace orvanta::sample {

/// The house with its rooms, garden and surroundings, occlusion baked.
Node MakeHouseWorld();

/// The nodes to leave out to see the house closed, and to see it cut open.
inline const NodeNames kInnerNodes{"Interior", "Cables"};
inline const NodeNames kCoverNodes{"Roof", "Facade", "GroundCover"};

void AddBuilding(Builder world);
void AddInterior(Builder interior);
void AddCables(Builder cables);
void AddGrounds(Builder world);

}
