// Light transport for surfaces. Everything is linear until Finish() encodes it. Powers and
// exponentials are replaced by close polynomials: on a software rasteriser they dominate the cost.
// A loop of varying length would double it, so lights come in fixed numbers, padded with dark ones.

uniform vec3 uSunDirection; // towards the sun
uniform vec3 uSunColor;
uniform vec4 uAmbient[3]; // from above, the horizon and below
uniform vec4 uReflection[3];
uniform vec4 uFillLights[4]; // pairs: the direction towards it, and its colour
uniform vec4 uPointLights[16]; // pairs: its place with 1 / range squared in w, and its colour
uniform vec3 uFogColor; // display-encoded, so that it meets the sky exactly
uniform vec2 uFog; // density, start distance
uniform float uExposure;
uniform mat4 uShadowMatrix;
uniform vec3 uShadow; // strength, filter radius in map units, normal offset in metres
uniform sampler2DShadow uShadowMap;

struct Surface {
    vec3 position;
    vec3 normal;
    vec3 albedo;
    float metallic;
    float roughness;
};

vec3 Decode(vec3 color) {
    return color * (color * (color * 0.305306 + 0.682171) + 0.012523);
}

vec3 Encode(vec3 color) {
    return 1.14374 * (sqrt(color) - 0.126893 * color);
}

// Leaves mid tones as authored and rolls highlights off towards white.
vec3 ToneMap(vec3 color) {
    const float knee = 0.68;
    const float room = 1.0 - knee;
    float peak = max(max(color.r, color.g), max(color.b, knee));
    float limited = 1.0 - room * room / (peak + room - knee);
    float bleach = 1.0 - 1.0 / (0.2 * (peak - limited) + 1.0);
    return mix(color * (limited / peak), vec3(limited), bleach);
}

float Sunlit(vec3 position, vec3 normal) {
#ifdef SHADOWS
    vec3 at = (uShadowMatrix * vec4(position + normal * uShadow.z, 1.0)).xyz;
    at.z = min(at.z, 1.0);
#ifdef SOFT_SHADOWS
    vec3 along = vec3(uShadow.y, 0.4 * uShadow.y, 0.0);
    vec3 across = vec3(-along.y, along.x, 0.0);
    float lit = 0.25 * (texture(uShadowMap, at + along) + texture(uShadowMap, at - along) +
                        texture(uShadowMap, at + across) + texture(uShadowMap, at - across));
#else
    float lit = texture(uShadowMap, at);
#endif
    return mix(1.0, lit, uShadow.x);
#else
    return 1.0;
#endif
}

vec3 Ambient(vec3 normal) {
    return mix(uAmbient[1].rgb, normal.y > 0.0 ? uAmbient[0].rgb : uAmbient[2].rgb, abs(normal.y));
}

// The surroundings as a mirror sees them: the horizon is a line when smooth, a blur when rough.
vec3 Surroundings(vec3 direction, float roughness) {
    vec3 sky = mix(uReflection[1].rgb, uReflection[0].rgb, Saturate(direction.y * 1.4 + 0.3 * roughness));
    return mix(uReflection[2].rgb, sky, Saturate(0.5 + direction.y / (0.06 + 2.0 * roughness)));
}

float Highlight(vec3 normal, vec3 toLight, vec3 toEye, float roughness) {
    vec3 halfway = normalize(toLight + toEye);
    float alpha = roughness * roughness;
    float facing = Saturate(dot(normal, halfway));
    float spread = facing * facing * (alpha * alpha - 1.0) + 1.00001;
    float grazing = dot(toLight, halfway);
    return alpha * alpha / (spread * spread * max(0.1, grazing * grazing) * (4.0 * alpha + 2.0));
}

// `coverage` thins the diffuse part only, as glass does. `mirrored` is the share reflected.
vec3 Shade(Surface surface, float coverage, out float mirrored) {
    vec3 normal = surface.normal;
    vec3 toEye = normalize(uCameraPosition - surface.position);
    float roughness = max(surface.roughness, 0.08);
    vec3 diffuse = surface.albedo * (1.0 - surface.metallic) * coverage;
    vec3 specular = mix(vec3(0.04), surface.albedo, surface.metallic);

    float sun = Saturate(dot(normal, uSunDirection)) * Sunlit(surface.position, normal);
    vec3 light = uSunColor * sun;
    vec3 gloss = light * Highlight(normal, uSunDirection, toEye, roughness);
#ifdef FILL_LIGHTS
    for (int i = 0; i < 4; i += 2) {
        vec3 arriving = uFillLights[i + 1].rgb * Saturate(dot(normal, uFillLights[i].xyz));
        light += arriving;
        gloss += arriving * Highlight(normal, uFillLights[i].xyz, toEye, roughness);
    }
#endif
#ifdef POINT_LIGHTS
    for (int i = 0; i < 16; i += 2) {
        vec3 offset = uPointLights[i].xyz - surface.position;
        float squared = dot(offset, offset) + 0.0001;
        float fade = Saturate(1.0 - squared * uPointLights[i].w);
        float facing = Saturate(dot(normal, offset) * inversesqrt(squared));
        light += uPointLights[i + 1].rgb * (fade * fade * fade * facing);
    }
#endif

    float edge = 1.0 - Saturate(dot(normal, toEye));
    edge *= edge;
    vec3 fresnel = mix(specular, max(vec3(1.0 - roughness), specular), edge * edge * 0.7);
    mirrored = fresnel.g;
    return diffuse * (light + Ambient(normal)) + specular * gloss +
           fresnel * Surroundings(reflect(-toEye, normal), roughness);
}

// Exposure, tone mapping, display encoding and fog. `coverage` is for premultiplied output.
vec3 Finish(vec3 color, vec3 position, float coverage) {
    float depth = max(distance(position, uCameraPosition) - uFog.y, 0.0) * uFog.x;
    depth *= depth;
    float clarity = 1.0 / (1.0 + depth * (1.0 + depth * (0.5 + depth * 0.25)));
    return mix(uFogColor, Encode(ToneMap(color * uExposure / coverage)), clarity) * coverage;
}
