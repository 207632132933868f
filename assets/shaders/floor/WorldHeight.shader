// Red: how much the mirror image of a surface is blurred, by its height. Green: 1 on any surface.
#shader Hidden/Vantori/RenderWorldHeight
uniform sampler2D _planeReflBlurLookUp;
uniform vec4 _planeReflValues; // floor height, 1 / height of full blur

#pass
VARYING float vHeight;

#vertex
void main() {
    vHeight = (WorldPosition().y - _planeReflValues.x) * _planeReflValues.y;
    gl_Position = ClipPosition();
}

#fragment
void main() {
    oColor = vec4(textureLod(_planeReflBlurLookUp, vec2(vHeight, 0.5), 0.0).r, 1.0, 0.0, 1.0);
}
