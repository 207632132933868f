#pragma once

#include "platform/base/Event.h"
#include "platform/base/Ref.h"
#include "platform/scene/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace orvanta::platform {

class AssetSource;
class SceneObject;

enum class LoadSceneMode { Single = 0, Additive = 1 };

/// A loaded scene, or one whose load has been asked for.
class Scene final : public Object {
public:
    Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

    const std::string& Name() const { return _name; }
    /// Its place in scenes/index.json, or -1.
    int BuildIndex() const { return _buildIndex; }
    const std::vector<SceneObject*>& Roots() const {
        Tidy();
        return _roots;
    }

private:
    friend class World;

    /// Takes the roots that were destroyed since the list was last read out of it.
    void Tidy() const;

    std::string _name;
    int _buildIndex;
    /// As with a transform's children, a destroyed root leaves in constant time, and the list
    /// lets go of it when it is next read or at the frame's end.
    mutable std::vector<SceneObject*> _roots;
    mutable int _rootsLeft = 0;
};

/// An asynchronous load or unload. A load stays at a progress of 0.9 while activation is held back.
class SceneOperation final : public Operation {
public:
    static constexpr float kHeldProgress = 0.9f;

    bool IsDone() const override { return _progress >= 1; }
    float Progress() const override { return _progress; }
    /// Done without a scene, because its file was damaged or the load was refused. The error has
    /// been logged.
    bool Failed() const { return _failed; }

    bool AllowSceneActivation() const { return _allowActivation; }
    void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }

private:
    friend class SceneQueue;

    float _progress = 0;
    bool _allowActivation = true;
    bool _failed = false;
};

/// Loads the files scenes/NAME.json, from the packaged assets or a mounted source. A scene that
/// does not exist logs an error and gives null; a damaged one logs an error and changes nothing.
class Scenes {
public:
    /// How many scenes may be loaded at once, with those whose load is under way. The sample
    /// content holds two at most, through every chapter, the configurators and the trade-fair demo,
    /// so this leaves content room for many more, while a loop that loads again and again stops
    /// here long before memory would run out: an additive load past the bound is refused with one
    /// error, until fewer are loaded. A single load replaces them all and is never refused.
    static constexpr int kMaxLoadedAtOnce = 32;
    /// The most scenes that were loaded at once, as loads were asked for, since the last time this
    /// was asked.
    static int TakeMostLoadedAtOnce();

    /// Takes place between frames, never inside the call. Of a frame's single loads the last wins.
    static Scene* Load(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static Scene* Load(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneOperation> LoadAsync(std::string_view name,
                                                     LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneOperation> LoadAsync(int buildIndex,
                                                     LoadSceneMode mode = LoadSceneMode::Single);
    /// Null when no such scene is loaded or it is the only one.
    static std::shared_ptr<SceneOperation> UnloadAsync(std::string_view name);
    static std::shared_ptr<SceneOperation> UnloadAsync(int buildIndex);

    /// The scene that new objects go to: that of the last single load. Nameless before the first.
    static Scene& Current();
    static std::vector<Scene*> All();
    static bool Exists(std::string_view name);
    /// Empty for an index that scenes/index.json does not have.
    static std::string NameAt(int buildIndex);

    /// Raised after a loaded scene's creation and activation hooks.
    static Event<Scene*, LoadSceneMode>& Loaded();
    /// Raised with the scene's name once its objects are gone.
    static Event<std::string>& Unloaded();

    /// Makes the source's scenes loadable for as long as somebody else holds it.
    static void Mount(const std::shared_ptr<AssetSource>& source);
    static void Unmount(const AssetSource& source);
};

}
