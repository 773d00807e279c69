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

constexpr GLsizei MAX_REPORT_LENGTH = 2048;
/// Programs come in bursts, when a scene or a screen is first drawn: a burst shares one library.
/// Counted in time, not frames: after the launch's few programs the frames of the loading are long,
/// and 120 of them once kept the library through the loading's peak of memory at Low.
constexpr double COMPILER_IDLE_SECONDS = 0.5;

std::string PathOf(const std::string& name) {
    return "Shaders/" + name + ".glsl";
}

/// The file's text with each "#include Name" replaced by Shaders/Name.glsl.
std::string ReadSource(const std::string& path) {
    constexpr std::string_view INCLUDE = "#include ";
    auto source = Resources::ReadText(path);
    if (!source) throw ResourceError(path + ": there is no such shader");
    for (size_t at = 0; (at = source->find(INCLUDE)) != std::string::npos;) {
        const std::string line = source->substr(at, source->find('\n', at) - at);
        source->replace(at, line.size(),
                        ReadSource("Shaders/" + line.substr(INCLUDE.size()) + ".glsl"));
    }
    return *source;
}

/// The text without its comments and empty lines. (The compiler's reports then count the lines
/// of what it was given, as they did with any file included.)
std::string WithoutComments(const std::string& text) {
    std::string kept;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        line.erase(std::min(line.find("//"), line.size()));
        if (line.find_first_not_of(" \t\r") != std::string::npos) kept += line + '\n';
    }
    return kept;
}

/// Whether the text names the feature anywhere, as in "#ifdef SHADOWS".
bool Tests(const std::string& text, std::string_view feature) {
    for (size_t at = 0; (at = text.find(feature, at)) != std::string::npos; at += feature.size()) {
        const auto partOfName = [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
        };
        const size_t end = at + feature.size();
        if ((at == 0 || !partOfName(text[at - 1])) &&
            (end == text.size() || !partOfName(text[end])))
            return true;
    }
    return false;
}

void AttachStage(GLuint program, GLenum stage, const std::string& path, const std::string& text) {
    const GLuint shader = glCreateShader(stage);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on while it is attached.
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char report[MAX_REPORT_LENGTH] = "";
    glGetShaderInfoLog(shader, MAX_REPORT_LENGTH, nullptr, report);
    throw std::runtime_error(fmt::format("{}: {}", path, report));
}

}  // namespace

ShaderProgram::Texts ShaderProgram::Compose(const std::string& name, unsigned features) {
    const std::string text =
        WithoutComments(ReadSource("Shaders/Common.glsl") + '\n' + ReadSource(PathOf(name)));
    const auto stage = [&](bool vertex) {
        return fmt::format(
            "#version 300 es\n{}{}{}{}", vertex ? "#define VERTEX\n" : "",
            features & SHADOWS && Tests(text, "SHADOWS") ? "#define SHADOWS\n" : "",
            features & TEXTURED && Tests(text, "TEXTURED") ? "#define TEXTURED\n" : "", text);
    };
    return {stage(true), stage(false)};
}

ShaderProgram::ShaderProgram(const std::string& name, unsigned features)
    : ShaderProgram(name, Compose(name, features)) {}

ShaderProgram::ShaderProgram(const std::string& name, const Texts& texts)
    : program(glCreateProgram()) {
    if (lastCompiled < 0) ++compilerBuilds;
    lastCompiled = Time::Real();
    const std::string path = PathOf(name);
    AttachStage(program, GL_VERTEX_SHADER, path, texts.vertex);
    AttachStage(program, GL_FRAGMENT_SHADER, path, texts.fragment);
    glLinkProgram(program);
    // Software GL keeps each stage's compiled form for as long as it is attached, though the
    // linked program no longer needs it: some 0.1 MB a program.
    GLuint stages[2] = {};
    GLsizei attached = 0;
    glGetAttachedShaders(program, 2, &attached, stages);
    for (GLsizei i = 0; i < attached; ++i) glDetachShader(program, stages[i]);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char report[MAX_REPORT_LENGTH] = "";
        glGetProgramInfoLog(program, MAX_REPORT_LENGTH, nullptr, report);
        throw std::runtime_error(fmt::format("{}: {}", path, report));
    }
    ListUniforms();
}

ShaderProgram::~ShaderProgram() {
    if (contextAlive) glDeleteProgram(program);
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
        linked.emplace_back(shader, features);
    }
    return linked;
}

void ShaderProgram::LetIdleCompilerGo() {
    if (lastCompiled < 0 || Time::Real() - lastCompiled < COMPILER_IDLE_SECONDS) return;
    lastCompiled = -1;
    // Rebuilding it takes some 8 ms. What it frees lies amid the heap: hand the pages back.
    glReleaseShaderCompiler();
    ReturnFreeMemory();
}

GLint ShaderProgram::Location(std::string_view uniform) const {
    const auto found = std::ranges::find(builtIns, uniform, &Uniform::name);
    return found == builtIns.end() ? -1 : found->location;
}

void ShaderProgram::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char text[128] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, sizeof text, nullptr, &size, &type, text);
        const std::string_view name = text;
        const bool builtIn = text[0] == 'u' && std::isupper(text[1]);
        (builtIn ? builtIns : properties)
            .push_back({std::string(name.substr(0, name.find('['))),
                        glGetUniformLocation(program, text), type});
    }
}

}  // namespace kerfu::gl
