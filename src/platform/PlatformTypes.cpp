/*
 * Registers the platform layer's types with the registry it is given: some are added here one by
 * one, while the render, physics, timeline, toolkit and video parts each bring theirs through a
 * function of their own.
 */
#include "platform/PlatformTypes.h"

#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/Physics.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/RenderTypes.h"
#include "platform/scene/Template.h"
#include "platform/timeline/TimelineDirector.h"
#include "platform/ui/ToolkitTypes.h"
#include "platform/video/VideoTypes.h"

namespace orvanta {

void RegisterPlatformTypes(platform::TypeRegistry& types) {
    types.Add<platform::SceneObject>().Add<platform::Transform>().Add<platform::Template>();
    types.Add<platform::Animator>();
    platform::RegisterRenderTypes(types);
    platform::RegisterPhysicsTypes(types);
    types.Add<platform::NavMeshSurface>().Add<platform::NavMeshAgent>();
    platform::RegisterTimelineTypes(types);
    platform::RegisterToolkitTypes(types);
    platform::RegisterVideoTypes(types);
}

}
