// Shows a picture wherever the camera left its transparent clear colour.
#shader Hidden/Vantori/BackgroundTexture
#property texture _MainTex black
#property texture _BackgroundTex white
#property texture _AlphaTex white
#property color _Color 1 1 1 1

#screen-pass
#fragment
void main() {
    vec4 scene = texture(_MainTex, vUv);
#ifdef HAS_AlphaTex
    scene.a = texture(_AlphaTex, vUv).a;
#endif
    oColor = vec4(mix(texture(_BackgroundTex, vUv).rgb * _Color.rgb, scene.rgb, scene.a), 1.0);
}
