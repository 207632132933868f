#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

/// Posts a hint when the app runs on an integrated graphics card beside a dedicated one.
class CheckIntegratedDedicatedGPUs final : public platform::Component {
public:
    void FirstUpdate() override;
};

}
