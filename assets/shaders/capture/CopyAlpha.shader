#shader Hidden/Vantori/CopyAlpha
#property texture _MainTex black
#property texture _AlphaTex white

#screen-pass
#fragment
void main() {
    oColor = vec4(texture(_MainTex, vUv).rgb, texture(_AlphaTex, vUv).a);
}
