#include "platform/services/Preferences.h"

#include "platform/base/Files.h"
#include "platform/base/Folders.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/RuntimeLocal.h"

namespace orvanta::platform {
namespace {

/// Each entry names its kind, as in {"int": 1}: JSON alone cannot tell 1 from 1.0 everywhere.
constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kText = "text";

struct Store {
    /// Null until the file has been read.
    Json entries;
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

Json& Entries() {
    Json& entries = RuntimeLocal<Store>().entries;
    if (entries.IsNull()) {
        entries = Load();
    }
    return entries;
}

void Write() {
    WriteFileAtomically(File(), Entries().Dump(2));
    RuntimeLocal<Store>().unsaved = false;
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
    const Json entry = Json::Members{{kind, std::move(value)}};
    if (Entries()[key] != entry || RuntimeLocal<Store>().unsaved) {
        Entries().Set(key, entry);
        SaveChange();
    }
}

}

bool Preferences::HasKey(std::string_view key) {
    return Entries().Find(key) != nullptr;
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
    const Json& value = Entries()[key][kInt];
    if (value.IsInteger() && std::in_range<int>(value.AsInteger())) {
        return value.AsInt();
    }
    return std::nullopt;
}

std::optional<float> Preferences::FindFloat(std::string_view key) {
    const Json& value = Entries()[key][kFloat];
    if (value.IsNumber() && std::isfinite(static_cast<float>(value.AsDouble()))) {
        return static_cast<float>(value.AsDouble());
    }
    return std::nullopt;
}

std::optional<std::string> Preferences::FindString(std::string_view key) {
    const Json& value = Entries()[key][kText];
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
    if (std::erase_if(Entries().AsObject(),
                      [key](const auto& entry) { return entry.first == key; })) {
        SaveChangeOrWarn();
    }
}

void Preferences::DeleteAll() {
    if (!Entries().AsObject().empty() || RuntimeLocal<Store>().unsaved) {
        Entries() = Json::Members();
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
