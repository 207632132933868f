/*
 * Measures how far one picture is from another by the mean square of their byte differences, and
 * prints the result in decibels. The exit status is 0 when a value was printed, 1 when a file
 * cannot be read or the sizes differ, and 2 for a wrong number of arguments.
 */
#include <fmt/format.h>

#include <cmath>
#include <cstdio>

#include "platform/base/Files.h"
#include "platform/render/texture/PictureCodec.h"

namespace {

constexpr const char* kUsage =
    "usage: orvanta-psnr PICTURE REFERENCE\n"
    "Prints the peak signal-to-noise ratio of a PNG or JPEG against another of the same size, in\n"
    "decibels over the red, green and blue bytes; \"inf\" when they are equal.\n";

std::optional<orvanta::platform::Picture> Read(const char* path) {
    const std::optional<std::string> file = orvanta::platform::ReadFile(path);
    if (!file) {
        fmt::print(stderr, "{} cannot be read\n", path);
        return std::nullopt;
    }
    return orvanta::platform::PictureCodec::Decode(*file, path);
}

}

int main(int count, char** values) {
    if (count != 3) {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    const auto picture = Read(values[1]);
    const auto reference = Read(values[2]);
    if (!picture || !reference) {
        return 1;
    }
    // The loop below indexes both pictures by the length of the first, so their sizes have to
    // agree.
    if (picture->Width() != reference->Width() || picture->Height() != reference->Height()) {
        fmt::print(stderr, "{} is {}x{}, {} is {}x{}\n", values[1], picture->Width(),
                   picture->Height(), values[2], reference->Width(), reference->Height());
        return 1;
    }
    const auto a = picture->Bytes();
    const auto b = reference->Bytes();
    double squares = 0;
    for (std::size_t index = 0; index < a.size(); ++index) {
        // Skips the fourth byte of each pixel, so alpha does not count.
        if (index % 4 != 3) {
            const double difference = static_cast<double>(a[index]) - b[index];
            squares += difference * difference;
        }
    }
    // Three of four bytes were counted. Two pixels have 8 bytes, so the sum is divided by 6: a
    // single byte that is off by 6 gives 36 / 6 = 6, which prints as 40.35.
    const double mean = squares / (static_cast<double>(a.size()) / 4 * 3);
    fmt::print("{:.2f}\n", mean == 0 ? INFINITY : 10 * std::log10(255.0 * 255.0 / mean));
    return 0;
}
