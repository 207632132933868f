// A gradient with a sun and stars. The environment blends the day, dusk and night colours by the
// sun's height and hands the result over as uSky.
#shader Sky
#queue 1000
#property color _DayZenith 0.33 0.58 0.89 1
#property color _DayHorizon 0.84 0.91 0.97 1
#property color _DuskZenith 0.33 0.4 0.64 1
#property color _DuskHorizon 0.99 0.76 0.58 1
#property color _NightZenith 0.025 0.045 0.12 1
#property color _NightHorizon 0.1 0.14 0.25 1
#property color _NightAmbient 0.22 0.26 0.38 1
#property color _GroundColor 0.6 0.62 0.52 1
#property float _SunSize 0.028

#pass
#depth-write off
#cull off
VARYING vec3 vDirection;

#vertex
void main() {
    vec4 ray = inverse(uProjection) * vec4(aPosition.xy, -1.0, 1.0);
    vDirection = transpose(mat3(uView)) * (ray.xyz / ray.w);
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
}

#fragment
#include Noise.glsl
uniform vec4 uSky[3]; // zenith, horizon, sun
uniform vec4 uSkySun; // direction towards the sun; w: how much the stars show

float Stars(vec3 direction) {
    const float cells = 110.0;
    vec3 cell = floor(direction * cells);
    vec3 random = Hash(cell);
    vec3 offset = direction * cells - cell - (0.25 + 0.5 * random);
    float brightness = fract(random.x * 37.0 + random.y * 11.0);
    return Saturate(1.0 - dot(offset, offset) * 45.0) * brightness * brightness * brightness * 2.0;
}

void main() {
    // The ground ends at the far plane, so that is where the sky begins.
    vec3 direction = normalize(vDirection);
    float height = Saturate(direction.y + max(uCameraPosition.y, 0.0) / uCameraRange.y);
    vec3 color = mix(uSky[1].rgb, uSky[0].rgb, 1.2 * height / (height + 0.2));

    // Nothing is added at the horizon itself, where the sky has to match the fog.
    float clear = Saturate(height * 30.0);
    float away = distance(direction, uSkySun.xyz);
    float glow = 0.55 / (1.0 + away * away * 40.0);
    float disc = Saturate((_SunSize - away) * 250.0);
    color += uSky[2].rgb * (glow * (1.0 - color) + disc) * clear;
    color += Stars(direction) * uSkySun.w * Saturate(direction.y * 30.0);
    oColor = vec4(color + Grain(gl_FragCoord.xy), 1.0);
}
