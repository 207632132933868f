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
    bool unsaved = false;
};

std::filesystem::path File() {
    return Folders::Config() / "preferences.json";
}

Json Load() {
    const auto text = ReadFile(File());
    try {
        return text ? Json::Parse(*text).AsObject() : Json::Members();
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

void Save() {
    RuntimeLocal<Store>().unsaved = true;
    WriteFileAtomically(File(), Entries().Dump(2));
    RuntimeLocal<Store>().unsaved = false;
}

void SaveOrWarn() {
    try {
        Save();
    } catch (const std::exception& error) {
        Log::Warning("[Preferences] The file could not be written: {}", error.what());
    }
}

void Put(std::string_view key, const char* kind, Json value) {
    const Json entry = Json::Members{{kind, std::move(value)}};
    if (Entries()[key] != entry || RuntimeLocal<Store>().unsaved) {
        Entries().Set(key, entry);
        Save();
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
    Put(key, kText, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    if (std::erase_if(Entries().AsObject(),
                      [key](const auto& entry) { return entry.first == key; })) {
        SaveOrWarn();
    }
}

void Preferences::DeleteAll() {
    Entries() = Json::Members();
    SaveOrWarn();
}

void Preferences::Reload() {
    RuntimeLocal<Store>() = {};
}

}
