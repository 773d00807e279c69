#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/gl/device.h"

namespace kerfu::gl {

/// One variant of a file in resources/Shaders, compiled and linked.
class ShaderProgram {
public:
    /// Each is a #define that the shader may test.
    enum Feature : unsigned { SHADOWS = 1, TEXTURED = 2 };

    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
    };

    /// Throws std::runtime_error with the file's name and the compiler's report.
    ShaderProgram(const std::string& name, unsigned features);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    /// Called once a frame. Once no program has been compiled for a while, lets the compiler's
    /// library of built-in functions go (7 MB on software GL); the next compile builds it again.
    static void LetIdleCompilerGo();
    /// How often the compiler has built that library: for the first program, and again for the
    /// first after each time it was let go.
    static int CompilerBuilds() { return compilerBuilds; }
    /// The shaders and features of Shaders/LinkedAhead.txt: programs to link while the compiler
    /// is alive anyway, so that what is drawn later doesn't have it built again.
    static std::vector<std::pair<std::string, unsigned>> LinkedAhead();
    /// A variant as the compiler would get it.
    struct Source {
        /// Without comments and empty lines, and with only the features that it tests: two
        /// variants with the same text make the same program (a shader that reads its texture
        /// whether or not there is one; one that is another under a name of its own). On
        /// software GL each linked program takes some 0.95 MB of heap, 0.2 to 0.7 of it
        /// resident, however short its text.
        std::string text;
        /// The features asked for that the text tests.
        unsigned features;
    };
    static Source Prepare(const std::string& name, unsigned features);
    /// How many programs are linked now.
    static int Linked() { return linkedCount; }

    void Use() const { glUseProgram(program); }
    /// -1, which the device ignores, for a uniform that the shader doesn't use.
    GLint Location(std::string_view uniform) const;
    /// The uniforms that materials and global colours fill: all but the renderer's own "uName".
    std::span<const Uniform> Properties() const { return properties; }

private:
    void ListUniforms();

    /// When a program was last compiled, by the real clock; negative once the compiler is let go.
    static inline double lastCompiled = -1;
    static inline int compilerBuilds = 0;
    static inline int linkedCount = 0;

    GLuint program;
    std::vector<Uniform> builtIns;
    std::vector<Uniform> properties;
};

}  // namespace kerfu::gl
