#pragma once

#include "core/event/ArgumentEvents.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"

namespace orvanta {

/// An asynchronous load or unload: by name, with an index of -1, or by index, without a name.
struct SceneManagementLoadInfo {
    OptionalText SceneName;
    int SceneIndex = -1;
    std::shared_ptr<platform::SceneOperation> Op;

    float Progress() const { return Op ? Op->Progress() : 0.0f; }
    bool IsDone() const { return Op && Op->IsDone(); }
};

struct SceneManagementLoadSyncInfo {
    OptionalText SceneName;
    int SceneIndex = -1;
    Ref<platform::Scene> Scene;
    platform::LoadSceneMode LoadSceneMode = platform::LoadSceneMode::Single;
};

using SceneManagementLoadInfoArgumentEvent = Event<std::shared_ptr<SceneManagementLoadInfo>>;
using SceneManagementLoadSyncInfoArgumentEvent =
    Event<std::shared_ptr<SceneManagementLoadSyncInfo>>;

/// Splits a load record into its name, index and progress.
class SceneManagementLoadInfoArgumentEventWrapper final : public platform::Component {
public:
    void HandleSceneLoadInfo(const std::shared_ptr<SceneManagementLoadInfo>& info);

    static void Describe(platform::TypeBuilder<SceneManagementLoadInfoArgumentEventWrapper>& type);

private:
    StringArgumentEvent _onSceneName;
    IntArgumentEvent _onSceneIndex;
    FloatArgumentEvent _onProgress;
};

}
