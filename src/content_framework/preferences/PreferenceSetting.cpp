/*
 * Lets scene wiring start a setting through its Initialize handler, and gives settings a way to
 * remove their own component.
 */
#include "content_framework/preferences/PreferenceSetting.h"

#include "core/components/ComponentHelper.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

void PreferenceSetting::RemoveSelf() {
    ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this, true, false);
}

void PreferenceSetting::Describe(platform::TypeBuilder<PreferenceSetting>& type) {
    type.Handler("Initialize", &PreferenceSetting::Initialize);
}

}
