#pragma once

#include "core/lifecycle/SingletonPlain.h"
#include "platform/scene/Scenes.h"
#include "ui/blocking/UIBlockList.h"

#include <unordered_map>
#include <vector>

namespace orvanta {

/// Answers whether a screen position, in pixels, lies over UI.
class UIRaycaster final : public SingletonPlain<UIRaycaster> {
public:
    UIRaycaster();

    /// Lists are copied, and those of one canvas merged.
    void AddUIBlockList(const UIBlockList& list);
    void RemoveUIBlockList(const UIBlockList& list);
    void AddBlockingSceneObject(platform::SceneObject* object);
    void RemoveBlockingSceneObject(platform::SceneObject* object);

    /// Over a registered object, even one that lies under others.
    bool PointerOverBlockable(Vector2 position) const;
    /// Over anything on a canvas that has registered objects.
    bool PointerOverRegisteredRaycaster(Vector2 position) const;

    /// PointerOverBlockable of the instance, if there is one.
    static bool IsPointerBlocked(Vector2 position) {
        return InstanceQuery() && InstanceQuery()->PointerOverBlockable(position);
    }
    /// The objects hit on all canvases, the topmost first.
    static std::vector<platform::SceneObject*> Raycast(Vector2 position);
    static bool PointerOverAnyUI(Vector2 position) { return !Raycast(position).empty(); }
    static bool PointerOverUIElement(const platform::Graphic* graphic, Vector2 position);
    static bool PointerOverSceneObject(const platform::SceneObject* object, Vector2 position);

    /// Both drop the lists of canvases that have gone, and the objects that have.
    void HandleSceneLoaded(platform::Scene*, platform::LoadSceneMode) { CleanBlockLists(); }
    void HandleSceneUnloaded(const std::string&) { CleanBlockLists(); }

protected:
    void Cleanup() override;

private:
    UIBlockList* ListOf(const platform::Canvas* canvas);
    void CleanBlockLists();
    /// Takes the lists that have no objects left out, in one walk.
    void TakeOutEmptyLists();

    std::vector<UIBlockList> _uiBlockLists;
    /// The place of each list by its canvas, so that registering and leaving cost the same however
    /// many canvases hold lists. A place is trusted only while its list still names that canvas.
    std::unordered_map<const platform::Canvas*, std::size_t> _placeOf;
    /// Lists that lost their last object stay in place, answering no query, until they are many.
    std::size_t _emptied = 0;
};

}
