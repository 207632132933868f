#include "platform/services/Preferences.h"

#include "platform/base/Files.h"
#include "platform/base/Folders.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Object.h"
#include "platform/base/RuntimeLocal.h"

#include <functional>
#include <unordered_map>

namespace orvanta::platform {
namespace {

/// Each entry names its kind, as in {"int": 1}: JSON alone cannot tell 1 from 1.0 everywhere.
constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kText = "text";

/// Looks a key up by its text, without making a string of it.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
        return std::hash<std::string_view>()(key);
    }
};

struct Store {
    /// Null until the file has been read. The members keep the order of the file, in which new
    /// keys come last.
    Json entries;
    /// Where each key's member is, so that a key costs the same however many are stored. A deleted
    /// member stays where it is, as one that its key no longer leads to, until the next write or
    /// until there are more of them than of the others: deleting one does not move all behind it.
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> places;
    std::size_t deleted = 0;
    /// What is in memory is not on disk yet.
    bool unsaved = false;
    /// The file has been written in this frame, so further changes wait for the frame's end.
    bool writtenThisFrame = false;
};

/// A text cut short for a message.
std::string_view Shortened(std::string_view text) {
    constexpr std::size_t kShown = 64;
    return text.substr(0, kShown);
}

std::filesystem::path File() {
    return Folders::Config() / "preferences.json";
}

/// Drops what no longer may be stored, so that it is not written again with every change.
Json::Members Trimmed(Json::Members entries) {
    std::erase_if(entries, [](const auto& entry) {
        const Json& text = entry.second[kText];
        const bool isTooLong =
            entry.first.size() > Preferences::kMostTextBytes ||
            (text.IsText() && text.AsText().size() > Preferences::kMostTextBytes);
        if (isTooLong) {
            Log::Warning(
                "[Preferences] The stored value of {} is longer than {} bytes, and is dropped",
                Shortened(entry.first), Preferences::kMostTextBytes);
        }
        return isTooLong;
    });
    return entries;
}

Json Load() {
    const auto text = ReadFile(File());
    try {
        return text ? Trimmed(Json::Parse(*text).AsObject()) : Json::Members();
    } catch (const DataError& error) {
        const auto aside = File().concat(".damaged");
        std::error_code ignored;
        std::filesystem::rename(File(), aside, ignored);
        Log::Warning("[Preferences] The file is damaged and was set aside as {}: {}",
                     aside.string(), error.what());
        return Json::Members();
    }
}

Store& Loaded() {
    Store& store = RuntimeLocal<Store>();
    if (store.entries.IsNull()) {
        store.entries = Load();
        const Json::Members& members = store.entries.AsObject();
        store.places.reserve(members.size());
        for (std::size_t place = 0; place < members.size(); ++place) {
            store.places.try_emplace(members[place].first, place);
        }
    }
    return store;
}

Json* Found(std::string_view key) {
    Store& store = Loaded();
    const auto place = store.places.find(key);
    return place == store.places.end() ? nullptr : &store.entries.AsObject()[place->second].second;
}

const Json& At(std::string_view key) {
    static const Json kNull;
    const Json* value = Found(key);
    return value ? *value : kNull;
}

/// Drops the deleted members in one walk, keeping the others in their order.
void Compact(Store& store) {
    if (store.deleted == 0) {
        return;
    }
    Json::Members& members = store.entries.AsObject();
    std::size_t kept = 0;
    for (std::size_t place = 0; place < members.size(); ++place) {
        const auto found = store.places.find(members[place].first);
        if (found != store.places.end() && found->second == place) {
            if (kept != place) {
                members[kept] = std::move(members[place]);
            }
            found->second = kept++;
        }
    }
    members.resize(kept);
    store.deleted = 0;
}

void Write() {
    Store& store = Loaded();
    Compact(store);
    WriteFileAtomically(File(), store.entries.Dump(2));
    store.unsaved = false;
}

void WriteOrWarn() {
    try {
        Write();
    } catch (const std::exception& error) {
        Log::Warning("[Preferences] The file could not be written: {}", error.what());
    }
}

