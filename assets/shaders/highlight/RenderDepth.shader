// For targets that have nothing but depth.
#shader Hidden/Vantori/Depth/RenderDepthHighlight
#property float _Cull 2

#pass
#cull _Cull
#fragment
void main() {
}
