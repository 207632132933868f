#pragma once

#include <string>

namespace orvanta::test {

/// An uncompressed AVI file of 8 x 4 pixels at 10 pictures a second, with a steady tone. In picture
/// n the top half has a red of 10 n, and the bottom half is blue.
std::string MakeVideo(int pictures);

inline constexpr float kVideoToneLevel = 0.25f;

}
