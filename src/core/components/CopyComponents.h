#pragma once

#include "core/values/SystemType.h"
#include "platform/scene/Component.h"

namespace orvanta {

/// Lets wiring copy or move the components of the listed types from one object to another.
class CopyComponents final : public platform::Component {
public:
    const std::vector<SystemTypeComponent>& SystemTypes() const { return _systemTypes; }
    /// A list of other names drops the cache of types.
    void SetSystemTypes(std::vector<SystemTypeComponent> types);
    /// Those of the listed types that exist, found on the first read after the list was set.
    const std::vector<const platform::Type*>& Types() const;

    void CopyComponentsM(platform::SceneObject* source, platform::SceneObject* target);
    void CopyComponentsM(Component* source, Component* target);
    void MoveComponents(platform::SceneObject* source, platform::SceneObject* target);
    void MoveComponents(Component* source, Component* target);

    static void Describe(platform::TypeBuilder<CopyComponents>& type);

private:
    std::vector<SystemTypeComponent> _systemTypes;
    mutable std::optional<std::vector<const platform::Type*>> _typesCache;
};

}
