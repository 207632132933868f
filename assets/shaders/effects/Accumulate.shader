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
// Resampling blurs a moving history, so less of it is kept.
const float MOVING_FRAMES = 5.0;
// At rest the clamp acts slowly, or lines thinner than a pixel would flicker.
const float RESTING_CLAMP = 0.2;

ivec2 Neighbour(int x, int y) {
    return clamp(ivec2(gl_FragCoord.xy), ivec2(1), ivec2(uViewport.zw) - 2) + ivec2(x, y);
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
    vec4 middle = Pixel(_MainTex);
    vec4 filtered = middle * _FilterMatrix[1][1];
    vec3 lowest = ToClampSpace(middle.rgb);
    vec3 highest = lowest;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
#ifdef UNFILTERED
            bool wanted = abs(x) + abs(y) == 1;
#else
            bool wanted = x != 0 || y != 0;
#endif
            if (wanted) {
                vec4 tap = texelFetch(_MainTex, Neighbour(-x, -y), 0);
                filtered += tap * _FilterMatrix[y + 1][x + 1];
                lowest = min(lowest, ToClampSpace(tap.rgb));
                highest = max(highest, ToClampSpace(tap.rgb));
            }
        }
    }
#ifdef UNFILTERED
    vec4 current = middle;
#else
    // The kernel spans whole pixels, but the jitter moves the image by half of one at most.
    vec4 current = mix(middle, filtered, 0.5);
#endif

    vec2 velocity = Velocity();
    vec2 before = vUv - velocity;
    vec4 history = texture(_SubTex00, before);
    vec3 past = ToClampSpace(history.rgb);
    vec3 allowed = clamp(past, lowest, highest);
    float changed = distance(past, allowed) / _BlurTreshhold.y;
#if defined(CLIP_YUV)
    vec3 centre = 0.5 * (lowest + highest);
    vec3 beyond = abs(past - centre) / (0.5 * (highest - lowest) + 1e-4);
    allowed = centre + (past - centre) / max(max(beyond.x, beyond.y), max(beyond.z, 1.0));
#elif !defined(CLAMP_RGB) && !defined(CLAMP_YUV)
    allowed = past;
#endif
    float speed = length(velocity * uViewport.zw);
    float moving = Saturate(speed * 8.0);
    past = mix(past, allowed, mix(RESTING_CLAMP, 1.0, moving));

    float missed = length((before - clamp(before, 0.0, 1.0)) * uViewport.zw) / _BlurTreshhold.z;
    float doubt = Saturate(max(max(speed / _BlurTreshhold.x, changed), missed));
    float frames = min(mix(MAX_FRAMES, MOVING_FRAMES, moving) - 1.0, _IterationCount + 1.0);
    frames *= 1.0 - doubt * doubt;
    oColor = mix(vec4(FromClampSpace(past), history.a), current, 1.0 / (frames + 1.0));
}
