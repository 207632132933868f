#pragma once

#include "sample/kit/Node.h"
#include "sample/render/RayScene.h"

namespace orvanta::sample {

/// Darkens the vertex colours of `node` and everything below it (but `skipped`) by how much of
/// their surroundings `occluders` fill within `reach` metres. Lamps and screens stay as they are.
void BakeOcclusion(Node& node, const RayScene& occluders, float reach,
                   const NodeNames& skipped = {});

}
