#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvanta::platform {

/// The one account of the bytes that content makes the platform hold: decoded pictures, textures,
/// render targets, meshes, text layouts, media buffers, unpacked bundles and parsed documents. Each
/// is charged where it is allocated and given back where it is freed, so that content that asks for
/// more than the machine can give is refused before it is allocated, with one error naming who
/// asked, instead of ending in an allocation failure. It may be used from any thread.
class ContentBytes {
public:
    /// The budget holds a quarter of the machine's memory, at most this.
    static constexpr std::size_t kMostBudget = std::size_t{640} << 20;

    static std::size_t Budget();
    /// Sets the budget; 0 goes back to the default.
    static void SetBudget(std::size_t bytes);
    /// What is held now.
    static std::size_t Held();
    /// The most that was held since the last call, which starts the count again from now.
    static std::size_t TakeMostHeld();
    /// Whether that many bytes more would fit now, without charging them.
    static bool Fits(std::size_t bytes);
};

/// A charge against the content budget, given back when it is released or goes. A charge that
/// would pass the budget is refused: nothing is charged, it reads as false, and one error names the
/// acting object, or `who` where given, and what was refused.
class HeldBytes {
public:
    HeldBytes() = default;
    /// Charges `bytes` for `what`, a short description such as "a 4096 x 4096 picture".
    HeldBytes(std::size_t bytes, std::string_view what, std::string_view who = {});
    HeldBytes(HeldBytes&& other) noexcept;
    HeldBytes& operator=(HeldBytes&& other) noexcept;
    HeldBytes(const HeldBytes&) = delete;
    HeldBytes& operator=(const HeldBytes&) = delete;
    ~HeldBytes();

    /// Charges as the constructor does, but throws Refused once the error is written, for code that
    /// allocates inside a guard that takes Refused quietly.
    static HeldBytes Take(std::size_t bytes, std::string_view what, std::string_view who = {});

    /// Whether the charge was granted. A charge of nothing is granted.
    explicit operator bool() const { return _granted; }
    std::size_t Bytes() const { return _bytes; }

    /// Charges a new size in place of the old one, as a buffer that grows or shrinks. Refused, it
    /// keeps the old charge and is false.
    bool Resize(std::size_t bytes, std::string_view what, std::string_view who = {});
    /// Gives the bytes back; the charge reads as granted and empty.
    void Release();

private:
    std::size_t _bytes = 0;
    bool _granted = true;
};

/// Formats a count of bytes for an error: "512 bytes", "3.2 MB".
std::string DescribeBytes(std::size_t bytes);

}
