#pragma once

#include "platform/base/Types.h"

#include <memory>
#include <stdexcept>

namespace orvanta {

/// The forms in which earlier versions kept passwords in the preferences. None of them protects
/// anything; they remain so that such a password can be taken over.
enum class EncryptionType {
    None = 0,
    Base64DataSecurity = 1,
    AESKeyContainerSecurity = 2,
    ProtectedDataSecurity = 3,
    Default = Base64DataSecurity,
};

class IEncryptionService {
public:
    virtual ~IEncryptionService() = default;

    virtual EncryptionType Type() const = 0;
    virtual std::string EncryptString(const std::string& text) const = 0;
    /// Absent for a text that is not in this form.
    virtual OptionalText DecryptString(const std::string& text) const = 0;
};

class NoDataSecurity final : public IEncryptionService {
public:
    EncryptionType Type() const override { return EncryptionType::None; }
    std::string EncryptString(const std::string& text) const override { return text; }
    OptionalText DecryptString(const std::string& text) const override { return text; }
};

class Base64DataSecurity final : public IEncryptionService {
public:
    EncryptionType Type() const override { return EncryptionType::Base64DataSecurity; }
    std::string EncryptString(const std::string& text) const override;
    OptionalText DecryptString(const std::string& text) const override;
};

/// A form that is named but was never implemented; the factory does not hand it out.
template <EncryptionType kType>
class UnimplementedSecurity final : public IEncryptionService {
public:
    EncryptionType Type() const override { return kType; }
    std::string EncryptString(const std::string&) const override { Refuse(); }
    OptionalText DecryptString(const std::string&) const override { Refuse(); }

private:
    [[noreturn]] static void Refuse() {
        throw std::logic_error("This encryption is not implemented");
    }
};

using AESKeyContainerSecurity = UnimplementedSecurity<EncryptionType::AESKeyContainerSecurity>;
using ProtectedDataSecurity = UnimplementedSecurity<EncryptionType::ProtectedDataSecurity>;

class EncryptionServiceFactory {
public:
    /// The types 2 and 3 were written as Base64 too. Null for an unknown type.
    static std::unique_ptr<IEncryptionService> GetEncryptionService(EncryptionType type);
};

}
