#include "update/screens/UpdatePopup.h"

#include "platform/base/Log.h"
#include "platform/ui/controls/Slider.h"
#include "shell/navigation/SceneStackInterface.h"
#include "update/screens/ScreenElements.h"

namespace orvanta {
namespace {

using Page = UpdatePopup::Page;
using ProgressType = UpdatePopup::ProgressType;

enum Buttons {
    kNone = 0,
    kAbort = 1 << 0,
    kAppStore = 1 << 1,
    kCheckAndSettings = 1 << 2,
    kClose = 1 << 3,
    kLaterAndUpdate = 1 << 4,
    kRestart = 1 << 5,
    kCheckOrClose = kCheckAndSettings | kClose,
};

enum class News { Neutral, Good, Bad };

struct PageLayout {
    const char* textID;
    News news;
    int manualButtons;
    int automaticButtons;
    ProgressType progress = ProgressType::None;
};

/// In the order of Page.
constexpr PageLayout kPages[] = {
    {"UPDATE_STATE_CHECK", News::Neutral, kAbort, kAbort, ProgressType::Undefined},
    {"UPDATE_STATE_UPDATE_AVAILABLE", News::Neutral, kCheckAndSettings | kLaterAndUpdate, kNone},
    {"UPDATE_STATE_NOUPDATE_AVAILABLE", News::Good, kCheckOrClose, kNone},
    {"UPDATE_STATE_CHECKDONEERROR", News::Bad, kCheckOrClose, kCheckAndSettings},
    {"UPDATE_STATE_NEWVERSION_ANDROID", News::Neutral, kAppStore | kCheckOrClose, kAppStore},
    {"UPDATE_STATE_CHECK_ABORT", News::Neutral, kCheckOrClose, kCheckAndSettings},
    {"UPDATE_STATE_UPDATEINIT", News::Neutral, kAbort, kAbort, ProgressType::Defined},
    {"UPDATE_STATE_DONE_SUCCESS", News::Good, kCheckOrClose, kNone},
    {"UPDATE_STATE_DONE_FAIL", News::Bad, kCheckOrClose, kCheckAndSettings},
    {"UPDATE_STATE_UPDATE_ABORT", News::Neutral, kCheckOrClose, kCheckAndSettings},
    {"UPDATE_STATE_RESTART", News::Good, kCheckAndSettings | kRestart, kNone},
    {"UNSET", News::Neutral, kNone, kNone},
};

std::optional<Page> PageOf(const UpdateLogicStepResult& step) {
    using Result = UpdateLogicResult;
    using enum UpdateLogicSteo;
    constexpr std::tuple<UpdateLogicSteo, Result, Page> kOutcomes[] = {
        {Check, Result::CheckInit, Page::CheckInit},
        {Check, Result::CheckSuccess, Page::CheckDoneAvailable},
        {Check, Result::CheckFailed, Page::CheckDoneError},
        {Check, Result::CheckNewApp, Page::CheckDoneNewApp},
        {Check, Result::CheckNoUpdate, Page::CheckDoneUnavailable},
        {Check, Result::CheckAbort, Page::CheckAbort},
        {Update, Result::UpdateInit, Page::UpdateInit},
        {Update, Result::UpdateSuccess, Page::UpdateDoneSuccess},
        {Update, Result::UpdateFail, Page::UpdateDoneFail},
        {Update, Result::UpdateAbort, Page::UpdateAbort},
    };
    for (const auto& [kind, result, page] : kOutcomes) {
        if (kind == step.Step && result == step.Result) {
            return page;
        }
    }
    return step.Step == RestartRequest ? std::optional(Page::RestartRequest) : std::nullopt;
}

}

void UpdatePopupParentPlaceholder::SetVisible(bool visible) {
    if (_parent) {
        _parent->Owner().SetActive(visible);
    }
}

void UpdatePopupParentPlaceholder::Describe(platform::TypeBuilder<UpdatePopupParentPlaceholder>& type) {
    type.Field("_parent", &UpdatePopupParentPlaceholder::_parent).Handler("Visible", &UpdatePopupParentPlaceholder::SetVisible);
}

void UpdatePopup::HandleStepResult(const UpdateLogicStepResult& step) {
    if (step.Step == UpdateLogicSteo::Init) {
        return Show();
    }
    const auto page = PageOf(step);
    if (!page) {
        return;
    }
    SetPlainText(_textRestartCountdown, fmt::format("({}s)", step.RestartCountdown));
    SetPage(*page, !step.AutomaticMode);
    if (step.Result == UpdateLogicResult::RestartExecute) {
        Hide();
    }
}

void UpdatePopup::HandleUpdateProgressChanged(const UpdateProcessProgressData& progress) {
    SetProgress(ProgressType::Defined, progress.Progress());
}

void UpdatePopup::Show() {
    const auto entry = SceneStackInterface::GetCurrentSceneData();
    Log::Warning("data: {}", entry ? entry->SceneName : "");
    const bool isStart = entry && dynamic_cast<const SceneDataStart*>(&*entry);
    SetPopupType(isStart ? PopupType::Embedded : PopupType::Standalone, true);
}

void UpdatePopup::SetPage(Page page, bool manualButtons) {
    if (static_cast<std::size_t>(page) >= std::size(kPages)) {
        return;
    }
    const PageLayout& layout = kPages[static_cast<int>(page)];
    const int buttons = manualButtons ? layout.manualButtons : layout.automaticButtons;
    SetShown(_buttonPanel, true);
    SetShown(_buttonAbort, buttons & kAbort);
    SetShown(_buttonAppStore, buttons & kAppStore);
    SetShown(_buttonCheck, buttons & kCheckAndSettings);
    SetShown(_buttonSettings, buttons & kCheckAndSettings);
    SetShown(_buttonClose, buttons & kClose);
    SetShown(_buttonLater, buttons & kLaterAndUpdate);
    SetShown(_buttonUpdate, buttons & kLaterAndUpdate);
    SetShown(_buttonRestart, buttons & kRestart);
    if (page == Page::CheckDoneNewApp) {
        SetTextID(_appStoreButtonText, "UPDATE_BUTTON_PLAYSTORE");
    }

    SetShown(_symbolSuccess, layout.news == News::Good);
    SetShown(_symbolFailure, layout.news == News::Bad);
    SetShown(_symbolNeutral, layout.news == News::Neutral && layout.progress != ProgressType::Undefined);
    SetShown(_textRestartCountdown ? &_textRestartCountdown->Owner() : nullptr, page == Page::RestartRequest);
    SetProgress(layout.progress, 0);
    SetTextID(_mainText, layout.textID);
}

void UpdatePopup::SetProgress(ProgressType type, float value) {
    SetShown(_progressUndefined, type == ProgressType::Undefined);
    if (_progressDefined) {
        _progressDefined->Owner().SetActive(type == ProgressType::Defined);
        _progressDefined->SetValue(value);
    }
}

void UpdatePopup::SetPopupType(PopupType type, bool visible) {
    _popupType = type;
    if (!_updatePopupParentPlaceholder) {
        _updatePopupParentPlaceholder = platform::FindComponent<UpdatePopupParentPlaceholder>();
    }
    UpdatePopupParentPlaceholder* placeholder = _updatePopupParentPlaceholder;
    const bool embedded = type == PopupType::Embedded && placeholder && placeholder->Parent();

    if (platform::Transform* parent = embedded ? placeholder->Parent() : _parentStandalone.Get(); parent && _panel) {
        _panel->GetTransform().SetParent(parent, platform::Transform::Keep::LocalPlacement);
    }
    if (placeholder) {
        placeholder->Leaving.RemoveAll(this);
        if (embedded) {
            placeholder->Leaving.Add(this, &UpdatePopup::Hide);
        }
        placeholder->SetVisible(visible && embedded);
    }
    SetShown(_canvasStandalone, visible && !embedded);
    SetShown(_header, !embedded);
}

void UpdatePopup::Describe(platform::TypeBuilder<UpdatePopup>& type) {
    type.Field("_panel", &UpdatePopup::_panel)
.Field("_canvasStandalone", &UpdatePopup::_canvasStandalone)
.Field("_parentStandalone", &UpdatePopup::_parentStandalone)
.Field("_header", &UpdatePopup::_header)
.Field("_buttonPanel", &UpdatePopup::_buttonPanel)
.Field("_buttonClose", &UpdatePopup::_buttonClose)
.Field("_buttonLater", &UpdatePopup::_buttonLater)
.Field("_buttonSettings", &UpdatePopup::_buttonSettings)
.Field("_buttonCheck", &UpdatePopup::_buttonCheck)
.Field("_buttonUpdate", &UpdatePopup::_buttonUpdate)
.Field("_buttonRestart", &UpdatePopup::_buttonRestart)
.Field("_buttonAbort", &UpdatePopup::_buttonAbort)
.Field("_buttonAppStore", &UpdatePopup::_buttonAppStore)
.Field("_appStoreButtonText", &UpdatePopup::_appStoreButtonText)
.Field("_progressUndefined", &UpdatePopup::_progressUndefined)
.Field("_progressDefined", &UpdatePopup::_progressDefined)
.Field("_mainText", &UpdatePopup::_mainText)
.Field("_textRestartCountdown", &UpdatePopup::_textRestartCountdown)
.Field("_symbolSuccess", &UpdatePopup::_symbolSuccess)
.Field("_symbolFailure", &UpdatePopup::_symbolFailure)
.Field("_symbolNeutral", &UpdatePopup::_symbolNeutral)
.Field("_popupType", &UpdatePopup::_popupType)
.Field("_updatePopupParentPlaceholder", &UpdatePopup::_updatePopupParentPlaceholder)
.Handler("HandleStepResult", &UpdatePopup::HandleStepResult)
.Handler("HandleUpdateProgressChanged", &UpdatePopup::HandleUpdateProgressChanged)
.Handler("Show", &UpdatePopup::Show)
.Handler("Hide", &UpdatePopup::Hide)
.Handler("ShowSettingsPage", &UpdatePopup::ShowSettingsPage)
.Handler("SetPage", &UpdatePopup::SetPage)
.Handler("SetProgress", &UpdatePopup::SetProgress)
.Handler("SetPopupType", &UpdatePopup::SetPopupType)
;}

}
