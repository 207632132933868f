#pragma once

#include <filesystem>

namespace orvanta::sample {

/// Writes the generated half of the sample content, as a source folder for `orvanta-content`.
/// `sample` is the hand-written half, which has the wording for slides and datasheets.
void WriteSampleSource(const std::filesystem::path& sample, const std::filesystem::path& output);

}
