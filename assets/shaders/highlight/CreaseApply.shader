#shader Hidden/Vantori/AdaptedCreaseApply
#property texture _MainTex black
#property texture _HrDepthTex black
#property texture _LrDepthTex black
#property texture _RefDepthTex white
#property color _Color 0.1 0.56 0.83 1
#property float _Intensity 2
#property float _AdditiveBlending 0
#property float _OutlineMode 0

#screen-pass
#fragment
void main() {
    vec2 sharp = Pixel(_HrDepthTex).rg;
    vec2 soft = Pixel(_LrDepthTex).rg;
    float rim = max(soft.r - sharp.r, 0.0);
    float crease = sharp.r * max(sharp.g - soft.g / max(soft.r, 0.01) - 0.006, 0.0) * 12.0;
    float amount = Saturate((rim + crease) * _Intensity) * _Color.a;
    oColor = Pixel(_MainTex);
    oColor.rgb = oColor.rgb * (1.0 - amount * (1.0 - _AdditiveBlending)) + _Color.rgb * amount;
}
