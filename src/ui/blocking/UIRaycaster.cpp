#include "ui/blocking/UIRaycaster.h"

#include "platform/ui/events/UiEventSystem.h"
#include "platform/ui/graphics/Graphic.h"

#include <algorithm>

namespace orvanta {

namespace {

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
    platform::Scenes::Loaded().RemoveAll(this);
    platform::Scenes::Unloaded().RemoveAll(this);
    SingletonPlain::Cleanup();
}

UIBlockList* UIRaycaster::ListOf(const platform::Canvas* canvas) {
    const auto found = std::ranges::find(
        _uiBlockLists, canvas, [](const UIBlockList& list) { return list.CanvasRaycaster.Get(); });
    return found == _uiBlockLists.end() ? nullptr : &*found;
}

void UIRaycaster::AddUIBlockList(const UIBlockList& list) {
    if (UIBlockList* stored = ListOf(list.CanvasRaycaster)) {
        stored->AddGOsBlocking(list.GOsBlocking);
    } else {
        _uiBlockLists.emplace_back(list).CleanGOsBlocking();
    }
}

void UIRaycaster::RemoveUIBlockList(const UIBlockList& list) {
    if (UIBlockList* stored = ListOf(list.CanvasRaycaster)) {
        stored->RemoveGOsBlocking(list.GOsBlocking);
        std::erase_if(_uiBlockLists,
                      [](const UIBlockList& each) { return each.GOsBlocking.empty(); });
    }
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
    std::erase_if(_uiBlockLists, [](const UIBlockList& list) { return !list.CanvasRaycaster; });
    std::ranges::for_each(_uiBlockLists, &UIBlockList::CleanGOsBlocking);
}

// Both go through a copy: a ray cast lays its canvas out, which may activate blocking objects.
bool UIRaycaster::PointerOverBlockable(Vector2 position) const {
    return std::ranges::any_of(std::vector(_uiBlockLists),
                               [&](const UIBlockList& list) { return list.IsHit(position); });
}

bool UIRaycaster::PointerOverRegisteredRaycaster(Vector2 position) const {
    return std::ranges::any_of(std::vector(_uiBlockLists), [&](const UIBlockList& list) {
        return list.CanvasRaycaster && !list.CanvasRaycaster->Raycast(position).empty();
    });
}

std::vector<platform::SceneObject*> UIRaycaster::Raycast(Vector2 position) {
    return platform::UiEventSystem::Raycast(position);
}

bool UIRaycaster::PointerOverUIElement(const platform::Graphic* graphic, Vector2 position) {
    return graphic && PointerOverSceneObject(&graphic->Owner(), position);
}

bool UIRaycaster::PointerOverSceneObject(const platform::SceneObject* object, Vector2 position) {
    return std::ranges::count(Raycast(position), object) > 0;
}

}
