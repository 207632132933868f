/*
 * Passes the calls on scenes to two singletons: SceneQueue takes the requests to load and unload
 * and holds the events and mounted sources, while World holds the loaded scenes. A build index is
 * first turned into a name, so both kinds of call share one path.
 */
#include "platform/scene/Scenes.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/scenefile/SceneQueue.h"

namespace orvanta::platform {

// Const, as Roots calls it while reading; the list and the counter are mutable for that. One pass
// takes out however many roots have left and keeps the order of the rest.
void Scene::Tidy() const {
    if (_rootsLeft > 0) {
        std::erase_if(_roots, [](const SceneObject* root) { return root->GetTransform()._left; });
        _rootsLeft = 0;
    }
}

Scene* Scenes::Load(std::string_view name, LoadSceneMode mode) {
    return SceneQueue::Instance().RequestLoad(name, mode, nullptr);
}

Scene* Scenes::Load(int buildIndex, LoadSceneMode mode) {
    return Load(NameAt(buildIndex), mode);
}

std::shared_ptr<SceneOperation> Scenes::LoadAsync(std::string_view name, LoadSceneMode mode) {
    auto operation = std::make_shared<SceneOperation>();
    // The queue shares the operation with the caller, who gets it only when the request was
    // accepted.
    return SceneQueue::Instance().RequestLoad(name, mode, operation) ? operation : nullptr;
}

std::shared_ptr<SceneOperation> Scenes::LoadAsync(int buildIndex, LoadSceneMode mode) {
    return LoadAsync(NameAt(buildIndex), mode);
}

std::shared_ptr<SceneOperation> Scenes::UnloadAsync(std::string_view name) {
    const std::vector<Scene*> scenes = All();
    // Of several loaded scenes with this name, the first in the list is taken.
    const auto scene = std::ranges::find(scenes, name, &Scene::Name);
    if (scene == scenes.end() || scenes.size() == 1) {
        return nullptr;
    }
    return SceneQueue::Instance().RequestUnload(**scene);
}

std::shared_ptr<SceneOperation> Scenes::UnloadAsync(int buildIndex) {
    return UnloadAsync(NameAt(buildIndex));
}

int Scenes::TakeMostLoadedAtOnce() {
    return SceneQueue::TakeMostLoadedAtOnce();
}

Scene& Scenes::Current() {
    return World::Instance().CurrentScene();
}

std::vector<Scene*> Scenes::All() {
    std::vector<Scene*> scenes;
    for (const auto& scene : World::Instance().LoadedScenes()) {
        scenes.push_back(scene.get());
    }
    return scenes;
}

bool Scenes::Exists(std::string_view name) {
    return SceneQueue::Instance().SourceOf(name) != nullptr;
}

std::string Scenes::NameAt(int buildIndex) {
    const std::vector<std::string>& names = SceneQueue::Instance().BuildList();
    // The signed size lets an int be compared with it directly.
    return buildIndex >= 0 && buildIndex < std::ssize(names) ? names[buildIndex] : "";
}

Event<Scene*, LoadSceneMode>& Scenes::Loaded() {
    return SceneQueue::Instance().loaded;
}

Event<std::string>& Scenes::Unloaded() {
    return SceneQueue::Instance().unloaded;
}

void Scenes::Mount(const std::shared_ptr<AssetSource>& source) {
    // Mounting a source twice leaves it in the list once, now at the end.
    Unmount(*source);
    SceneQueue::Instance().mounted.push_back(source);
}

void Scenes::Unmount(const AssetSource& source) {
    // The list holds weak pointers, so expired sources are swept out here too, on each Mount and
    // Unmount.
    std::erase_if(SceneQueue::Instance().mounted, [&](const std::weak_ptr<AssetSource>& each) {
        return each.expired() || each.lock().get() == &source;
    });
}

}
