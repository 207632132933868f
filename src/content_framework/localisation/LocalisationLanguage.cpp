/*
 * Holds one language's name, icon and texts, and tells listeners when they change. Setters raise
 * the event only for a real difference, and Merge gathers its changes into one event.
 * LanguageMerger builds a list of languages with it, either adding a language or merging it into
 * the one already listed under its ID.
 */
#include "content_framework/localisation/LocalisationLanguage.h"

#include "content_framework/localisation/LocalisationHelper.h"
#include "platform/base/Enum.h"
#include "platform/base/Log.h"
#include "platform/render/texture/Texture.h"

#include <utility>

namespace orvanta {

LocalisationLanguage::LocalisationLanguage(std::string id, std::string name,
                                           Shared<platform::Texture> icon, Texts texts)
    : _id(std::move(id)),
      _name(std::move(name)),
      _icon(std::move(icon)),
      _idToTexts(std::move(texts)) {}

void LocalisationLanguage::SetName(const std::string& value) {
    if (value != _name) {
        _name = value;
        RaiseModified();
    }
}

void LocalisationLanguage::SetIcon(platform::Texture* value) {
    if (value != _icon) {
        _icon = value;
        RaiseModified();
    }
}

const platform::Culture& LocalisationLanguage::CultureInfo() const {
    // std::exchange returns the old flag, so the look-up runs on the first call only, and an
    // unknown code is logged once rather than at every formatted number.
    if (!std::exchange(_cultureInfoGetLock, true)) {
        _cultureInfo = LocalisationHelper::GetCultureInfo(_id);
    }
    return _cultureInfo;
}

OptionalText LocalisationLanguage::GetText(std::string_view textID) const {
    const auto entry = _idToTexts.find(textID);
    // An empty ID never has a text, even if the map holds an entry for it.
    if (textID.empty() || entry == _idToTexts.end()) {
        return std::nullopt;
    }
    return entry->second;
}

void LocalisationLanguage::SetText(const std::string& textID, const std::string& text) {
    const auto [entry, added] = _idToTexts.try_emplace(textID, text);
    // Setting the text an entry already has raises nothing.
    if (added || entry->second != text) {
        entry->second = text;
        RaiseModified();
    }
}

void LocalisationLanguage::Merge(const LocalisationLanguage* language,
                                 LanguageMergeOverwrite mergeFlags) {
    if (!language) {
        return;
    }
    // A different ID is only warned about; the merge goes on.
    if (language->_id != _id) {
        Log::Warning("[LocalisationLanguage.Merge] ID mismatch. ID: {} merge ID: {}", _id,
                     language->_id);
    }
    // Silences the setters, which would otherwise raise one event for each changed text. The flag
    // must be true again before the final RaiseModified, or that would be silent too.
    _invokeModified = false;
    if (HasFlag(mergeFlags, LanguageMergeOverwrite::ID)) {
        _id = language->_id;
    }
    if (HasFlag(mergeFlags, LanguageMergeOverwrite::Name)) {
        SetName(language->_name);
    }
    if (HasFlag(mergeFlags, LanguageMergeOverwrite::Icon)) {
        SetIcon(language->_icon);
    }
    for (const auto& [textID, text] : language->_idToTexts) {
        // Without the Texts flag existing texts stay and only missing ones are added: "ok" keeps
        // its text, a new "quit" comes in.
        if (HasFlag(mergeFlags, LanguageMergeOverwrite::Texts) || !_idToTexts.contains(textID)) {
            SetText(textID, text);
        }
    }
    _invokeModified = true;
    RaiseModified();
}

void LocalisationLanguage::RaiseModified() {
    if (_invokeModified) {
        _languageModified.Raise(this);
    }
}

std::string LocalisationLanguage::ToString() const {
    return fmt::format("{} ID: {} Name: {} Hash: {}", ClassName(), _id, _name, InstanceId());
}

// Indexes the list once. If it holds an ID twice, the first language receives the merges, since
// try_emplace keeps the existing entry.
LanguageMerger::LanguageMerger(LanguageList& languages) : _languages(languages) {
    for (const auto& language : _languages) {
        if (language) {
            _firstByID.try_emplace(language->ID(), language.get());
        }
    }
}

void LanguageMerger::AddOrMerge(const std::shared_ptr<LocalisationLanguage>& language,
                                LanguageMergeOverwrite overwriteFlags) {
    if (!language) {
        return;
    }
    // One step both looks up and registers, so a later language with the same ID merges into this
    // one.
    if (const auto [listed, added] = _firstByID.try_emplace(language->ID(), language.get());
        added) {
        _languages.push_back(language);
    } else {
        listed->second->Merge(language.get(), overwriteFlags);
    }
}

void AddOrMergeLanguage(LanguageList& languages,
                        const std::shared_ptr<LocalisationLanguage>& language,
                        LanguageMergeOverwrite overwriteFlags) {
    // Each call indexes the whole list again; for many languages, one LanguageMerger does that
    // work once.
    LanguageMerger(languages).AddOrMerge(language, overwriteFlags);
}

}
