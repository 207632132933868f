#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

/// Keeps the screen from going to sleep.
class ScreenStayAwake final : public platform::Component {
public:
    void StayAwake();

    void FirstUpdate() override { StayAwake(); }

    static void Describe(platform::TypeBuilder<ScreenStayAwake>& type);
};

}
