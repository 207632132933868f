#pragma once

#include <optional>
#include <string>

namespace orvanta::platform {

/// Named passwords in the desktop's Secret Service. Without one they stay in memory until the
/// runtime ends, with one warning.
class PasswordStore {
public:
    static std::optional<std::string> Get(const std::string& name);
    /// True when the password will outlast the process.
    static bool Set(const std::string& name, const std::string& password);
    static void Remove(const std::string& name);

    /// Keeps away from the Secret Service until the runtime ends; `Set` then answers `durable`.
    static void UseMemoryOnly(bool durable = false);
};

}
