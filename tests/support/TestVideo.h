#pragma once

#include <string>

namespace orvanta::test {

/// An uncompressed AVI file of 8 x 4 pixels at 10 pictures a second, with a steady tone. In picture
/// n the top half has a red of 10 n, and the bottom half is blue. The sound's header may claim
/// another sample rate than the 8,000 a second its chunks are made for.
std::string MakeVideo(int pictures, int claimedSampleRate = 8000);

inline constexpr float kVideoToneLevel = 0.25f;

}
