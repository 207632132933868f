// One tuft per instance: aInstance is its place and, in w, a fraction that varies it.
#shader Grass
#tag RenderType Grass
#queue 2100
#property linear-color _Color 0.42 0.58 0.27 1
#property linear-color _TipColor 0.56 0.69 0.33 1
#property float _Height 0.16

#pass
#cull off
VARYING vec3 vPosition;
VARYING float vTip;

#vertex
void main() {
    float turn = aInstance.w * 40.0;
    vec3 blade = aPosition * _Height * (0.6 + 0.8 * aInstance.w);
    blade.xz = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * blade.xz;
    vPosition = (uModel * vec4(aInstance.xyz + blade, 1.0)).xyz;
    vTip = aPosition.y * (0.4 + fract(turn));
    gl_Position = uViewProjection * vec4(vPosition, 1.0);
}

#fragment
#undef SOFT_SHADOWS
#include Lighting.glsl

// Lit like the ground it stands on, so that it reads as part of the lawn.
void main() {
    Surface surface = Surface(vPosition, vec3(0.0, 1.0, 0.0), mix(_Color, _TipColor, vTip).rgb, 0.0, 1.0);
    float mirrored;
    oColor = vec4(Finish(Shade(surface, 1.0, mirrored), vPosition, 1.0), 1.0);
}
