/* Times screen passes alone: each draws once over the whole of a picture, as the edge smoothing
 * pass does, and the passes take turns frame by frame, so that a machine whose speed drifts weighs
 * on all alike. Prints the processor time of one draw, of all threads, for each pass.
 *
 *     cc -O2 tools/screen_pass_cost.c -o screen_pass_cost -lSDL2 -lGLESv2
 *     convert shot.png shot.ppm
 *     SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=8 ./screen_pass_cost shot.ppm 100 \
 *         resources/Shaders/Common.glsl resources/Shaders/Screen/EdgeSmoothing.glsl other.glsl
 *
 * A pass is written like the game's screen passes and gets Common.glsl in front, the picture in
 * `uPicture` and the size of its pixel in `uTexel`. With PASS_COST_SAVE set, each pass's picture is
 * written to the current folder as NAME.ppm, after the pass's file name, to compare looks.
 * With PASS_COST_DEPTH=MASK.ppm each pass is timed a second time behind the depth test, drawn only
 * where the mask is not black, as a pass on the far plane is over what is nearer than the sky. */
#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>

static void fail(const char* what, const char* detail) {
    fprintf(stderr, "screen_pass_cost: %s%s%s\n", what, detail ? ": " : "", detail ? detail : "");
    exit(1);
}

static char* read_all(const char* path, long* size) {
    FILE* file = fopen(path, "rb");
    if (!file) fail("cannot read", path);
    fseek(file, 0, SEEK_END);
    const long length = ftell(file);
    rewind(file);
    char* bytes = malloc(length + 1);
    if (fread(bytes, 1, length, file) != (size_t)length) fail("cannot read", path);
    bytes[length] = 0;
    fclose(file);
    if (size) *size = length;
    return bytes;
}

/* A binary PPM, turned into RGBA rows from the bottom up, as GL keeps them. */
static unsigned char* read_ppm(const char* path, int* width, int* height) {
    long size = 0;
    char* file = read_all(path, &size);
    int max = 0, used = 0;
    if (sscanf(file, "P6 %d %d %d%n", width, height, &max, &used) != 3 || max != 255)
        fail("not a binary PPM of 8 bits", path);
    const unsigned char* rgb = (const unsigned char*)file + used + 1;
    if (*width <= 0 || *height <= 0 || used + 1 + 3L * *width * *height > size)
        fail("a PPM cut short", path);
    unsigned char* rgba = malloc(4L * *width * *height);
    for (int y = 0; y < *height; y++) {
        for (int x = 0; x < *width; x++) {
            const unsigned char* from = rgb + 3L * ((long)(*height - 1 - y) * *width + x);
            unsigned char* to = rgba + 4L * ((long)y * *width + x);
            memcpy(to, from, 3);
            to[3] = 255;
        }
    }
    free(file);
    return rgba;
}

static void write_ppm(const char* path, const unsigned char* rgba, int width, int height) {
    FILE* file = fopen(path, "wb");
    if (!file) fail("cannot write", path);
    fprintf(file, "P6 %d %d 255\n", width, height);
    for (int y = height - 1; y >= 0; y--)
        for (int x = 0; x < width; x++) fwrite(rgba + 4L * ((long)y * width + x), 1, 3, file);
    fclose(file);
}

static GLuint compile(const char* common, const char* path) {
    char* source = read_all(path, NULL);
    const GLuint program = glCreateProgram();
    for (int stage = 0; stage < 2; stage++) {
        const GLuint shader = glCreateShader(stage ? GL_FRAGMENT_SHADER : GL_VERTEX_SHADER);
        const char* parts[] = {"#version 300 es\n", stage ? "" : "#define VERTEX\n", common,
                               "\n#line 1\n", source};
        glShaderSource(shader, 5, parts, NULL);
        glCompileShader(shader);
        GLint compiled = GL_FALSE;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
        if (!compiled) {
            char report[4096] = "";
            glGetShaderInfoLog(shader, sizeof report, NULL, report);
            fail(path, report);
        }
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) fail("cannot link", path);
    free(source);
    return program;
}

