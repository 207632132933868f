/*
 * Turns PNG, JPEG and EXR files into pictures and back. Decoding goes by the first bytes of the
 * file, reads the size from the header, checks it and charges the budget, and only then lets the
 * library unpack the pixels. Files hold their rows from the top and pictures from the bottom, so
 * each direction flips them once. Encoding works on a converted copy and leaves the caller's
 * picture alone.
 */
#include "platform/render/texture/PictureCodec.h"

#include "platform/base/HeldBytes.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"

#include <fmt/format.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <tinyexr.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>

namespace orvanta::platform {

namespace {

// Exactly 256 MiB is still accepted: 8192 x 8192 pixels of 4 bytes, or 4096 x 4096 of 16.
constexpr std::int64_t kMaxDecodedBytes = 256 << 20;
constexpr int kChannels = 4;
constexpr std::string_view kPngMark = "\x89PNG";
constexpr std::string_view kJpegMark = "\xFF\xD8";
constexpr std::string_view kJpegScan = "\xFF\xDA";
constexpr std::string_view kJpegEnd = "\xFF\xD9";
constexpr std::string_view kExrMark = "\x76\x2F\x31\x01";

// Both libraries hand out memory from malloc, so it goes back through free and not delete.
template <class T>
using Allocation = std::unique_ptr<T, decltype(&std::free)>;

const unsigned char* BytesOf(std::string_view file) {
    return reinterpret_cast<const unsigned char*>(file.data());
}

/// Checked before decoding: a few bytes of header can claim any size.
void RequireModestSize(std::int64_t width, std::int64_t height, int bytesPerPixel) {
    // The sides are checked before the product. An EXR header can claim sides near 2^32, whose
    // product would overflow even 64 bits.
    if (std::min(width, height) < 1 || std::max(width, height) > Picture::kMaxSize ||
        width * height * bytesPerPixel > kMaxDecodedBytes) {
        throw DataError(fmt::format("{} x {} pixels are not supported", width, height));
    }
}

// The source must be tightly packed and hold as many bytes as a picture of this size and format.
Picture FromTopDown(const void* pixels, int width, int height, PixelFormat format) {
    Picture picture(width, height, format);
    std::memcpy(picture.Bytes().data(), pixels, picture.Bytes().size());
    picture.FlipRows();
    return picture;
}

Picture ToTopDown(const Picture& picture, PixelFormat format) {
    if (picture.IsEmpty()) {
        throw std::invalid_argument("An empty picture cannot be encoded");
    }
    Picture converted = picture.Converted(format);
    converted.FlipRows();
    return converted;
}

Picture DecodePngOrJpeg(std::string_view file) {
    // Also makes sure that the length fits the int to which it is cast below.
    const auto size = PictureCodec::ReadSize(file);
    if (!size) {
        throw DataError("the header is damaged");
    }
    const int length = static_cast<int>(file.size());
    int width = size->x;
    int height = size->y;
    int channels = 0;
    RequireModestSize(width, height, kChannels);
    // The decoder's own buffer and the picture are held at once, and both are charged before
    // either is allocated.
    Picture picture(width, height, PixelFormat::Rgba8);
    const HeldBytes decoding = HeldBytes::Take(picture.Bytes().size(), "decoding a picture");
    // Asks for four channels whatever the file has, so the result always matches Rgba8; the file's
    // own count lands in channels.
    const Allocation<stbi_uc> pixels(
        stbi_load_from_memory(BytesOf(file), length, &width, &height, &channels, kChannels),
        std::free);
    if (!pixels) {
        throw DataError("the pixels are damaged");
    }
    // The decoder has overwritten width and height. The copy below takes its length from the
    // picture, so a smaller result would be read past its end.
    if (width != picture.Width() || height != picture.Height()) {
        throw DataError("the pixels do not match the header");
    }
    std::memcpy(picture.Bytes().data(), pixels.get(), picture.Bytes().size());
    picture.FlipRows();
    return picture;
}

Picture DecodeExr(std::string_view file) {
    EXRVersion version;
    EXRHeader header;
    // Zeroes the header, so that it can be read and freed below even when parsing stops early.
    InitEXRHeader(&header);
    const bool parsed =
        ParseEXRVersionFromMemory(&version, BytesOf(file), file.size()) == TINYEXR_SUCCESS &&
        ParseEXRHeaderFromMemory(&header, &version, BytesOf(file), file.size(), nullptr) ==
            TINYEXR_SUCCESS;
    // Copied out before the header is freed, which lets every path below throw without a leak.
    const auto window = header.data_window;
    const int channels = header.num_channels;
    const bool tiled = header.tiled;
    FreeEXRHeader(&header);
    if (!parsed || tiled || channels > kChannels) {
        throw DataError("the header is damaged or not that of a plain picture");
    }
    // The window includes both of its ends: 0 to 255 is 256 wide. The sum is done in 64 bits
    // because the ends may lie anywhere in the range of an int.
    const std::int64_t claimedWidth = std::int64_t{window.max_x} - window.min_x + 1;
    const std::int64_t claimedHeight = std::int64_t{window.max_y} - window.min_y + 1;
    RequireModestSize(claimedWidth, claimedHeight, kChannels * sizeof(float));
    // The decoder holds its planes and its result at once.
    const HeldBytes decoding = HeldBytes::Take(
        2 * Picture::BytesFor(static_cast<int>(claimedWidth), static_cast<int>(claimedHeight),
                              PixelFormat::RgbaFloat),
        "decoding a picture");

    float* decoded = nullptr;
    int width = 0;
    int height = 0;
    if (LoadEXRFromMemory(&decoded, &width, &height, BytesOf(file), file.size(), nullptr) !=
        TINYEXR_SUCCESS) {
        throw DataError("the pixels are damaged");
    }
    const Allocation<float> pixels(decoded, std::free);
    // The decoder's charge is still held while the picture takes its own, so at the peak a 1024 x
    // 1024 file needs 48 MiB of the budget: twice 16 for decoding and 16 for the result.
    return FromTopDown(pixels.get(), width, height, PixelFormat::RgbaFloat);
}

// The writers call this repeatedly with pieces of the file, and `file` is the string given to them
// as context.
void Append(void* file, void* bytes, int count) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), count);
}

}

