#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

/// Keeps the pinned labels among its children apart. Of two whose buttons would overlap, the
/// fainter one fades out, or else the later one.
class UIOverlapFade final : public platform::Component {
public:
    void Update() override;

    static void Describe(platform::TypeBuilder<UIOverlapFade>& type);

private:
    float _seconds = 0.2f;
};

}
