#shader Hidden/Vantori/BlendAdd
#property texture _MainTex black
#property float _Factor 1

#screen-pass
#blend One One
#fragment
void main() {
    oColor = texture(_MainTex, vUv) * _Factor;
}