/// The first change of a frame is on disk at once. Code that changes the store many times a frame
/// would otherwise write the file as often, so the later ones go to disk at the frame's end.
void SaveChange() {
    Store& store = RuntimeLocal<Store>();
    store.unsaved = true;
    if (!std::exchange(store.writtenThisFrame, true)) {
        Write();
    }
}

void SaveChangeOrWarn() {
    try {
        SaveChange();
    } catch (const std::exception& error) {
        Log::Warning("[Preferences] The file could not be written: {}", error.what());
    }
}

void Put(std::string_view key, const char* kind, Json value) {
    if (key.size() > Preferences::kMostTextBytes) {
        Log::Error(
            "[Preferences] The key {}… is longer than {} bytes, and nothing is stored under it",
            Shortened(key), Preferences::kMostTextBytes);
        return;
    }
    Json entry = Json::Members{{kind, std::move(value)}};
    Store& store = Loaded();
    if (Json* existing = Found(key)) {
        if (*existing != entry || store.unsaved) {
            *existing = std::move(entry);
            SaveChange();
        }
        return;
    }
    if (store.places.size() >= Preferences::kMostKeys) {
        Log::Error(
            "[Preferences] {}: nothing is stored under the new key {}, as {} keys are stored "
            "already, the most there may be",
            Acting::Name(), Shortened(key), Preferences::kMostKeys);
        return;
    }
    Json::Members& members = store.entries.AsObject();
    members.emplace_back(key, std::move(entry));
    store.places.emplace(key, members.size() - 1);
    SaveChange();
}

}

bool Preferences::HasKey(std::string_view key) {
    return Found(key) != nullptr;
}

int Preferences::GetInt(std::string_view key, int fallback) {
    return FindInt(key).value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return FindFloat(key).value_or(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return FindString(key).value_or(std::string(fallback));
}

std::optional<int> Preferences::FindInt(std::string_view key) {
    const Json& value = At(key)[kInt];
    if (value.IsInteger() && std::in_range<int>(value.AsInteger())) {
        return value.AsInt();
    }
    return std::nullopt;
}

std::optional<float> Preferences::FindFloat(std::string_view key) {
    const Json& value = At(key)[kFloat];
    if (value.IsNumber() && std::isfinite(static_cast<float>(value.AsDouble()))) {
        return static_cast<float>(value.AsDouble());
    }
    return std::nullopt;
}

std::optional<std::string> Preferences::FindString(std::string_view key) {
    const Json& value = At(key)[kText];
    if (value.IsText()) {
        return value.AsText();
    }
    return std::nullopt;
}

void Preferences::SetInt(std::string_view key, int value) {
    Put(key, kInt, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Put(key, kFloat, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    if (value.size() > kMostTextBytes) {
        Log::Error(
            "[Preferences] The text for {} is {} bytes long, more than the {} that are "
            "stored, and is not stored",
            Shortened(key), value.size(), kMostTextBytes);
        return;
    }
    Put(key, kText, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    Store& store = Loaded();
    const auto place = store.places.find(key);
    if (place == store.places.end()) {
        return;
    }
    store.places.erase(place);
    if (++store.deleted > store.places.size()) {
        Compact(store);
    }
    SaveChangeOrWarn();
}

void Preferences::DeleteAll() {
    Store& store = Loaded();
    if (!store.places.empty() || store.unsaved) {
        store.entries = Json::Members();
        store.places.clear();
        store.deleted = 0;
        SaveChangeOrWarn();
    }
}

void Preferences::Save() {
    if (RuntimeLocal<Store>().unsaved) {
        WriteOrWarn();
    }
}

void Preferences::EndFrame() {
    Store& store = RuntimeLocal<Store>();
    const bool isWaiting = store.unsaved && store.writtenThisFrame;
    if (isWaiting) {
        WriteOrWarn();
    }
    // After a write the next frame's changes wait for its end as well; one that failed is tried
    // again with the next change.
    store.writtenThisFrame = isWaiting && !store.unsaved;
}

void Preferences::Reload() {
    Save();
    RuntimeLocal<Store>() = {};
}

}
