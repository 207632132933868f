// Interface triangles: vertex colour times the mask atlas, times the picture if there is one.
#shader UI
#property texture _MainTex white
#property texture _Masks white
#property float _InScene 0

#pass
#blend One OneMinusSrcAlpha
#depth-write 0
#depth-test _InScene
#cull off
uniform mat4 _ToClip;
uniform vec4 _MaskTexel;
VARYING vec4 vColor;
VARYING vec2 vMask;
#ifdef HAS_MainTex
VARYING vec2 vUv;
#endif

#vertex
void main() {
    vColor = aColor;
    vMask = aUv2 * _MaskTexel.xy;
#ifdef HAS_MainTex
    vUv = aUv;
#endif
    gl_Position = _ToClip * vec4(aPosition, 1.0);
}

#fragment
void main() {
    oColor = vColor;
#ifdef HAS_MainTex
    oColor *= texture(_MainTex, vUv);
#endif
    oColor.a *= textureLod(_Masks, vMask, 0.0).r;
    oColor.rgb *= oColor.a;
}
