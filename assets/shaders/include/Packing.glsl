// A fraction below 1 spread over 8-bit channels, as CameraHelper decodes it.
vec4 PackRgba(float value) {
    vec4 digits = fract(vec4(1.0, 255.0, 65025.0, 16581375.0) * min(value, 0.99999));
    return digits - digits.yzww / 255.0;
}

vec2 PackRg(float value) {
    vec2 digits = fract(vec2(1.0, 255.0) * min(value, 0.99999));
    return vec2(digits.x - digits.y / 255.0, digits.y);
}
