/*
 * Turns passwords into and out of Base64, and picks the service that can read a stored form.
 */
#include "update/proxy/EncryptionServices.h"

#include "platform/services/TextEncoding.h"

namespace orvanta {

std::string Base64DataSecurity::EncryptString(const std::string& text) const {
    return platform::TextEncoding::ToBase64(text);
}

OptionalText Base64DataSecurity::DecryptString(const std::string& text) const {
    const auto bytes = platform::TextEncoding::FromBase64(text);
    // Text that is not Base64 gives no password at all, rather than a garbled one.
    return bytes ? OptionalText(platform::TextEncoding::Decode(*bytes)) : std::nullopt;
}

std::unique_ptr<IEncryptionService> EncryptionServiceFactory::GetEncryptionService(
    EncryptionType type) {
    switch (type) {
        case EncryptionType::None:
            return std::make_unique<NoDataSecurity>();
        case EncryptionType::Base64DataSecurity:
        case EncryptionType::AESKeyContainerSecurity:
        case EncryptionType::ProtectedDataSecurity:
            return std::make_unique<Base64DataSecurity>();
    }
    // Reached by a number outside the enumerators, such as 7 cast from a stored preference.
    return nullptr;
}

}
