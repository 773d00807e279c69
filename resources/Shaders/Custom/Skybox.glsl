// One face of the sky's cube, far away in every direction. The painter draws the six in turn.

VARYING vec2 vUv;

#ifdef VERTEX
uniform int uFace;

// Where a face's corner lies, by the usual layout of cube faces: s and t run from 0 to 1 across
// the face, t from its top row down.
vec3 FaceDirection(vec2 st) {
    vec2 c = st * 2.0 - 1.0;
    if (uFace == 0) return vec3(1.0, -c.y, -c.x);
    if (uFace == 1) return vec3(-1.0, -c.y, c.x);
    if (uFace == 2) return vec3(c.x, 1.0, c.y);
    if (uFace == 3) return vec3(c.x, -1.0, -c.y);
    if (uFace == 4) return vec3(c.x, -c.y, 1.0);
    return vec3(-c.x, -c.y, -1.0);
}

void main() {
    // Two triangles over the square's corners.
    const int CORNERS[6] = int[6](0, 1, 2, 2, 1, 3);
    int corner = CORNERS[gl_VertexID];
    vec2 st = vec2(corner & 1, corner >> 1);
    vUv = vec2(st.x, 1.0 - st.y);
    // A direction moves with the view's turning but not with the camera.
    gl_Position = (uViewProjection * vec4(FaceDirection(st), 0.0)).xyww;
}
#else
uniform sampler2D _Tex;

void main() {
    fragColor = vec4(texture(_Tex, vUv).rgb, 1.0);
}
#endif
