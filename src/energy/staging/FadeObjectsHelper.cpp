/*
 * Applies an alpha to a list of objects, at once or over time. Every change goes through SetAlpha,
 * which switches the objects on or off, copies their materials on first use and then recolours the
 * copies, so the original materials keep their colour. FadeTo starts the Fade routine, which calls
 * SetAlpha step by step and notes its final value in _fadeEnd, from which Deactivated can finish
 * it.
 */
#include "energy/staging/FadeObjectsHelper.h"

#include "core/components/RoutineHelper.h"
#include "core/graphics/MaterialHelper.h"
#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace orvanta {

using platform::Material;
using platform::Renderer;

void FadeObjectsHelper::SetAlpha(float alpha) {
    // An empty optional equals no number, which is how the first call gets past this test even
    // with an alpha of 1.
    if (std::exchange(_alpha, alpha) == alpha) {
        return;
    }
    for (platform::SceneObject* object : _sceneObjects) {
        if (object) {
            object->SetActive(!platform::Approximately(alpha, 0));
        }
    }
    // The materials are gathered only once, so an object that joins the list later is switched on
    // and off but not recoloured.
    if (!_materialInstances) {
        _materialInstances = PrepareMaterials(_sceneObjects);
    }
    for (const Shared<Material>& material : *_materialInstances) {
        material->SetMainColor(material->MainColor().WithAlpha(alpha));
        if (_setRenderMode) {
            MaterialHelper::SetRenderMode(
                material, alpha < 1 ? platform::SurfaceMode::Fade : platform::SurfaceMode::Opaque,
                0);
        }
    }
}

void FadeObjectsHelper::FadeTo(float alpha) {
    RoutineHelper::StartRoutine(_fade, this, Fade(alpha));
}

void FadeObjectsHelper::Deactivated() {
    // Emptied as it is read, so the same fade cannot be finished twice.
    if (const std::optional<float> end = std::exchange(_fadeEnd, std::nullopt)) {
        SetAlpha(*end);
    }
}

Routine FadeObjectsHelper::Fade(float target) {
    const float from = Alpha();
    const float duration = _curve.EndTime();
    // The end follows the curve, not the target alone: from 1 to 0 with a curve that ends at 0.8,
    // the fade stops at 0.2.
    _fadeEnd = platform::Lerp(from, target, _curve.Evaluate(duration));
    float time = 0;
    while (true) {
        SetAlpha(platform::Lerp(from, target, _curve.Evaluate(time)));
        // Tested after SetAlpha, so the last value is applied before the routine ends. A curve of
        // no length finishes in the first pass without waiting.
        if (time >= duration) {
            _fadeEnd.reset();
            co_return;
        }
        // Capped so that the last step falls exactly on the curve's end: with a duration of 1 and
        // frames of 0.4 the times are 0, 0.4, 0.8 and 1.
        time = std::min(time + platform::Time::Delta(), duration);
        co_await NextFrame();
    }
}

Renderer::Materials FadeObjectsHelper::PrepareMaterials(const Objects& objects) {
    std::map<const Material*, Shared<Material>> copyOf;
    Renderer::Materials copies;
    // Held, so that no address in the map can be taken by a new copy.
    Renderer::Materials originals;
    for (platform::SceneObject* object : objects) {
        for (Renderer* renderer : object ? GetRenderer(*object) : std::vector<Renderer*>()) {
            Renderer::Materials slots = renderer->SharedMaterials();
            for (Shared<Material>& slot : slots) {
                if (slot && !copyOf.contains(slot)) {
                    originals.push_back(slot);
                    copies.push_back(MaterialHelper::Instantiate(slot.Get()));
                    // A renderer may be reached twice, and then holds the copy already.
                    copyOf[slot] = copyOf[copies.back()] = copies.back();
                }
                // An empty slot finds an empty entry here and stays empty, so the slots after it
                // keep their places.
                slot = copyOf[slot];
            }
            renderer->SetSharedMaterials(std::move(slots));
        }
    }
    return copies;
}

std::vector<Renderer*> FadeObjectsHelper::GetRenderer(platform::SceneObject& object) {
    // Inactive children count too, so that a part hidden now already has its copy when it is
    // shown.
    return object.GetComponentsInChildren<Renderer>(platform::Inactive::Include);
}

void FadeObjectsHelper::Describe(platform::TypeBuilder<FadeObjectsHelper>& type) {
    type.Field("_sceneObjects", &FadeObjectsHelper::_sceneObjects)
        .Field("_curve", &FadeObjectsHelper::_curve)
        .Field("_setRenderMode", &FadeObjectsHelper::_setRenderMode)
        .Property("Alpha", &FadeObjectsHelper::Alpha, &FadeObjectsHelper::SetAlpha)
        .Handler("FadeTo", &FadeObjectsHelper::FadeTo);
}

}
