#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

/// Logs the identifiers that a support request needs.
class Apprating final : public platform::Component {
public:
    void FirstUpdate() override;
};

}
