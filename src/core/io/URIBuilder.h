#pragma once

#include <string>
#include <string_view>

namespace orvanta {

namespace platform {
template <class T>
class TypeBuilder;
}

/// A location as scene files give it: a protocol, a base folder and a path below that.
class URIBuilder {
public:
    enum class EURIProtocol { None, File, HTTP, HTTPS, FTP, SFTP };

    enum class EPath {
        AbsolutePath,
        StreamingAssetsPath,
        PersistentDataPath,
        DataPath,
        TemporaryCachePath,
        SystemTempPath,
        AssetBundleEditor,
        AssetBundleMacro,
        AbsoluteUrl,
        EditorProjectPath,
    };

    EURIProtocol Protocol() const { return _protocol; }
    void SetProtocol(EURIProtocol protocol) { _protocol = protocol; }
    EPath Path() const { return _path; }
    void SetPath(EPath path) { _path = path; }
    const std::string& PathAppendix() const { return _sPathAppendix; }
    void SetPathAppendix(std::string appendix) { _sPathAppendix = std::move(appendix); }

    std::string URI() const { return GetURI(_protocol, _path, _sPathAppendix); }
    std::string URIWithoutProtocol() const {
        return GetURI(EURIProtocol::None, _path, _sPathAppendix);
    }
    std::string GetURIAppended(std::string_view appendix, bool stripProtocol) const;
    /// Takes the text as a protocol followed by an absolute path.
    void Parse(std::string_view uri);

    static std::string GetURI(EURIProtocol protocol, EPath path, std::string_view pathAppendix);
    static std::string GetProtocolString(EURIProtocol protocol);
    static EURIProtocol GetProtocol(std::string_view uri);
    static std::string GetPath(EPath path);
    /// Means something only in an authoring tool; here it warns and names no real folder.
    static std::string GetEditorProjectPath();
    static std::string GetAssetBundleMacroPath();

    static void Describe(platform::TypeBuilder<URIBuilder>& type);

private:
    EURIProtocol _protocol = EURIProtocol::None;
    EPath _path = EPath::AbsolutePath;
    std::string _sPathAppendix;
};

}
