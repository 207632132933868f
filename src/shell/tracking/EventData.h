#pragma once

#include "platform/base/Event.h"
#include "platform/base/Object.h"

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace orvanta {

class ButtonClickModel;
class ITrackingData;
class PageViewModel;

/// An event's parameters in their order.
using EventParameters = std::vector<std::pair<std::string, std::variant<std::string, int>>>;

/// A parameter's value as text.
std::string ParameterText(const std::variant<std::string, int>& value);

/// The parameters of one kind of event, kept equal to their model.
class EventDataBase : public platform::Object {
public:
    const EventParameters& GetEventData() const { return _parameters; }
    /// "key=value;key=value".
    std::string ToString() const override;

protected:
    explicit EventDataBase(Event<platform::Object*, std::string>& modelChanged);

    /// Adds a parameter, which is read again whenever the model announces its key.
    template <class Model, class Getter>
    void Follow(const char* key, const Model& model, Getter getter) {
        _readers.push_back([&model, getter] { return (model.*getter)(); });
        _parameters.emplace_back(key, _readers.back()());
    }

private:
    void HandlePropertyChanged(platform::Object* sender, const std::string& name);

    EventParameters _parameters;
    std::vector<std::function<std::variant<std::string, int>()>> _readers;
};

class AppEventData : public EventDataBase {
public:
    explicit AppEventData(ITrackingData& model);
};

class UserEventData final : public AppEventData {
public:
    explicit UserEventData(ITrackingData& model);
};

class PageViewEventData final : public EventDataBase {
public:
    explicit PageViewEventData(PageViewModel& model);
};

class ButtonClickEventData final : public EventDataBase {
public:
    explicit ButtonClickEventData(ButtonClickModel& model);
};

}
