#pragma once

#include "platform/scene/SceneObject.h"

namespace orvanta::platform {

class AssetSource;

/// A dormant tree of scene objects to Instantiate, from a template file or a model. A file that is
/// not JSON is handed to the loader of the registered type "Model", which derives from this class.
class Template : public Asset {
public:
    /// Takes over an object made by SceneObject::CreateDormant.
    explicit Template(SceneObject& root) : _root(&root) {}
    ~Template() override;

    SceneObject& Root() const { return *_root; }
    /// Hands the objects over to the caller.
    SceneObject& TakeRoot() { return *std::exchange(_root, nullptr); }

    static void Describe(TypeBuilder<Template>& type);

protected:
    void Released() override;

private:
    Ref<SceneObject> _root;
};

}
