#include "ui/panels/UILog.h"

#include "input_camera/input/InputHelper.h"
#include "platform/input/Input.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Time.h"
#include "platform/services/Culture.h"
#include "platform/window/Screen.h"

namespace orvanta {

using platform::Gui;

void UILog::Created() {
    SingletonComponentHelper::IsValidSingleton(Instance(), this);
}

void UILog::Log(const std::string& text) {
    while (!_queueText.empty() && std::ssize(_queueText) > _iLogLength) {
        _queueText.pop_front();
    }
    _queueText.push_back({text, static_cast<float>(platform::Time::Now())});
}

void UILog::Update() {
    // The default key types a character, which is then meant for the field.
    if (!InputHelper::IsTyping() && platform::Input::KeyUp(_keyCodeToggleLog)) {
        ToggleShow();
    }
    if (!_queueText.empty() && _fLogDisplayTime > 0 &&
        platform::Time::Now() - _queueText.front()._fTimeAdded > _fLogDisplayTime) {
        _queueText.pop_front();
    }
}

void UILog::OnGui() {
    if (!_bShowLog) {
        return;
    }
    const Rect screen =
        Rect::FromMinMax({0, 0}, Vector2(platform::Screen::Width(), platform::Screen::Height()));
    Gui::Area("UILog", screen, _colorBackground, [this] {
        const platform::Culture culture = platform::Culture::Current();
        for (const LogEntry& entry : _queueText) {
            Gui::Label("[" + culture.Format(entry._fTimeAdded) + "] " + entry._sText,
                       {.text = _colorText});
        }
    });
}

void UILog::Describe(platform::TypeBuilder<UILog>& type) {
    type.Field("_bShowLog", &UILog::_bShowLog)
        .Field("_keyCodeToggleLog", &UILog::_keyCodeToggleLog)
        .Field("_iLogLength", &UILog::_iLogLength)
        .Range(0, 1000)
        .Field("_fLogDisplayTime", &UILog::_fLogDisplayTime)
        .Field("_colorText", &UILog::_colorText)
        .Field("_colorBackground", &UILog::_colorBackground)
        .Property("ShowLog", &UILog::ShowLog, &UILog::SetShowLog)
        .Handler("Log", &UILog::Log)
        .Handler("ToggleShow", &UILog::ToggleShow);
}

}
