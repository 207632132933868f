#pragma once

#include "core/event/ArgumentEvents.h"
#include "core/values/BoolEnum.h"
#include "platform/scene/Component.h"

namespace orvanta {

/// One step of the start screen, on an object of its own. It is switched on when the steps that it
/// waits for are done, and switches itself off when its progress reaches 1.
class OptionModule : public platform::Component {
public:
    class WeightedOptionModuleProgress {
    public:
        orvanta::OptionModule* OptionModule() const { return _optionModule; }
        /// A negative weight reads as 1, and one that is not above 0 is stored as 1.
        float Weight() const { return _fWeight < 0 ? 1 : _fWeight; }
        void SetWeight(float weight) { _fWeight = weight > 0 ? weight : 1; }
        /// A missing step counts as done.
        float WeightedProgress() const {
            return (_optionModule ? _optionModule->Progress() : 1) * Weight();
        }

        static void Describe(platform::TypeBuilder<WeightedOptionModuleProgress>& type);

    private:
        Ref<orvanta::OptionModule> _optionModule;
        float _fWeight = 0;
    };

    BoolEnum IsActive() const { return _isActive; }
    bool IsActiveBool() const { return _isActive == BoolEnum::True; }
    void SetIsActiveBool(bool value);
    float Progress() const { return _progress; }
    void SetProgress(float value);
    bool IsDone() const { return _progress >= 1; }

    virtual void Initialize() { _initialized.Raise(); }

    /// A step whose object is switched off while it works, or that is started under an inactive
    /// parent, ends its work, so that the steps that wait for it go on.
    void Deactivated() override;

    Event<>& Initialized() { return _initialized; }
    BoolArgumentEvent& ActiveChanged() { return _activeChanged; }
    Event<>& Done() { return _done; }
    FloatArgumentEvent& ProgressChanged() { return _progressChanged; }
    FloatArgumentEvent& Progress100Changed() { return _progress100Changed; }

    static void Describe(platform::TypeBuilder<OptionModule>& type);

protected:
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    /// Its object was switched off while it worked, or is off where it was started. It is done at
    /// once unless a step says otherwise.
    virtual void OnInterrupted() { Finish(); }
    void Finish() { SetProgress(1); }

private:
    void EndWorkThatCannotRun();

    Event<> _initialized;
    BoolArgumentEvent _activeChanged;
    Event<> _done;
    FloatArgumentEvent _progressChanged;
    FloatArgumentEvent _progress100Changed;
    float _progress = 0;
    BoolEnum _isActive = BoolEnum::Unset;
};

}
