#pragma once

#include "core/log/DebugHelper.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

#include <string>

namespace orvanta {

/// Finds the model component T by searching the loaded scenes.
template <class T>
class ModelBySearch : public platform::Component {
protected:
    T* FindModelComponent() const { return platform::FindComponent<T>(); }
};

/// Takes the model component T from a reference in the scene file.
template <class T>
class DirectReference : public platform::Component {
public:
    static void Describe(platform::TypeBuilder<DirectReference>& type) {
        type.Field("_modelComponent", &DirectReference::_modelComponent);
    }

protected:
    T* FindModelComponent() const { return _modelComponent; }

    Ref<T> _modelComponent;
};

/// The component's model; null, with an error in the binder's name, when either is missing.
template <class S, class T>
S* FetchModel(const platform::Component& binder, T* modelComponent) {
    const std::string prefix = "[" + binder.ClassName() + ".Initialize] ";
    if (!DebugHelper::AssertNonNull(modelComponent,
                                    prefix + platform::NameOf(typeid(T)) + " not found", &binder)) {
        return nullptr;
    }
    S* model = modelComponent->Model();
    DebugHelper::AssertNonNull(model, prefix + "Model not set", &binder);
    return model;
}

}
