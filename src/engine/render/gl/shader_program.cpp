/*
 * Builds GL programs from shader files in the resources, where one file serves both stages and a
 * VERTEX define tells them apart. Prepare yields a comment-free text and the features that matter
 * to it, by which a caller can find variants that may share one program; the constructor then
 * compiles, links and lists the uniforms for Location. The time of the last build is shared state:
 * each construction renews it, and LetIdleCompilerGo, called again and again, frees the compiler
 * once that time is long enough past.
 */
#include "engine/render/gl/shader_program.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/base/memory.h"
#include "engine/base/time.h"

namespace kerfu::gl {
namespace {

// Longer reports from the compiler or linker are cut to this length, its closing zero included.
constexpr GLsizei MAX_REPORT_LENGTH = 2048;
/// Programs come in bursts, when a scene or a screen is first drawn: a burst shares one library.
/// Counted in time, not frames: after the launch's few programs the frames of the loading are long,
/// and 120 of them once kept the library through the loading's peak of memory at Low.
constexpr double COMPILER_IDLE_SECONDS = 0.5;

/// The file's text with each "#include Name" replaced by Shaders/Name.glsl.
std::string ReadSource(const std::string& path) {
    constexpr std::string_view INCLUDE = "#include ";
    auto source = Resources::ReadText(path);
    if (!source) throw ResourceError(path + ": there is no such shader");
    // Searching from the start again is enough: the text put in has had its own includes replaced
    // by the recursion. Files must not include each other in a circle, as nothing here would end
    // that.
    for (size_t at = 0; (at = source->find(INCLUDE)) != std::string::npos;) {
        // All the rest of the line is taken as the name, so a trailing space or comment would
        // become part of the path. The newline itself stays.
        const std::string line = source->substr(at, source->find('\n', at) - at);
        source->replace(at, line.size(),
                        ReadSource("Shaders/" + line.substr(INCLUDE.size()) + ".glsl"));
    }
    return *source;
}

/// The text without its comments, the spaces that end its lines or its empty lines.
std::string Plain(std::string_view text) {
    std::string plain;
    for (size_t at = 0; at < text.size();) {
        // A last line without a newline ends at the text's end.
        const size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        // Only comments that begin with two slashes are removed; block comments and leading spaces
        // stay.
        line = line.substr(0, line.find("//"));
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) {
            line.remove_suffix(1);
        }
        if (!line.empty()) plain.append(line).push_back('\n');
        at = end + 1;
    }
    return plain;
}

// Finds whole names only: SHADOWS is not found within NO_SHADOWS or SHADOWS2, since letters,
// digits and underscores on either side count as part of a longer name.
bool NamesWord(std::string_view text, std::string_view word) {
    const auto inName = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    };
    for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const size_t end = at + word.size();
        if ((at == 0 || !inName(text[at - 1])) && (end == text.size() || !inName(text[end]))) {
            return true;
        }
    }
    return false;
}

/// What both stages of the shader read, without comments: Common, then the shader's own file.
std::string PlainSource(const std::string& name) {
    return Plain(ReadSource("Shaders/Common.glsl")) +
           Plain(ReadSource("Shaders/" + name + ".glsl"));
}

// Drops features whose define the text never names, as they can't change what is compiled: asked
// for both, a shader that names only TEXTURED gets TEXTURED alone. It needs the text without
// comments, where a mere mention would count.
unsigned Tested(std::string_view plain, unsigned features) {
    unsigned tested = 0;
    if (NamesWord(plain, "SHADOWS")) tested |= ShaderProgram::SHADOWS;
    if (NamesWord(plain, "TEXTURED")) tested |= ShaderProgram::TEXTURED;
    return features & tested;
}

GLuint AttachStage(GLuint program, GLenum stage, const std::string& path, unsigned features) {
    // The version has to be the first line, and the defines must come before Common, which may
    // test them. The #line makes the compiler's reports count from the start of the shader's own
    // text instead of from Common's.
    const std::string source =
        fmt::format("#version 300 es\n{}{}{}{}\n#line 1\n{}",
                    stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "",
                    features & ShaderProgram::SHADOWS ? "#define SHADOWS\n" : "",
                    features & ShaderProgram::TEXTURED ? "#define TEXTURED\n" : "",
                    ReadSource("Shaders/Common.glsl"), ReadSource(path));
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // Attached before its status is known, so that deleting it next only marks it, and its status
    // and report can still be read below.
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on while it is attached.
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    char report[MAX_REPORT_LENGTH] = "";
    glGetShaderInfoLog(shader, MAX_REPORT_LENGTH, nullptr, report);
    throw std::runtime_error(fmt::format("{}: {}", path, report));
}

}  // namespace

