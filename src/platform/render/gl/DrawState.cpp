/*
 * Turns a DrawCall into GL calls. Draw fills a shared block with the matrices, chains it before
 * the other sources of values, lets the shader pick a program for that chain, and then sets
 * target, viewport and pass state before the mesh is drawn. Nothing is assumed about the state an
 * earlier draw left behind, so each draw sets again what it depends on. Prepare follows the same
 * path only as far as the program.
 */
#include "platform/render/gl/DrawState.h"

#include "platform/base/RuntimeLocal.h"
#include "platform/math/Scalar.h"
#include "platform/render/gl/Program.h"
#include "platform/render/material/ShaderSource.h"

#include <GLES3/gl3.h>

namespace orvanta::platform {

namespace {

struct SharedResources {
    SharedResources() {
        MeshData& data = quad->Edit();
        data.positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
        data.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        // Both triangles run clockwise, which ApplyPass treats as the front of an unmirrored mesh.
        data.subMeshes = {{0, 1, 2, 0, 2, 3}};
    }

    Shared<Mesh> quad = MakeShared<Mesh>();
    Shared<Material> copy = MakeShared<Material>(Shader::Find("Hidden/Copy"));
    PropertyBlock perDraw;
    DrawCounts counts;
};

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

// A pass state is either fixed or read from a property by its first component. A property that no
// block holds gives 0, and fractions are cut off, so 1.9 gives 1.
int Resolve(const PassState& state, const PropertyChain& values) {
    return state.property ? TruncateToInt(values.FindVector(*state.property).x) : state.constant;
}

GLenum BlendFactorOf(const PassState& state, const PropertyChain& values) {
    constexpr GLenum kFactors[] = {GL_ZERO,
                                   GL_ONE,
                                   GL_DST_COLOR,
                                   GL_SRC_COLOR,
                                   GL_ONE_MINUS_DST_COLOR,
                                   GL_SRC_ALPHA,
                                   GL_ONE_MINUS_SRC_COLOR,
                                   GL_DST_ALPHA,
                                   GL_ONE_MINUS_DST_ALPHA,
                                   GL_SRC_ALPHA_SATURATE,
                                   GL_ONE_MINUS_SRC_ALPHA};
    // The value is an index into the table, so the order above matters. Clamping keeps a stray
    // number inside it: 12 becomes 10, the last entry.
    return kFactors[std::clamp<int>(Resolve(state, values), 0, std::size(kFactors) - 1)];
}

void ApplyPass(const ShaderPass& pass, const PropertyChain& values, bool mirrored) {
    const GLenum source = BlendFactorOf(pass.sourceBlend, values);
    const GLenum destination = BlendFactorOf(pass.destinationBlend, values);
    // One and zero would just replace the target's colour, so blending is switched off for them.
    // In the alpha rule below, a source alpha of 0.5 over an empty target stores 0.5; weighted by
    // itself it would store 0.25.
    Switch(GL_BLEND, source != GL_ONE || destination != GL_ZERO);
    // Alpha is not weighted by itself, so that a target ends up properly premultiplied.
    glBlendFuncSeparate(source, destination, source == GL_SRC_ALPHA ? GL_ONE : source, destination);

    // With the test off GL writes no depth either, whatever the mask below says.
    Switch(GL_DEPTH_TEST, Resolve(pass.depthTest, values) != 0);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(Resolve(pass.depthWrite, values) != 0);
    Switch(GL_POLYGON_OFFSET_FILL, pass.depthOffset != Vector2(0));
    glPolygonOffset(pass.depthOffset.x, pass.depthOffset.y);

    const auto cull = static_cast<CullMode>(Resolve(pass.cull, values));
    Switch(GL_CULL_FACE, cull != CullMode::Off);
    glCullFace(cull == CullMode::Front ? GL_FRONT : GL_BACK);
    // Mirroring reverses the winding of every triangle, so the front face has to change with it or
    // the wrong side would be culled.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
}

/// Turns normals like the inverse transpose, but also exists for a flattened object.
Matrix4 NormalMatrix(const glm::mat3& model, bool mirrored) {
    // The cofactors are the inverse transpose times the determinant, so no division is needed. A
    // scale of (1, 1, 0) has no inverse, yet still gives (0, 0, 1) for the z normal. Lengths are
    // not preserved.
    const glm::mat3 cofactors(glm::cross(model[1], model[2]), glm::cross(model[2], model[0]),
                              glm::cross(model[0], model[1]));
    // A negative determinant has flipped the sign of the cofactors; this turns the normals
    // outwards again.
    return mirrored ? -cofactors : cofactors;
}

}

DrawState& DrawState::Current() {
    return RuntimeLocal<DrawState>();
}

Material* DrawState::CopyMaterial() {
    return RuntimeLocal<SharedResources>().copy;
}

Mesh& DrawState::ScreenQuad() {
    return *RuntimeLocal<SharedResources>().quad;
}

DrawCounts& DrawState::Counts() {
    return RuntimeLocal<SharedResources>().counts;
}

Rect DrawState::Viewport() const {
    return viewport.value_or(Rect::FromMinMax(Vector2(0), Target().Size()));
}

void DrawState::Prepare(const DrawCall& call) const {
    Shader* shader = call.replacement ? call.replacement : call.material.Shader();
    if (shader && Graphics::IsAvailable()) {
        // Draw's chain without the per-draw block. Keep the two in step, or a different variant
        // may be prepared from the one that is drawn later.
        shader->ProgramFor(
            call.pass,
            PropertyChain(call.material, {call.overrides, call.lights, &call.material,
                                          &shader->Defaults(), &view, &Graphics::Globals()}));
    }
}

void DrawState::Draw(const DrawCall& call) const {
    static const PropertyId kModel("uModel");
    static const PropertyId kNormalMatrix("uNormalMatrix");
    static const PropertyId kModelViewProjection("uModelViewProjection");
    static const PropertyId kViewport("uViewport");

    Shader* shader = call.replacement ? call.replacement : call.material.Shader();
    if (!shader || !Graphics::IsAvailable()) {
        return;
    }
    const Rect area = Viewport();
    const bool mirrored = glm::determinant(glm::mat3(call.model)) < 0;
    // One block is reused by all draws, so its contents hold only until the next Draw.
    PropertyBlock& perDraw = RuntimeLocal<SharedResources>().perDraw;
    perDraw.SetMatrix(kModel, call.model);
    perDraw.SetMatrix(kNormalMatrix, NormalMatrix(call.model, mirrored));
    perDraw.SetMatrix(kModelViewProjection,
                      call.ignoresView ? call.model : viewProjection * call.model);
    perDraw.SetVector(kViewport, {area.Min(), area.Size()});

    // The order is the precedence: values of this draw beat the material's, which beat the
    // shader's defaults, and the camera's and global values come last.
    const PropertyChain values(
        call.material, {&perDraw, call.overrides, call.lights, &call.material, &shader->Defaults(),
                        &view, &Graphics::Globals()});
    Program* program = shader->ProgramFor(call.pass, values);
    if (!program) {
        return;
    }
    // Binding a texture may resolve or create a target, so ours is bound afterwards.
    program->Use(values);
    Target().BindForDrawing();
    glViewport(RoundToInt(area.x), RoundToInt(area.y), RoundToInt(area.width),
               RoundToInt(area.height));
    glDisable(GL_SCISSOR_TEST);
    // A mirrored model seen through an inverted view is the right way round again, hence the
    // comparison. Clip-space meshes take no part in either.
    ApplyPass(shader->Source().passes[call.pass], values,
              !call.ignoresView && mirrored != invertCulling);
    Counts().triangles += call.mesh.Draw(call.subMesh);
    ++Counts().draws;
}

}
