// Blends a jittered frame into its history. Motion, a colour that no neighbour explains or a
// history outside the image makes a pixel start over.
#shader Hidden/AmortizedAA/Accumulate
#property texture _MainTex black
#property texture _SubTex00 black
#property texture _VelocityTex black
#property vector _BlurTreshhold 1.5 0.075 1 0
#property float _IterationCount 0
uniform mat4 _FilterMatrix;

#screen-pass
#fragment
const float MAX_FRAMES = 16.0;

ivec2 Neighbour(int x, int y) {
    return clamp(ivec2(gl_FragCoord.xy) + ivec2(x, y), ivec2(0), ivec2(uViewport.zw) - 1);
}

#if defined(CLAMP_YUV) || defined(CLIP_YUV)
vec3 ToClampSpace(vec3 rgb) {
    return mat3(0.25, 0.5, -0.25, 0.5, 0.0, 0.5, 0.25, -0.5, -0.25) * rgb;
}

vec3 FromClampSpace(vec3 yCoCg) {
    return mat3(1.0, 1.0, 1.0, 1.0, 0.0, -1.0, -1.0, 1.0, -1.0) * yCoCg;
}
#else
#define ToClampSpace
#define FromClampSpace
#endif

vec2 Velocity() {
#ifdef HAS_VelocityTex
    vec2 fastest = Pixel(_VelocityTex).rg;
#ifdef VELOCITY_DILATE
    for (int corner = 0; corner < 4; ++corner) {
        ivec2 at = Neighbour((corner & 1) * 2 - 1, (corner & 2) - 1);
        vec2 other = texelFetch(_VelocityTex, at, 0).rg;
        fastest = dot(other, other) > dot(fastest, fastest) ? other : fastest;
    }
#endif
    return fastest;
#else
    return vec2(0.0);
#endif
}

void main() {
    vec4 current = vec4(0.0);
    vec3 lowest = vec3(1e4);
    vec3 highest = vec3(-1e4);
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            vec4 tap = texelFetch(_MainTex, Neighbour(-x, -y), 0);
            current += tap * _FilterMatrix[y + 1][x + 1];
            lowest = min(lowest, ToClampSpace(tap.rgb));
            highest = max(highest, ToClampSpace(tap.rgb));
        }
    }

    // The kernel spans whole pixels, but the jitter moves the image by half of one at most.
    current = mix(Pixel(_MainTex), current, 0.5);

    vec2 velocity = Velocity();
    vec2 before = vUv - velocity;
    vec4 history = texture(_SubTex00, before);
    vec3 past = ToClampSpace(history.rgb);
    float surprise = distance(past, clamp(past, lowest, highest));
#if defined(CLIP_YUV)
    vec3 middle = 0.5 * (lowest + highest);
    vec3 beyond = abs(past - middle) / (0.5 * (highest - lowest) + 1e-4);
    past = middle + (past - middle) / max(max(beyond.x, beyond.y), max(beyond.z, 1.0));
#elif defined(CLAMP_RGB) || defined(CLAMP_YUV)
    past = clamp(past, lowest, highest);
#endif

    float moved = length(velocity * uViewport.zw) / _BlurTreshhold.x;
    float changed = surprise / _BlurTreshhold.y;
    float missed = length((before - clamp(before, 0.0, 1.0)) * uViewport.zw) / _BlurTreshhold.z;
    float trust = 1.0 - Saturate(max(max(moved, changed), missed));
    float frames = min(MAX_FRAMES - 1.0, _IterationCount + 1.0) * trust * trust;
    oColor = mix(vec4(FromClampSpace(past), history.a), current, 1.0 / (frames + 1.0));
}
