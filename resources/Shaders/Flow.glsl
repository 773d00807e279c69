// Water and lava: the texture is laid out over the world from above, so meshes need no texture
// coordinates and any two of them join up.

#include Surface

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    vec3 world = WorldPosition();
    PassSurface(world, aColor * _Color, world.xz);
}
#else
void main() {
    fragColor = Surface();
}
#endif
