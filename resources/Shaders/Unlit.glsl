// Vertex colour times _Color, for what glows or has its light baked in.

#include Surface

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    PassSurface(WorldPosition(), aColor * _Color, aUv0.xy);
}
#else
void main() {
    fragColor = Surface();
}
#endif
