#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

namespace platform {
class PostEffects;
class PostEffectsProfile;
}

/// Keeps the level-of-detail bias at the setting, also when a quality level brings its own.
class PSLODScale final : public platform::Component {
public:
    void FirstUpdate() override;
    void Removed() override;

private:
    void Apply();
};

/// Switches a camera's ambient occlusion by the setting, on a copy of its shared profile.
class PSPostAO final : public platform::Component {
public:
    /// Null disables the post effects.
    void SetProfile(platform::PostEffectsProfile* profile);
    void SetNoProfile() { SetProfile(nullptr); }

    void FirstUpdate() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<PSPostAO>& type);

private:
    void Apply();

    Ref<platform::PostEffects> _postEffects;
    Shared<platform::PostEffectsProfile> _profileOriginal;
    Shared<platform::PostEffectsProfile> _profileInstance;
};

}
