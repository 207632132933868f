#pragma once

#include "content_framework/diagnostics/ImageIOHelper.h"
#include "core/event/ArgumentEvents.h"
#include "core/io/URIBuilder.h"
#include "platform/scene/Component.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <string>

namespace orvanta {

namespace platform {
class Texture2D;
}

/// Writes a texture to a picture file. "{0}" in the location's file name stands for the time; a
/// second capture within the same second gets a count after it. Of the pictures that one name
/// makes, the folder keeps the newest `kMostPictures`: a capture past them removes the oldest. A
/// name that puts the time elsewhere, as in a folder, keeps as many of those the writer wrote.
class Texture2DDiskWriter final : public platform::Component {
public:
    struct WriteResult {
        std::optional<std::string> Bytes;
        OptionalText FilePath;
        std::string Message;
    };
    using WriteResultArgumentEvent = Event<WriteResult>;

    Texture2DDiskWriter();

    orvanta::URIBuilder& URIBuilder() { return _uriBuilder; }
    ImageOutputSettings& OutputSettings() { return _outputSettings; }
    WriteResultArgumentEvent& TextureWritten() { return _textureWritten; }

    void WriteTexture2D(platform::Texture2D* texture);

    static constexpr std::size_t kMostPictures = 100;

    static void Describe(platform::TypeBuilder<Texture2DDiskWriter>& type);

private:
    std::string NextPath() const;
    void DropOldest(const std::string& written);
    /// Those of the pictures of this writer's name that the folder holds.
    void DropOldestOfTheFolder(const std::string& written) const;

    orvanta::URIBuilder _uriBuilder;
    ImageOutputSettings _outputSettings;
    WriteResultArgumentEvent _textureWritten;
    StringArgumentEvent _textureSuccessfullyWritten;
    /// What this writer has written, oldest first, whatever its name makes of the location.
    std::deque<std::filesystem::path> _pictures;
};

}
