#include "content_framework/diagnostics/Texture2DDiskWriter.h"

#include "core/io/FileIOHelper.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/texture/Texture2D.h"
#include "platform/services/Strings.h"
#include "platform/services/WallClock.h"

#include <filesystem>

namespace orvanta {

namespace {

constexpr std::string_view kTimeMark = "{0}";

}

Texture2DDiskWriter::Texture2DDiskWriter() {
    _uriBuilder.SetPath(orvanta::URIBuilder::EPath::PersistentDataPath);
    _uriBuilder.SetPathAppendix("Screenshot_{0}");
}

void Texture2DDiskWriter::WriteTexture2D(platform::Texture2D* texture) {
    WriteResult result;
    result.Bytes =
        ImageIOHelper::SaveTextureToDisk(texture, NextPath(), _outputSettings, result.FilePath);
    result.Message = result.FilePath ? "Success" : "Fail";
    if (result.FilePath) {
        Log::Info("[Texture2DDiskWriter.WriteTexture2D] Screenshot written: {}", *result.FilePath);
    }
    _textureWritten.Raise(result);
    if (result.FilePath) {
        _textureSuccessfullyWritten.Raise(result.FilePath);
    }
}

std::string Texture2DDiskWriter::NextPath() const {
    const std::string pattern = FileIOHelper::ToLocalPath(_uriBuilder.URI());
    if (pattern.find(kTimeMark) == std::string::npos) {
        return pattern;
    }
    const std::string stamped = platform::Strings::Replace(
        pattern, kTimeMark, platform::WallClock::Now().Format("yy-MM-dd-HH-mm-ss"));
    const std::string extension = ImageIOHelper::ExtensionOf(_outputSettings.Format());
    std::string path = stamped;
    std::error_code unreadable;
    for (int capture = 2; std::filesystem::exists(path + extension, unreadable); ++capture) {
        path = fmt::format("{}_{}", stamped, capture);
    }
    return path;
}

void Texture2DDiskWriter::Describe(platform::TypeBuilder<Texture2DDiskWriter>& type) {
    type.Field("_uriBuilder", &Texture2DDiskWriter::_uriBuilder)
        .Field("_outputSettings", &Texture2DDiskWriter::_outputSettings)
        .Field("_textureWritten", &Texture2DDiskWriter::_textureWritten)
        .Field("_textureSuccessfullyWritten", &Texture2DDiskWriter::_textureSuccessfullyWritten)
        .Handler("WriteTexture2D", &Texture2DDiskWriter::WriteTexture2D);
}

}
