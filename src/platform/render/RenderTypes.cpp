/*
 * Makes the rendering classes known to the type registry and ties three static functions to stages
 * of the frame: one resets the draw counts, one renders the cameras and one shows the result.
 */
#include "platform/render/RenderTypes.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/render/camera/CameraPass.h"
#include "platform/render/camera/PostEffects.h"
#include "platform/render/lighting/Environment.h"
#include "platform/render/lighting/Light.h"
#include "platform/render/model/Model.h"
#include "platform/render/objects/LodGroup.h"
#include "platform/render/objects/MeshRenderer.h"
#include "platform/render/objects/Terrain.h"
#include "platform/scene/Runtime.h"

namespace orvanta::platform {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Texture>().Add<Texture2D>().Add<RenderTexture>();
    types.Add<Shader>().Add<Material>().Add<DataBuffer>().Add<Mesh>().Add<Model>();
    types.Add<Camera>().Add<PostEffects>().Add<PostEffectsProfile>();
    types.Add<Renderer>().Add<MeshRenderer>().Add<SkinnedMeshRenderer>();
    types.Add<LodGroup>().Add<Terrain>();
    types.Add<Light>().Add<Environment>().Add<ReflectionProbe>().Add<Skybox>();

    // Resetting at the input stage, not in `Present`, leaves a frame's counts readable after it
    // has been shown, until the next frame takes input.
    Runtime::Stage(FrameStage::Input).Add(&Graphics::ResetCounts);
    Runtime::Stage(FrameStage::Cameras).Add(&CameraPass::RenderAll);
    Runtime::Stage(FrameStage::Present).Add(&Graphics::Present);
}

}
