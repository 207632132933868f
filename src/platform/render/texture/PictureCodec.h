#pragma once

#include "platform/render/texture/Picture.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvanta::platform {

/// Picture files in memory. Safe to call from any thread.
class PictureCodec {
public:
    static constexpr int kDefaultJpegQuality = 75;

    /// PNG and JPEG give `Rgba8`, EXR gives `RgbaFloat`. A damaged or huge file logs an error
    /// that names it and gives nothing.
    static std::optional<Picture> Decode(std::string_view file, std::string_view name);
    /// Throws `DataError` instead.
    static Picture DecodeOrThrow(std::string_view file);

    /// What the header of a PNG or JPEG file says, without decoding it.
    static std::optional<Vector2Int> ReadSize(std::string_view file);

    /// These throw for an empty picture.
    static std::string EncodePng(const Picture& picture);
    static std::string EncodeJpeg(const Picture& picture, int quality = kDefaultJpegQuality);
    static std::string EncodeExr(const Picture& picture);
};

}
