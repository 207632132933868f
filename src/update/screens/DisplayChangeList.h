#pragma once

#include "platform/scene/Component.h"
#include "resources/content/ChangeList.h"

#include <unordered_map>

namespace orvanta {

class UIUpdateListItem;

/// The file list: the installed files, or what the server's list would change about them.
class DisplayChangeList final : public platform::Component {
public:
    void HandleLocalFileListChanged(const FileList& files);
    void HandleChangelistReceived(const std::shared_ptr<const ChangeList>& changes);
    void Clear();

    static void Describe(platform::TypeBuilder<DisplayChangeList>& type);

private:
    void AddRow(const FileMetaData& file, const std::string& state);
    void AddNoFilesRow();
    UIUpdateListItem* FindRow(const FileMetaData& file) const;

    Ref<platform::Transform> _transformParent;
    Ref<platform::SceneObject> _templateUpdateListItem;
    Ref<platform::SceneObject> _templateUpdateListNoFiles;
    Color _colorEven;
    Color _colorOdd;
    Color _colorDuplicate;
    /// Short symbols.
    std::string _fileStateNew;
    std::string _fileStateOutdated;
    std::string _fileStateObsolete;
    std::string _fileStateUpToDate;
    std::string _fileStateUnknown;

    /// The first row of each key.
    std::unordered_map<std::string, Ref<UIUpdateListItem>> _items;
    int _rowCount = 0;
};

}
