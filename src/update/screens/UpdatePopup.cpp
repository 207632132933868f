#include "update/screens/UpdatePopup.h"

#include "content_framework/Elements.h"
#include "content_framework/localisation/UILocalisedText.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/text/Text.h"
#include "shell/FindOnce.h"
#include "shell/navigation/SceneStack.h"
#include "shell/navigation/SceneStackInterface.h"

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
    Elements::SetActive(_parent, visible);
}

void UpdatePopupParentPlaceholder::Describe(
    platform::TypeBuilder<UpdatePopupParentPlaceholder>& type) {
    type.Field("_parent", &UpdatePopupParentPlaceholder::_parent)
        .Handler("Visible", &UpdatePopupParentPlaceholder::SetVisible);
}

void UpdatePopup::Created() {
    if (SceneStack* stack = SceneStack::Instance()) {
        stack->SceneGoingToLoad().Add(this, &UpdatePopup::HandleSceneGoingToLoad);
    }
}

void UpdatePopup::HandleSceneGoingToLoad() {
    if (_popupType == PopupType::Embedded && _panel) {
        SetPopupType(PopupType::Standalone, _panel->IsActiveInHierarchy());
    }
}

void UpdatePopup::HandleStepResult(const UpdateLogicStepResult& step) {
    if (step.Step == UpdateLogicSteo::Init) {
        return Show();
    }
    const auto page = PageOf(step);
    if (!page) {
        return;
    }
    Elements::SetText(_textRestartCountdown, fmt::format("({}s)", step.RestartCountdown));
    SetPage(*page, !step.AutomaticMode);
    // A list that the server has to correct is no matter of the connection or the free space.
    if (*page == Page::UpdateDoneFail && step.UpdateResponse &&
        step.UpdateResponse->ReturnCode == UpdateProcessData::kCodeUnusable) {
        Elements::SetTextID(_mainText, "UPDATE_STATE_DONE_UNUSABLE");
    }
    if (step.Result == UpdateLogicResult::RestartExecute) {
        Hide();
    }
}

void UpdatePopup::HandleUpdateProgressChanged(const UpdateProcessProgressData& progress) {
    SetProgress(ProgressType::Defined, progress.Progress());
}

void UpdatePopup::HandleUpdateProcessData(const UpdateProcess& process) {
    if (process && process->Installed) {
        Elements::SetActive(_buttonAbort, false);
    }
}

void UpdatePopup::Show() {
    const SceneData* entry = SceneStackInterface::GetCurrentSceneData();
    Log::Warning("data: {}", entry ? entry->SceneName : "");
    const bool isStart = dynamic_cast<const SceneDataStart*>(entry) != nullptr;
    SetPopupType(isStart ? PopupType::Embedded : PopupType::Standalone, true);
}

void UpdatePopup::SetPage(Page page, bool manualButtons) {
    if (static_cast<std::size_t>(page) >= std::size(kPages)) {
        return;
    }
    const PageLayout& layout = kPages[static_cast<int>(page)];
    const int buttons = manualButtons ? layout.manualButtons : layout.automaticButtons;
    Elements::SetActive(_buttonPanel, true);
    Elements::SetActive(_buttonAbort, buttons & kAbort);
    Elements::SetActive(_buttonAppStore, buttons & kAppStore);
    Elements::SetActive(_buttonCheck, buttons & kCheckAndSettings);
    Elements::SetActive(_buttonSettings, buttons & kCheckAndSettings);
    Elements::SetActive(_buttonClose, buttons & kClose);
    Elements::SetActive(_buttonLater, buttons & kLaterAndUpdate);
    Elements::SetActive(_buttonUpdate, buttons & kLaterAndUpdate);
    Elements::SetActive(_buttonRestart, buttons & kRestart);
    if (page == Page::CheckDoneNewApp) {
        Elements::SetTextID(_appStoreButtonText, "UPDATE_BUTTON_PLAYSTORE");
    }

    Elements::SetActive(_symbolSuccess, layout.news == News::Good);
    Elements::SetActive(_symbolFailure, layout.news == News::Bad);
    Elements::SetActive(_symbolNeutral,
                        layout.news == News::Neutral && layout.progress != ProgressType::Undefined);
    Elements::SetActive(_textRestartCountdown, page == Page::RestartRequest);
    SetProgress(layout.progress, 0);
    Elements::SetTextID(_mainText, layout.textID);
}

void UpdatePopup::SetProgress(ProgressType type, float value) {
    Elements::SetActive(_progressUndefined, type == ProgressType::Undefined);
    if (_progressDefined) {
        _progressDefined->Owner().SetActive(type == ProgressType::Defined);
        _progressDefined->SetValue(value);
    }
}

void UpdatePopup::SetPopupType(PopupType type, bool visible) {
    _popupType = type;
    UpdatePopupParentPlaceholder* placeholder = FindOnce(_updatePopupParentPlaceholder);
    const bool embedded = type == PopupType::Embedded && placeholder && placeholder->Parent();

    if (platform::Transform* parent = embedded ? placeholder->Parent() : _parentStandalone.Get();
        parent && _panel) {
        platform::Transform& panel = _panel->GetTransform();
        panel.SetParent(parent);
        panel.SetLocalPosition({});
        panel.SetLocalScale(Vector3(1));
    }
    if (placeholder) {
        placeholder->SetVisible(visible && embedded);
    }
    Elements::SetActive(_canvasStandalone, visible && !embedded);
    Elements::SetActive(_header, !embedded);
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
        .Handler("HandleUpdateProcessData", &UpdatePopup::HandleUpdateProcessData)
        .Handler("Show", &UpdatePopup::Show)
        .Handler("Hide", &UpdatePopup::Hide)
        .Handler("ShowSettingsPage", &UpdatePopup::ShowSettingsPage)
        .Handler("SetPage", &UpdatePopup::SetPage)
        .Handler("SetProgress", &UpdatePopup::SetProgress)
        .Handler("SetPopupType", &UpdatePopup::SetPopupType);
}

}