std::optional<Picture> PictureCodec::Decode(std::string_view file, std::string_view name) {
    try {
        return DecodeOrThrow(file);
    } catch (const Refused&) {
        return std::nullopt;
    } catch (const DataError& error) {
        Log::Error("[PictureCodec.Decode] Can't read {}: {}", name, error.what());
        return std::nullopt;
    }
}

std::optional<Vector2Int> PictureCodec::ReadSize(std::string_view file) {
    Vector2Int size;
    // The checks run from left to right, so the length is known to fit an int before the cast, and
    // size is used only if the last one succeeds.
    const bool isKnown = (file.starts_with(kPngMark) || file.starts_with(kJpegMark)) &&
                         std::in_range<int>(file.size()) &&
                         stbi_info_from_memory(BytesOf(file), static_cast<int>(file.size()),
                                               &size.x, &size.y, nullptr);
    return isKnown ? std::optional(size) : std::nullopt;
}

Picture PictureCodec::DecodeOrThrow(std::string_view file) {
    if (file.size() > std::numeric_limits<int>::max()) {
        throw DataError("the file is too large");
    }
    if (file.starts_with(kExrMark)) {
        return DecodeExr(file);
    }
    // The decoder would fill in the missing part of a JPEG file without a word.
    if (file.starts_with(kJpegMark) && file.find(kJpegEnd, file.rfind(kJpegScan)) == file.npos) {
        throw DataError("the file is cut short");
    }
    if (file.starts_with(kPngMark) || file.starts_with(kJpegMark)) {
        return DecodePngOrJpeg(file);
    }
    throw DataError("it is not a PNG, JPEG or EXR file");
}

std::string PictureCodec::EncodePng(const Picture& picture) {
    const bool isFloat = picture.Format() == PixelFormat::RgbaFloat;
    // Float pictures are clamped to 0 to 1 and rounded to bytes. The other formats keep their
    // channels, so R8 becomes a PNG with one grey channel.
    const Picture rows = ToTopDown(picture, isFloat ? PixelFormat::Rgba8 : picture.Format());
    std::string file;
    stbi_write_png_to_func(Append, &file, rows.Width(), rows.Height(), rows.BytesPerPixel(),
                           rows.Bytes().data(), 0);
    return file;
}

std::string PictureCodec::EncodeJpeg(const Picture& picture, int quality) {
    // JPEG has no alpha, so it is dropped without blending. An R8 picture comes out red, as its
    // other channels read as 0.
    const Picture rows = ToTopDown(picture, PixelFormat::Rgb8);
    std::string file;
    stbi_write_jpg_to_func(Append, &file, rows.Width(), rows.Height(), rows.BytesPerPixel(),
                           rows.Bytes().data(), quality);
    return file;
}

std::string PictureCodec::EncodeExr(const Picture& picture) {
    const Picture rows = ToTopDown(picture, PixelFormat::RgbaFloat);
    const std::size_t count = static_cast<std::size_t>(rows.Width()) * rows.Height();

    // EXR stores a plane per channel, in alphabetical order.
    constexpr char kNames[] = "ABGR";
    std::vector<float> planes(count * kChannels);
    unsigned char* planeStarts[kChannels];
    EXRChannelInfo channels[kChannels] = {};
    int types[kChannels];
    for (int plane = 0; plane < kChannels; ++plane) {
        for (std::size_t pixel = 0; pixel < count; ++pixel) {
            // Counts the channels backwards: for pixel 2, plane 0 takes float 11, its alpha, and
            // plane 3 takes float 8, its red.
            const std::size_t source = pixel * kChannels + kChannels - 1 - plane;
            std::memcpy(&planes[plane * count + pixel], &rows.Bytes()[source * sizeof(float)],
                        sizeof(float));
        }
        planeStarts[plane] = reinterpret_cast<unsigned char*>(&planes[plane * count]);
        channels[plane].name[0] = kNames[plane];
        types[plane] = TINYEXR_PIXELTYPE_FLOAT;
    }

    EXRImage image;
    InitEXRImage(&image);
    image.images = planeStarts;
    image.width = rows.Width();
    image.height = rows.Height();
    image.num_channels = kChannels;
    EXRHeader header;
    InitEXRHeader(&header);
    header.num_channels = kChannels;
    // The header borrows arrays on the stack, so it must not be given to FreeEXRHeader, which
    // would free them.
    header.channels = channels;
    header.pixel_types = types;
    // Asking for the same type as the input stores full floats rather than halves.
    header.requested_pixel_types = types;
    header.compression_type = TINYEXR_COMPRESSIONTYPE_ZIP;

    unsigned char* encoded = nullptr;
    const std::size_t size = SaveEXRImageToMemory(&image, &header, &encoded, nullptr);
    // Owned before the size is looked at, so the buffer is freed on the failing path as well;
    // freeing null does nothing.
    const Allocation<unsigned char> file(encoded, std::free);
    if (size == 0) {
        throw std::runtime_error("The picture cannot be encoded as EXR");
    }
    return {reinterpret_cast<const char*>(file.get()), size};
}

}
