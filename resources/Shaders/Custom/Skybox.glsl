// One triangle over the whole picture, at the far plane.

VARYING vec3 vDirection;

#ifdef VERTEX
uniform mat4 uClipToWorld;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    vDirection = (uClipToWorld * vec4(corner, 0.0, 1.0)).xyz;
    gl_Position = vec4(corner, 1.0, 1.0);
}
#else
uniform samplerCube _Tex;

void main() {
    fragColor = vec4(texture(_Tex, vDirection).rgb, 1.0);
}
#endif
