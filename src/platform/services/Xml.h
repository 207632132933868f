#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvanta::platform {

class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An element of an XML document with all that it holds.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    /// The character data directly inside the element.
    std::string text;
    std::vector<XmlElement> children;

    std::optional<std::string> Attribute(std::string_view attributeName) const;

    /// The root element. Throws `XmlError` for malformed or too deeply nested text.
    static XmlElement Parse(std::string_view document);
    enum class Layout {
        OneLine,
        /// An element a line.
        Indented,
        /// An element a line, and each attribute on a line of its own below it.
        IndentedAttributes,
    };

    /// A UTF-8 document with this element as its root.
    std::string ToDocument(Layout layout = Layout::OneLine, bool declaration = true) const;
};

}
