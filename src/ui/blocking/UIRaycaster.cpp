/*
 * Keeps block lists by canvas and tests screen positions against them. Callers add and remove
 * lists or single objects, which go into or out of the stored list that ListOf finds; queries walk
 * the stored lists or ask the event system. The places by canvas and the count of emptied lists
 * describe the vector of lists, so code that moves or erases lists must bring both up to date.
 */
#include "ui/blocking/UIRaycaster.h"

#include "platform/ui/events/UiEventSystem.h"
#include "platform/ui/graphics/Graphic.h"

#include <algorithm>

namespace orvanta {

namespace {

// Adding and removing a single object both build their list here, so that AutoFix names the canvas
// it is stored under.
UIBlockList ListWith(platform::SceneObject* object) {
    UIBlockList list{nullptr, {object}};
    list.AutoFix();
    return list;
}

}

UIRaycaster::UIRaycaster() {
    platform::Scenes::Loaded().Add(this, &UIRaycaster::HandleSceneLoaded);
    platform::Scenes::Unloaded().Add(this, &UIRaycaster::HandleSceneUnloaded);
}

void UIRaycaster::Cleanup() {
    _uiBlockLists.clear();
    _placeOf.clear();
    _emptied = 0;
    platform::Scenes::Loaded().RemoveAll(this);
    platform::Scenes::Unloaded().RemoveAll(this);
    SingletonPlain::Cleanup();
}

UIBlockList* UIRaycaster::ListOf(const platform::Canvas* canvas) {
    if (canvas) {
        // A gone canvas leaves its entry behind, and a new canvas may get the same address. The
        // old list no longer names it, so the entry is refused and AddUIBlockList starts a new
        // list.
        const auto place = _placeOf.find(canvas);
        const bool holds = place != _placeOf.end() && place->second < _uiBlockLists.size() &&
                           _uiBlockLists[place->second].CanvasRaycaster.Get() == canvas;
        return holds ? &_uiBlockLists[place->second] : nullptr;
    }
    // A canvas that has gone stands for a missing one, so these have no place by canvas.
    const auto found = std::ranges::find(
        _uiBlockLists, canvas, [](const UIBlockList& list) { return list.CanvasRaycaster.Get(); });
    return found == _uiBlockLists.end() ? nullptr : &*found;
}

void UIRaycaster::AddUIBlockList(const UIBlockList& list) {
    if (UIBlockList* stored = ListOf(list.CanvasRaycaster)) {
        // A list that was added without objects was never counted, so the check for zero keeps the
        // unsigned count from wrapping.
        _emptied -= stored->GOsBlocking.empty() && _emptied > 0 ? 1 : 0;
        stored->AddGOsBlocking(list.GOsBlocking);
        return;
    }
    if (const platform::Canvas* canvas = list.CanvasRaycaster) {
        _placeOf[canvas] = _uiBlockLists.size();
    }
    _uiBlockLists.emplace_back(list).CleanGOsBlocking();
}

void UIRaycaster::RemoveUIBlockList(const UIBlockList& list) {
    UIBlockList* stored = ListOf(list.CanvasRaycaster);
    if (!stored || stored->GOsBlocking.empty()) {
        return;
    }
    stored->RemoveGOsBlocking(list.GOsBlocking);
    // Counted only when this call emptied the list, since an empty one has returned above. Among
    // four lists the second emptied one stays, as 4 is not above 4; the third gives 6 and starts
    // the sweep.
    if (stored->GOsBlocking.empty() && 2 * ++_emptied > _uiBlockLists.size()) {
        TakeOutEmptyLists();
    }
}

void UIRaycaster::TakeOutEmptyLists() {
    std::erase_if(_uiBlockLists, [](const UIBlockList& each) { return each.GOsBlocking.empty(); });
    _placeOf.clear();
    for (std::size_t place = 0; place < _uiBlockLists.size(); ++place) {
        if (const platform::Canvas* canvas = _uiBlockLists[place].CanvasRaycaster) {
            _placeOf[canvas] = place;
        }
    }
    _emptied = 0;
}

void UIRaycaster::AddBlockingSceneObject(platform::SceneObject* object) {
    if (object) {
        AddUIBlockList(ListWith(object));
    }
}

void UIRaycaster::RemoveBlockingSceneObject(platform::SceneObject* object) {
    if (object) {
        RemoveUIBlockList(ListWith(object));
    }
}

void UIRaycaster::CleanBlockLists() {
    // Lists without a canvas go first; dropping gone objects may then empty others, and the last
    // step takes those out and renews the places that the erasures shifted.
    std::erase_if(_uiBlockLists, [](const UIBlockList& list) { return !list.CanvasRaycaster; });
    std::ranges::for_each(_uiBlockLists, &UIBlockList::CleanGOsBlocking);
    TakeOutEmptyLists();
}

// Both go through a copy: a ray cast lays its canvas out, which may activate blocking objects.
bool UIRaycaster::PointerOverBlockable(Vector2 position) const {
    return std::ranges::any_of(std::vector(_uiBlockLists),
                               [&](const UIBlockList& list) { return list.IsHit(position); });
}

bool UIRaycaster::PointerOverRegisteredRaycaster(Vector2 position) const {
    return std::ranges::any_of(std::vector(_uiBlockLists), [&](const UIBlockList& list) {
        return list.CanvasRaycaster && !list.GOsBlocking.empty() &&
               !list.CanvasRaycaster->Raycast(position).empty();
    });
}

std::vector<platform::SceneObject*> UIRaycaster::Raycast(Vector2 position) {
    return platform::UiEventSystem::Raycast(position);
}

bool UIRaycaster::PointerOverUIElement(const platform::Graphic* graphic, Vector2 position) {
    return graphic && PointerOverSceneObject(&graphic->Owner(), position);
}

bool UIRaycaster::PointerOverSceneObject(const platform::SceneObject* object, Vector2 position) {
    // The object may lie anywhere among the hits, not just on top, but it must be this very one: a
    // hit on its child does not count.
    return std::ranges::count(Raycast(position), object) > 0;
}

}
