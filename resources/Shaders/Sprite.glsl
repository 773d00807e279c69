// Vertex colour times texture, untouched by light and fog: the default for draw lists.

VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vColor = aColor;
    vUv = aUv0.xy;
    gl_Position = Project(WorldPosition());
}
#else
uniform sampler2D _MainTex;

void main() {
    fragColor = vColor * texture(_MainTex, vUv);
}
#endif
