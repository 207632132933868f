// Draws shadow casters into the sun's depth map.
#shader Hidden/ShadowCaster
#property texture _MainTex white
#property float _Cutoff 0.5
#property float _Cull 2

#pass
#cull _Cull
#depth-offset 2.5 4

#fragment
void main() {
#ifdef _ALPHATEST_ON
    if (texture(_MainTex, vUv).a < _Cutoff) {
        discard;
    }
#endif
}
