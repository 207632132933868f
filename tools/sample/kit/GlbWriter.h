#pragma once

#include <filesystem>

#include "sample/kit/Node.h"

namespace orvanta::sample {

/// Writes a binary glTF file, mirrored along z into that format's right-handed space. The root's
/// children become the file's top-level nodes, unless the root has triangles of its own.
void WriteGlb(const Node& root, const std::filesystem::path& file);

}
