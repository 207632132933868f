#include "shell/navigation/SceneStack.h"

#include "platform/base/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Strings.h"
#include "resources/bundles/AssetBundleLoader.h"

#include <algorithm>

namespace orvanta {

void SceneStack::Push(std::shared_ptr<SceneData> entry) {
    PushDebug(std::move(entry));
    LoadTopScene();
}

void SceneStack::Pop() {
    if (_sceneStack.empty()) {
        return;
    }
    _sceneStack.pop_back();
    _sceneStackChanged.Raise();
    LoadTopScene();
}

void SceneStack::PushDebug(std::shared_ptr<SceneData> entry) {
    _sceneStack.push_back(std::move(entry));
    _sceneStackChanged.Raise();
}

void SceneStack::Clear() {
    _sceneStack.clear();
    _sceneStackChanged.Raise();
}

void SceneStack::PrintStack() const {
    std::string text = "stack:\n";
    for (const auto& entry : _sceneStack) {
        text += (entry ? entry->SceneName : "") + "\n";
    }
    Log::Info(text);
}

void SceneStack::LoadTopScene() {
    const std::string name = CurrentSceneData() ? CurrentSceneData()->SceneName : "";
    if (name.empty()) {
        return;
    }
    _sceneGoingToLoad.Raise();
    RequestScene(name);
    _sceneLoaded.Raise();
}

void SceneStack::RequestScene(const std::string& name) {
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
    const SceneData* top = CurrentSceneData();
    if (platform::Scenes::Current().Name() == result.AssetName && top &&
        top->SceneName != result.AssetName && !top->SceneName.empty()) {
        // The navigation that left this scene has been announced already.
        RequestScene(top->SceneName);
    }
}

}
