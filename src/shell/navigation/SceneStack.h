#pragma once

#include "core/lifecycle/SingletonPlain.h"
#include "platform/base/Event.h"
#include "shell/navigation/SceneData.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace orvanta {

struct LoadResult;

/// The navigation history, bottom first. The entry on top is the chapter that is shown.
class SceneStack final : public SingletonPlain<SceneStack> {
public:
    using Entries = std::vector<std::shared_ptr<SceneData>>;

    /// The scenes that come with the content instead of with the app.
    static constexpr std::array<std::string_view, 2> AssetBundleScenes{"batteryconfigurator",
                                                                       "moduleconfigurator"};

    /// How many entries the stack may hold. Navigating the sample content goes a few deep; chapters
    /// that open each other, as a visitor may go round through two of them, get here, and a push
    /// past it drops the oldest entry.
    static constexpr std::size_t kMaxEntries = 50;

    /// Both load the scene of whichever entry the listeners leave on top.
    void Push(std::shared_ptr<SceneData> entry);
    void Pop();
    /// Records an entry without loading anything. An entry of the chapter that is on top takes
    /// the place of the top entry, so that a chapter that opens itself as it comes leaves one.
    /// Answers whether it was recorded.
    bool PushDebug(std::shared_ptr<SceneData> entry);
    void Clear();

    /// Null when the stack is empty.
    SceneData* CurrentSceneData() const {
        return _sceneStack.empty() ? nullptr : _sceneStack.back().get();
    }
    Entries& SceneStackList() { return _sceneStack; }
    void PrintStack() const;

    /// Comes before any load. A listener may edit SceneStackList, but must not push or pop.
    Event<>& SceneStackChanged() { return _sceneStackChanged; }
    Event<>& SceneGoingToLoad() { return _sceneGoingToLoad; }
    /// The load has been asked for: the old scene's objects are still there, the new ones not yet.
    Event<>& SceneLoaded() { return _sceneLoaded; }

private:
    /// Announces the load of the top entry's scene around its request.
    void LoadTopScene();
    void RequestScene(const std::string& name);
    /// A scene from a bundle takes a while, and may arrive after the user has gone elsewhere.
    void HandleBundleSceneLoaded(const LoadResult& result);

    Entries _sceneStack;
    Event<> _sceneStackChanged;
    Event<> _sceneGoingToLoad;
    Event<> _sceneLoaded;
};

}
