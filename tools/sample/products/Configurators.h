#pragma once

#include <filesystem>

namespace orvanta::sample {

/// Writes the models of the two configurator scenes into their bundles' source folders.
void WriteConfiguratorModels(const std::filesystem::path& bundles);

}
