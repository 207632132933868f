#pragma once

#include "platform/base/Json.h"

#include <map>

namespace orvanta::platform {

/// Named values that a file's "$name" and "${name}" stand for, with further ones behind them.
class Parameters {
public:
    explicit Parameters(const Parameters* outer = nullptr);

    /// The value is taken as it stands.
    void Set(const std::string& name, Json value);

    /// Fills the names in, and unfolds "each" in lists and applies "if". Throws DataError.
    Json Expand(const Json& json) const;

private:
    const Json& Get(std::string_view name) const;
    /// The value that the whole of a text "$name" stands for, or null for anything else.
    const Json* WholeValue(const Json& json) const;
    std::string ExpandText(std::string_view text) const;
    bool IsWanted(const Json& json) const;
    void ExpandItem(const Json& item, Json::Array& items) const;
    void Spend(const Json& json) const;

    const Parameters* _outer;
    std::map<std::string, Json, std::less<>> _values;
    /// Counted on the outermost set: parameters that double at each level could fill all memory.
    mutable std::size_t _spent = 0;
};

}
