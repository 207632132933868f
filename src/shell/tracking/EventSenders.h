#pragma once

#include "platform/scene/Component.h"
#include "shell/tracking/EventData.h"
#include "shell/tracking/SendModels.h"
#include "shell/tracking/TrackingData.h"

#include <memory>
#include <string>

namespace orvanta {

/// Sends an event, with its parameters D, at certain changes of a model M.
template <class M, class D>
class EventSender : public platform::Component {
public:
    /// The model has to outlast the sender's use of it.
    void Initialize(M& model) {
        _model = &model;
        // The parameters listen first, and so are up to date when the event goes out.
        _data = std::make_unique<D>(model);
        model.PropertyChanged().AddOnce(this, &EventSender::HandlePropertyChanged);
    }

    M* Model() const { return _model; }
    const D* Data() const { return _data.get(); }

protected:
    virtual void HandlePropertyChanged(platform::Object* sender, const std::string& name) = 0;

private:
    M* _model = nullptr;
    std::unique_ptr<D> _data;
};

class PageViewEventSender final : public EventSender<PageViewModel, PageViewEventData> {
    void HandlePropertyChanged(platform::Object* sender, const std::string& name) override;
};

class FairModeChangeEventSender final : public EventSender<ITrackingData, UserEventData> {
    void HandlePropertyChanged(platform::Object* sender, const std::string& name) override;
};

class ButtonClickEventSender final : public EventSender<ButtonClickModel, ButtonClickEventData> {
    void HandlePropertyChanged(platform::Object* sender, const std::string& name) override;
};

}
