/*
 * Builds a small AVI file as a string of bytes: helpers turn integers into bytes and wrap bodies
 * into tagged chunks, and MakeVideo nests these into headers, picture and sound data, and an
 * index. A chunk's size is that of its body, so inner chunks must be complete before outer ones.
 */
#include "support/TestVideo.h"

#include <cstdint>
#include <initializer_list>

namespace orvanta::test {
namespace {

constexpr int kWidth = 8;
constexpr int kHeight = 4;
constexpr int kRate = 10;
constexpr int kSampleRate = 8000;

// Copies the integers as they lie in memory, which matches AVI's little-endian order only on a
// little-endian machine.
std::string Words(std::initializer_list<int> values) {
    return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(int)};
}

int Halves(int low, int high) {
    return low | high << 16;
}

std::string Chunk(const std::string& tag, const std::string& body) {
    return tag + Words({static_cast<int>(body.size())}) + body;
}

std::string Stream(const std::string& kind, int rate, int length, int sampleSize,
                   const std::string& format) {
    const std::string header =
        kind + Words({0, 0, 0, 0, 1, rate, 0, length, 0, 0, sampleSize, 0, 0});
    return Chunk("LIST", "strl" + Chunk("strh", header) + Chunk("strf", format));
}

// Rows run from the bottom up, and a pixel is blue, green, red. A row is 8 x 3 = 24 bytes, a
// multiple of four, so it needs no padding.
std::string Pixels(int number) {
    std::string bottomFirst;
    for (int pixel = 0; pixel < kWidth * kHeight; ++pixel) {
        const bool top = pixel >= kWidth * kHeight / 2;
        bottomFirst += {top ? '\0' : '\xff', '\0', static_cast<char>(top ? 10 * number : 0)};
    }
    return bottomFirst;
}

}

std::string MakeVideo(int pictures, int claimedSampleRate) {
    constexpr int kKeyFrame = 0x10;
    constexpr int kLevel = static_cast<int>(kVideoToneLevel * 32768);
    std::string tone;
    for (int sample = 0; sample < kSampleRate / kRate; ++sample) {
        tone += Words({Halves(kLevel, kLevel)});
    }
    std::string data = "movi";
    std::string index;
    for (int number = 0; number < pictures; ++number) {
        for (const auto& [tag, body] :
             {std::pair{"00db", Pixels(number)}, std::pair{"01wb", tone}}) {
            // The offset is taken before the chunk is appended and counts from "movi": 4 for the
            // first picture, 4 + 8 + 96 = 108 for its sound.
            index += tag + Words({kKeyFrame, static_cast<int>(data.size()),
                                  static_cast<int>(body.size())});
            data += Chunk(tag, body);
        }
    }
    const std::string headers =
        Chunk("avih", Words({1000000 / kRate, 0, 0, kKeyFrame, pictures, 0, 2, 0, kWidth, kHeight,
                             0, 0, 0, 0})) +
        Stream("vids", kRate, pictures, 0,
               Words({40, kWidth, kHeight, Halves(1, 24), 0, 0, 0, 0, 0, 0})) +
        Stream("auds", claimedSampleRate, pictures * kSampleRate / kRate, 4,
               Words({Halves(1, 2), claimedSampleRate, claimedSampleRate * 4, Halves(4, 16)}));
    return Chunk("RIFF", "AVI " + Chunk("LIST", "hdrl" + headers) + Chunk("LIST", data) +
                             Chunk("idx1", index));
}

}
