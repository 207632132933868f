#pragma once

#include "platform/render/mesh/Mesh.h"

namespace orvanta::platform {

/// Each fits a cube of one metre around the origin. A quad faces -z and a plane faces up.
enum class Primitive { Quad, Plane, Cube, Sphere, Cylinder, Capsule };

/// The one shared mesh of a shape.
Shared<Mesh> PrimitiveMesh(Primitive primitive);

}
