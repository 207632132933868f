#pragma once

#include "platform/base/Asset.h"
#include "platform/base/Event.h"
#include "platform/base/Object.h"
#include "platform/base/Types.h"
#include "platform/services/Culture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orvanta {

namespace platform {
class Texture;
}

/// What a merge replaces. Texts that the target lacks are always added.
enum class LanguageMergeOverwrite { None = 0, ID = 1, Name = 2, Icon = 4, Texts = 8 };
void EnableFlags(LanguageMergeOverwrite);

/// The texts of one language, with its name, flag and number culture.
class LocalisationLanguage final : public platform::Object {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    LocalisationLanguage(std::string id, std::string name, Shared<platform::Texture> icon,
                         Texts texts);

    /// A language code such as "de" or "zh-CN".
    const std::string& ID() const { return _id; }
    void SetID(const std::string& value) { _id = value; }
    const std::string& Name() const { return _name; }
    void SetName(const std::string& value);
    platform::Texture* Icon() const { return _icon; }
    void SetIcon(platform::Texture* value);
    const Texts& IDToTexts() const { return _idToTexts; }
    void SetIDToTexts(const Texts& value) { _idToTexts = value; }
    /// Resolved from the ID on first use, and never again.
    const platform::Culture& CultureInfo() const;

    /// Absent for an unknown or empty ID.
    OptionalText GetText(std::string_view textID) const;
    void SetText(const std::string& textID, const std::string& text);
    /// Raises LanguageModified once, whether or not anything changed.
    void Merge(const LocalisationLanguage* language, LanguageMergeOverwrite mergeFlags);

    Event<LocalisationLanguage*>& LanguageModified() { return _languageModified; }

    std::string ToString() const override;

private:
    void RaiseModified();

    Event<LocalisationLanguage*> _languageModified;
    std::string _id;
    std::string _name;
    Shared<platform::Texture> _icon;
    /// Off while a merge changes several things, which it then announces once.
    bool _invokeModified = true;
    mutable platform::Culture _cultureInfo;
    mutable bool _cultureInfoGetLock = false;
    Texts _idToTexts;
};

using LanguageList = std::vector<std::shared_ptr<LocalisationLanguage>>;
using LocalisationLanguageArgumentEvent = Event<LocalisationLanguage*>;
using ListLocalisationLanguagesArgumentEvent = Event<LanguageList>;

/// Merges languages into a list, each into the list's first one of the same ID, or else appends
/// it. The first language of each ID is indexed once, so that merging many costs each the same
/// however many the list holds; while it is in use, the list changes only through it.
class LanguageMerger {
public:
    explicit LanguageMerger(LanguageList& languages);

    void AddOrMerge(const std::shared_ptr<LocalisationLanguage>& language,
                    LanguageMergeOverwrite overwriteFlags);

private:
    LanguageList& _languages;
    /// A merge leaves the ID of its target as it was, so the index stays true.
    std::unordered_map<std::string, LocalisationLanguage*> _firstByID;
};

/// Merges the language into the list's one of the same ID, or else appends it.
void AddOrMergeLanguage(LanguageList& languages,
                        const std::shared_ptr<LocalisationLanguage>& language,
                        LanguageMergeOverwrite overwriteFlags);

}
