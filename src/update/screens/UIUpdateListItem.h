#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

class UILocalisedText;
namespace platform {
class Graphic;
class Text;
}

/// One file's row in the file list.
class UIUpdateListItem final : public platform::Component {
public:
    /// The row's key: the file's path in lower case.
    const std::string& ID() const { return _id; }
    void SetID(std::string id) { _id = std::move(id); }
    /// Shows the working indicator.
    void SetActive(bool active);
    void SetPath(const std::string& path);
    void SetIconFileStatus(const std::string& symbol);
    /// A text ID; without one the status is hidden.
    void SetStatus(const OptionalText& id);
    void SetColorBackground(Color color);
    void SetFileSize(std::int64_t bytes);
    void SetDateChanged(const std::string& date);
    /// Rows show no progress of their own.
    void SetProgress(float) {}

    static void Describe(platform::TypeBuilder<UIUpdateListItem>& type);

private:
    Ref<platform::Text> _textPath;
    Ref<platform::Text> _textFileStatus;
    Ref<platform::Text> _textFileSize;
    Ref<platform::Text> _textDateChanged;
    Ref<UILocalisedText> _textFileSizeUnit;
    Ref<UILocalisedText> _textStatus;
    Ref<platform::SceneObject> _goWorkingIndicator;
    Ref<platform::Graphic> _background;
    std::string _id;
};

}
