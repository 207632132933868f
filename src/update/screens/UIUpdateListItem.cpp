#include "update/screens/UIUpdateListItem.h"

#include "resources/content/FileSize.h"
#include "update/screens/ScreenElements.h"

namespace orvanta {

void UIUpdateListItem::SetActive(bool active) {
    SetShown(_goWorkingIndicator, active);
}

void UIUpdateListItem::SetPath(const std::string& path) {
    SetPlainText(_textPath, path);
}

void UIUpdateListItem::SetIconFileStatus(const std::string& symbol) {
    SetPlainText(_textFileStatus, symbol);
}

void UIUpdateListItem::SetStatus(const OptionalText& id) {
    if (_textStatus) {
        _textStatus->Owner().SetActive(id.has_value());
        SetTextID(_textStatus, id.value_or(""));
    }
}

void UIUpdateListItem::SetColorBackground(Color color) {
    if (_background) {
        _background->SetColor(color);
    }
}

void UIUpdateListItem::SetFileSize(std::int64_t bytes) {
    if (_textFileSize && _textFileSizeUnit) {
        const auto [number, unitID] = FileSize::GetFormattedString(bytes, 1);
        SetPlainText(_textFileSize, number);
        SetTextID(_textFileSizeUnit, unitID);
    }
}

void UIUpdateListItem::SetDateChanged(const std::string& date) {
    SetPlainText(_textDateChanged, date);
}

void UIUpdateListItem::Describe(platform::TypeBuilder<UIUpdateListItem>& type) {
type.Field("_textPath", &UIUpdateListItem::_textPath)
.Field("_textFileStatus", &UIUpdateListItem::_textFileStatus)
.Field("_textFileSize", &UIUpdateListItem::_textFileSize)
.Field("_textDateChanged", &UIUpdateListItem::_textDateChanged)
.Field("_textFileSizeUnit", &UIUpdateListItem::_textFileSizeUnit)
.Field("_textStatus", &UIUpdateListItem::_textStatus)
.Field("_goWorkingIndicator", &UIUpdateListItem::_goWorkingIndicator)
.Field("_background", &UIUpdateListItem::_background)
;}

}
