/*
 * Turns a texture into PNG, JPG or EXR bytes and writes them to a file whose ending follows from
 * the same format setting. SaveTextureToDisk reads the pixels, lets Encode pick the codec from the
 * settings, then adds the ending to the caller's path and writes. A failure shows as absent bytes
 * or an absent path, with a logged warning where a standard exception was the cause.
 */
#include "content_framework/diagnostics/ImageIOHelper.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/texture/Picture.h"
#include "platform/render/texture/PictureCodec.h"
#include "platform/render/texture/Texture2D.h"

#include <glm/gtc/packing.hpp>

namespace orvanta {

namespace {

// Works on a converted copy and leaves the source as it was. Packing to 16 bits and unpacking
// again keeps the picture in RgbaFloat but leaves only values a half float can hold: 0.1 becomes
// about 0.0999756, while 1.0 stays exact.
platform::Picture RoundedToHalfFloats(const platform::Picture& source) {
    platform::Picture picture = source.Converted(platform::PixelFormat::RgbaFloat);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const auto halves = glm::packHalf4x16(picture.Pixel(x, y).ToVector());
            picture.SetPixel(x, y, Color::FromVector(glm::unpackHalf4x16(halves)));
        }
    }
    return picture;
}

std::optional<std::string> Encode(const platform::Picture& picture,
                                  const ImageOutputSettings& settings) {
    switch (settings.Format()) {
        case EOutputImageFormat::PNG:
            return platform::PictureCodec::EncodePng(picture);
        case EOutputImageFormat::JPG:
            return platform::PictureCodec::EncodeJpeg(picture, settings.JPGQuality());
        case EOutputImageFormat::EXR:
            return platform::PictureCodec::EncodeExr(settings.EXRFlags() ==
                                                             ImageOutputSettings::ExrFlags::None
                                                         ? RoundedToHalfFloats(picture)
                                                         : picture);
    }
    // Reached only by a value outside the enum; the caller then has no bytes and writes no file.
    return std::nullopt;
}

}

std::string ImageIOHelper::ExtensionOf(EOutputImageFormat format) {
    switch (format) {
        case EOutputImageFormat::PNG:
            return ".png";
        case EOutputImageFormat::JPG:
            return ".jpg";
        case EOutputImageFormat::EXR:
            return ".exr";
    }
    return "";
}

std::optional<std::string> ImageIOHelper::SaveTextureToDisk(
    const platform::Texture2D* texture, const std::string& filePathWithoutExtension,
    const ImageOutputSettings& settings, OptionalText& filePathWritten) {
    filePathWritten.reset();
    std::optional<std::string> bytes;
    try {
        // A null texture gives no bytes and no warning.
        bytes = texture ? Encode(texture->Pixels(), settings) : std::nullopt;
        if (bytes) {
            const std::string path = filePathWithoutExtension + ExtensionOf(settings.Format());
            platform::WriteFileAtomically(path, *bytes);
            // Set only once the write has returned: if it throws, the path stays absent although
            // the bytes are there.
            filePathWritten = path;
        }
    } catch (const std::exception& failure) {
        Log::Warning("[ImageIOHelper.SaveTextureToDisk] Exception: {}", failure.what());
    }
    return bytes;
}

void ImageOutputSettings::Describe(platform::TypeBuilder<ImageOutputSettings>& type) {
    type.Field("_format", &ImageOutputSettings::_format)
        .Field("_exrFlags", &ImageOutputSettings::_exrFlags)
        .Field("_iJpgQuality", &ImageOutputSettings::_iJpgQuality);
}

}
