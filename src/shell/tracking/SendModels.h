/*
 * Holds the values behind page view and button click events, together with the hit type under
 * which each is sent. Setters store a value through SetProperty under its parameter key, which
 * lets the event data read it again and the senders react. A click goes out on its label, a page
 * view on the page change that follows the single values.
 */
#pragma once

#include "shell/tracking/TrackingData.h"
#include "shell/tracking/TrackingParameters.h"

#include <string>

namespace orvanta {

/// A model whose changes go out as the event of that name.
class GoogleSendBase : public BindableBase {
public:
    const std::string& HitType() const { return _hitType; }

protected:
    // The hit type has no setter and so stays the same for the model's life; it becomes the event
    // name.
    explicit GoogleSendBase(std::string hitType) : _hitType(std::move(hitType)) {}

private:
    std::string _hitType;
};

class GoogleSendEventBase : public GoogleSendBase {
public:
    const std::string& Category() const { return _category; }
    const std::string& Action() const { return _action; }
    int Value() const { return _value; }
    const std::string& Label() const { return _label; }
    // The only value of a click that can change after construction, and the one whose announcement
    // sends the event.
    void SetLabel(const std::string& label) {
        SetProperty(_label, label, TrackingParameters::Label);
    }

protected:
    GoogleSendEventBase(std::string hitType, std::string category, std::string action, int value)
        : GoogleSendBase(std::move(hitType)),
          _category(std::move(category)),
          _action(std::move(action)),
          _value(value) {}

private:
    std::string _category;
    std::string _action;
    std::string _label;
    int _value;
};

class ButtonClickModel final : public GoogleSendEventBase {
public:
    explicit ButtonClickModel(int value) : GoogleSendEventBase("event", "Button", "Click", value) {}
};

/// The last page view.
class PageViewModel final : public GoogleSendBase {
public:
    PageViewModel() : GoogleSendBase("pageview") {}

    const std::string& Title() const { return _title; }
    const std::string& Location() const { return _location; }
    const std::string& Page() const { return _page; }
    // Announces the title alone, which refreshes the parameter but sends no page view. The result
    // tells UpdateMultipleValuesAtOnce whether to announce a page change.
    bool SetTitle(const std::string& title) {
        return SetProperty(_title, title, TrackingParameters::Title);
    }
    bool SetLocation(const std::string& location) {
        return SetProperty(_location, location, TrackingParameters::Location);
    }
    bool SetPage(const std::string& page) {
        return SetProperty(_page, page, TrackingParameters::Page);
    }

    /// An empty text keeps the old value. If anything changed, one page change is announced.
    void UpdateMultipleValuesAtOnce(const std::string& title, const std::string& location,
                                    const std::string& page);

private:
    // These stand until a first non-empty text arrives, so a value left out of the first update is
    // sent as "unset".
    std::string _title = "unset";
    std::string _location = "unset";
    std::string _page = "unset";
};

}
