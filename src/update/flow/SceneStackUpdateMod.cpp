#include "update/flow/SceneStackUpdateMod.h"

#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Time.h"
#include "platform/services/Strings.h"
#include "resources/content/ResourceCheck.h"
#include "shell/navigation/SceneStack.h"
#include "shell/navigation/SceneStackInterface.h"

namespace orvanta {
namespace {

void Note(std::string_view text) {
    Log::Info("[SceneStackUpdateMod.HandleSceneStackChanged] [{}]{}", platform::Time::FrameCount(),
              text);
}

}

void SceneStackUpdateMod::Register() {
    if (SceneStack* stack = SceneStack::Instance()) {
        stack->SceneStackChanged().AddOnce(this, &SceneStackUpdateMod::HandleSceneStackChanged);
    }
}

void SceneStackUpdateMod::Removed() {
    if (SceneStack* stack = SceneStack::InstanceQuery()) {
        platform::StopListening(this, stack->SceneStackChanged());
    }
}

void SceneStackUpdateMod::HandleSceneStackChanged() {
    SceneStack* stack = SceneStack::InstanceQuery();
    if (!stack) {
        return;
    }
    Note(fmt::format(" ResourcesUpdated: {}", platform::Strings::FromBool(_resourceUpdated)));
    auto& entries = stack->SceneStackList();
    if (entries.empty()) {
        return;
    }
    stack->PrintStack();

    // A gate that lives on would otherwise hold the app in the start chapter for good.
    if (_successfullUpdates > _successfullUpdatesStarted) {
        _successfullUpdatesStarted = _successfullUpdates;
        entries = {SceneStackInterface::GetSceneDataStart(true, false)};
        Note(" Added start scene");
    } else {
        if (_successfullUpdates <= 0) {
            Note("No update done");
        }
        if (ResourceCheck::HasResources(true)) {
            return;
        }
        Note(" No resources, adding update scene");
        entries.back() = SceneStackInterface::GetSceneDataUpdate();
    }
    stack->PrintStack();
}

void SceneStackUpdateMod::Describe(platform::TypeBuilder<SceneStackUpdateMod>& type) {
    using Self = SceneStackUpdateMod;
    type.Property("ResourcesUpdated", &Self::ResourcesUpdated, &Self::SetResourcesUpdated)
        .Handler("Register", &Self::Register)
        .Handler("IncrementSuccessfullUpdateCounter", &Self::IncrementSuccessfullUpdateCounter);
}

}
