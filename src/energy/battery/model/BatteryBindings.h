/*
 * Binds controls and views to the battery model. BatteryView turns the model's change event into a
 * call of HandlePropertyChanged with the typed model and the key that changed. A subclass that
 * overrides Register has to call this one, or it hears of no change.
 */
#pragma once

#include "content_framework/model/GenericControl.h"
#include "content_framework/model/GenericView.h"
#include "energy/battery/model/BatteryConfiguratorModelComponent.h"

#include <algorithm>
#include <initializer_list>

namespace orvanta {

using BatteryControl = GenericControl<BatteryConfiguratorModel, BatteryConfiguratorModelComponent>;

/// A view that hears of the model's changes for as long as it is registered.
class BatteryView
    : public GenericView<BatteryConfiguratorModel, BatteryConfiguratorModelComponent> {
protected:
    /// Short for the model's class, which names its keys.
    using Keys = BatteryConfiguratorModel;

    // Compares the text of the keys, not their addresses, one after the other.
    static bool IsOneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
        return std::ranges::find(keys, key) != keys.end();
    }

    // The model must not be null here, as it is dereferenced; Unregister does accept null.
    void Register(BatteryConfiguratorModel* model) override {
        BasicView::Register(model);
        model->PropertyChanged().Add(this, &BatteryView::Forward);
    }

    void Unregister(BatteryConfiguratorModel* model) override {
        if (model) {
            model->PropertyChanged().Remove(this, &BatteryView::Forward);
        }
    }

    virtual void HandlePropertyChanged(BatteryConfiguratorModel& model, std::string_view key) = 0;

private:
    // The cast is unchecked. It holds because Register adds this listener to a
    // BatteryConfiguratorModel's event and to no other.
    void Forward(platform::Object* sender, const std::string& key) {
        HandlePropertyChanged(static_cast<BatteryConfiguratorModel&>(*sender), key);
    }
};

}
