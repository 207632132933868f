#shader Hidden/Vantori/ObjectID
#property color _ObjectIDColor 0 0 0 1
#property float _UseMask 0
#property texture _MainTex white

#pass
#depth-test off
#fragment
void main() {
    vec4 mask = texture(_MainTex, vUv);
    if (_UseMask > 0.5 && mask.r * mask.a < 0.5) {
        discard;
    }
    oColor = _ObjectIDColor;
}

#screen-pass
#fragment
void main() {
    oColor = vec4(0.0, 0.0, 0.0, 1.0);
}
