/*
 * Spreads one alpha value to a list of consumers and then to the listeners of an event. Show,
 * Hide, Toggle and the Alpha property all end in SetAlpha, which drops repeats, initialises the
 * consumers before the first value and passes each new value on. A consumer may remap the value
 * before it reaches ApplyValue, where the effect happens.
 */
#include "rendering/visibility/ObjectVisibility2.h"

#include "platform/scene/SceneObject.h"

namespace orvanta {

using namespace platform;

void ObjectVisibilityConsumer::Describe(TypeBuilder<ObjectVisibilityConsumer>& type) {
    type.Field("_remapValue", &ObjectVisibilityConsumer::_remapValue)
        .Field("_remapRange", &ObjectVisibilityConsumer::_remapRange)
        .Handler("HandleAlphaChanged", &ObjectVisibilityConsumer::HandleAlphaChanged);
}

void ObjectVisibilityConsumerSceneObjectActive::ApplyValue(float value) {
    if (_sceneObject) {
        // The threshold itself counts as active: with the default of 1, a fade at 0.99 still
        // leaves the object off.
        _sceneObject->SetActive(value >= _activeThreshold);
    }
}

void ObjectVisibilityConsumerSceneObjectActive::Describe(
    TypeBuilder<ObjectVisibilityConsumerSceneObjectActive>& type) {
    using Self = ObjectVisibilityConsumerSceneObjectActive;
    type.Base<ObjectVisibilityConsumer>()
        .Field("_sceneObject", &Self::_sceneObject)
        .Field("_activeThreshold", &Self::_activeThreshold);
}

template <class Call>
void ObjectVisibility2::ForEachConsumer(Call call) {
    // A consumer may switch an object on, whose hooks may change the list.
    const std::vector<Ref<ObjectVisibilityConsumer>> consumers = _consumer;
    for (ObjectVisibilityConsumer* consumer : consumers) {
        if (consumer) {
            call(*consumer);
        }
    }
}

void ObjectVisibility2::SetAlpha(float alpha) {
    if (alpha == _alpha) {
        return;
    }
    // Consumers listed when the first value comes are initialised before they get it. One that
    // joins the list later is not.
    if (_alpha == kLargestFloat) {
        ForEachConsumer([this](ObjectVisibilityConsumer& each) { each.Initialize(_alpha); });
    }
    // Stored before anyone is told, so a consumer or listener that reads Alpha sees the new value,
    // and one that sets the same value again returns at the top instead of recursing.
    _alpha = alpha;
    ForEachConsumer([alpha](ObjectVisibilityConsumer& each) { each.HandleAlphaChanged(alpha); });
    _alphaChanged.Raise(alpha);
}

void ObjectVisibility2::Removed() {
    ForEachConsumer([](ObjectVisibilityConsumer& each) { each.Destroy(); });
}

void ObjectVisibility2::Describe(TypeBuilder<ObjectVisibility2>& type) {
    type.Field("_consumer", &ObjectVisibility2::_consumer)
        .Field("_alphaChanged", &ObjectVisibility2::_alphaChanged)
        .Property("Alpha", &ObjectVisibility2::Alpha, &ObjectVisibility2::SetAlpha)
        .Handler("Show", &ObjectVisibility2::Show)
        .Handler("Hide", &ObjectVisibility2::Hide)
        .Handler("Toggle", &ObjectVisibility2::Toggle);
}

}
