/*
 * Gives the shell's tests a runtime with four empty scene assets, and helpers that write content
 * files, read a resource through the registry and load a lasting object. Install goes through
 * WriteContent and then the shared ResourceManager, so what it reads outlives the call.
 */
#pragma once

#include "platform/base/Folders.h"
#include "resources/registry/ResourceManager.h"
#include "resources/registry/ResourceManagerInterface.h"
#include "shell/ShellTypes.h"
#include "shell/navigation/SceneStack.h"
#include "shell/navigation/SceneStackInterface.h"
#include "support/Operated.h"

namespace orvanta {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Chapters = SceneStackInterface;

/// A runtime in which every chapter's scene is empty.
class ShellTest : public Operated<> {
protected:
    ShellTest() : Operated(RegisterShellTypes) {
        for (const char* scene : {"start", "24h", "product", "updateCheck"}) {
            WriteAsset(fmt::format("scenes/{}.json", scene), R"({"objects": []})");
        }
    }

    static void WriteContent(const std::string& path, std::string_view bytes) {
        platform::WriteFileAtomically(platform::Folders::Data() / "content" / path, bytes);
    }

    /// Installs one resource file and reads it.
    void Install(const ResourceSourceDefinition& resource, std::string_view json) {
        WriteContent(resource.Path, json);
        // The manager is shared, so it is emptied first and the given file is the one source that
        // Verify meets.
        ResourceManager::Instance()->Clear();
        ResourceManager::Instance()->AddSource(resource);
        Add<ResourceManagerInterface>().Verify();
        Step(5);
    }

    /// Loads one object, "Shell", that outlasts the chapters, and runs a frame.
    void LoadShell(const std::string& components, const std::string& children = "") {
        // Both arguments are spliced in bare: components without its braces, children without its
        // brackets.
        Load(R"([{"name": "Shell", "persistent": true, "components": {)" + components +
             R"(}, "children": [)" + children + "]}]");
        Step();
    }
};

}