static double processor_seconds(void) {
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

int main(int argc, char** argv) {
    if (argc < 5) fail("usage: screen_pass_cost PICTURE.ppm FRAMES COMMON.glsl PASS.glsl...", NULL);
    const int frames = atoi(argv[2]);
    const int passes = argc - 4;
    if (frames <= 0) fail("FRAMES must be a positive count", argv[2]);
    int width = 0, height = 0;
    unsigned char* pixels = read_ppm(argv[1], &width, &height);
    char* common = read_all(argv[3], NULL);

    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("no video", SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("screen_pass_cost", 0, 0, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window || !SDL_GL_CreateContext(window)) fail("no OpenGL ES 3.0", SDL_GetError());

    GLuint textures[2], framebuffer, noVertices;
    glGenTextures(2, textures);
    for (int i = 0; i < 2; i++) {
        glBindTexture(GL_TEXTURE_2D, textures[i]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     i ? NULL : pixels);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textures[1], 0);
    glViewport(0, 0, width, height);
    glGenVertexArrays(1, &noVertices);
    glBindVertexArray(noVertices);
    const char* mask = getenv("PASS_COST_DEPTH");
    const int behind = mask ? 2 : 1;
    if (mask) {
        /* The depth is written once from the mask: near where it is not black, far elsewhere. */
        int maskWidth = 0, maskHeight = 0;
        unsigned char* near = read_ppm(mask, &maskWidth, &maskHeight);
        if (maskWidth != width || maskHeight != height) fail("the mask's size differs", mask);
        GLuint depth, maskTexture;
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        glGenTextures(1, &maskTexture);
        glBindTexture(GL_TEXTURE_2D, maskTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, near);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        static const char* writer =
            "#ifdef VERTEX\nvoid main() {\n"
            "    vec2 c = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;\n"
            "    gl_Position = vec4(c, 0.0, 1.0);\n}\n"
            "#else\nprecision highp float;\nuniform sampler2D uMask;\nout vec4 color;\n"
            "void main() {\n    color = vec4(0.0);\n"
            "    gl_FragDepth = texelFetch(uMask, ivec2(gl_FragCoord.xy), 0).r > 0.0 ? 0.5 : 1.0;\n"
            "}\n#endif\n";
        const GLuint program = glCreateProgram();
        for (int stage = 0; stage < 2; stage++) {
            const GLuint shader = glCreateShader(stage ? GL_FRAGMENT_SHADER : GL_VERTEX_SHADER);
            const char* parts[] = {"#version 300 es\n", stage ? "" : "#define VERTEX\n", writer};
            glShaderSource(shader, 3, parts, NULL);
            glCompileShader(shader);
            glAttachShader(program, shader);
        }
        glLinkProgram(program);
        glUseProgram(program);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_ALWAYS);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glDepthFunc(GL_GREATER);
        glDepthMask(GL_FALSE);
        free(near);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures[0]);

    GLuint* programs = malloc(passes * sizeof *programs);
    double* spent = calloc(passes * behind, sizeof *spent);
    for (int i = 0; i < passes; i++) programs[i] = compile(common, argv[4 + i]);
    /* The first rounds compile what the driver defers to the first draw, and are not counted. */
    for (int frame = -3; frame < frames; frame++) {
        for (int turn = 0; turn < passes * behind; turn++) {
            const int i = turn % passes;
            (turn >= passes ? glEnable : glDisable)(GL_DEPTH_TEST);
            glUseProgram(programs[i]);
            glUniform1i(glGetUniformLocation(programs[i], "uPicture"), 0);
            glUniform2f(glGetUniformLocation(programs[i], "uTexel"), 1.0f / width, 1.0f / height);
            glFinish();
            const double start = processor_seconds();
            glDrawArrays(GL_TRIANGLES, 0, 3);
            glFinish();
            if (frame >= 0) spent[turn] += processor_seconds() - start;
            if (frame == 0 && turn < passes && getenv("PASS_COST_SAVE")) {
                glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
                char path[4096];
                const char* name = strrchr(argv[4 + i], '/');
                snprintf(path, sizeof path, "%s.ppm", name ? name + 1 : argv[4 + i]);
                write_ppm(path, pixels, width, height);
            }
        }
    }
    for (int turn = 0; turn < passes * behind; turn++)
        printf("%8.2f ms  %s%s\n", spent[turn] * 1000 / frames, argv[4 + turn % passes],
               turn >= passes ? ", behind the depth test" : "");
    return 0;
}
