// Vertex colour times _Color, lit by the ambient colours and four lights. _Glow, from 0 to 1, is
// how much it shines by itself.

#include Surface

#ifdef VERTEX
uniform vec4 _Color;
uniform float _Glow;

void main() {
    vec3 world = WorldPosition();
    vec3 light = mix(Lighting(world, WorldNormal()), vec3(1.0), _Glow);
    PassSurface(world, aColor * _Color * vec4(light, 1.0), aUv0.xy);
}
#else
void main() {
    fragColor = Surface();
}
#endif
