// Interface shapes and distance fields, with edges one pixel wide at any scale.
//   aUv0: texture coordinates; then the point in a unit disc, whose rim is the shape's edge
//   aUv1: source (0 picture, 1 distance field, 2 no texture), edge level, blur, level of the hole

VARYING vec4 vColor;
VARYING vec4 vPoint;
VARYING vec4 vEdge;

#ifdef VERTEX
void main() {
    vColor = aColor;
    vPoint = aUv0;
    vEdge = aUv1;
    gl_Position = Project(WorldPosition());
}
#else
#ifdef TEXTURED
uniform sampler2D _MainTex;
#endif

void main() {
#ifdef TEXTURED
    vec4 texel = texture(_MainTex, vPoint.xy);
#else
    // What the plain white picture gives: shapes need no texture, and the look-up is dear.
    vec4 texel = vec4(1.0);
#endif
    float depth = abs(vEdge.x - 1.0) < 0.5 ? texel.a : 1.0 - length(vPoint.zw);
    float ramp = max(length(vec2(dFdx(depth), dFdy(depth))) + vEdge.z, 1e-4);
    float inside = depth - vEdge.y;
    if (vEdge.w > 0.0) inside = min(inside, vEdge.w - depth);
    fragColor = vEdge.x < 0.5 ? vColor * texel : vColor;
    fragColor.a *= clamp(inside / ramp + 0.5, 0.0, 1.0);
}
#endif
