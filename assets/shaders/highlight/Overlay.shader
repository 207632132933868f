// A tint that grows towards the silhouette, or as _FalloffTex says from facing (0) to edge-on (1).
#shader Vantori/Transparent/HighlightOverlay
#tag RenderType Highlight
#property color _Color 0.1 0.56 0.83 1
#property float _Glow 1
#property texture _FalloffTex white

#pass
#blend SrcAlpha OneMinusSrcAlpha
#depth-write off
#depth-offset -1 -2
VARYING float vEdge;

#vertex
void main() {
    vEdge = 1.0 - abs(dot(WorldNormal(), normalize(uCameraPosition - WorldPosition())));
    gl_Position = ClipPosition();
}

#fragment
void main() {
#ifdef HAS_FalloffTex
    float strength = texture(_FalloffTex, vec2(vEdge, 0.5)).r;
#else
    float strength = 0.3 + 0.5 * vEdge * vEdge;
#endif
    oColor = vec4(_Color.rgb * _Glow, _Color.a * strength);
}
