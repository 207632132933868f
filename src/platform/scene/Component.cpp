#include "platform/scene/Component.h"

#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/World.h"

namespace orvanta::platform {

Transform& Component::GetTransform() const {
    return _owner->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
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

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!routine || _dying) {
        return {};
    }
    if (!_owner->IsActiveInHierarchy()) {
        Log::Error("[Component.StartRoutine] No routine can start on the inactive {}", ToString());
        return {};
    }
    std::erase_if(_startedRoutines, [](const RoutineHandle& each) { return !each; });

    // It is listed before its first step, which may already end the component.
    const auto running = RoutineScheduler::Instance().Add(*this, std::move(routine));
    if (!running) {
        return {};
    }
    _startedRoutines.emplace_back(running);
    running->Resume();
    return RoutineHandle(running);
}

void Component::StopAllRoutines() {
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

void Destroy(Object* object) {
    if (IsPresent(object)) {
        World::Instance().DestroyLater(*object);
    }
}

void DestroyNow(Object* object) {
    if (!IsPresent(object)) {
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
