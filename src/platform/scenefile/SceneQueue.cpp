#include "platform/scenefile/SceneQueue.h"

#include "platform/base/Log.h"
#include "platform/base/RuntimeLocal.h"
#include "platform/reflect/JsonRecord.h"
#include "platform/scene/Guard.h"
#include "platform/scene/World.h"

namespace orvanta::platform {

namespace {

std::string FileOf(std::string_view scene) {
    return fmt::format("scenes/{}.json", scene);
}

/// The most scenes loaded at once, across runtimes until it is taken.
int gMostLoadedAtOnce = 0;

}

SceneQueue& SceneQueue::Instance() {
    return RuntimeLocal<SceneQueue>();
}

Scene* SceneQueue::RequestLoad(std::string_view name, LoadSceneMode mode,
                               std::shared_ptr<SceneOperation> operation) {
    std::shared_ptr<AssetSource> source = SourceOf(name);
    if (!source) {
        Log::Error("[Scenes.Load] There is no scene \"{}\"", name);
        return nullptr;
    }
    if (_bootLoaded && IsBoot(name)) {
        RefuseBootAgain(name, Acting::Name());
        return nullptr;
    }
    // Loads that are over are forgotten here as well as between frames, so that content that asks
    // for load after load in one frame finds a short queue each time.
    _loads.remove_if([&](const Load& each) { return each.over && &each != _advancing; });
    if (mode == LoadSceneMode::Single) {
        std::ranges::for_each(_loads, &Finish);
    } else if (LoadedAtOnce() >= Scenes::kMaxLoadedAtOnce) {
        if (!std::exchange(_refusing, true)) {
            Log::Error(
                "[Scenes.Load] The scene \"{}\" is not loaded, as {} scenes are loaded at "
                "once already, asked for by {}; no further scene is loaded until fewer are",
                name, Scenes::kMaxLoadedAtOnce, Acting::Name());
        }
        return nullptr;
    }
    _refusing = false;
    const auto listed = std::ranges::find(BuildList(), name);
    const int index =
        listed != BuildList().end() ? static_cast<int>(listed - BuildList().begin()) : -1;
    _loads.push_back({std::make_unique<Scene>(std::string(name), index), mode, std::move(source),
                      std::move(operation), std::nullopt, false, TakeWiredOrigin(), _batch,
                      Acting::Name()});
    gMostLoadedAtOnce = std::max(gMostLoadedAtOnce, LoadedAtOnce());
    return _loads.back().scene.get();
}

std::shared_ptr<SceneOperation> SceneQueue::RequestUnload(Scene& scene) {
    _unloads.push_back({&scene, std::make_shared<SceneOperation>(), TakeWiredOrigin()});
    return _unloads.back().operation;
}

void SceneQueue::Process() {
    for (const Unload& unload : std::exchange(_unloads, {})) {
        const ResumedWiring resumed(unload.asked);
        if (unload.scene && World::Instance().LoadedScenes().size() > 1) {
            Remove(*unload.scene);
        }
        unload.operation->_progress = 1;
    }

    // What the new scenes' hooks ask for waits for the end of the next frame.
    _failed.clear();
    const unsigned due = _batch++;
    for (Load& load : _loads) {
        if (load.batch <= due && !load.over) {
            _advancing = &load;
            Advance(load);
        }
    }
    _advancing = nullptr;
    _loads.remove_if([](const Load& each) { return each.over; });
}

void SceneQueue::Advance(Load& load) {
    if (!load.roots) {
        std::pair built{load.source.get(), load.scene->Name()};
        try {
            if (_failed.contains(built)) {
                // Its error has been logged already.
                throw Refused();
            }
            load.roots = SceneBuilder(*load.source).BuildScene(FileOf(load.scene->Name()));
        } catch (const DataError& error) {
            if (!dynamic_cast<const Refused*>(&error)) {
                Log::Error("[Scenes.Load] {}", error.what());
            }
            _failed.insert(std::move(built));
            if (load.operation) {
                load.operation->_failed = true;
            }
            return Finish(load);
        }
        if (load.operation && !load.over) {
            load.operation->_progress = SceneOperation::kHeldProgress;
            return;
        }
    }
    if (!load.over && (!load.operation || load.operation->_allowActivation)) {
        Activate(load);
    }
}

void SceneQueue::Activate(Load& load) {
    // The new scene's objects begin chains of their own, as those of a scene loaded by code do:
    // however many of them leave work for later, none of that is the work of whoever asked.
    load.asked.reset();
    if (IsBoot(load.scene->Name()) && std::exchange(_bootLoaded, true)) {
        // Two loads asked for in the same frame, before the first had made its objects.
        RefuseBootAgain(load.scene->Name(), load.askedBy);
        if (load.operation) {
            load.operation->_failed = true;
        }
        return Finish(load);
    }
    World& world = World::Instance();
    Scene& scene = *load.scene;
    _failed.clear();
    const std::vector<Scene*> old =
        load.mode == LoadSceneMode::Single ? Scenes::All() : std::vector<Scene*>();
    world.AddScene(std::move(load.scene));
    for (Scene* each : old) {
        Remove(*each);
    }

    std::vector<SceneObject*> objects;
    for (const SceneBuilder::Root& root : *load.roots) {
        objects.push_back(&root.tree->TakeRoot());
        world.Move(*objects.back(), nullptr, root.persistent ? &world.PersistentScene() : &scene);
    }
    world.Refresh(objects);
    Finish(load);
    Guard(nullptr, [&] { loaded.Raise(&scene, load.mode); });
}

bool SceneQueue::IsBoot(std::string_view name) {
    return !BuildList().empty() && BuildList().front() == name;
}

void SceneQueue::RefuseBootAgain(std::string_view name, std::string_view askedBy) {
    if (!std::exchange(_bootRefused, true)) {
        Log::Error(
            "[Scenes.Load] The scene \"{}\" is not loaded again, asked for by {}: it makes the "
            "objects that outlive every scene, once in a run",
            name, askedBy);
    }
}

void SceneQueue::Remove(Scene& scene) {
    const std::string name = scene.Name();
    World::Instance().RemoveScene(scene);
    if (!name.empty()) {
        Guard(nullptr, [&] { unloaded.Raise(name); });
    }
}

void SceneQueue::Finish(Load& load) {
    load.over = true;
    // A load that is over is no longer work left.
    load.asked.reset();
    if (load.operation) {
        load.operation->_progress = 1;
    }
}

int SceneQueue::LoadedAtOnce() const {
    // A scene that is being activated is loaded already.
    const auto underWay =
        std::ranges::count_if(_loads, [](const Load& load) { return !load.over && load.scene; });
    return static_cast<int>(World::Instance().LoadedScenes().size() + underWay);
}

int SceneQueue::TakeMostLoadedAtOnce() {
    return std::exchange(gMostLoadedAtOnce, 0);
}

std::shared_ptr<AssetSource> SceneQueue::SourceOf(std::string_view name) const {
    if (AssetSource::Packaged().Exists(FileOf(name))) {
        return AssetSource::Packaged().shared_from_this();
    }
    for (const std::weak_ptr<AssetSource>& each : mounted) {
        const std::shared_ptr<AssetSource> source = each.lock();
        if (AssetSource* holder = source ? source->Locate(FileOf(name)) : nullptr) {
            return holder->shared_from_this();
        }
    }
    return nullptr;
}

const std::vector<std::string>& SceneQueue::BuildList() {
    if (!_buildList) {
        _buildList = ParseJson<std::vector<std::string>>(
            AssetSource::Packaged().Read(FileOf("index")).value_or("[]"));
    }
    return *_buildList;
}

}
