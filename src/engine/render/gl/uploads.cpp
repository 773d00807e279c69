#include "engine/render/gl/uploads.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <utility>

#include "engine/base/memory.h"
#include "engine/render/colour_blocks.h"
#include "engine/render/cube_texture.h"
#include "engine/render/mesh.h"
#include "engine/render/picture_fitting.h"

namespace kerfu::gl {
namespace {

/// The device's name for colour blocks (colour_blocks.h).
constexpr GLenum COLOUR_BLOCKS = 0x83F0;

struct TextureData : GpuCopy::Data {
    TextureObject texture;
};

/// A picture unseen this many frames lets its device copy go, when it can make it again: the
/// pictures of screens not shown, like the title's logo in a run.
constexpr uint64_t UNSEEN_FRAMES = 600;
uint64_t frameCount = 0;

/// A picture's device copy, known to the sweep that lets unseen ones go.
struct PictureData : TextureData {
    explicit PictureData(Texture& owner) : owner(owner) { All().insert(this); }
    ~PictureData() override { All().erase(this); }
    PictureData(const PictureData&) = delete;
    PictureData& operator=(const PictureData&) = delete;

    static std::unordered_set<PictureData*>& All() {
        static std::unordered_set<PictureData*> all;
        return all;
    }

    Texture& owner;
    uint64_t lastDrawn = 0;
    /// Once its screen is done (LetGoOnceUnseen), the last frame whose end lets it go if that
    /// frame did not draw it; 0 for none.
    uint64_t goesBy = 0;
    /// The size the device holds; none until first uploaded.
    glm::ivec2 held{0};
    uint64_t uploaded = 0;
    /// The most pixels that the whole picture is drawn across and up in overlays in that frame.
    Vec2 drawn{0};
    uint64_t drawnInFrame = 0;
    /// Whether it has been drawn other than flat on the screen, and is held whole from then on.
    bool whole = false;
};

/// A picture whose screen is done but which is still drawn in each of this many frames is drawn
/// elsewhere too, and goes by the usual rule.
constexpr uint64_t DONE_FRAMES = 3;

PictureData& PictureDataOf(Texture& texture) {
    if (!texture.gpu.data) texture.gpu.data = std::make_unique<PictureData>(texture);
    return static_cast<PictureData&>(*texture.gpu.data);
}

/// Whether a picture may be held smaller than it is: one loaded from its file, which makes it
/// again whenever it is wanted larger. Of one with mipmaps, the levels above the one drawn at
/// its largest are never read.
bool MayBeSmaller(const Texture& texture) {
    return texture.IsPacked();
}

/// The size the device should hold the picture at, from what is known of how it is drawn.
glm::ivec2 SizeToHold(const Texture& texture, const PictureData& data) {
    const glm::ivec2 size(texture.width, texture.height);
    return data.whole || !MayBeSmaller(texture) ? size : fitting::HeldSize(size, data.drawn);
}

/// A picture held smaller than it is now drawn is made again larger only once it has been held
/// this many frames: one that grows in from nothing, or swells as it appears, is made again at
/// the size it has come to by then, not at every size on the way, and while it moves it is drawn
/// from a level too small. Only a size it is drawn at after that makes it larger.
constexpr uint64_t SETTLING_FRAMES = 15;

/// Whether a picture on the device is to be made again larger for how it is drawn now.
bool WantsLarger(const Texture& texture, const PictureData& data) {
    return !texture.gpu.stale && frameCount >= data.uploaded + SETTLING_FRAMES &&
           glm::any(glm::greaterThan(SizeToHold(texture, data), data.held));
}

/// The picture halved, across and up as each side wants, to `size`.
Texture Reduced(const Texture& texture, glm::ivec2 size) {
    Texture reduced = texture.Halved(texture.width > size.x, texture.height > size.y);
    while (reduced.width > size.x || reduced.height > size.y) {
        reduced = reduced.Halved(reduced.width > size.x, reduced.height > size.y);
    }
    return reduced;
}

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

/// Triangles a piece. Pieces in view one after another are drawn in one call, so small pieces
/// cost few calls; they spare the triangles out of view, and the shadow look-ups out of a
/// shadow's reach, which on software GL cost more than a pixel's plain colour.
constexpr size_t PIECE_TRIANGLES = 16;
constexpr size_t PIECE_INDICES = PIECE_TRIANGLES * 3;
/// Smaller sub-meshes are drawn whole.
constexpr size_t LEAST_CUT_INDICES = 2048 * 3;

/// The triangles of a large sub-mesh in pieces that each fill a small box: the triangles are
/// halved again and again across the longest side of the box around their middles, at a whole
/// number of pieces. A piece then leaves the view, or the reach of a shadow, with all of its
/// triangles, and neighbouring pieces follow each other. Within a piece the triangles keep their
/// order. The order of opaque triangles does not change the picture, and the large meshes are
/// opaque ground and rock.
Mesh::Indices InCompactPieces(const Mesh& mesh, const Mesh::Indices& indices) {
    struct Triangle {
        Vec3 middle;
        uint32_t index;
    };
    std::vector<Triangle> triangles(indices.size() / 3);
    for (uint32_t t = 0; t < triangles.size(); ++t) {
        triangles[t] = {(mesh.positions.at(indices[t * 3]) + mesh.positions.at(indices[t * 3 + 1]) +
                         mesh.positions.at(indices[t * 3 + 2])) /
                            3.0f,
                        t};
    }
    const auto split = [](const auto& self, std::span<Triangle> part) -> void {
        if (part.size() <= PIECE_TRIANGLES) {
            std::ranges::sort(part, {}, &Triangle::index);
            return;
        }
        Bounds box;
        for (const Triangle& triangle : part) box.Include(triangle.middle);
        const Vec3 size = box.Size();
        const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
        const size_t pieces = (part.size() + PIECE_TRIANGLES - 1) / PIECE_TRIANGLES;
        const auto middle =
            part.begin() + static_cast<std::ptrdiff_t>(pieces / 2 * PIECE_TRIANGLES);
        std::ranges::nth_element(part, middle, {}, [axis](const Triangle& triangle) {
            return std::pair(triangle.middle[axis], triangle.index);
        });
        self(self, std::span(part.begin(), middle));
        self(self, std::span(middle, part.end()));
    };
    split(split, triangles);
    Mesh::Indices ordered;
    ordered.reserve(indices.size());
    for (const Triangle& triangle : triangles) {
        const auto first = indices.begin() + static_cast<std::ptrdiff_t>(triangle.index) * 3;
        ordered.insert(ordered.end(), first, first + 3);
    }
    return ordered;
}

std::vector<MeshBuffers::Piece> CutIntoPieces(const Mesh& mesh, const Mesh::Indices& indices,
                                              GLsizeiptr byteOffset) {
    std::vector<MeshBuffers::Piece> pieces;
    for (size_t first = 0; first < indices.size(); first += PIECE_INDICES) {
        const size_t count = std::min(PIECE_INDICES, indices.size() - first);
        MeshBuffers::Piece& piece = pieces.emplace_back();
        piece.range = {byteOffset + static_cast<GLsizeiptr>(first * sizeof(uint32_t)),
                       static_cast<GLsizei>(count)};
        for (size_t i = first; i < first + count; ++i) {
            piece.bounds.Include(mesh.positions.at(indices[i]));
        }
    }
    return pieces;
}

void UploadIndices(const Mesh& mesh, MeshBuffers& buffers) {
    const auto total = static_cast<GLsizeiptr>(mesh.IndexCount() * sizeof(uint32_t));
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, total, nullptr, GL_STATIC_DRAW);
    buffers.subMeshes.clear();
    buffers.pieces.clear();
    GLsizeiptr offset = 0;
    for (const Mesh::Indices& whole : mesh.subMeshes) {
        const bool cut = whole.size() >= LEAST_CUT_INDICES && !mesh.positions.empty();
        const Mesh::Indices ordered = cut ? InCompactPieces(mesh, whole) : Mesh::Indices();
        const Mesh::Indices& indices = cut ? ordered : whole;
        const GLsizeiptr size = std::ssize(std::as_bytes(std::span(indices)));
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, offset, size, indices.data());
        buffers.subMeshes.push_back({offset, static_cast<GLsizei>(indices.size())});
        buffers.pieces.push_back(cut ? CutIntoPieces(mesh, indices, offset)
                                     : std::vector<MeshBuffers::Piece>());
        offset += size;
    }
}

