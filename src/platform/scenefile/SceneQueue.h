#pragma once

#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/Scenes.h"
#include "platform/scenefile/SceneBuilder.h"

#include <list>
#include <set>

namespace orvanta::platform {

/// The loads and unloads that have been asked for. They are carried out between frames, in order.
class SceneQueue {
public:
    static SceneQueue& Instance();

    /// Null, with a logged error, when there is no such scene, too many are loaded at once or the
    /// scene is the first of the build list, which has been loaded already. An
    /// operation makes the load asynchronous: the objects are built in one frame and activated in a
    /// later one.
    Scene* RequestLoad(std::string_view name, LoadSceneMode mode,
                       std::shared_ptr<SceneOperation> operation);
    std::shared_ptr<SceneOperation> RequestUnload(Scene& scene);
    void Process();
    /// The scenes loaded and those whose load is under way.
    int LoadedAtOnce() const;
    static int TakeMostLoadedAtOnce();

    /// The source that has the scene's file, or null.
    std::shared_ptr<AssetSource> SourceOf(std::string_view name) const;
    const std::vector<std::string>& BuildList();

    std::vector<std::weak_ptr<AssetSource>> mounted;
    Event<Scene*, LoadSceneMode> loaded;
    Event<std::string> unloaded;

private:
    struct Load {
        std::unique_ptr<Scene> scene;
        LoadSceneMode mode;
        std::shared_ptr<AssetSource> source;
        std::shared_ptr<SceneOperation> operation;
        std::optional<std::vector<SceneBuilder::Root>> roots;
        bool over = false;
        /// The load counts as work left by the chain that asked, until it is over.
        std::shared_ptr<const WiredOrigin> asked;
        /// Which pass between frames takes it up: a load asked for during one waits for the next.
        unsigned batch = 0;
        /// Who asked, as errors name them.
        std::string askedBy;
    };

    struct Unload {
        Ref<Scene> scene;
        std::shared_ptr<SceneOperation> operation;
        std::shared_ptr<const WiredOrigin> asked;
    };

    void Advance(Load& load);
    void Activate(Load& load);
    void Remove(Scene& scene);
    /// The first scene of the build list boots the app: it makes the objects that outlive every
    /// scene, so it runs once in a run, and a second load would add them again for good.
    bool IsBoot(std::string_view name);
    /// Logs the refusal of the boot scene once.
    void RefuseBootAgain(std::string_view name, std::string_view askedBy);
    static void Finish(Load& load);

    std::list<Load> _loads;
    /// The pass between frames that comes next.
    unsigned _batch = 0;
    /// The load whose scene is being built or activated now, which stays listed meanwhile.
    const Load* _advancing = nullptr;
    std::vector<Unload> _unloads;
    std::optional<std::vector<std::string>> _buildList;
    /// The scenes whose build failed in this frame since the last activation. Nothing they build
    /// on has changed since, so each further load of one would fail the same way: content that
    /// asks again as each load fails would otherwise have the same scene built to its end as
    /// often as the bound on scenes at once lets it, in every frame.
    std::set<std::pair<const AssetSource*, std::string>> _failed;
    bool _bootLoaded = false;
    bool _bootRefused = false;
    /// Set once a load has been refused for the bound, until one is taken again.
    bool _refusing = false;
};

}
