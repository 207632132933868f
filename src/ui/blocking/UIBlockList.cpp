/*
 * Keeps a list of UI objects and tells whether a ray cast at a position hits one of them. Beside
 * the list, _places maps each object's instance id to its index, so that adding and removing need
 * no search. Describe exposes the list but not this index, so both of those methods compare the
 * two sizes first and rebuild the index when they differ.
 */
#include "ui/blocking/UIBlockList.h"

#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/ui/graphics/Graphic.h"

#include <algorithm>
#include <unordered_set>

namespace orvanta {

namespace {

platform::Graphic* GraphicOf(const platform::SceneObject* object) {
    return object ? object->GetComponent<platform::Graphic>() : nullptr;
}

bool Reject(std::string_view reason) {
    Log::Warning("[UIBlockList.Validate] invalid: {}", reason);
    return false;
}

}

// Stops at the first problem and logs only that one.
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
        // The first object with a canvas above it decides; later ones do not replace it.
        if (object && !CanvasRaycaster) {
            CanvasRaycaster = object->GetComponentInParent<platform::Canvas>();
        }
        if (platform::Graphic* graphic = GraphicOf(object)) {
            graphic->SetTakesRaycasts(true);
        }
    }
}

void UIBlockList::AddGOsBlocking(const Objects& objects) {
    if (_places.size() != GOsBlocking.size()) {
        CleanGOsBlocking();
    }
    for (const auto& object : objects) {
        // Emplacing fails for an id already held, which keeps duplicates out. The size before the
        // append is the new object's index.
        if (object && _places.emplace(object->InstanceId(), GOsBlocking.size()).second) {
            GOsBlocking.push_back(object);
        }
    }
}

void UIBlockList::RemoveGOsBlocking(const Objects& objects) {
    if (_places.size() != GOsBlocking.size()) {
        CleanGOsBlocking();
    }
    bool removesGone = false;
    for (const auto& object : objects) {
        // An empty entry in the request has no id to look up, so it asks for a cleaning of the
        // whole list instead, done once after the loop.
        removesGone |= !object;
        const auto place = object ? _places.find(object->InstanceId()) : _places.end();
        if (place == _places.end()) {
            continue;
        }
        // The last object takes the place of the removed one: their order does not matter.
        const std::size_t index = place->second;
        _places.erase(place);
        // From A, B, C, D, removing B puts D at index 1 and drops the last slot. When the removed
        // object is itself the last, dropping the slot is enough.
        if (index + 1 < GOsBlocking.size()) {
            GOsBlocking[index] = GOsBlocking.back();
            // The moved object may be gone by now and then has no id to record.
            if (GOsBlocking[index]) {
                _places[GOsBlocking[index]->InstanceId()] = index;
            }
        }
        GOsBlocking.pop_back();
    }
    if (removesGone) {
        CleanGOsBlocking();
    }
}

void UIBlockList::CleanGOsBlocking() {
    _places.clear();
    std::erase_if(GOsBlocking, [this](const auto& object) {
        // The 0 only marks the id as seen, which drops later duplicates. Real indices have to wait
        // for the second pass, because erasing shifts the objects.
        return !object || !_places.emplace(object->InstanceId(), 0).second;
    });
    for (std::size_t index = 0; index < GOsBlocking.size(); ++index) {
        _places[GOsBlocking[index]->InstanceId()] = index;
    }
}

bool UIBlockList::IsHit(Vector2 position) const {
    if (!CanvasRaycaster) {
        return false;
    }
    const std::vector<platform::SceneObject*> hits = CanvasRaycaster->Raycast(position);
    // A set makes each blocking object a single lookup. Any of the returned hits counts, wherever
    // it stands among them.
    const std::unordered_set<const platform::SceneObject*> hit(hits.begin(), hits.end());
    return std::ranges::any_of(GOsBlocking,
                               [&](const auto& object) { return object && hit.contains(object); });
}

void UIBlockList::Describe(platform::TypeBuilder<UIBlockList>& type) {
    type.Field("CanvasRaycaster", &UIBlockList::CanvasRaycaster)
        .Field("GOsBlocking", &UIBlockList::GOsBlocking);
}

}
