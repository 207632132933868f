// Red: 1 where a highlighted object shows. Green: a ramp over its distance, for inner creases.
#shader Hidden/Vantori/AdaptedConvertDepth
#property texture _MainTex black
#property texture _RefDepthTex white
#property texture _SceneDepthTex white
#property float _OutlineMode 0

#screen-pass
#fragment
void main() {
    float depth = Pixel(_RefDepthTex).r;
    bool hidden = _OutlineMode < 0.5 && Pixel(_SceneDepthTex).r < depth;
    float distance = ViewDepth(depth);
    oColor = depth < 1.0 && !hidden ? vec4(1.0, distance / (distance + 4.0), 0.0, 1.0) : vec4(0.0);
}
