#pragma once

#include "platform/base/Folders.h"
#include "resources/ResourcesTypes.h"
#include "support/RuntimeTest.h"

namespace orvanta {

/// A runtime with a content folder to write into.
class ContentTest : public RuntimeTest {
protected:
    explicit ContentTest(RegisterTypes registerTypes = RegisterResourcesTypes)
        : RuntimeTest(registerTypes) {}

    static std::filesystem::path Content() { return platform::Folders::Data() / "content"; }
    static void WriteContent(const std::string& path, std::string_view bytes) {
        platform::WriteFileAtomically(Content() / path, bytes);
    }
};

}
