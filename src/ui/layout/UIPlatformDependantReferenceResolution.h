#pragma once

#include "core/application/ApplicationHelper.h"
#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace orvanta {

/// Adapts the reference resolution of its canvas to the platform, once. The last matching entry
/// wins.
class UIPlatformDependantReferenceResolution final : public platform::Component {
public:
    struct PlatformReferenceResolution {
        /// Nothing for another platform.
        std::optional<Vector2> GetResolution(RuntimePlatform platform, Vector2 base) const;

        static void Describe(platform::TypeBuilder<PlatformReferenceResolution>& type);

        RuntimePlatform Platform{};
        Vector2 Resolution;
        /// The resolution is a factor on the canvas's own.
        bool IsRelative = false;
    };

    void AdjustScale();

    void FirstUpdate() override;

    static void Describe(platform::TypeBuilder<UIPlatformDependantReferenceResolution>& type);

private:
    std::vector<PlatformReferenceResolution> _platformResolutions;
};

}
