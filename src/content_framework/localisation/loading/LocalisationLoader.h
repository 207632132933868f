#pragma once

#include "content_framework/localisation/LocalisationHelper.h"
#include "content_framework/localisation/LocalisationLanguage.h"
#include "content_framework/localisation/loading/LanguageFile.h"
#include "platform/scene/Component.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

namespace platform {
class Texture;
}

class LocalisationLanguage;

/// A loaded language with the rule for merging it; higher priorities are merged later.
struct LocalisationLoaderResult {
    std::shared_ptr<LocalisationLanguage> Language;
    LanguageMergeOverwrite OverwriteFlags = LanguageMergeOverwrite::None;
    int Priority = 0;
};

using LocalisationLoaderResults = std::vector<LocalisationLoaderResult>;
using LocalisationLoaderResultArgumentEvent = Event<LocalisationLoaderResults>;

/// Reads the language files of one source. Files of the same language are merged into one, and a
/// file that cannot be used is logged and passed over.
class LocalisationLoader : public platform::Component {
public:
    LanguageMergeOverwrite OverwriteFlags() const { return _overwriteFlags; }
    void SetOverwriteFlags(LanguageMergeOverwrite value) { _overwriteFlags = value; }
    int Priority() const { return _priority; }
    void SetPriority(int value) { _priority = value; }
    const std::string& SpriteResourceFolder() const { return _spriteResourceFolder; }
    void SetSpriteResourceFolder(const std::string& value) { _spriteResourceFolder = value; }
    /// Carries this loader's own results.
    LocalisationLoaderResultArgumentEvent& LoadComplete() { return _loadComplete; }

    /// Which of the two operations the loader has; the other one throws. Both append to the list.
    virtual bool IsAsync() const = 0;
    virtual void Load(LocalisationLoaderResults& allResults);
    /// The list has to outlast the routine.
    virtual Routine LoadAsync(LocalisationLoaderResults& allResults);

    /// Null for a file without a language code.
    std::shared_ptr<LocalisationLanguage> CreateLanguage(const LanguageFile& file) const;
    LocalisationLoaderResults CreateResult(const LanguageList& languages) const;
    Shared<platform::Texture> LoadSprite(std::string_view languageID) const;

    static void Describe(platform::TypeBuilder<LocalisationLoader>& type);

protected:
    void Collect(LanguageMerger& languages, const std::optional<LanguageFile>& file) const;
    void Deliver(const LanguageList& languages, LocalisationLoaderResults& allResults);

private:
    LanguageMergeOverwrite _overwriteFlags = LanguageMergeOverwrite::None;
    int _priority = 0;
    std::string _spriteResourceFolder = LocalisationHelper::kFlagFolder;
    LanguageMergeOverwrite _overwriteFlagsLocal = LanguageMergeOverwrite::None;
    LocalisationLoaderResultArgumentEvent _loadComplete;
};

}
