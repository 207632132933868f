#pragma once

#include "content_framework/model/GenericView.h"
#include "ui/selection/SelectionWidgetModel.h"

namespace orvanta {

/// What the views of a selection model share: they hear of a new selection and of a new list.
class SelectionWidgetViewBase
    : public GenericViewDirectReference<SelectionWidgetModel, SelectionWidgetModelComponent> {
protected:
    void Register(SelectionWidgetModel* model) override {
        BasicView::Register(model);
        model->PropertyChanged().Add(this, &SelectionWidgetViewBase::HandlePropertyChanged);
    }

    void Unregister(SelectionWidgetModel* model) override {
        if (model) {
            model->PropertyChanged().RemoveAll(this);
        }
    }

    virtual void HandleSelectionChanged() = 0;
    virtual void HandleListChanged() {}

private:
    void HandlePropertyChanged(platform::Object* /*sender*/, const std::string& name) {
        if (name == SelectionWidgetModel::kSelectedItem) {
            HandleSelectionChanged();
        } else if (name == SelectionWidgetModel::kSelectedItemList) {
            HandleListChanged();
        }
    }
};

}
