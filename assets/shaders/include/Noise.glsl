// Three fractions that look random and depend only on the cell.
vec3 Hash(vec3 cell) {
    vec3 mixed = fract(cell * vec3(0.1031, 0.1030, 0.0973));
    mixed += dot(mixed, mixed.yxz + 33.33);
    return fract((mixed.xxy + mixed.yxx) * mixed.zyx);
}

// Half a display step of noise, which hides the bands of a slow gradient.
float Grain(vec2 pixel) {
    return (fract(52.98292 * fract(dot(pixel, vec2(0.06711056, 0.00583715)))) - 0.5) / 255.0;
}
