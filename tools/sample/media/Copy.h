#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace orvanta::sample {

/// The wording of slides and datasheets.
using Copy = nlohmann::ordered_json;

inline const std::array<std::string, 2> kLanguages{"en", "de"};

inline Copy ReadCopy(const std::filesystem::path& file) {
    return Copy::parse(std::ifstream(file));
}

/// A text is either the same in all languages or an object with one entry for each.
inline std::string Wording(const Copy& text, const std::string& language) {
    return text.is_string() ? text : text.at(language);
}

}
