#include "engine/render/gl/uploads.h"

#include <algorithm>

#include "engine/base/memory.h"
#include "engine/render/cube_texture.h"
#include "engine/render/mesh.h"

namespace kerfu::gl {
namespace {

struct TextureData : GpuCopy::Data {
    TextureObject texture;
};

struct Stream {
    Attribute attribute;
    GLint components;
    GLenum type;
    std::span<const std::byte> bytes;
};

template <class T>
Stream MakeStream(Attribute attribute, GLint components, GLenum type, const std::vector<T>& values,
                  size_t vertexCount) {
    const size_t count = values.size() == vertexCount ? vertexCount : 0;
    return {attribute, components, type, std::as_bytes(std::span(values).first(count))};
}

void UploadVertices(const Mesh& mesh) {
    const size_t count = mesh.positions.size();
    const Stream streams[] = {
        MakeStream(POSITION, 3, GL_FLOAT, mesh.positions, count),
        MakeStream(NORMAL, 3, GL_FLOAT, mesh.normals, count),
        MakeStream(COLOR, 4, GL_UNSIGNED_BYTE, mesh.colors, count),
        MakeStream(UV0, 2, GL_FLOAT, mesh.uv0, count),
        MakeStream(UV1, 2, GL_UNSIGNED_BYTE, mesh.uv1, count),
        MakeStream(UV2, 2, GL_UNSIGNED_BYTE, mesh.uv2, count),
    };
    GLsizeiptr total = 0;
    for (const Stream& stream : streams) total += std::ssize(stream.bytes);
    glBufferData(GL_ARRAY_BUFFER, total, nullptr, GL_STATIC_DRAW);
    GLsizeiptr offset = 0;
    for (const Stream& stream : streams) {
        if (stream.bytes.empty()) {
            glDisableVertexAttribArray(stream.attribute);
            continue;
        }
        glBufferSubData(GL_ARRAY_BUFFER, offset, std::ssize(stream.bytes), stream.bytes.data());
        glEnableVertexAttribArray(stream.attribute);
        glVertexAttribPointer(stream.attribute, stream.components, stream.type,
                              stream.type != GL_FLOAT, 0, BufferOffset(offset));
        offset += std::ssize(stream.bytes);
    }
}

void UploadIndices(const Mesh& mesh, MeshBuffers& buffers) {
    const auto total = static_cast<GLsizeiptr>(mesh.IndexCount() * sizeof(uint32_t));
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, total, nullptr, GL_STATIC_DRAW);
    buffers.subMeshes.clear();
    GLsizeiptr offset = 0;
    for (const Mesh::Indices& indices : mesh.subMeshes) {
        const GLsizeiptr size = std::ssize(std::as_bytes(std::span(indices)));
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, offset, size, indices.data());
        buffers.subMeshes.push_back({offset, static_cast<GLsizei>(indices.size())});
        offset += size;
    }
}

/// The device wants a cube's faces top row first.
std::vector<uint8_t> TopDownRgb(const Texture& face) {
    std::vector<uint8_t> rgb(static_cast<size_t>(face.width) * face.height * 3);
    uint8_t* out = rgb.data();
    for (int y = face.height - 1; y >= 0; --y) {
        const uint8_t* in = &face.pixels[static_cast<size_t>(y) * face.width * 4];
        for (int x = 0; x < face.width; ++x, in += 4) out = std::copy_n(in, 3, out);
    }
    return rgb;
}

}  // namespace

void SetSampling(GLenum target, GLint minFilter, GLint magFilter, GLint wrap) {
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
}

const MeshBuffers& Bind(Mesh& mesh) {
    auto& buffers = DataOf<MeshBuffers>(mesh.gpu);
    glBindVertexArray(buffers.array);
    if (!mesh.gpu.stale) return buffers;
    mesh.Restore();
    mesh.gpu.stale = false;
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
    UploadVertices(mesh);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
    UploadIndices(mesh, buffers);
    if (mesh.releaseAfterUpload) mesh.Release();
    return buffers;
}

void Bind(Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, DataOf<TextureData>(texture.gpu).texture);
    if (!texture.gpu.stale) return;
    texture.gpu.stale = false;
    const bool alphaOnly = texture.format == Texture::Format::Alpha;
    glTexImage2D(GL_TEXTURE_2D, 0, alphaOnly ? GL_R8 : GL_RGBA8, texture.width, texture.height, 0,
                 alphaOnly ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture.pixels.data());
    if (alphaOnly) {
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(GL_TEXTURE_2D, texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, GL_LINEAR,
                texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Bind(CubeTexture& cube) {
    glBindTexture(GL_TEXTURE_CUBE_MAP, DataOf<TextureData>(cube.gpu).texture);
    if (!cube.gpu.stale) return;
    cube.gpu.stale = false;
    for (int i = 0; i < CubeTexture::FACE_COUNT; ++i) {
        const std::shared_ptr<Texture> face = std::move(cube.faces[i]);
        if (!face) continue;
        glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + i, 0, cube.compact ? GL_RGB565 : GL_RGB8,
                     face->width, face->height, 0, GL_RGB, GL_UNSIGNED_BYTE,
                     TopDownRgb(*face).data());
    }
    ReturnFreeMemory();
    SetSampling(GL_TEXTURE_CUBE_MAP, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
}

}  // namespace kerfu::gl
