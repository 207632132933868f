/*
 * Carries the proxy mode and two sets of proxy data, custom and system, between ApplicationProxy
 * and lasting storage. Load reads a set with Fetch and Store writes it with Put; both take their
 * names from Keys, so a set is read back under the names it was written with. Passwords belong in
 * the password store. One that is still in the preferences is read through LegacyPassword, and a
 * later Put removes it once it is no longer needed there.
 */
#include "update/proxy/ApplicationProxyStore.h"

#include "content_framework/preferences/PreferenceHelper.h"
#include "platform/base/Enum.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/PasswordStore.h"
#include "platform/services/Preferences.h"
#include "platform/services/Strings.h"
#include "update/proxy/ApplicationProxy.h"
#include "update/proxy/EncryptionServices.h"

namespace orvanta {
namespace {

using platform::PasswordStore;
using platform::Strings;
using ProxyData = ApplicationProxy::ProxyData;
using ProxyMode = ApplicationProxy::ProxyMode;

constexpr const char* kModeKey = "ProxyMode";

// The members are initialised in the order of their declaration, so prefix has to come first.
// Keys{"System"} gives "SystemProxyAddress", "SystemProxyPort" and so on.
struct Keys {
    std::string prefix;
    std::string address = prefix + "ProxyAddress";
    std::string port = prefix + "ProxyPort";
    std::string username = prefix + "ProxyUsername";
    /// Names the password store's entry, and the preference in which earlier versions kept it.
    std::string password = prefix + "ProxyPassword2";
    std::string passwordType = prefix + "ProxyPasswordType";
};

OptionalText FetchText(const std::string& key) {
    std::string text;
    return PreferenceHelper::FetchString(key, text) ? OptionalText(text) : std::nullopt;
}

OptionalText LegacyPassword(const Keys& keys) {
    const OptionalText stored = FetchText(keys.password);
    if (Strings::NullOrEmpty(stored)) {
        return std::nullopt;
    }
    int type = 0;
    PreferenceHelper::FetchInt(keys.passwordType, type);
    // Type 0 hands the text back unchanged and types 1 to 3 decode it from Base64. Any other
    // number gets no service, and the text is returned as it was stored.
    const auto service =
        EncryptionServiceFactory::GetEncryptionService(static_cast<EncryptionType>(type));
    return service ? service->DecryptString(*stored) : stored;
}

// A static_cast would turn any stored number into a ProxyMode, so Load asks here first.
bool IsMode(int value) {
    const auto modes = platform::EnumEntries<ProxyMode>();
    return std::ranges::find(modes, value, &platform::EnumEntry::value) != modes.end();
}

ProxyData Fetch(const Keys& keys) {
    ProxyData data{FetchText(keys.address), 0, FetchText(keys.username), std::nullopt};
    // Without stored settings there is no password, and no cause to have a keyring unlocked.
    if (PreferenceHelper::FetchInt(keys.port, data.Port)) {
        data.Password = PasswordStore::Get(keys.password);
    }
    // Reached both when the store has no entry and when it was not asked, so an old password is
    // found even without a stored port.
    if (!data.Password) {
        data.Password = LegacyPassword(keys);
    }
    return data;
}

void Put(const Keys& keys, const ProxyData& data) {
    PreferenceHelper::PutString(keys.address, data.Address.value_or(""));
    PreferenceHelper::PutInt(keys.port, data.Port);
    PreferenceHelper::PutString(keys.username, data.Username.value_or(""));
    // If the store refuses the password, the old copy stays when it holds this same password. An
    // old copy that differs is outdated and is deleted below.
    if (Strings::NullOrEmpty(data.Password)) {
        PasswordStore::Remove(keys.password);
    } else if (!PasswordStore::Set(keys.password, *data.Password) &&
               data.Password == LegacyPassword(keys)) {
        // The preferences hold the only lasting copy.
        return;
    }
    // The old copy goes only after the store has been dealt with, so a password being moved is not
    // lost halfway.
    platform::Preferences::DeleteKey(keys.password);
    platform::Preferences::DeleteKey(keys.passwordType);
}

}

void ApplicationProxyStore::Load() {
    Log::Info("[ApplicationProxyStore.Load]");
    ApplicationProxy* model = ApplicationProxy::Instance();
    if (!model) {
        return;
    }
    // Both sets are loaded whatever the mode, and before it, so the mode that is set last finds
    // its data in place.
    model->SetData(ProxyMode::Custom, Fetch({""}));
    model->SetData(ProxyMode::System, Fetch({"System"}));
    int mode = 0;
    if (!PreferenceHelper::FetchInt(kModeKey, mode)) {
        return;
    }
    // An unknown number leaves the model in the mode it already had, with the data loaded above.
    if (!IsMode(mode)) {
        return Log::Warning("[ApplicationProxyStore.Load] The stored {} {} is none of the modes",
                            kModeKey, mode);
    }
    model->SetMode(static_cast<ProxyMode>(mode));
}

void ApplicationProxyStore::Store() {
    Log::Info("[ApplicationProxyStore.Store]");
    if (const ApplicationProxy* model = ApplicationProxy::InstanceQuery()) {
        PreferenceHelper::PutInt(kModeKey, static_cast<int>(model->Mode()));
        Put({""}, model->CustomProxyData());
        Put({"System"}, model->SystemProxyData());
    }
}

void ApplicationProxyStore::Describe(platform::TypeBuilder<ApplicationProxyStore>& type) {
    type.Handler("Load", &ApplicationProxyStore::Load)
        .Handler("Store", &ApplicationProxyStore::Store);
}

}
