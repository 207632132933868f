#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

class FairMode;
class MainResources;

/// Answers "later" when the rating dialog would open over the trade-fair demo.
class RatingFairModeBlock final : public platform::Component {
public:
    void FirstUpdate() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<RatingFairModeBlock>& type);

private:
    void PostponeDuringDemo();

    Ref<FairMode> _fairMode;
    Ref<MainResources> _mainResources;
};

}
