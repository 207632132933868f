/*
 * Wraps the calls to the preference store so that a std::exception ends as a logged warning. The
 * fetches share Fetch, which turns an optional into an answer and a value; the puts go through
 * Guard directly and give the caller no sign of a failure.
 */
#include "content_framework/preferences/PreferenceHelper.h"

#include "platform/base/Log.h"
#include "platform/services/Preferences.h"

#include <optional>

namespace orvanta {

using platform::Preferences;

namespace {

// Results come out through captured variables, which keep their earlier value if the call in the
// action throws.
void Guard(std::string_view operation, auto action) {
    try {
        action();
    } catch (const std::exception& failure) {
        Log::Warning("[PreferenceHelper.{}] Error: {}", operation, failure.what());
    }
}

/// A value of another kind than the one asked for counts as missing, so that the caller's default
/// holds.
template <class T>
bool Fetch(std::string_view operation, std::string_view key, T& value, auto find) {
    std::optional<T> found;
    Guard(operation, [&] { found = find(); });
    if (!found && PreferenceHelper::HasKey(key)) {
        Log::Warning("[PreferenceHelper.{}] The value of {} is of another kind, and is ignored",
                     operation, key);
    }
    // Overwritten in either case: a miss gives 0, false or an empty text, so a caller with another
    // default has to go by the answer, as AppHashStored does.
    value = found.value_or(T());
    return found.has_value();
}

}

bool PreferenceHelper::HasKey(std::string_view key) {
    // Stays false when the store throws, so a failure counts as a missing key.
    bool found = false;
    Guard("HasKey", [&] { found = Preferences::HasKey(key); });
    return found;
}

bool PreferenceHelper::FetchInt(std::string_view key, int& value) {
    return Fetch("FetchInt", key, value, [&] { return Preferences::FindInt(key); });
}

bool PreferenceHelper::FetchFloat(std::string_view key, float& value) {
    return Fetch("FetchFloat", key, value, [&] { return Preferences::FindFloat(key); });
}

bool PreferenceHelper::FetchBool(std::string_view key, bool& value) {
    return Fetch("FetchBool", key, value, [&] {
        // Unwrapped before the comparison, since an empty optional is itself != 0 and would turn a
        // missing key into a stored true. A stored 2 gives true, a stored 0 false.
        const std::optional<int> stored = Preferences::FindInt(key);
        return stored ? std::optional(*stored != 0) : std::nullopt;
    });
}

bool PreferenceHelper::FetchString(std::string_view key, std::string& value) {
    return Fetch("FetchString", key, value, [&] { return Preferences::FindString(key); });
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
