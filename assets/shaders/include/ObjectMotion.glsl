// The body of a velocity pass that draws one moving mesh.
#depth-test off
VARYING vec4 vNow;
VARYING vec4 vBefore;
VARYING vec2 vUv;

#vertex
void main() {
#ifdef SKINNED
    vBefore = _MatrixMVP_Prev * vec4(aNormal, 1.0);
#else
    vBefore = _MatrixMVP_Prev * vec4(aPosition, 1.0);
#endif
    vUv = aUv;
    vNow = ClipPosition();
    gl_Position = vNow;
}

#fragment
void main() {
    vec2 motion = (vNow.xy / vNow.w - vBefore.xy / vBefore.w) * 0.5;
#ifdef UV_VELOCITY
    mat2 uvPerPixel = mat2(dFdx(vUv), dFdy(vUv));
    if (determinant(uvPerPixel) != 0.0) {
        motion -= inverse(uvPerPixel) * (vUv * _uv_ST_diff.xy + _uv_ST_diff.zw) / uViewport.zw;
    }
#endif
#ifndef REPLACE
    if (ViewDepth(gl_FragCoord.z) > ViewDepth(Pixel(_CameraDepthTexture).r) * 1.01) {
        discard;
    }
#endif
    oColor = vec4(motion * _velocityScale, 0.0, 1.0);
}
