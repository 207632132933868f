#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace orvanta {

class OpenURLHelper {
public:
    /// Opens the address in the browser. Anything that is not an http or https address gets
    /// "https://" put in front, so content cannot start other programs.
    static void OpenURL(const OptionalText& address);
    /// The address is the ID's text in the current language.
    static void OpenURLLocalisedID(const OptionalText& id);
};

class PDFReader {
public:
    /// Hands a file to the desktop's viewer. One that is not named as a PDF is refused.
    static void OpenPDF(const std::string& filePath);
};

class OpenPDFHelper {
public:
    /// The path is relative to the content folder.
    static void OpenPDF(const OptionalText& path);
    static void OpenPDFLocalisedID(const OptionalText& id);
};

class OpenStorePage final : public platform::Component {
public:
    void Open() { OpenStatic(); }
    static void OpenStatic();

    static void Describe(platform::TypeBuilder<OpenStorePage>& type);
};

}
