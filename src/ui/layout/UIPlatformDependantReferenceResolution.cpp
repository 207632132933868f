#include "ui/layout/UIPlatformDependantReferenceResolution.h"

#include "core/components/ComponentHelper.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/canvas/CanvasScaler.h"

namespace orvanta {

namespace {

using Self = UIPlatformDependantReferenceResolution;
using Entry = Self::PlatformReferenceResolution;

}

std::optional<Vector2> Entry::GetResolution(RuntimePlatform platform, Vector2 base) const {
    if (platform != Platform) {
        return std::nullopt;
    }
    return IsRelative ? base * Resolution : Resolution;
}

void Entry::Describe(platform::TypeBuilder<Entry>& type) {
    type.Field("_platform", &Entry::Platform)
        .Field("_v2Resolution", &Entry::Resolution)
        .Field("_bIsRelative", &Entry::IsRelative);
}

void Self::AdjustScale() {
    auto* scaler = Owner().GetComponent<platform::CanvasScaler>();
    if (!scaler) {
        return;
    }
    const Vector2 base = scaler->ReferenceResolution();
    for (const Entry& entry : _platformResolutions) {
        if (const auto resolution =
                entry.GetResolution(ApplicationHelper::GetRuntimePlatform(), base)) {
            scaler->SetReferenceResolution(*resolution);
        }
    }
}

void Self::FirstUpdate() {
    AdjustScale();
    ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this);
}

void Self::Describe(platform::TypeBuilder<Self>& type) {
    type.Field("_platformResolutions", &Self::_platformResolutions)
        .Handler("AdjustScale", &Self::AdjustScale);
}

}
