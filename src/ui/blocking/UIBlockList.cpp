#include "ui/blocking/UIBlockList.h"

#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/ui/graphics/Graphic.h"

#include <algorithm>

namespace orvanta {

namespace {

bool Holds(const UIBlockList::Objects& objects, const platform::SceneObject* object) {
    return std::ranges::find(objects, object, &Ref<platform::SceneObject>::Get) != objects.end();
}

platform::Graphic* GraphicOf(const platform::SceneObject* object) {
    return object ? object->GetComponent<platform::Graphic>() : nullptr;
}

bool Reject(std::string_view reason) {
    Log::Warning("[UIBlockList.Validate] invalid: {}", reason);
    return false;
}

}

bool UIBlockList::Validate() const {
    if (!CanvasRaycaster) {
        return Reject("no canvas ray caster is set");
    }
    if (GOsBlocking.empty()) {
        return Reject("no objects");
    }
    for (const platform::SceneObject* object : GOsBlocking) {
        const platform::Graphic* graphic = GraphicOf(object);
        if (!graphic || !graphic->TakesRaycasts()) {
            return Reject(fmt::format("{} has no UI graphic or its graphic does not take ray casts",
                                      object ? object->Name() : "a missing object"));
        }
    }
    return true;
}

void UIBlockList::AutoFix() {
    for (const platform::SceneObject* object : GOsBlocking) {
        if (object && !CanvasRaycaster) {
            CanvasRaycaster = object->GetComponentInParent<platform::Canvas>();
        }
        if (platform::Graphic* graphic = GraphicOf(object)) {
            graphic->SetTakesRaycasts(true);
        }
    }
}

void UIBlockList::AddGOsBlocking(const Objects& objects) {
    for (const auto& object : objects) {
        if (!Holds(GOsBlocking, object)) {
            GOsBlocking.push_back(object);
        }
    }
}

void UIBlockList::RemoveGOsBlocking(const Objects& objects) {
    std::erase_if(GOsBlocking, [&](const auto& object) { return Holds(objects, object); });
}

void UIBlockList::CleanGOsBlocking() {
    std::erase_if(GOsBlocking, [](const auto& object) { return !object; });
}

bool UIBlockList::IsHit(Vector2 position) const {
    return CanvasRaycaster &&
           std::ranges::any_of(CanvasRaycaster->Raycast(position),
                               [this](const auto* hit) { return Holds(GOsBlocking, hit); });
}

void UIBlockList::Describe(platform::TypeBuilder<UIBlockList>& type) {
    type.Field("CanvasRaycaster", &UIBlockList::CanvasRaycaster)
        .Field("GOsBlocking", &UIBlockList::GOsBlocking);
}

}
