#shader Hidden/UnmuliplyAlpha
#property texture _MainTex black

#screen-pass
#fragment
void main() {
    oColor = texture(_MainTex, vUv);
    oColor.rgb /= oColor.a > 0.0 ? oColor.a : 1.0;
}
