#pragma once

#include "platform/scene/Component.h"

#include <optional>
#include <string>

namespace orvanta {

namespace platform {
class Texture2D;
}

enum class EOutputImageFormat { PNG, EXR, JPG };

class ImageOutputSettings {
public:
    /// Whether channels keep all 32 bits or are rounded to half floats.
    enum class ExrFlags { None, OutputAsFloat };

    EOutputImageFormat Format() const { return _format; }
    void SetFormat(EOutputImageFormat value) { _format = value; }
    ExrFlags EXRFlags() const { return _exrFlags; }
    int JPGQuality() const { return _iJpgQuality; }

    static void Describe(platform::TypeBuilder<ImageOutputSettings>& type);

private:
    EOutputImageFormat _format = EOutputImageFormat::PNG;
    ExrFlags _exrFlags = ExrFlags::OutputAsFloat;
    int _iJpgQuality = 90;
};

class ImageIOHelper {
public:
    /// With its dot; empty for a format that does not exist.
    static std::string ExtensionOf(EOutputImageFormat format);

    /// Answers the encoded bytes, even when they could not be written; `filePathWritten` is then
    /// absent.
    static std::optional<std::string> SaveTextureToDisk(const platform::Texture2D* texture,
                                                        const std::string& filePathWithoutExtension,
                                                        const ImageOutputSettings& settings,
                                                        OptionalText& filePathWritten);
};

}
