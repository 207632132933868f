#include "platform/services/Md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <memory>

namespace orvanta::platform {
namespace {

class Digest {
public:
    Digest() { EVP_DigestInit_ex(_context.get(), EVP_md5(), nullptr); }

    void Add(std::string_view bytes) {
        EVP_DigestUpdate(_context.get(), bytes.data(), bytes.size());
    }

    std::string Finish() {
        std::array<unsigned char, 16> digest{};
        EVP_DigestFinal_ex(_context.get(), digest.data(), nullptr);
        return fmt::format("{:02x}", fmt::join(digest, ""));
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> _context{EVP_MD_CTX_new(),
                                                                     EVP_MD_CTX_free};
};

}

std::string Md5::OfBytes(std::string_view bytes) {
    Digest digest;
    digest.Add(bytes);
    return digest.Finish();
}

std::optional<std::string> Md5::OfFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::array<char, 1 << 16> buffer;
    Digest digest;
    while (stream) {
        stream.read(buffer.data(), buffer.size());
        digest.Add({buffer.data(), static_cast<std::size_t>(stream.gcount())});
    }
    return stream.eof() && !stream.bad() ? std::optional(digest.Finish()) : std::nullopt;
}

}
