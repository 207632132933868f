#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

/// A bar whose width is its transform's x scale. The other two stay as they were first found.
class TransAnimateWidth final : public platform::Component {
public:
    void SetWidth(float f);

    static void Describe(platform::TypeBuilder<TransAnimateWidth>& type);

private:
    Vector3 _scale{1};
    bool _initialized = false;
};

}
