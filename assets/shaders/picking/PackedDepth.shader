// View depth over all four channels. The far plane is 0.8, which leaves room for a background mark.
#shader Hidden/Vantori/Depth/Packed
#property float _Cull 2

#pass
#tag RenderType Opaque
#cull _Cull
VARYING float vDepth;

#vertex
void main() {
    vDepth = -(uView * vec4(WorldPosition(), 1.0)).z;
    gl_Position = ClipPosition();
}

#fragment
#include Packing.glsl

void main() {
    oColor = PackRgba(0.8 * vDepth / uCameraRange.y);
}
