/*
 * Declares a component whose handlers set or clear the post effects profile. SetProfile is the
 * single way in, and it reaches the camera through FindOrbit and Effects only if no PSPostAO is
 * found.
 */
#pragma once

#include "input_camera/staging/SetCameraOrbitPresetTransitioned.h"
#include "platform/scene/Component.h"

#include <string>

namespace orvanta {

namespace platform {
class PostEffects;
class PostEffectsProfile;
}

class CameraOrbit;
class PSPostAO;

/// Gives the orbit camera a chapter's post effects, through the scene's PSPostAO if there is one.
class SetPostEffectsProfile final : public platform::Component {
public:
    void SetProfile(platform::PostEffectsProfile* profile);
    void SetNoProfile() { SetProfile(nullptr); }

    static void Describe(platform::TypeBuilder<SetPostEffectsProfile>& type);

private:
    using FindMode = SetCameraOrbitPresetTransitioned::ECameraOrbitFind;

    CameraOrbit* FindOrbit() const;
    platform::PostEffects* Effects();

    // Null matches none of the searches in FindOrbit, so until a mode is chosen no camera is
    // found.
    FindMode _findMode = FindMode::Null;
    // Read only in the mode that searches by tag.
    std::string _tag;
    Ref<platform::PostEffects> _postEffects;
    Ref<PSPostAO> _postAO;
};

}
