// Softens the stair-steps along the edges of a finished picture, for a device that can't
// multisample at the count asked for. Each pixel is blended along the edge that runs through it,
// found from the brightness of its four corner neighbours; where nothing changes, as inside a
// surface, both look-ups fall on the pixel itself and it comes through untouched.

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    vUv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}
#else
uniform sampler2D uPicture;
uniform vec2 uTexel;

// How far along an edge the blend may reach on either side, in pixels.
const float REACH = 4.0 / 3.0;

float Brightness(ivec2 pixel, ivec2 step, ivec2 last) {
    vec3 color = texelFetch(uPicture, clamp(pixel + step, ivec2(0), last), 0).rgb;
    return dot(color, vec3(0.299, 0.587, 0.114));
}

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(uPicture, 0) - 1;
    float upLeft = Brightness(pixel, ivec2(-1, 1), last);
    float upRight = Brightness(pixel, ivec2(1, 1), last);
    float downLeft = Brightness(pixel, ivec2(-1, -1), last);
    float downRight = Brightness(pixel, ivec2(1, -1), last);

    // Brightness changes across an edge, so the edge runs at right angles to its gradient.
    vec2 along = vec2((downLeft + downRight) - (upLeft + upRight),
                      (upLeft + downLeft) - (upRight + downRight));
    // The shallower an edge, the farther its steps lie apart, and the farther the blend reaches;
    // faint and dark edges are stretched less, so that fine detail stays sharp.
    float damping = max((upLeft + upRight + downLeft + downRight) * (0.25 / 8.0), 1.0 / 128.0);
    along /= 6.0 * (min(abs(along.x), abs(along.y)) + damping);
    along = clamp(along, vec2(-REACH), vec2(REACH)) * uTexel;
    fragColor = 0.5 * (texture(uPicture, vUv - along) + texture(uPicture, vUv + along));
}
#endif
