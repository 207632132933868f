// Red and green: how far a pixel moved since the last frame, in fractions of the image.
#shader Hidden/AmortizedAA/Velocity
#property texture _MainTex black
#property float _velocityScale 1
uniform sampler2D _CameraDepthTexture;
uniform mat4 _ToPrevClipSpace;
uniform mat4 _MatrixMVP_Prev;
uniform vec4 _uv_ST_diff;

// 0: the motion that the camera causes.
#screen-pass
#fragment
void main() {
    vec3 now = vec3(vUv, Pixel(_CameraDepthTexture).r) * 2.0 - 1.0;
    vec4 before = _ToPrevClipSpace * vec4(now, 1.0);
    oColor = vec4((now.xy - before.xy / before.w) * 0.5 * _velocityScale, 0.0, 1.0);
}

// 1: a rigid mesh, where it is the visible surface.
#pass
#include ObjectMotion.glsl

// 2: a rigid mesh, wherever it covers the image.
#pass
#define REPLACE
#include ObjectMotion.glsl

// 3 and 4: the same for a skinned mesh.
#pass
#define SKINNED
#include ObjectMotion.glsl

#pass
#define SKINNED
#define REPLACE
#include ObjectMotion.glsl
