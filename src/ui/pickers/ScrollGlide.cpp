#include "ui/pickers/ScrollGlide.h"

#include "core/math/MathHelper.h"
#include "platform/math/Scalar.h"
#include "platform/math/SmoothDamp.h"
#include "platform/scene/Time.h"

namespace orvanta {

float ScrollPositionOfRow(int row, int rowCount) {
    if (rowCount < 2) {
        return 0;
    }
    return platform::Clamp01(1 - static_cast<float>(row) / static_cast<float>(rowCount - 1));
}

Routine SetScrollbarValueSmooth(Ref<platform::ScrollView> view, float target, float smoothTime) {
    constexpr float kArrived = 0.001f;
    float velocity = 0;
    while (view &&
           !MathHelper::ValueIsApproximately(view->NormalizedPosition(), target, kArrived)) {
        view->SetNormalizedPosition(platform::SmoothDamp(view->NormalizedPosition(), target,
                                                         velocity, smoothTime, platform::kInfinity,
                                                         platform::Time::Delta()));
        co_await NextFrame();
    }
    if (view) {
        view->SetNormalizedPosition(target);
    }
}

}
