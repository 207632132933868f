// Put in front of every shader stage.
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp samplerCube;
precision highp sampler2DShadow;

uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uView;
uniform mat4 uProjection;
uniform mat4 uViewProjection;
uniform mat4 uModelViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uCameraRange; // near, far, 1 when orthographic
uniform vec4 uViewport; // x, y, width, height in pixels
uniform float uTime;

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aUv2;
layout(location = 5) in vec4 aInstance;

vec4 ClipPosition() {
    return uModelViewProjection * vec4(aPosition, 1.0);
}

vec3 WorldPosition() {
    return (uModel * vec4(aPosition, 1.0)).xyz;
}

vec3 WorldNormal() {
    return normalize(mat3(uNormalMatrix) * aNormal);
}
#else
#define VARYING in
out vec4 oColor;

// The pixel of a picture that is as large as the target, without the cost of filtering.
vec4 Pixel(sampler2D picture) {
    return texelFetch(picture, ivec2(gl_FragCoord.xy), 0);
}

vec2 ScreenUv() {
    return (gl_FragCoord.xy - uViewport.xy) / uViewport.zw;
}
#endif

float Saturate(float value) {
    return clamp(value, 0.0, 1.0);
}

// Metres in front of the camera for a value of its depth texture.
float ViewDepth(float depth) {
    float near = uCameraRange.x;
    float far = uCameraRange.y;
    return mix(near * far / (far - depth * (far - near)), mix(near, far, depth), uCameraRange.z);
}
