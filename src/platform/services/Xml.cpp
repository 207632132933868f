#include "platform/services/Xml.h"

#include <fmt/format.h>

#include <pugixml.hpp>
#include <sstream>

namespace orvanta::platform {
namespace {

constexpr int kDeepestNesting = 64;

XmlElement Read(const pugi::xml_node& node, int depth) {
    // Bounds the recursion, and with it the stack. The root has depth 0, so 65 levels pass and the
    // next one throws.
    if (depth > kDeepestNesting) {
        throw XmlError("The XML document is nested too deeply");
    }
    XmlElement element;
    element.name = node.name();
    for (const auto& attribute : node.attributes()) {
        element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const auto& child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(Read(child, depth + 1));
        } else {
            // Joins plain text and CDATA. The parse options drop comments and text of white space
            // alone, so indentation does not end up here.
            element.text += child.value();
        }
    }
    return element;
}

void Write(const XmlElement& element, pugi::xml_node parent) {
    auto node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes) {
        node.append_attribute(name.c_str()) = value.c_str();
    }
    // Skipped when empty, so that the element gets no empty text node.
    if (!element.text.empty()) {
        node.text() = element.text.c_str();
    }
    for (const XmlElement& child : element.children) {
        Write(child, node);
    }
}

}

// Names are compared with case, and the first match wins. A missing attribute gives no value,
// unlike one that is present but empty.
std::optional<std::string> XmlElement::Attribute(std::string_view attributeName) const {
    for (const auto& [key, value] : attributes) {
        if (key == attributeName) {
            return value;
        }
    }
    return std::nullopt;
}

XmlElement XmlElement::Parse(std::string_view document) {
    // As a fragment, since otherwise text beside the root would be dropped in silence.
    constexpr unsigned kOptions = pugi::parse_default | pugi::parse_fragment;
    pugi::xml_document parsed;
    const auto result =
        parsed.load_buffer(document.data(), document.size(), kOptions, pugi::encoding_utf8);
    if (!result) {
        throw XmlError(fmt::format("{} at byte {}", result.description(), result.offset));
    }
    const auto root = parsed.first_child();
    // An empty document has a null first child, whose type fails the same test. Comments and a
    // declaration before the root are not kept by the parser and so do not count.
    if (root.type() != pugi::node_element || root.next_sibling()) {
        throw XmlError("An XML document holds one root element and nothing beside it");
    }
    return Read(root, 0);
}

std::string XmlElement::ToDocument(Layout layout, bool declaration) const {
    pugi::xml_document document;
    // The declaration has to be appended before the root, since nodes are printed in order.
    if (declaration) {
        auto header = document.append_child(pugi::node_declaration);
        header.append_attribute("version") = "1.0";
        header.append_attribute("encoding") = "utf-8";
    }
    Write(*this, document);
    std::ostringstream text;
    const unsigned format = layout == Layout::IndentedAttributes ? pugi::format_indent_attributes
                            : layout == Layout::Indented         ? pugi::format_indent
                                                                 : pugi::format_raw;
    // This flag only keeps pugixml from adding a declaration by itself; the node appended above is
    // still printed.
    document.save(text, "  ", pugi::format_no_declaration | format);
    return text.str();
}

}
