#shader Lit
#tag RenderType Opaque
#property linear-color _Color 1 1 1 1
#property texture _MainTex white
#property float _Metallic 0
#property float _Roughness 0.6
#property texture _MetallicRoughnessMap white
#property texture _NormalMap white
#property linear-color _EmissionColor 0 0 0 1
#property texture _EmissionMap white
#property float _Cutoff 0.5
#property float _SrcBlend 1
#property float _DstBlend 0
#property float _ZWrite 1
#property float _Cull 2

#pass
#blend _SrcBlend _DstBlend
#depth-write _ZWrite
#cull _Cull
VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec4 vColor;
VARYING vec2 vUv;

#vertex
void main() {
    vPosition = WorldPosition();
    vNormal = WorldNormal();
    vColor = aColor;
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = ClipPosition();
}

#fragment
#include Lighting.glsl

#ifdef HAS_NormalMap
// The tangent frame comes from screen-space derivatives, so meshes need no tangents.
vec3 Bend(vec3 normal) {
    vec3 acrossY = cross(dFdy(vPosition), normal);
    vec3 acrossX = cross(normal, dFdx(vPosition));
    float side = sign(dot(dFdx(vPosition), acrossY));
    vec3 tangent = acrossY * dFdx(vUv.x) + acrossX * dFdy(vUv.x);
    vec3 bitangent = acrossY * dFdx(vUv.y) + acrossX * dFdy(vUv.y);
    float scale = side * inversesqrt(max(max(dot(tangent, tangent), dot(bitangent, bitangent)), 1e-30));
    vec3 bump = texture(_NormalMap, vUv).xyz * 2.0 - 1.0;
    return normalize((tangent * bump.x + bitangent * bump.y) * scale + normal * bump.z);
}
#endif

void main() {
    vec4 base = _Color * vColor;
#ifdef HAS_MainTex
    vec4 texel = texture(_MainTex, vUv);
    base *= vec4(Decode(texel.rgb), texel.a);
#endif
#ifdef _ALPHATEST_ON
    if (base.a < _Cutoff) {
        discard;
    }
#endif
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
#ifdef HAS_NormalMap
    normal = Bend(normal);
#endif
    Surface surface = Surface(vPosition, normal, base.rgb, _Metallic, _Roughness);
#ifdef HAS_MetallicRoughnessMap
    vec4 finish = texture(_MetallicRoughnessMap, vUv);
    surface.roughness *= finish.g;
    surface.metallic *= finish.b;
#endif
    vec3 emission = _EmissionColor.rgb;
#ifdef HAS_EmissionMap
    emission *= Decode(texture(_EmissionMap, vUv).rgb);
#endif

    float mirrored;
#ifdef _ALPHAPREMULTIPLY_ON
    vec3 color = Shade(surface, base.a, mirrored) + emission;
    float alpha = mix(base.a, 1.0, mirrored);
    oColor = vec4(Finish(color, vPosition, max(alpha, 0.01)), alpha);
#else
    oColor = vec4(Finish(Shade(surface, 1.0, mirrored) + emission, vPosition, 1.0), 1.0);
#ifdef _ALPHABLEND_ON
    oColor.a = base.a;
#endif
#endif
}
