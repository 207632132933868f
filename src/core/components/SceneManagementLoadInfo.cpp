/*
 * Passes a shared load record on as three typed events, first the name, then the index, then the
 * progress; a null record raises none.
 */
#include "core/components/SceneManagementLoadInfo.h"

#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

void SceneManagementLoadInfoArgumentEventWrapper::HandleSceneLoadInfo(
    const std::shared_ptr<SceneManagementLoadInfo>& info) {
    if (!info) {
        return;
    }
    _onSceneName.Raise(info->SceneName);
    _onSceneIndex.Raise(info->SceneIndex);
    // Asked of the operation only now, after the other two listeners have run; without an
    // operation it is 0.
    _onProgress.Raise(info->Progress());
}

void SceneManagementLoadInfoArgumentEventWrapper::Describe(
    platform::TypeBuilder<SceneManagementLoadInfoArgumentEventWrapper>& type) {
    using Self = SceneManagementLoadInfoArgumentEventWrapper;
    type.Field("_onSceneName", &Self::_onSceneName)
        .Field("_onSceneIndex", &Self::_onSceneIndex)
        .Field("_onProgress", &Self::_onProgress)
        .Handler("HandleSceneLoadInfo", &Self::HandleSceneLoadInfo);
}

}
