#pragma once

#include "core/event/ArgumentEvents.h"
#include "core/values/Pair.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Component.h"

namespace orvanta {

/// Turns a visibility value into an effect.
class ObjectVisibilityConsumer : public platform::Component {
public:
    virtual void Initialize(float /*value*/) {}
    virtual void Destroy() {}
    virtual void ApplyValue(float value) = 0;

    void HandleAlphaChanged(float value) { ApplyValue(_remapValue ? RemapValue(value) : value); }
    float RemapValue(float value) const {
        return platform::Lerp(_remapRange.Key(), _remapRange.Value(), value);
    }

    static void Describe(platform::TypeBuilder<ObjectVisibilityConsumer>& type);

private:
    bool _remapValue = false;
    PairFloatFloat _remapRange;
};

/// Keeps an object active from a threshold upwards.
class ObjectVisibilityConsumerSceneObjectActive final : public ObjectVisibilityConsumer {
public:
    void ApplyValue(float value) override;

    static void Describe(platform::TypeBuilder<ObjectVisibilityConsumerSceneObjectActive>& type);

private:
    Ref<platform::SceneObject> _sceneObject;
    float _activeThreshold = 1;
};

/// Holds how visible something is, from 0 to 1, and hands each change to its consumers. They are
/// initialised by the first value.
class ObjectVisibility2 final : public platform::Component {
public:
    /// The largest float until a value has been set.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    FloatArgumentEvent& AlphaChanged() { return _alphaChanged; }

    void Show() { SetAlpha(1); }
    void Hide() { SetAlpha(0); }
    void Toggle() { SetAlpha(_alpha == 1 ? 0 : 1); }

    void Removed() override;

    static void Describe(platform::TypeBuilder<ObjectVisibility2>& type);

private:
    template <class Call>
    void ForEachConsumer(Call call);

    std::vector<Ref<ObjectVisibilityConsumer>> _consumer;
    float _alpha = platform::kLargestFloat;
    FloatArgumentEvent _alphaChanged;
};

}
