#pragma once

#include "platform/scene/Component.h"

#include <memory>

namespace orvanta {

/// Owns one model, which is made on first access and never replaced.
template <class S>
class GenericModelComponent : public platform::Component {
public:
    S* Model() {
        if (!_model) {
            _model = CreateModel();
        }
        return _model.get();
    }

protected:
    virtual std::unique_ptr<S> CreateModel() = 0;

private:
    std::unique_ptr<S> _model;
};

}
