// Shows a velocity image: mid grey is at rest.
#shader Hidden/AmortizedAA/VelocityView
#property texture _MainTex black

#screen-pass
#fragment
void main() {
    oColor = vec4(0.5 + 20.0 * texture(_MainTex, vUv).rg, 0.5, 1.0);
}
