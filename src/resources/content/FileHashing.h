#pragma once

#include <optional>
#include <string>

namespace orvanta {

class IFileHashing {
public:
    virtual ~IFileHashing() = default;

    virtual std::string GetAlgorithm() const = 0;
    /// Absent when the file cannot be read.
    virtual std::optional<std::string> GetHashBytes(const std::string& file) const = 0;
    /// Lower-case hexadecimal digits; all zeros when the file cannot be read.
    virtual std::string GetHashString(const std::string& file) const = 0;
};

class MD5Hashing final : public IFileHashing {
public:
    std::string GetAlgorithm() const override { return "md5"; }
    std::optional<std::string> GetHashBytes(const std::string& file) const override;
    std::string GetHashString(const std::string& file) const override;

private:
    static std::optional<std::string> GetHash(const std::string& file);
};

}
