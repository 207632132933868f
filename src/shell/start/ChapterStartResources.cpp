/*
 * Prepares the start of a chapter from the entry on top of the scene stack. If that is not a start
 * entry, one is made and pushed, and then its two flags decide which events are raised.
 */
#include "shell/start/ChapterStartResources.h"

#include "platform/base/Log.h"
#include "platform/base/RuntimeLocal.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/Strings.h"
#include "shell/navigation/SceneData.h"
#include "shell/navigation/SceneStack.h"
#include "shell/navigation/SceneStackInterface.h"

#include <utility>

namespace orvanta {

namespace {

// Shared by all instances of the component, so a second one does not ask for the scenes again.
struct ProcessState {
    bool requestAdditionalScenes = true;
};

}

void ChapterStartResources::Initialize() {
    auto* stack = SceneStack::Instance();
    if (!stack) {
        return;
    }
    // The cast tests the type and also copes with null. Only after it succeeds is the shared
    // pointer taken from the end of the list, which must be the same entry for the static cast to
    // hold.
    auto entry = dynamic_cast<SceneDataStart*>(stack->CurrentSceneData())
                     ? std::static_pointer_cast<SceneDataStart>(stack->SceneStackList().back())
                     : nullptr;
    if (!entry) {
        entry = SceneStackInterface::GetSceneDataStart(true, true);
        stack->PushDebug(entry);
    }

    bool& stillToRequest = platform::RuntimeLocal<ProcessState>().requestAdditionalScenes;
    Log::Info(
        "[ChapterStartResources.Initialize] RequestAdditionalScenes: {} "
        "data.RequestResourceReload: {} data.RequestAdditionalScenes: {}",
        platform::Strings::FromBool(stillToRequest),
        platform::Strings::FromBool(entry->RequestResourceReload),
        platform::Strings::FromBool(entry->RequestAdditionalScenes));
    // The flag is used up only when an entry asks. Entries asking no, yes, yes raise the event
    // once, at the second.
    if (entry->RequestAdditionalScenes && std::exchange(stillToRequest, false)) {
        _additionalScenesRequested.Raise();
    }
    // Not limited to once: each call with such an entry raises it, after the request for scenes.
    if (entry->RequestResourceReload) {
        _reloadResourcesRequested.Raise();
    }
}

void ChapterStartResources::Describe(platform::TypeBuilder<ChapterStartResources>& type) {
    type.Field("AdditionalScenesRequested", &ChapterStartResources::_additionalScenesRequested)
        .Field("ReloadResourcesRequested", &ChapterStartResources::_reloadResourcesRequested)
        .Handler("Initialize", &ChapterStartResources::Initialize);
}

}