ShaderProgram::ShaderProgram(const std::string& name, unsigned features)
    : program(glCreateProgram()) {
    // A negative time means that no compiler is held, so this program brings about a new one;
    // later programs of the same burst don't add to the count.
    if (lastCompiled < 0) ++compilerBuilds;
    lastCompiled = Time::Real();
    const std::string path = "Shaders/" + name + ".glsl";
    const GLuint vertex = AttachStage(program, GL_VERTEX_SHADER, path, features);
    const GLuint fragment = AttachStage(program, GL_FRAGMENT_SHADER, path, features);
    glLinkProgram(program);
    // Detached, the deleted stages are freed: a linked program no longer reads them.
    glDetachShader(program, vertex);
    glDetachShader(program, fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char report[MAX_REPORT_LENGTH] = "";
        glGetProgramInfoLog(program, MAX_REPORT_LENGTH, nullptr, report);
        throw std::runtime_error(fmt::format("{}: {}", path, report));
    }
    ListUniforms();
    // Counted last: a constructor that throws has added nothing, and the destructor that would
    // subtract doesn't run for it.
    ++linkedCount;
}

ShaderProgram::~ShaderProgram() {
    --linkedCount;
    // A context that is gone has taken its programs with it, and there is nothing left to call.
    if (contextAlive) glDeleteProgram(program);
}

ShaderProgram::Source ShaderProgram::Prepare(const std::string& name, unsigned features) {
    std::string plain = PlainSource(name);
    features = Tested(plain, features);
    // The defines are part of the text, so variants that truly differ get different texts. The
    // features returned are the narrowed ones, so that requests differing only in an unused
    // feature come out equal.
    return {fmt::format("{}{}{}", features & SHADOWS ? "#define SHADOWS\n" : "",
                        features & TEXTURED ? "#define TEXTURED\n" : "", plain),
            features};
}

std::vector<std::pair<std::string, unsigned>> ShaderProgram::LinkedAhead() {
    constexpr std::string_view FILE = "Shaders/LinkedAhead.txt";
    const auto text = Resources::ReadText(FILE);
    if (!text) throw ResourceError(std::string(FILE) + ": there is no such file");
    std::vector<std::pair<std::string, unsigned>> linked;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string shader;
        // Skips blank lines and those whose first word starts with '#'. Such a mark further along
        // a line is read as a feature and ends in the error below.
        if (!(words >> shader) || shader.starts_with('#')) continue;
        unsigned features = 0;
        for (std::string word; words >> word;) {
            if (word == "shadows") {
                features |= SHADOWS;
            } else if (word == "textured") {
                features |= TEXTURED;
            } else {
                throw ResourceError(fmt::format("{}: no feature is called \"{}\"", FILE, word));
            }
        }
        // A line "Name shadows textured" gives Name with both flags; a name alone gives 0.
        linked.emplace_back(shader, features);
    }
    return linked;
}

void ShaderProgram::LetIdleCompilerGo() {
    // With the last build at 10.0 seconds, a call at 10.4 does nothing and one at 10.5 lets the
    // compiler go. The -1 set next makes further calls return at once until another program is
    // built.
    if (lastCompiled < 0 || Time::Real() - lastCompiled < COMPILER_IDLE_SECONDS) return;
    lastCompiled = -1;
    // Rebuilding it takes some 8 ms. What it frees lies amid the heap: hand the pages back.
    glReleaseShaderCompiler();
    ReturnFreeMemory();
    ReleaseShaderCacheIndex();
}

GLint ShaderProgram::Location(std::string_view uniform) const {
    const auto found = std::ranges::find(builtIns, uniform, &Uniform::name);
    // GL ignores a uniform set at location -1, so a caller may set a built-in that this program
    // doesn't use. Names are compared without an array's brackets, and those listed as properties
    // aren't looked at.
    return found == builtIns.end() ? -1 : found->location;
}

// GL lists active uniforms only, so one that is declared but has no effect on the result may be
// absent.
void ShaderProgram::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char text[128] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, sizeof text, nullptr, &size, &type, text);
        const std::string_view name = text;
        // A 'u' followed by a capital marks a built-in: uColor is one, while color and unlit are
        // properties. GL reports an array as uColor[0], which is stored as uColor, though its
        // location is asked for by the full name.
        const bool builtIn = text[0] == 'u' && std::isupper(text[1]);
        (builtIn ? builtIns : properties)
            .push_back({std::string(name.substr(0, name.find('['))),
                        glGetUniformLocation(program, text), type});
    }
}

}  // namespace kerfu::gl
