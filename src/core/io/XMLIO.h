#pragma once

#include "platform/services/Xml.h"

#include <functional>
#include <optional>

namespace orvanta {

/// Reads and writes records as XML documents. A record has `static T FromXml(const XmlElement&)`,
/// which throws for a document that is not its own, and `XmlElement ToXml() const`.
/// Failures are logged, and those of reading are also posted as error notifications.
class XMLIO {
public:
    using Notifier = std::function<void(const std::string& header, const std::string& message)>;

    /// Sets where the error notifications go.
    static void BindNotifier(Notifier notifier);

    template <class T>
    static std::optional<T> ReadXML(const std::string& fileName) {
        return ReadXMLFromString<T>(ReadText(fileName), true);
    }

    template <class T>
    static std::optional<T> ReadXMLFromString(std::string_view xmlContent, bool removeBOM) {
        std::optional<T> record;
        Parse(xmlContent, removeBOM,
              [&](const platform::XmlElement& root) { record = T::FromXml(root); });
        return record;
    }

    template <class T>
    static void WriteXML(const std::string& fileName, const T& content) {
        Write(fileName, [&] { return content.ToXml(); });
    }

    /// Trims byte-order marks and zero-width spaces from both ends.
    static std::string RemoveBOM(std::string_view value);

private:
    static std::string ReadText(const std::string& fileName);
    static void Parse(std::string_view xmlContent, bool removeBOM,
                      const std::function<void(const platform::XmlElement&)>& read);
    static void Write(const std::string& fileName,
                      const std::function<platform::XmlElement()>& build);
};

}
