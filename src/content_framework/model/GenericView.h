#pragma once

#include "content_framework/model/BindableModel.h"
#include "content_framework/model/GenericModelComponent.h"
#include "content_framework/model/ModelBinding.h"
#include "platform/base/Ref.h"

namespace orvanta {

/// Shows a model S that a component T owns. It binds at its first update.
template <class S, class T, class Source>
class BasicView : public Source {
public:
    void FirstUpdate() override { Initialize(); }
    void Removed() override { Unregister(_model); }

protected:
    S* Model() const { return _model; }

    virtual void Initialize() {
        S* model = FetchModel<S>(*this, this->FindModelComponent());
        if (!model) {
            return;
        }
        _model = model;
        if (InitializeCustom(model)) {
            Register(model);
        }
    }

    /// False refuses the binding.
    virtual bool InitializeCustom(S*) { return true; }
    /// An override calls this first, and then listens to the model.
    virtual void Register(S* model) { Unregister(model); }
    /// The model is null when the view never found one.
    virtual void Unregister(S* model) = 0;

private:
    Ref<S> _model;
};

template <class S, class T>
using GenericView = BasicView<S, T, ModelBySearch<T>>;
template <class S, class T>
using GenericViewDirectReference = BasicView<S, T, DirectReference<T>>;

}
