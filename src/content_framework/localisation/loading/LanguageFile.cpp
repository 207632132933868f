/*
 * Converts between language files and the LanguageFile record. JSON is parsed into the record as a
 * whole, XML is read element by element, and both readers finish with WithLineBreaks. ToXml writes
 * the element and attribute names that FromXml looks for, but leaves line breaks as they are.
 */
#include "content_framework/localisation/loading/LanguageFile.h"

#include "platform/reflect/JsonRecord.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/Strings.h"

namespace orvanta {

namespace {

constexpr const char* kRootElement = "XMLLocalisationLanguage";
constexpr const char* kItemElement = "LanguageItem";

LanguageFile WithLineBreaks(LanguageFile file) {
    for (LanguageFile::Item& item : file.translations) {
        // The search string is two characters, a backslash and an n, and a single line break takes
        // their place.
        item.value = platform::Strings::Replace(item.value, "\\n", "\n");
    }
    return file;
}

}

LanguageFile LanguageFile::FromJson(std::string_view text) {
    return WithLineBreaks(platform::ParseJson<LanguageFile>(text));
}

LanguageFile LanguageFile::FromXml(const platform::XmlElement& root) {
    if (root.name != kRootElement) {
        throw platform::XmlError(fmt::format("Expected <{}>, found <{}>", kRootElement, root.name));
    }
    LanguageFile file;
    // A missing attribute keeps the default, here "xx". One that is present but empty gives an
    // empty ID, for which CreateLanguage returns null.
    file.id = root.Attribute("id").value_or(file.id);
    file.name = root.Attribute("name").value_or(file.name);
    for (const platform::XmlElement& child : root.children) {
        // Children of other names are skipped, while an item without an id is kept under an empty
        // one.
        if (child.name == kItemElement) {
            file.translations.push_back({child.Attribute("id").value_or(""), child.text});
        }
    }
    return WithLineBreaks(std::move(file));
}

platform::XmlElement LanguageFile::ToXml() const {
    platform::XmlElement root{kRootElement, {{"id", id}, {"name", name}}};
    for (const Item& item : translations) {
        root.children.push_back({kItemElement, {{"id", item.id}}, item.value});
    }
    return root;
}

void LanguageFile::Item::Describe(platform::TypeBuilder<Item>& type) {
    type.Field("id", &Item::id).Field("value", &Item::value);
}

void LanguageFile::Describe(platform::TypeBuilder<LanguageFile>& type) {
    type.Field("id", &LanguageFile::id)
        .Field("name", &LanguageFile::name)
        .Field("translations", &LanguageFile::translations);
}

}
