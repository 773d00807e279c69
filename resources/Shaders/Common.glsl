// Put in front of every shader. The renderer defines VERTEX for the vertex stage, TEXTURED when there
// is a main texture, and SHADOWS where a shadow may fall on the object.
// Colours stay in display space throughout. The game often runs
// on a software rasteriser, where pixels cost the most: work per vertex whenever possible.

precision highp float;

uniform float uTime;
uniform vec3 uFogColor;

#ifdef VERTEX

#define VARYING out

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aUv0;
layout(location = 4) in vec4 aUv1;
layout(location = 5) in vec4 aUv2;
// The rows of the instance's object-to-world matrix.
layout(location = 6) in vec4 aModelX;
layout(location = 7) in vec4 aModelY;
layout(location = 8) in vec4 aModelZ;

uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec2 uFogRange; // start, 1 / (end - start); the second is 0 without fog
uniform vec3 uAmbient[3]; // sky, horizon, ground
uniform vec4 uLightPosition[4]; // a direction towards the light, or a point with w = 1 / range
uniform vec3 uLightColor[4];

vec3 WorldPosition() {
    vec4 p = vec4(aPosition, 1.0);
    return vec3(dot(aModelX, p), dot(aModelY, p), dot(aModelZ, p));
}

vec3 WorldNormal() {
    vec3 n = vec3(dot(aModelX.xyz, aNormal), dot(aModelY.xyz, aNormal), dot(aModelZ.xyz, aNormal));
    return n * inversesqrt(max(dot(n, n), 1e-12));
}

vec4 Project(vec3 world) {
    return uViewProjection * vec4(world, 1.0);
}

float FogAmount(vec3 world) {
    return clamp((distance(world, uCameraPosition) - uFogRange.x) * uFogRange.y, 0.0, 1.0);
}

vec3 Lighting(vec3 world, vec3 normal) {
    vec3 light = mix(uAmbient[1], normal.y > 0.0 ? uAmbient[0] : uAmbient[2], abs(normal.y));
    for (int i = 0; i < 4; i++) {
        vec4 source = uLightPosition[i];
        vec3 toLight = source.w > 0.0 ? source.xyz - world : source.xyz;
        float gap = max(length(toLight), 1e-4);
        float falloff = max(1.0 - gap * source.w, 0.0);
        light += uLightColor[i] * (max(dot(normal, toLight) / gap, 0.0) * falloff * falloff);
    }
    return light;
}

#ifdef SHADOWS
uniform mat4 uShadowMatrix;
out vec3 vShadow;
void PassShadow(vec3 world) {
    vShadow = (uShadowMatrix * vec4(world, 1.0)).xyz;
}
#else
void PassShadow(vec3 world) {}
#endif

#else

#define VARYING in

out vec4 fragColor;

#ifdef SHADOWS
uniform highp sampler2DShadow uShadowMap;
uniform vec3 uShadowTint;
in vec3 vShadow;
vec3 Shadowed(vec3 color) {
    float lit = texture(uShadowMap, vec3(vShadow.xy, min(vShadow.z, 0.999)));
    return color * mix(uShadowTint, vec3(1.0), lit);
}
#else
vec3 Shadowed(vec3 color) {
    return color;
}
#endif

#endif
