#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

/// Puts the hour marks under the chart, and again whenever the screen changes.
class GraphTimeline final : public platform::Component {
public:
    struct GraphTimelineMark {
        int _hour = 0;
        Ref<platform::Transform> Transform;

        static void Describe(platform::TypeBuilder<GraphTimelineMark>& type);
    };

    void PlaceMarks();

    void FirstUpdate() override;
    /// The screen may have changed while the object was off, and a placement was dropped with it.
    void Activated() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<GraphTimeline>& type);

private:
    Routine PlaceAfterLayout();
    /// Null when the copy is refused.
    platform::Transform* CreateMark(int hour);

    Ref<platform::Transform> _parent;
    /// Its local x is the chart's width.
    Ref<platform::Transform> _sizeHelper;
    Ref<platform::SceneObject> _markTemplate;
    std::vector<GraphTimelineMark> _marks;
    RoutineHandle _placement;
    bool _followsScreen = false;
};

}
