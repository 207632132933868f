#shader Hidden/BlendRenderTextureShader
#property texture _MainTex black
#property texture _BlendTex black
#property float _BlendValue 0

#screen-pass
#fragment
void main() {
    oColor = mix(texture(_MainTex, vUv), texture(_BlendTex, vUv), _BlendValue);
}
