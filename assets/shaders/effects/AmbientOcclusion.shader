#shader Hidden/AmbientOcclusion
#property texture _MainTex white
#property float _Radius 0.5
#property float _Intensity 1
uniform sampler2D _CameraDepthTexture;
uniform vec2 uFog;

// Occlusion at half resolution. Each pair of opposite taps measures how far the pixel lies behind
// the line between them, which is zero on any plane and so needs no normals.
#screen-pass
#fragment
float Nearness(ivec2 pixel) {
    ivec2 last = textureSize(_CameraDepthTexture, 0) - 1;
    return 1.0 / ViewDepth(texelFetch(_CameraDepthTexture, clamp(pixel, ivec2(0), last), 0).r);
}

float Crease(ivec2 pixel, float depth, vec2 reach) {
    ivec2 offset = ivec2(reach);
    float first = Nearness(pixel + offset);
    float second = Nearness(pixel - offset);
    float behind = (depth - 2.0 / (first + second)) / _Radius;
    float gap = max(abs(depth - 1.0 / first), abs(depth - 1.0 / second)) / _Radius;
    return Saturate(behind * 4.0 - 0.15) * Saturate(2.0 - gap * 0.7);
}

void main() {
    ivec2 cell = ivec2(gl_FragCoord.xy);
    ivec2 pixel = cell * 2;
    float depth = 1.0 / Nearness(pixel);
    float radius = min(_Radius * uProjection[1][1] * uViewport.w / depth, 48.0);
    // Four turns in a 2 x 2 pattern, which the second pass averages exactly.
    float turn = float((cell.x & 1) + 2 * (cell.y & 1));
    vec2 reach = normalize(vec2(2.0 - turn * 0.6, turn * 0.7)) * radius * (1.0 - 0.12 * turn);
    float occlusion = Crease(pixel, depth, reach) + Crease(pixel, depth, vec2(-reach.y, reach.x) * 0.6) +
                      Crease(pixel, depth, vec2(reach.x - reach.y, reach.x + reach.y) * -0.25);
    float clarity = Saturate(1.0 - 4.0 * max(depth - uFog.y, 0.0) * uFog.x);
    oColor = vec4(Saturate(1.0 - occlusion * clarity * _Intensity / 3.0));
}

// Averages the pattern: a tap on a texel corner covers all four turns.
#screen-pass
#fragment
void main() {
    oColor = texture(_MainTex, vUv + 0.5 * _MainTex_TexelSize.xy);
}

#screen-pass
#blend DstColor Zero
#fragment
void main() {
    oColor = vec4(texture(_MainTex, vUv - 0.5 * _MainTex_TexelSize.xy).rrr, 1.0);
}
