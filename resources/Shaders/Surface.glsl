// Included by the shaders that end in a plain surface: a colour from the vertices, the main
// texture if there is one, fog and shadow.

VARYING vec4 vSurface;
#ifdef TEXTURED
VARYING vec3 vUvAndFog;
#endif

#ifdef VERTEX
uniform vec4 _MainTex_Tiling;
uniform vec2 _Scroll; // texture widths a second

void PassSurface(vec3 world, vec4 color, vec2 uv) {
#ifdef TEXTURED
    vSurface = color;
    vUvAndFog = vec3(uv * _MainTex_Tiling.xy + _MainTex_Tiling.zw + fract(_Scroll * uTime),
                     FogAmount(world));
#else
    vSurface = vec4(mix(min(color.rgb, 1.0), uFogColor, FogAmount(world)), color.a);
#endif
    PassShadow(world);
    gl_Position = Project(world);
}
#else
uniform sampler2D _MainTex;

vec4 Surface() {
    vec4 color = vSurface;
#ifdef TEXTURED
    color *= texture(_MainTex, vUvAndFog.xy);
    color.rgb = mix(color.rgb, uFogColor, vUvAndFog.z);
#endif
    return vec4(Shadowed(color.rgb), color.a);
}
#endif
