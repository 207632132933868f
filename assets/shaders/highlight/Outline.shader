// The mesh, grown on screen by _OutlineStr pixels. The object is then drawn over its middle.
#shader Vantori/Transparent/HighlightOutline
#tag RenderType Highlight
#property color _Color 0.1 0.56 0.83 1
#property float _OutlineStr 4
#property float _Glow 1

#pass
#blend SrcAlpha OneMinusSrcAlpha
#depth-write off
#cull off

#vertex
void main() {
    gl_Position = ClipPosition();
    vec4 tip = gl_Position + uViewProjection * vec4(WorldNormal() * 0.001 * gl_Position.w, 0.0);
    vec2 outward = (tip.xy / tip.w - gl_Position.xy / gl_Position.w) * uViewport.zw;
    outward /= max(length(outward), 1e-4);
    gl_Position.xy += outward * _OutlineStr * 2.0 / uViewport.zw * gl_Position.w;
}

#fragment
void main() {
    oColor = vec4(_Color.rgb * _Glow, _Color.a);
}
