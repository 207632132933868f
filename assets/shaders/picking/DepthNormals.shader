// Red and green: the view-space normal. Blue and alpha: view depth as a fraction of the far plane.
#shader Hidden/DepthNormals
#property float _Cull 2

#pass
#tag RenderType Opaque
#cull _Cull
VARYING vec4 vNormalDepth;

#vertex
void main() {
    vNormalDepth = vec4(mat3(uView) * WorldNormal(), -(uView * vec4(WorldPosition(), 1.0)).z);
    gl_Position = ClipPosition();
}

#fragment
#include Packing.glsl

void main() {
    oColor = vec4(normalize(vNormalDepth.xyz).xy * 0.5 + 0.5, PackRg(vNormalDepth.w / uCameraRange.y));
}
