#include "platform/services/PasswordStore.h"

#include <libsecret/secret.h>

#include <map>

#include "platform/base/Log.h"
#include "platform/base/RuntimeLocal.h"

namespace orvanta::platform {
namespace {

constexpr const char* kNameAttribute = "name";

struct Vault {
    bool memoryOnly = false;
    bool memoryIsDurable = false;
    bool warned = false;
    std::map<std::string, std::string> inMemory;
};

const SecretSchema& Schema() {
    static const SecretSchema schema = [] {
        SecretSchema made{};
        made.name = "com.lumarek.orvanta.Password";
        made.attributes[0] = {kNameAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING};
        return made;
    }();
    return schema;
}

/// Runs a call of the Secret Service unless an earlier one failed. True when it worked.
template <typename Call>
bool WithService(Call call) {
    auto& vault = RuntimeLocal<Vault>();
    if (vault.memoryOnly) {
        return false;
    }
    GError* error = nullptr;
    call(&error);
    vault.memoryOnly = error != nullptr;
    g_clear_error(&error);
    return !vault.memoryOnly;
}

}

std::optional<std::string> PasswordStore::Get(const std::string& name) {
    const auto& inMemory = RuntimeLocal<Vault>().inMemory;
    if (const auto found = inMemory.find(name); found != inMemory.end()) {
        return found->second;
    }
    std::optional<std::string> password;
    WithService([&](GError** error) {
        if (gchar* found = secret_password_lookup_sync(&Schema(), nullptr, error, kNameAttribute,
                                                       name.c_str(), nullptr)) {
            password = found;
            secret_password_free(found);
        }
    });
    return password;
}

bool PasswordStore::Set(const std::string& name, const std::string& password) {
    const bool stored = WithService([&](GError** error) {
        secret_password_store_sync(&Schema(), SECRET_COLLECTION_DEFAULT,
                                   ("Orvanta: " + name).c_str(), password.c_str(), nullptr, error,
                                   kNameAttribute, name.c_str(), nullptr);
    });
    if (stored) {
        return true;
    }
    auto& vault = RuntimeLocal<Vault>();
    vault.inMemory[name] = password;
    if (!vault.memoryIsDurable && !std::exchange(vault.warned, true)) {
        Log::Warning("[PasswordStore] No Secret Service: passwords are kept until the app ends");
    }
    return vault.memoryIsDurable;
}

void PasswordStore::Remove(const std::string& name) {
    RuntimeLocal<Vault>().inMemory.erase(name);
    WithService([&](GError** error) {
        secret_password_clear_sync(&Schema(), nullptr, error, kNameAttribute, name.c_str(),
                                   nullptr);
    });
}

void PasswordStore::UseMemoryOnly(bool durable) {
    auto& vault = RuntimeLocal<Vault>();
    vault.memoryOnly = true;
    vault.memoryIsDurable = durable;
}

}
