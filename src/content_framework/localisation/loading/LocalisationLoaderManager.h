#pragma once

#include "content_framework/RegistrationType.h"
#include "content_framework/localisation/LocalisationLanguage.h"
#include "content_framework/localisation/loading/LocalisationLoader.h"
#include "platform/base/Ref.h"
#include "platform/scene/Routine.h"

#include <memory>
#include <vector>

namespace orvanta {

class LocalisationLoader;

/// Runs language loaders in order. It applies nothing by itself: the scene wires LoadComplete to
/// SetLoadResults or AddLoadResults.
class LocalisationLoaderManager final : public SelfRegistering {
public:
    using Loaders = std::vector<Ref<LocalisationLoader>>;

    const Loaders& Loader() const { return _loader; }
    void SetLoader(const Loaders& value) { _loader = value; }
    LocalisationLoaderResultArgumentEvent& LoadComplete() { return _loadComplete; }

    /// Unless a loader is asynchronous, LoadComplete is raised before this returns.
    void Load() { Load(_loader); }
    void Load(const Loaders& loader);

    /// Replaces the languages by the merged results; without any, they stay.
    void SetLoadResults(const LocalisationLoaderResults& results);
    /// Merges the results into the present languages.
    void AddLoadResults(const LocalisationLoaderResults& results);

    /// Merges by rising priority, and answers whether there was anything to merge.
    static bool MergeLanguages(LanguageList& languages, LocalisationLoaderResults toMerge);

    /// A loading that the object's switching off cuts short completes with what it has.
    void Deactivated() override;

    static void Describe(platform::TypeBuilder<LocalisationLoaderManager>& type);

private:
    using Results = std::shared_ptr<LocalisationLoaderResults>;

    void Act() override { Load(); }
    Routine RunLoaders(Loaders loaders);
    void Complete(const Results& results);

    Loaders _loader;
    LocalisationLoaderResultArgumentEvent _loadComplete;
    /// What each loading under way has so far.
    std::vector<Results> _running;
};

}
