#include "core/io/URIBuilder.h"

#include "core/io/FileIOHelper.h"
#include "platform/base/Folders.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"

#include <algorithm>
#include <array>

namespace orvanta {
namespace {

constexpr std::string_view _sProtocolNone = "";
constexpr std::string_view _sProtocolFile = "file://";
constexpr std::string_view _sProtocolHTTP = "http://";
constexpr std::string_view _sProtocolHTTPS = "https://";
constexpr std::string_view _sProtocolFTP = "ftp://";
constexpr std::string_view _sProtocolSFTP = "sftp://";
/// In the order of EURIProtocol.
constexpr std::array<std::string_view, 6> kPrefixes = {
    _sProtocolNone, _sProtocolFile, _sProtocolHTTP, _sProtocolHTTPS, _sProtocolFTP, _sProtocolSFTP};
constexpr char kBundleFolder[] = "/assetbundles";

}

std::string URIBuilder::GetURIAppended(std::string_view appendix, bool stripProtocol) const {
    return GetURI(stripProtocol ? EURIProtocol::None : _protocol, _path,
                  FileIOHelper::PathCombine(_sPathAppendix, appendix));
}

void URIBuilder::Parse(std::string_view uri) {
    _protocol = GetProtocol(uri);
    _path = EPath::AbsolutePath;
    _sPathAppendix = uri.substr(GetProtocolString(_protocol).size());
}

std::string URIBuilder::GetURI(EURIProtocol protocol, EPath path, std::string_view pathAppendix) {
    return GetProtocolString(protocol) + FileIOHelper::PathCombine(GetPath(path), pathAppendix);
}

std::string URIBuilder::GetProtocolString(EURIProtocol protocol) {
    const auto index = static_cast<std::size_t>(protocol);
    return std::string(index < kPrefixes.size() ? kPrefixes[index] : "");
}

URIBuilder::EURIProtocol URIBuilder::GetProtocol(std::string_view uri) {
    for (std::size_t index = 1; index < kPrefixes.size(); ++index) {
        if (uri.starts_with(kPrefixes[index])) {
            return static_cast<EURIProtocol>(index);
        }
    }
    return EURIProtocol::None;
}

std::string URIBuilder::GetPath(EPath path) {
    using platform::Folders;
    switch (path) {
        case EPath::StreamingAssetsPath:
            return Folders::Assets();
        case EPath::PersistentDataPath:
            return Folders::Data();
        case EPath::DataPath:
            return Folders::Application();
        case EPath::TemporaryCachePath:
            return Folders::Cache();
        case EPath::SystemTempPath:
            return FileIOHelper::PathCombine(std::filesystem::temp_directory_path().string());
        case EPath::AssetBundleEditor:
            return GetEditorProjectPath() + kBundleFolder;
        case EPath::AssetBundleMacro:
            return GetAssetBundleMacroPath();
        case EPath::EditorProjectPath:
            return GetEditorProjectPath();
        default:
            // That includes AbsoluteUrl: an installed app was not started from any address.
            return "";
    }
}

std::string URIBuilder::GetEditorProjectPath() {
    constexpr std::size_t kAssetFolderNameLength = 7;
    Log::Warning(
        "[URIBuilder.GetEditorProjectPath] Requesting editor only feature in non editor "
        "environment");
    const std::string folder = platform::Folders::Application();
    return folder.substr(0, folder.size() - std::min(folder.size(), kAssetFolderNameLength));
}

std::string URIBuilder::GetAssetBundleMacroPath() {
    return platform::Folders::Assets().string() + kBundleFolder;
}

void URIBuilder::Describe(platform::TypeBuilder<URIBuilder>& type) {
    type.Field("_protocol", &URIBuilder::_protocol)
        .Field("_path", &URIBuilder::_path)
        .Field("_sPathAppendix", &URIBuilder::_sPathAppendix);
}

}
