#pragma once

#include "content_framework/model/BindableModel.h"
#include "content_framework/model/GenericModelComponent.h"
#include "content_framework/model/ModelBinding.h"
#include "platform/base/Ref.h"

namespace orvanta {

/// Changes a model S that a component T owns. It binds at its first update or first use.
template <class S, class T, class Source>
class BasicControl : public Source {
public:
    void FirstUpdate() override { Model(); }

protected:
    /// Null when no model can be found.
    S* Model() {
        if (!_model) {
            Initialize();
        }
        return _model;
    }

    virtual void Initialize() {
        if (S* model = FetchModel<S>(*this, this->FindModelComponent())) {
            _model = model;
            InitializeCustom(model);
        }
    }

    virtual bool InitializeCustom(S*) { return true; }

private:
    Ref<S> _model;
};

template <class S, class T>
using GenericControl = BasicControl<S, T, ModelBySearch<T>>;
template <class S, class T>
using GenericControlDirectReference = BasicControl<S, T, DirectReference<T>>;

}
