#pragma once

#include "platform/scene/Component.h"
#include "shell/UpdateLogicStepResult.h"
#include "update/install/UpdateProcessData.h"

namespace orvanta {

class UILocalisedText;
namespace platform {
class Slider;
class Text;
}

/// Marks where the update dialog goes in the start chapter.
class UpdatePopupParentPlaceholder final : public platform::Component {
public:
    platform::Transform* Parent() const { return _parent; }
    void SetVisible(bool visible);

    static void Describe(platform::TypeBuilder<UpdatePopupParentPlaceholder>& type);

private:
    Ref<platform::Transform> _parent;
};

/// The update dialog. It follows the flow's reports and decides nothing; its buttons are wired in
/// the scene.
class UpdatePopup final : public platform::Component {
public:
    enum class Page {
        CheckInit,
        CheckDoneAvailable,
        CheckDoneUnavailable,
        CheckDoneError,
        CheckDoneNewApp,
        CheckAbort,
        UpdateInit,
        UpdateDoneSuccess,
        UpdateDoneFail,
        UpdateAbort,
        RestartRequest,
        Settings,
    };
    enum class PopupType { Embedded = 0, Standalone = 1 };
    /// Undefined is the endless busy display, Defined the bar.
    enum class ProgressType { None = 0, Undefined = 1, Defined = 2 };

    void Created() override;

    void HandleStepResult(const UpdateLogicStepResult& step);
    void HandleUpdateProgressChanged(const UpdateProcessProgressData& progress);
    /// Takes the Abort button away once the install has gone too far to be aborted.
    void HandleUpdateProcessData(const UpdateProcess& process);

    /// Embedded in the start chapter, and on its own canvas anywhere else.
    void Show();
    void Hide() { SetPopupType(PopupType::Standalone, false); }
    void ShowSettingsPage() { SetPage(Page::Settings, true); }

    void SetPage(Page page, bool manualButtons);
    void SetProgress(ProgressType type, float value);
    void SetPopupType(PopupType type, bool visible);

    static void Describe(platform::TypeBuilder<UpdatePopup>& type);

private:
    using Element = Ref<platform::SceneObject>;

    /// Takes an embedded dialog back, which would otherwise end with its scene.
    void HandleSceneGoingToLoad();

    Element _panel;
    Element _canvasStandalone;
    Ref<platform::Transform> _parentStandalone;
    Element _header;
    Element _buttonPanel;
    Element _buttonClose;
    Element _buttonLater;
    Element _buttonSettings;
    Element _buttonCheck;
    Element _buttonUpdate;
    Element _buttonRestart;
    Element _buttonAbort;
    Element _buttonAppStore;
    Ref<UILocalisedText> _appStoreButtonText;
    Element _progressUndefined;
    Ref<platform::Slider> _progressDefined;
    Ref<UILocalisedText> _mainText;
    Ref<platform::Text> _textRestartCountdown;
    /// Shown on the pages that bring good and bad news.
    Element _symbolSuccess;
    Element _symbolFailure;
    Element _symbolNeutral;
    PopupType _popupType = PopupType::Embedded;
    Ref<UpdatePopupParentPlaceholder> _updatePopupParentPlaceholder;
};

}
