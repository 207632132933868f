#include "content_framework/preferences/PreferenceHelper.h"

#include "platform/base/Log.h"
#include "platform/services/Preferences.h"

namespace orvanta {

using platform::Preferences;

namespace {

void Guard(std::string_view operation, auto action) {
    try {
        action();
    } catch (const std::exception& failure) {
        Log::Warning("[PreferenceHelper.{}] Error: {}", operation, failure.what());
    }
}

template <class T>
bool Fetch(std::string_view key, T& value, auto read) {
    const bool found = PreferenceHelper::HasKey(key);
    value = found ? read() : T();
    return found;
}

}

bool PreferenceHelper::HasKey(std::string_view key) {
    bool found = false;
    Guard("HasKey", [&] { found = Preferences::HasKey(key); });
    return found;
}

bool PreferenceHelper::FetchInt(std::string_view key, int& value) {
    return Fetch(key, value, [&] { return Preferences::GetInt(key); });
}

bool PreferenceHelper::FetchFloat(std::string_view key, float& value) {
    return Fetch(key, value, [&] { return Preferences::GetFloat(key); });
}

bool PreferenceHelper::FetchBool(std::string_view key, bool& value) {
    return Fetch(key, value, [&] { return Preferences::GetInt(key) != 0; });
}

bool PreferenceHelper::FetchString(std::string_view key, std::string& value) {
    return Fetch(key, value, [&] { return Preferences::GetString(key); });
}

void PreferenceHelper::PutInt(std::string_view key, int value) {
    Guard("PutInt", [&] { Preferences::SetInt(key, value); });
}

void PreferenceHelper::PutFloat(std::string_view key, float value) {
    Guard("PutFloat", [&] { Preferences::SetFloat(key, value); });
}

void PreferenceHelper::PutBool(std::string_view key, bool value) {
    Guard("PutBool", [&] { Preferences::SetInt(key, value ? 1 : 0); });
}

void PreferenceHelper::PutString(std::string_view key, std::string_view value) {
    Guard("PutString", [&] { Preferences::SetString(key, value); });
}

}