/// A picture's colours, top row first, as the device wants a cube's faces.
std::vector<uint8_t> TopDownRgb(const Texture& face) {
    std::vector<uint8_t> rgb(static_cast<size_t>(face.width) * face.height * 3);
    uint8_t* out = rgb.data();
    for (int y = face.height - 1; y >= 0; --y) {
        const uint8_t* in = &face.pixels[static_cast<size_t>(y) * face.width * 4];
        for (int x = 0; x < face.width; ++x, in += 4) out = std::copy_n(in, 3, out);
    }
    return rgb;
}

/// Whether the device samples colour blocks as they are.
bool TakesColourBlocks() {
    static const bool offered = [] {
        GLint count = 0;
        glGetIntegerv(GL_NUM_COMPRESSED_TEXTURE_FORMATS, &count);
        std::vector<GLint> formats(std::max(count, 0));
        if (!formats.empty()) glGetIntegerv(GL_COMPRESSED_TEXTURE_FORMATS, formats.data());
        return std::ranges::find(formats, COLOUR_BLOCKS) != formats.end();
    }();
    return offered;
}

GLenum ChannelsOf(const Texture& texture) {
    return texture.format == Texture::Format::Alpha ? GL_RED : GL_RGBA;
}

/// Clears a picture that only the device holds, a band of rows at a time.
void UploadClear(const Texture& texture) {
    constexpr size_t BAND_BYTES = 1 << 18;
    const size_t row = static_cast<size_t>(texture.width) * texture.BytesPerPixel();
    const int rows = std::clamp(static_cast<int>(BAND_BYTES / row), 1, texture.height);
    const std::vector<uint8_t> zeros(row * rows);
    for (int y = 0; y < texture.height; y += rows) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, texture.width, std::min(rows, texture.height - y),
                        ChannelsOf(texture), GL_UNSIGNED_BYTE, zeros.data());
    }
}

