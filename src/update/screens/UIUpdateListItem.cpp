#include "update/screens/UIUpdateListItem.h"

#include "content_framework/Elements.h"
#include "content_framework/localisation/UILocalisedText.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/text/Text.h"
#include "resources/content/FileSize.h"

namespace orvanta {

void UIUpdateListItem::SetActive(bool active) {
    Elements::SetActive(_goWorkingIndicator, active);
}

void UIUpdateListItem::SetPath(const std::string& path) {
    Elements::SetText(_textPath, path);
}

void UIUpdateListItem::SetIconFileStatus(const std::string& symbol) {
    Elements::SetText(_textFileStatus, symbol);
}

void UIUpdateListItem::SetStatus(const OptionalText& id) {
    Elements::SetActive(_textStatus, id.has_value());
    Elements::SetTextID(_textStatus, id.value_or(""));
}

void UIUpdateListItem::SetColorBackground(Color color) {
    Elements::SetColor(_background, color);
}

void UIUpdateListItem::SetFileSize(std::int64_t bytes) {
    if (_textFileSize && _textFileSizeUnit) {
        const auto [number, unitID] = FileSize::GetFormattedString(bytes, 1);
        Elements::SetText(_textFileSize, number);
        Elements::SetTextID(_textFileSizeUnit, unitID);
    }
}

void UIUpdateListItem::SetDateChanged(const std::string& date) {
    Elements::SetText(_textDateChanged, date);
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
        .Property("ID", &UIUpdateListItem::ID, &UIUpdateListItem::SetID)
        .Handler("SetActive", &UIUpdateListItem::SetActive)
        .Handler("SetPath", &UIUpdateListItem::SetPath)
        .Handler("SetIconFileStatus", &UIUpdateListItem::SetIconFileStatus)
        .Handler("SetStatus", &UIUpdateListItem::SetStatus)
        .Handler("SetColorBackground", &UIUpdateListItem::SetColorBackground)
        .Handler("SetFileSize", &UIUpdateListItem::SetFileSize)
        .Handler("SetDateChanged", &UIUpdateListItem::SetDateChanged)
        .Handler("SetProgress", &UIUpdateListItem::SetProgress);
}

}
