#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

/// Makes sure that a start entry is on the scene stack, and raises what that entry asks for. The
/// additional scenes are asked for once in a process.
class ChapterStartResources final : public platform::Component {
public:
    void Initialize();

    static void Describe(platform::TypeBuilder<ChapterStartResources>& type);

private:
    Event<> _additionalScenesRequested;
    Event<> _reloadResourcesRequested;
};

}
