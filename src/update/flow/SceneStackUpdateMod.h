#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

/// The update gate. While no valid content is installed it turns every chapter that is pushed into
/// the update chapter. For each update that it counts, the next change turns the whole stack into
/// the start chapter, which then loads the new content and can leave for another chapter.
class SceneStackUpdateMod final : public platform::Component {
public:
    void Register();
    void Removed() override;
    void IncrementSuccessfullUpdateCounter() { ++_successfullUpdates; }
    /// Only for the log; once set it stays set.
    bool ResourcesUpdated() const { return _resourceUpdated; }
    void SetResourcesUpdated(bool updated) { _resourceUpdated |= updated; }

    static void Describe(platform::TypeBuilder<SceneStackUpdateMod>& type);

private:
    void HandleSceneStackChanged();

    bool _resourceUpdated = false;
    int _successfullUpdates = 0;
    /// How many of the counted updates have led to the start chapter.
    int _successfullUpdatesStarted = 0;
};

/// Marks the update chapter's scene.
class ChapterUpdate final : public platform::Component {};

}