/// Uploads the whole picture, at `size`: its own, or one that it halves down to.
void UploadWhole(Texture& texture, glm::ivec2 size) {
    texture.gpu.stale = false;
    auto& data = static_cast<PictureData&>(*texture.gpu.data);
    data.held = size;
    data.uploaded = frameCount;
    const bool alphaOnly = texture.format == Texture::Format::Alpha;
    texture.Unpack();
    const bool held = !texture.pixels.empty();
    const bool whole = size == glm::ivec2(texture.width, texture.height);
    const std::optional<Texture> reduced =
        held && !whole ? std::optional(Reduced(texture, size)) : std::nullopt;
    const uint8_t* pixels = reduced ? reduced->pixels.data() : texture.pixels.data();
    glTexImage2D(GL_TEXTURE_2D, 0, alphaOnly ? GL_R8 : GL_RGBA8, size.x, size.y, 0,
                 ChannelsOf(texture), GL_UNSIGNED_BYTE, held ? pixels : nullptr);
    texture.Pack();
    if (held) {
        texture.patches.clear();  // The whole has them.
    } else {
        UploadClear(texture);
    }
    if (alphaOnly) {
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    if (texture.mipmaps && texture.patches.empty()) glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(GL_TEXTURE_2D, texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, GL_LINEAR,
                texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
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

void Bind(Texture& texture, bool flatOnScreen) {
    PictureData& data = PictureDataOf(texture);
    data.lastDrawn = frameCount;
    data.whole |= !flatOnScreen;
    glBindTexture(GL_TEXTURE_2D, data.texture);
    const glm::ivec2 size = SizeToHold(texture, data);
    // Drawn in the scene, or edited, it is wanted whole at once.
    const bool wholeNow = (data.whole || !MayBeSmaller(texture)) && size != data.held;
    if (texture.gpu.stale) {
        UploadWhole(texture, size);
    } else if (wholeNow || WantsLarger(texture, data)) {
        UploadWhole(texture, glm::max(size, data.held));
    }
    if (texture.patches.empty()) return;
    for (const Texture::Patch& patch : std::exchange(texture.patches, {})) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height,
                        ChannelsOf(texture), GL_UNSIGNED_BYTE, patch.pixels.data());
    }
    if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

bool MayBeHeldAtDrawnSize(const Texture& texture) {
    const auto* data = static_cast<const PictureData*>(texture.gpu.data.get());
    return MayBeSmaller(texture) && !(data && data->whole);
}

bool NoteDrawnSize(Texture& texture, Vec2 drawn) {
    PictureData& data = PictureDataOf(texture);
    const bool sameFrame = std::exchange(data.drawnInFrame, frameCount) == frameCount;
    data.drawn = sameFrame ? glm::max(data.drawn, drawn) : drawn;
    return WantsLarger(texture, data);
}

glm::ivec2 SizeOnDevice(const Texture& texture) {
    const auto* data = static_cast<const PictureData*>(texture.gpu.data.get());
    return data ? data->held : glm::ivec2(0);
}

void LetUnseenPicturesGo() {
    const uint64_t frame = frameCount++;
    std::vector<Texture*> unseen;
    for (PictureData* data : PictureData::All()) {
        const Texture& picture = data->owner;
        const bool remade = picture.IsPacked() || !picture.pixels.empty();
        const bool done = data->goesBy && data->lastDrawn < frame;
        if (remade && (done || frameCount - data->lastDrawn > UNSEEN_FRAMES)) {
            unseen.push_back(&data->owner);
        } else if (data->goesBy <= frame) {
            data->goesBy = 0;
        }
    }
    for (Texture* picture : unseen) {
        picture->gpu.data.reset();
        picture->gpu.stale = true;
    }
}

void LetGoOnceUnseen(Texture& picture) {
    if (picture.gpu.data) {
        static_cast<PictureData&>(*picture.gpu.data).goesBy = frameCount + DONE_FRAMES - 1;
    }
}

void Bind(CubeTexture& cube) {
    glBindTexture(GL_TEXTURE_CUBE_MAP, DataOf<TextureData>(cube.gpu).texture);
    if (!cube.gpu.stale) return;
    cube.gpu.stale = false;
    for (int i = 0; i < CubeTexture::FACE_COUNT; ++i) {
        const std::vector<uint8_t> face = std::move(cube.faces[i]);
        if (face.empty()) continue;
        const GLenum side = GL_TEXTURE_CUBE_MAP_POSITIVE_X + i;
        if (TakesColourBlocks()) {
            glCompressedTexImage2D(side, 0, COLOUR_BLOCKS, cube.size, cube.size, 0,
                                   static_cast<GLsizei>(face.size()), face.data());
        } else {
            glTexImage2D(side, 0, GL_RGB8, cube.size, cube.size, 0, GL_RGB, GL_UNSIGNED_BYTE,
                         TopDownRgb(FromColourBlocks(face, cube.size, cube.size)).data());
        }
    }
    ReturnFreeMemory();
    SetSampling(GL_TEXTURE_CUBE_MAP, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
}

}  // namespace kerfu::gl
