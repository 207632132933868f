#pragma once

#include <filesystem>
#include <functional>

#include "sample/paint/Picture.h"

namespace orvanta::sample {

/// A film as two functions of the time in seconds.
struct Film {
    glm::ivec2 pixels;
    int seconds;
    std::function<Picture(float)> frameAt;
    /// -1..1
    std::function<float(float)> soundAt;
};

/// Encodes the film as H.264 and AAC in an MP4 file; throws on failure.
void WriteVideo(const Film& film, const std::filesystem::path& file);

}
