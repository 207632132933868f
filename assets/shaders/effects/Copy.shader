#shader Hidden/Copy
#property texture _MainTex black

#screen-pass
#fragment
void main() {
    oColor = texture(_MainTex, vUv * _MainTex_ST.xy + _MainTex_ST.zw);
}

// A cube map unrolled over longitude and latitude, with +z in the middle.
#screen-pass
#fragment
uniform samplerCube uCube;

void main() {
    vec2 angles = (vUv - 0.5) * radians(vec2(360.0, 180.0));
    vec2 around = vec2(sin(angles.x), cos(angles.x)) * cos(angles.y);
    // The faces are rendered bottom row first, and a cube map expects the top row first.
    oColor = texture(uCube, vec3(around.x, -sin(angles.y), around.y));
}
