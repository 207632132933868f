/*
 * Keeps the user's consent in memory and in a JSON file under the resource root. The first access
 * loads the file through GetStore; later reads and writes go to the copy in memory, and Accept
 * writes it back. Verify changes memory only. Where the system's tracking permission is available,
 * it takes the place of the file.
 */
#include "shell/consent/EULAAcceptance.h"

#include "core/io/FileIOHelper.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/Strings.h"
#include "resources/content/JsonHelper.h"
#include "resources/registry/ResourceManager.h"

#include <filesystem>

namespace orvanta {

namespace {

std::string ConsentFile() {
    return FileIOHelper::PathCombine(ResourceManager::GetRootPath(), EULAAcceptance::StoreFilePath);
}

}

std::string EULAAcceptance::Store::ToString() const {
    return fmt::format("AcceptedVersion: {} Accepted: {}", AcceptedVersion,
                       platform::Strings::FromBool(Accepted));
}

EULAAcceptance::Store& EULAAcceptance::CurrentStore() {
    if (!_store) {
        _store = GetStore();
        // _store must be filled before this call, which comes back through CurrentStore; otherwise
        // the two would call each other without end. Listeners hear the loaded value here.
        SetIsAccepted(_store->Accepted);
    }
    return *_store;
}

void EULAAcceptance::SetIsAccepted(bool accepted) {
    CurrentStore().Accepted = accepted;
    _isAcceptedChanged.Raise(accepted);
}

bool EULAAcceptance::Verify(int version) {
    const AppTrackingTransparency permission;
    // The version overrules the stored flag: with 3 accepted, Verify(3) gives true and Verify(4)
    // false.
    SetIsAccepted(permission.IsAvailable() ? permission.IsAccepted()
                                           : CurrentStore().AcceptedVersion >= version);
    return IsAccepted();
}

void EULAAcceptance::Accept(int version) {
    // Set before the event is raised, so that listeners already find the new version in the store.
    CurrentStore().AcceptedVersion = version;
    SetIsAccepted(true);
    StoreData(CurrentStore());
}

EULAAcceptance::Store EULAAcceptance::GetStore() {
    if (const AppTrackingTransparency permission; permission.IsAvailable()) {
        return {0, permission.IsAccepted()};
    }
    const OptionalText text = platform::ReadFile(ConsentFile());
    // A file that does not exist is no error; one that exists but cannot be read is logged.
    if (std::error_code unknown; !text && std::filesystem::exists(ConsentFile(), unknown)) {
        Log::Error("[EULAAcceptance.CheckAccepted] Exception: Cannot read {}", ConsentFile());
    }
    const std::optional<Store> stored = JsonHelper::Deserialize<Store>(text.value_or(""));
    Log::Info("[EULAAcceptance.GetStore] storedData: {}", stored ? stored->ToString() : "");
    return stored.value_or(Store());
}

bool EULAAcceptance::StoreData(const Store& store) {
    if (AppTrackingTransparency().IsAvailable()) {
        return true;
    }
    Log::Info("[EULAAcceptance.StoreData] store: {}", store.ToString());
    try {
        platform::WriteFileAtomically(ConsentFile(), JsonHelper::Serialize(store));
        return true;
    } catch (const std::filesystem::filesystem_error& failure) {
        Log::Error("[EULAAcceptance.StoreData] Exception: {}", failure.what());
        return false;
    }
}

void EULAAcceptance::Store::Describe(platform::TypeBuilder<Store>& type) {
    type.Field("AcceptedVersion", &Store::AcceptedVersion).Field("Accepted", &Store::Accepted);
}

}
