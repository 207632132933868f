/*
 * Switches components on and off, starts and ends their routines, and destroys objects on request.
 * Changes that may call hooks are handed to World. Routines are stepped by RoutineScheduler, and
 * the component keeps only handles to them, in one list for each RoutineEnd, so that a switch-off
 * can end one kind and spare the other.
 */
#include "platform/scene/Component.h"

#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

#include <bit>

namespace orvanta::platform {

Transform& Component::GetTransform() const {
    return _owner->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    // The owner can refuse only a switch-off, and it is not asked when the value stays the same.
    if (_enabled == enabled || (!enabled && _owner->RefusesToStop("Component.SetEnabled"))) {
        return;
    }
    // Before creation only the flag is stored, and World is not told.
    if (!_created) {
        _enabled = enabled;
        return;
    }
    const World::Switching switching(*this, "Component.SetEnabled");
    if (switching) {
        _enabled = enabled;
        World::Instance().Refresh(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && IsAlive() && _owner->IsActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine, RoutineEnd end) {
    // An empty routine or a dying component gives an empty handle without a logged error.
    if (!routine || _dying) {
        return {};
    }
    if (!_owner->IsActiveInHierarchy()) {
        Log::Error("[Component.StartRoutine] No routine can start on the inactive {}", ToString());
        return {};
    }
    std::vector<RoutineHandle>& started =
        end == RoutineEnd::WithRemoval ? _lastingRoutines : _startedRoutines;
    // Ended ones are dropped each time the list has doubled, so that a component with many
    // routines under way does not go through all of them for each new one.
    if (std::has_single_bit(started.size())) {
        // This runs at sizes 1, 2, 4, 8 and so on. If 3 of 4 entries have ended, one stays and the
        // new one makes 2.
        std::erase_if(started, [](const RoutineHandle& each) { return !each; });
    }

    // It is listed before its first step, which may already end the component.
    const auto running = RoutineScheduler::Instance().Add(*this, std::move(routine));
    if (!running) {
        return {};
    }
    started.emplace_back(running);
    running->Resume();
    // The handle already reads as false if the routine finished in its first step.
    return RoutineHandle(running);
}

void Component::StopAllRoutines() {
    StopRoutinesEndedBySwitchOff();
    // The list is emptied first, so a routine started while these are being stopped cannot disturb
    // the loop.
    for (RoutineHandle& routine : std::exchange(_lastingRoutines, {})) {
        routine.Stop();
    }
}

void Component::StopRoutinesEndedBySwitchOff() {
    for (RoutineHandle& routine : std::exchange(_startedRoutines, {})) {
        routine.Stop();
    }
}

void Component::EnsureFirstUpdate() {
    World::Instance().RunFirstUpdate(*this);
}

std::string Component::ToString() const {
    return fmt::format("{} ({})", _owner ? _owner->Name() : "", ClassName());
}

void Component::Describe(TypeBuilder<Component>& type) {
    type.Field("Enabled", &Component::_enabled, &Component::SetEnabled);
}

namespace {

// An object that is neither a scene object nor a component, such as an asset, never refuses.
bool RefusesToEnd(Object* object, std::string_view call) {
    if (const auto* sceneObject = dynamic_cast<const SceneObject*>(object)) {
        return sceneObject->RefusesToStop(call);
    }
    const auto* component = dynamic_cast<const Component*>(object);
    return component && component->Owner().RefusesToStop(call);
}

}

void Destroy(Object* object) {
    if (IsPresent(object) && !RefusesToEnd(object, "Destroy")) {
        World::Instance().DestroyLater(*object);
    }
}

void DestroyNow(Object* object) {
    if (!IsPresent(object) || RefusesToEnd(object, "DestroyNow")) {
        return;
    }
    if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
        World::Instance().DestroyNow({sceneObject});
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        World::Instance().DestroyNow(*component);
    } else if (auto* asset = dynamic_cast<Asset*>(object)) {
        asset->Destroy();
    }
}

}
