#pragma once

#include "platform/reflect/ValueReader.h"
#include "platform/scenefile/SceneBuilder.h"

namespace orvanta::platform {

/// Reads the fields of a scene's components and assets, with their references and wiring.
class FieldReader final : public ValueReader {
public:
    /// References start from the holder, or from the scene's roots when it is null.
    FieldReader(SceneBuilder& builder, SceneBuilder::Scope& scope, SceneObject* holder);

private:
    void ReadHandle(const Type& type, void* handle, const Json& json) override;
    void ReadEvent(const Type& type, void* event, const Json& json) override;

    /// The object that "Path" names, or the component that "Path:Type" does.
    Object& Resolve(const std::string& reference);
    Shared<Asset> NamedAsset(const Type& expected, const std::string& name);
    Listener ReadListener(const Type& event, const Json& json);

    SceneBuilder& _builder;
    SceneBuilder::Scope& _scope;
    SceneObject* _holder;
};

}
