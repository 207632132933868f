/*
 * Fills a list with one row for each file, either from the local files or from a change list, and
 * marks its state with an icon. Both handlers clear the list and build it again through AddRow,
 * which copies a template, stripes the background and records the row in _items under the file's
 * key. The change list handler then uses FindRow to alter rows that are already there, so a file
 * named by several lists need not appear twice.
 */
#include "update/screens/DisplayChangeList.h"

#include "core/components/ComponentHelper.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Culture.h"
#include "resources/content/ContentInfo.h"
#include "resources/content/UpdateHelper.h"
#include "update/screens/UIUpdateListItem.h"

namespace orvanta {

void DisplayChangeList::HandleLocalFileListChanged(const FileList& files) {
    Clear();
    const bool isForAnotherApp = ApplicationDataHelper::GetContentInfo().AppVersionMatching();
    for (const FileMetaData& file : files) {
        AddRow(file, isForAnotherApp ? _fileStateUnknown : _fileStateUpToDate);
    }
    // This row is neither counted nor entered in _items; Clear removes it with the other children
    // of the parent.
    if (files.empty()) {
        AddNoFilesRow();
    }
}

void DisplayChangeList::HandleChangelistReceived(const std::shared_ptr<const ChangeList>& changes) {
    // Without a change list the rows shown so far stay.
    if (!changes) {
        return;
    }
    Clear();
    // New files are added without a lookup, so a key that occurs twice here gets two rows.
    for (const FileMetaData& file : changes->New) {
        AddRow(file, _fileStateNew);
    }
    // The order decides which state is shown, since a later list overwrites the icon of an earlier
    // one. A key in both New and Outdated keeps its one row, first marked new and then outdated.
    // The ties hold references, so no list is copied.
    for (const auto& [files, state] : {std::tie(changes->UpToDate, _fileStateUpToDate),
                                       std::tie(changes->Outdated, _fileStateOutdated),
                                       std::tie(changes->Obsolete, _fileStateObsolete)}) {
        for (const FileMetaData& file : files) {
            UIUpdateListItem* row = FindRow(file);
            row ? row->SetIconFileStatus(state) : AddRow(file, state);
        }
    }

    // This comes last because AddRow sets the striped background, which would cover the duplicate
    // colour. FindRow gives the first row of a key, so a second row with that key keeps its
    // stripe.
    ChangeList::Paths seen;
    for (const FileMetaData& file : ChangeList::GetDuplicates(
             seen, UpdateHelper::MergeArray(changes->New, changes->Outdated))) {
        if (UIUpdateListItem* row = FindRow(file)) {
            row->SetColorBackground(_colorDuplicate);
        }
    }
}

void DisplayChangeList::Clear() {
    if (_transformParent) {
        ComponentHelper::DestroyChildren(_transformParent, false);
    }
    // The map has to be emptied along with the rows, or FindRow would return rows that are being
    // destroyed. Resetting the count makes the next list start with the odd colour again.
    _items.clear();
    _rowCount = 0;
}

void DisplayChangeList::AddRow(const FileMetaData& file, const std::string& state) {
    platform::DropOriginalHolding(_templateUpdateListItem, _transformParent, *this,
                                  "_templateUpdateListItem");
    const auto* original = _templateUpdateListItem
                               ? _templateUpdateListItem->GetComponent<UIUpdateListItem>()
                               : nullptr;
    UIUpdateListItem* row =
        original && _transformParent ? platform::Instantiate(*original, _transformParent) : nullptr;
    // Without a template, its UIUpdateListItem or a parent, the file is skipped, and the count
    // does not move.
    if (!row) {
        return;
    }
    row->SetID(file.Key());
    row->SetActive(false);
    row->SetPath(file.path);
    row->SetIconFileStatus(state);
    row->SetFileSize(file.Filesize());
    row->SetDateChanged(platform::Culture::Current().Format(file.DateChanged(), "g"));
    // The count is raised before the test, so the first row is number 1 and gets the odd colour,
    // the second gets the even one.
    row->SetColorBackground(++_rowCount % 2 == 0 ? _colorEven : _colorOdd);
    // emplace leaves an existing entry alone, which keeps the first row of a repeated key.
    _items.emplace(file.Key(), row);
}

void DisplayChangeList::AddNoFilesRow() {
    if (_templateUpdateListNoFiles && _transformParent) {
        platform::Instantiate(*_templateUpdateListNoFiles, _transformParent);
    }
}

UIUpdateListItem* DisplayChangeList::FindRow(const FileMetaData& file) const {
    const auto found = _items.find(file.Key());
    return found == _items.end() ? nullptr : found->second;
}

void DisplayChangeList::Describe(platform::TypeBuilder<DisplayChangeList>& type) {
    type.Field("_transformParent", &DisplayChangeList::_transformParent)
        .Field("_templateUpdateListItem", &DisplayChangeList::_templateUpdateListItem)
        .Field("_templateUpdateListNoFiles", &DisplayChangeList::_templateUpdateListNoFiles)
        .Field("_colorEven", &DisplayChangeList::_colorEven)
        .Field("_colorOdd", &DisplayChangeList::_colorOdd)
        .Field("_colorDuplicate", &DisplayChangeList::_colorDuplicate)
        .Field("_fileStateNew", &DisplayChangeList::_fileStateNew)
        .Field("_fileStateOutdated", &DisplayChangeList::_fileStateOutdated)
        .Field("_fileStateObsolete", &DisplayChangeList::_fileStateObsolete)
        .Field("_fileStateUpToDate", &DisplayChangeList::_fileStateUpToDate)
        .Field("_fileStateUnknown", &DisplayChangeList::_fileStateUnknown)
        .Handler("HandleLocalFileListChanged", &DisplayChangeList::HandleLocalFileListChanged)
        .Handler("HandleChangelistReceived", &DisplayChangeList::HandleChangelistReceived)
        .Handler("Clear", &DisplayChangeList::Clear);
}

}
