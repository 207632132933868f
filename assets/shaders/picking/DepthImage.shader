// The camera's depth between two fractions of its far plane, packed over all four channels.
#shader Hidden/Vantori/Depth/Image
#property texture _MainTex black
#property float _DepthMin 0
#property float _DepthMax 1

#screen-pass
#fragment
#include Packing.glsl
uniform sampler2D _CameraDepthTexture;

void main() {
    float depth = ViewDepth(Pixel(_CameraDepthTexture).r) / uCameraRange.y;
    oColor = PackRgba(Saturate((depth - _DepthMin) / max(_DepthMax - _DepthMin, 1e-6)));
}
