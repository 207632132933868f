// A studio floor that only adds to the backdrop behind it: a mirror image that blurs and fades
// with height, and the key light's shadow. Both end softly at _Radius metres from its origin.
#shader Vantori/ReflectiveFloor
#tag RenderType Transparent
#queue 2600
#property texture _ReflectionTex black
#property texture _ReflectionDepth black
#property float _Reflectivity 0.4
#property float _Blur 0.012
#property color _ShadowColor 0.1 0.13 0.2 0.24
#property float _Radius 6

#pass
#blend One OneMinusSrcAlpha
#depth-write off
VARYING vec3 vPosition;

#vertex
void main() {
    vPosition = WorldPosition();
    gl_Position = ClipPosition();
}

#fragment
#include Lighting.glsl

void main() {
    vec4 mirror = vec4(0.0);
#ifdef HAS_ReflectionTex
    vec2 uv = ScreenUv();
    vec2 height = texture(_ReflectionDepth, uv).rg;
    float blur = height.g > 0.0 ? height.r / height.g : 1.0;
    vec2 reach = vec2(0.6, 1.0) * _Blur * (0.12 + blur);
    mirror = 0.5 * (texture(_ReflectionTex, uv + reach) + texture(_ReflectionTex, uv - reach));
    mirror *= _Reflectivity * (1.0 - blur) * (1.0 - blur);
#endif
    float shade = (1.0 - Sunlit(vPosition, vec3(0.0, 1.0, 0.0))) * _ShadowColor.a;
    float fade = Saturate(1.0 - distance(vPosition, uModel[3].xyz) / _Radius);
    oColor = (vec4(_ShadowColor.rgb, 1.0) * shade * (1.0 - mirror.a) + mirror) * fade * (2.0 - fade);
}
