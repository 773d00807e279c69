// The sky at the far plane: one triangle over the whole picture, or, where the cube is plain
// below some height, a fan over the cap above it. Directions are world space, from the camera.

VARYING vec3 vDirection;

#ifdef VERTEX
uniform mat4 uClipToWorld;
uniform mat4 uWorldToClip;
// The cap's lower rim: its radius across and its height; a radius below 0 fills the picture.
uniform vec2 uSkyRim;

// Must match SKY_RIM_SIDES in the painter.
const int RIM_SIDES = 32;

void main() {
    if (uSkyRim.x < 0.0) {
        vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
        vDirection = (uClipToWorld * vec4(corner, 0.0, 1.0)).xyz;
        gl_Position = vec4(corner, 1.0, 1.0);
        return;
    }
    int side = gl_VertexID / 3;
    int corner = gl_VertexID - side * 3;
    vDirection = vec3(0.0, 1.0, 0.0);
    if (corner > 0) {
        float angle = float(side + corner - 1) * (6.28318531 / float(RIM_SIDES));
        vDirection = vec3(uSkyRim.x * cos(angle), uSkyRim.y, uSkyRim.x * sin(angle));
    }
    gl_Position = (uWorldToClip * vec4(vDirection, 0.0)).xyww;
}
#else
uniform samplerCube _Tex;

void main() {
    fragColor = vec4(texture(_Tex, vDirection).rgb, 1.0);
}
#endif
