#shader Vantori/Skybox/Background Texture
#queue 1000
#property color _Color 1 1 1 1
#property texture _MainTex white

#pass
#depth-write off
#cull off
VARYING vec2 vUv;

#vertex
void main() {
    vUv = aUv;
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
}

#fragment
#include Noise.glsl

void main() {
    oColor = vec4(texture(_MainTex, vUv).rgb * _Color.rgb + Grain(gl_FragCoord.xy), 1.0);
}
