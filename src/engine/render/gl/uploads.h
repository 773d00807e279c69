#pragma once

#include <vector>

#include "engine/math/bounds.h"
#include "engine/render/gl/device.h"
#include "engine/render/gpu_copy.h"

namespace kerfu {
class CubeTexture;
class Mesh;
class Texture;
}  // namespace kerfu

namespace kerfu::gl {

/// A mesh as the device holds it.
struct MeshBuffers : GpuCopy::Data {
    struct Range {
        GLsizeiptr byteOffset;
        GLsizei indexCount;
    };
    /// A run of a large sub-mesh's triangles, and the box around them: where a big mesh is only
    /// partly in view, as the ground of the track always is, only the pieces in view are drawn.
    struct Piece {
        Range range;
        Bounds bounds;
    };

    VertexArray array;
    Buffer vertices;
    Buffer indices;
    std::vector<Range> subMeshes;
    /// For each sub-mesh, its pieces in order; none for a sub-mesh small enough to draw whole.
    std::vector<std::vector<Piece>> pieces;
};

template <class Data>
Data& DataOf(GpuCopy& copy) {
    if (!copy.data) copy.data = std::make_unique<Data>();
    return static_cast<Data&>(*copy.data);
}

// Each binds the asset, uploading it first when it is new or has changed.
const MeshBuffers& Bind(Mesh& mesh);
/// A picture drawn only flat on the screen, as overlays are, may be held at the size it is drawn
/// at (NoteDrawnSize); once drawn otherwise, it is held whole.
void Bind(Texture& texture, bool flatOnScreen = false);
void Bind(CubeTexture& cube);

/// Whether it is worth telling NoteDrawnSize how large a picture is drawn: not for one that the
/// device holds whole whatever its size on the screen, like the glyph atlas.
bool MayBeHeldAtDrawnSize(const Texture& texture);
/// Before a picture is bound flat on the screen: it is drawn at most `drawn` pixels across and up
/// for the whole of it (fitting::DrawnSize), in this frame. True when what the device holds is
/// too small for that, and the picture must be bound again to make it larger.
bool NoteDrawnSize(Texture& texture, Vec2 drawn);
/// The size the device holds a picture at; none before it is first bound.
glm::ivec2 SizeOnDevice(const Texture& texture);

/// Called once a frame: the device copies of pictures not drawn for some seconds go, where the
/// picture can make them again (from its file or its pixels); they come back when next drawn.
void LetUnseenPicturesGo();
/// For a picture whose screen is done: its device copy goes at the end of the first frame that
/// doesn't draw it, not seconds later.
void LetGoOnceUnseen(Texture& picture);

void SetSampling(GLenum target, GLint minFilter, GLint magFilter, GLint wrap);

}  // namespace kerfu::gl
