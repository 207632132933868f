/*
 * Keeps the visited chapters as a stack and loads the scene of the top entry. Push and Pop change
 * the entries, raise the changed event and only then read the top, so what the listeners leave
 * there decides the scene; PushDebug and Clear stop after the event. A load goes to the bundle
 * loader or straight to the platform, and a bundle scene that arrives late is checked against the
 * top once more.
 */
#include "shell/navigation/SceneStack.h"

#include "platform/base/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Strings.h"
#include "resources/bundles/AssetBundleLoader.h"

#include <algorithm>

namespace orvanta {

namespace {

/// Whether both entries open the same chapter, showing the same in it.
bool SameChapter(const SceneData& one, const SceneData& other) {
    // Equal dynamic types are what permits the static_casts below, since only `one` is tested
    // there.
    if (typeid(one) != typeid(other) || one.SceneName != other.SceneName ||
        one.HasBackButton != other.HasBackButton || one.UIHeader != other.UIHeader) {
        return false;
    }
    if (const auto* start = dynamic_cast<const SceneDataStart*>(&one)) {
        const auto& otherStart = static_cast<const SceneDataStart&>(other);
        return start->RequestResourceReload == otherStart.RequestResourceReload &&
               start->RequestAdditionalScenes == otherStart.RequestAdditionalScenes;
    }
    // Must come before the house test: a SceneData24h is a SceneDataHouse too, and that branch,
    // comparing only Type, would take the windows 0 to 1440 and 600 to 720 for the same.
    if (const auto* day = dynamic_cast<const SceneData24h*>(&one)) {
        const auto& otherDay = static_cast<const SceneData24h&>(other);
        return day->Type == otherDay.Type && day->TimeFrom == otherDay.TimeFrom &&
               day->TimeTo == otherDay.TimeTo;
    }
    if (const auto* house = dynamic_cast<const SceneDataHouse*>(&one)) {
        return house->Type == static_cast<const SceneDataHouse&>(other).Type;
    }
    if (const auto* product = dynamic_cast<const SceneDataProduct*>(&one)) {
        return product->ProductType == static_cast<const SceneDataProduct&>(other).ProductType;
    }
    return true;
}

}

void SceneStack::Push(std::shared_ptr<SceneData> entry) {
    if (PushDebug(std::move(entry))) {
        LoadTopScene();
    }
}

void SceneStack::Pop() {
    if (_sceneStack.empty()) {
        return;
    }
    _sceneStack.pop_back();
    _sceneStackChanged.Raise();
    LoadTopScene();
}

// Replacing the top keeps the size, so only a real addition looks at the limit. At 50 entries one
// is erased, 49 stay and the new one makes 50; a list that listeners have grown to 60 loses 11.
bool SceneStack::PushDebug(std::shared_ptr<SceneData> entry) {
    const SceneData* top = CurrentSceneData();
    if (top && entry && SameChapter(*top, *entry)) {
        _sceneStack.pop_back();
    } else if (_sceneStack.size() >= kMaxEntries) {
        // Going back that far is the way back to where the visitor began, which the overview
        // button takes as well: the oldest entries make room.
        _sceneStack.erase(_sceneStack.begin(), _sceneStack.end() - (kMaxEntries - 1));
    }
    _sceneStack.push_back(std::move(entry));
    _sceneStackChanged.Raise();
    return true;
}

void SceneStack::Clear() {
    _sceneStack.clear();
    _sceneStackChanged.Raise();
}

void SceneStack::PrintStack() const {
    std::string text = "stack:\n";
    for (const auto& entry : _sceneStack) {
        // A null entry prints as an empty line.
        text += (entry ? entry->SceneName : "") + "\n";
    }
    Log::Info(text);
}

void SceneStack::LoadTopScene() {
    // A copy, because a listener of the next event could change or remove the entry before the
    // request.
    const std::string name = CurrentSceneData() ? CurrentSceneData()->SceneName : "";
    // An empty stack, a null top and an entry without a scene name all end here, with neither
    // event raised.
    if (name.empty()) {
        return;
    }
    _sceneGoingToLoad.Raise();
    RequestScene(name);
    _sceneLoaded.Raise();
}

void SceneStack::RequestScene(const std::string& name) {
    // The name must match the list letter for letter; only the bundle's path is put in lower case.
    // Without a loader instance, a bundle scene is asked of the platform as well.
    const bool inBundle = std::ranges::count(AssetBundleScenes, name) > 0;
    if (AssetBundleLoader* loader = inBundle ? AssetBundleLoader::Instance() : nullptr) {
        loader->LoadScene("scene/" + platform::Strings::ToLower(name), name, false,
                          {this, &SceneStack::HandleBundleSceneLoaded},
                          AssetBundleLoader::Priority::Default);
    } else {
        platform::Scenes::Load(name);
    }
}

void SceneStack::HandleBundleSceneLoaded(const LoadResult& result) {
    // Say the battery configurator is requested and the user moves on to "24h" before it arrives.
    // Once it becomes the current scene, the top still names "24h", which is requested again;
    // otherwise the shown scene and the top entry would disagree.
    const SceneData* top = CurrentSceneData();
    if (platform::Scenes::Current().Name() == result.AssetName && top &&
        top->SceneName != result.AssetName && !top->SceneName.empty()) {
        // The navigation that left this scene has been announced already.
        RequestScene(top->SceneName);
    }
}

}
