#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

/// The update gate. While no valid content is installed it turns every chapter that is pushed into
/// the update chapter. Once it has counted an update it turns the whole stack into the start
/// chapter, for as long as it lives, so a gate that counts must end with its scene.
class SceneStackUpdateMod final : public platform::Component {
public:
    void Register();
    void IncrementSuccessfullUpdateCounter() { ++_successfullUpdates; }
    /// Only for the log; once set it stays set.
    bool ResourcesUpdated() const { return _resourceUpdated; }
    void SetResourcesUpdated(bool updated) { _resourceUpdated |= updated; }

    static void Describe(platform::TypeBuilder<SceneStackUpdateMod>& type);

private:
    void HandleSceneStackChanged();

    bool _resourceUpdated = false;
    int _successfullUpdates = 0;
};

/// Marks the update chapter's scene.
class ChapterUpdate final : public platform::Component {};

}
