/*
 * Passes web addresses, PDF files and the app's store page to the platform's Opener. The calls
 * that take a localised ID turn it into text in the current language and then go through the
 * direct call, so the same checks apply to both.
 */
#include "shell/navigation/Openers.h"

#include "content_framework/localisation/AppLocalisationHelper.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/Opener.h"
#include "platform/services/Strings.h"
#include "resources/registry/ResourceManager.h"

namespace orvanta {

void OpenURLHelper::OpenURL(const OptionalText& address) {
    const std::string url = address.value_or("");
    Log::Info("[OpenURLHelper.OpenURL] url: {}", url);
    if (url.empty()) {
        Log::Info("[OpenURLHelper.OpenURL] url is empty");
        return;
    }
    const std::string lowered = platform::Strings::ToLower(url);
    const bool isWebAddress = lowered.starts_with("https://") || lowered.starts_with("http://");
    platform::Opener::OpenUrl(isWebAddress ? url : "https://" + url);
}

void OpenURLHelper::OpenURLLocalisedID(const OptionalText& id) {
    OpenURL(AppLocalisationHelper::GetCurrentLocalisedText(id.value_or("")));
}

// The end of the name decides, in upper or lower case: "A.PDF" passes, "a.pdf.txt" is refused.
void PDFReader::OpenPDF(const std::string& filePath) {
    // The desktop picks a program by the kind of file, and content must not get to choose which.
    if (!platform::Strings::ToLower(filePath).ends_with(".pdf")) {
        Log::Error("[PDFReader.OpenPDF] Not a PDF file: {}", filePath);
        return;
    }
    platform::Opener::OpenFile(filePath);
}

void OpenPDFHelper::OpenPDF(const OptionalText& path) {
    Log::Info("[OpenPDFHelper.OpenPDF] path: {}", path.value_or(""));
    // An absent or empty path is logged but opens nothing.
    if (!platform::Strings::NullOrEmpty(path)) {
        PDFReader::OpenPDF(ResourceManager::GetResourceFilePath(*path));
    }
}

void OpenPDFHelper::OpenPDFLocalisedID(const OptionalText& id) {
    OpenPDF(AppLocalisationHelper::GetCurrentLocalisedText(id.value_or("")));
}

void OpenStorePage::OpenStatic() {
    platform::Opener::OpenUrl("market://details?id=com.lumarek.orvanta");
}

void OpenStorePage::Describe(platform::TypeBuilder<OpenStorePage>& type) {
    type.Handler("Open", &OpenStorePage::Open);
}

}
