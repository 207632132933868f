// Colour times texture times vertex colour, exactly as given.
#shader Unlit
#tag RenderType Opaque
#property color _Color 1 1 1 1
#property texture _MainTex white
#property float _Cutoff 0.5
#property float _SrcBlend 1
#property float _DstBlend 0
#property float _ZWrite 1
#property float _Cull 2

#pass
#blend _SrcBlend _DstBlend
#depth-write _ZWrite
#cull _Cull
VARYING vec4 vColor;
VARYING vec2 vUv;

#vertex
void main() {
    vColor = aColor;
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = ClipPosition();
}

#fragment
void main() {
    oColor = _Color * vColor;
#ifdef HAS_MainTex
    oColor *= texture(_MainTex, vUv);
#endif
#if defined(_ALPHAPREMULTIPLY_ON)
    oColor.rgb *= oColor.a;
#elif !defined(_ALPHABLEND_ON)
#ifdef _ALPHATEST_ON
    if (oColor.a < _Cutoff) {
        discard;
    }
#endif
    oColor.a = 1.0;
#endif
}
