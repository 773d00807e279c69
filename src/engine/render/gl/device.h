#pragma once

#include <GLES3/gl3.h>

namespace kerfu::gl {

/// Whether a context is current. Assets in static storage outlive it.
inline bool contextAlive = false;

/// The attribute locations that Shaders/Common.glsl declares.
enum Attribute : GLuint { POSITION, NORMAL, COLOR, UV0, UV1, UV2, MODEL_ROW };

/// Owns one object of the graphics device.
template <auto Generate, auto Delete>
class Object {
public:
    Object() { Generate(1, &id); }
    ~Object() {
        if (contextAlive) Delete(1, &id);
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    operator GLuint() const { return id; }

private:
    GLuint id = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using FramebufferObject = Object<glGenFramebuffers, glDeleteFramebuffers>;

/// A byte offset into the bound buffer, in the pointer form that the device's calls want.
inline const void* BufferOffset(GLsizeiptr bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace kerfu::gl
