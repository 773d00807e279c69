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

    /// What the device is given for each stage: the shader's text with Common's before it, without
    /// comments or empty lines, and with only the features that the text tests defined. Shaders
    /// that come out the same (one that only includes another under a new name, or one asked for a
    /// feature that it doesn't test) can share a program: software GL keeps about a megabyte for
    /// each.
    struct Texts {
        std::string vertex;
        std::string fragment;
        auto operator<=>(const Texts&) const = default;
    };
    static Texts Compose(const std::string& name, unsigned features);

    /// Throws std::runtime_error with the file's name and the compiler's report.
    ShaderProgram(const std::string& name, unsigned features);
    ShaderProgram(const std::string& name, const Texts& texts);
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

    GLuint program;
    std::vector<Uniform> builtIns;
    std::vector<Uniform> properties;
};

}  // namespace kerfu::gl
