/*
 * Loads templates from files, and destroys the tree that a template still holds when it is
 * released or destructed.
 */
#include "platform/scene/Template.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/scenefile/SceneBuilder.h"

namespace orvanta::platform {

namespace {

Shared<Asset> LoadFile(AssetSource& source, const std::string& path) {
    constexpr std::string_view kExtension = ".json";
    if (path.ends_with(kExtension)) {
        // The builder gets the path without its extension: "props/lamp.json" is built as
        // "props/lamp".
        return SceneBuilder(source).BuildTemplate(path.substr(0, path.size() - kExtension.size()));
    }
    const Type& model = TypeRegistry::Instance().Get("Model");
    return model.loader(source, path);
}

}

Template::~Template() {
    DestroyNow(_root);
}

void Template::Released() {
    DestroyNow(_root);
}

void Template::Describe(TypeBuilder<Template>& type) {
    type.Loader(&LoadFile);
}

}
