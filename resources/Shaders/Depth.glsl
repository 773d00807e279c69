// Draws shadow casters into the shadow map.

#ifdef VERTEX
void main() {
    gl_Position = Project(WorldPosition());
}
#else
void main() {}
#endif
