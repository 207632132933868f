// A seven-step bell along `offsets`, read with four filtered taps.
#shader Hidden/Vantori/SeparableBlurPlus
#property texture _MainTex black
#property vector offsets 0 0 0 0

#screen-pass
#fragment
vec4 Pair(float steps) {
    return texture(_MainTex, vUv + offsets.xy * steps) + texture(_MainTex, vUv - offsets.xy * steps);
}

void main() {
    oColor = 0.35 * Pair(0.6) + 0.15 * Pair(2.2);
}
