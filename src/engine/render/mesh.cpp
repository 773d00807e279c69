#include "engine/render/mesh.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <utility>

#include "engine/base/compression.h"
#include "engine/render/mesh_simplify.h"

namespace kerfu {
namespace {

/// A stand-in that keeps more of the triangles than this saves too little to be worth keeping.
constexpr float MOST_KEPT_SHARE = 0.6f;

/// zstd's default: the streams of a section's meshes pack in about a millisecond and unpack in a
/// tenth of that.
constexpr int PACKING_LEVEL = 3;

/// Each stream as its length and then its elements, in the order given.
template <class... Streams>
void PutStreams(Bytes& out, const Streams&... streams) {
    // The length is counted in elements, not bytes: three two-byte elements take 4 + 6 = 10 bytes,
    // and an empty stream just its four-byte zero.
    const auto put = [&out](const auto& stream) {
        using Element = typename std::decay_t<decltype(stream)>::value_type;
        const auto count = static_cast<uint32_t>(stream.size());
        const auto* counted = reinterpret_cast<const uint8_t*>(&count);
        out.insert(out.end(), counted, counted + sizeof count);
        const auto* data = reinterpret_cast<const uint8_t*>(stream.data());
        out.insert(out.end(), data, data + stream.size() * sizeof(Element));
    };
    (put(streams), ...);
}

// The bytes carry lengths but no types, so the streams must come in the order and with the element
// types that PutStreams was given. `at` ends just past the last one, ready for the next read.
template <class... Streams>
void TakeStreams(ByteView in, size_t& at, Streams&... streams) {
    const auto take = [&](auto& stream) {
        using Element = typename std::decay_t<decltype(stream)>::value_type;
        uint32_t count = 0;
        std::memcpy(&count, in.data() + at, sizeof count);
        at += sizeof count;
        stream.resize(count);
        // The elements are plain numbers, whatever constructors they declare. An empty stream may
        // have no storage at all, which copying nothing from must not be handed.
        if (count > 0) {
            std::memcpy(static_cast<void*>(stream.data()), in.data() + at, count * sizeof(Element));
        }
        at += count * sizeof(Element);
    };
    (take(streams), ...);
}

void LetGoOfDeviceCopy(Mesh& mesh) {
    mesh.gpu.data.reset();
    mesh.gpu.stale = true;
}

}  // namespace

void Mesh::Changed() {
    // Everything worked out from the old streams has to go, `unpackAgain` included: PackAgain()
    // would otherwise bring back the mesh as it was before the edit.
    coarse.clear();
    unpackAgain = nullptr;
    runBounds.clear();
    runBoundsKnown = false;
    bounds = {};
    for (const Vec3& position : positions) bounds.Include(position);
    gpu.stale = true;
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vec3(0));
    for (const Indices& indices : subMeshes) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vec3& first = positions[indices[i]];
            // Left unnormalised on purpose: its length is twice the triangle's area, so plain
            // summing weights each face by its size.
            const Vec3 normal =
                glm::cross(positions[indices[i + 1]] - first, positions[indices[i + 2]] - first);
            for (size_t corner = i; corner < i + 3; ++corner) normals[indices[corner]] += normal;
        }
    }
    // A vertex that no face uses, or whose faces cancel out, has no direction to normalize and
    // would become NaN.
    for (Vec3& normal : normals) normal = normal == Vec3(0) ? UP : glm::normalize(normal);
    gpu.stale = true;
}

void Mesh::Release() {
    // Assigning a fresh vector gives the storage back, where clear() would keep the capacity.
    const auto release = []<class... Streams>(Streams&... streams) {
        ((streams = Streams()), ...);
    };
    release(positions, normals, colors, uv0, uv1, uv2);
    // The index lists are emptied one by one, so `subMeshes` keeps its length.
    for (Indices& indices : subMeshes) release(indices);
    release(runBounds);
    runBoundsKnown = false;
}

const std::vector<std::vector<Bounds>>& Mesh::TriangleRunBounds() {
    if (runBoundsKnown) return runBounds;
    runBoundsKnown = true;
    runBounds.assign(subMeshes.size(), {});
    constexpr size_t RUN_INDICES = TRIANGLE_RUN * 3;
    for (size_t sub = 0; sub < subMeshes.size(); ++sub) {
        const Indices& indices = subMeshes[sub];
        if (indices.size() <= RUN_INDICES) continue;
        std::vector<Bounds>& runs = runBounds[sub];
        // Rounded up for a last, shorter run: 50 triangles are 150 indices, which makes (150 + 47)
        // / 48 = 4 runs, the last of 2 triangles.
        runs.resize((indices.size() + RUN_INDICES - 1) / RUN_INDICES);
        for (size_t i = 0; i < indices.size(); ++i) {
            runs[i / RUN_INDICES].Include(positions[indices[i]]);
        }
    }
    return runBounds;
}

void Mesh::Evict() {
    // Small meshes are the shared ones, and cost more to read again than to keep.
    constexpr size_t MIN_VERTICES = 2000;
    if (positions.size() >= MIN_VERTICES) EvictUndrawn();
}

void Mesh::EvictUndrawn() {
    // Without a path there would be nothing to read the mesh back from.
    if (resourcePath.empty() || evicted) return;
    Release();
    evicted = true;
}

void Mesh::Evict(std::function<void(Mesh&)> unpack) {
    Release();
    coarse.clear();
    evicted = true;
    this->unpack = std::move(unpack);
    unpackAgain = nullptr;
}

void Mesh::EvictRepeatably(std::function<void(Mesh&)> unpack) {
    // Evict() clears `unpackAgain`, so it gets a copy first and the function is stored only
    // afterwards.
    Evict(unpack);
    unpackAgain = std::move(unpack);
}

void Mesh::PackAgain() {
    if (!unpackAgain) return;
    for (const auto& [tolerance, copy] : coarse) {
        if (copy) LetGoOfDeviceCopy(*copy);
    }
    LetGoOfDeviceCopy(*this);
    if (evicted) return;
    Release();
    evicted = true;
    // Copied, not moved, so that the mesh can go round this way again after the next Restore().
    unpack = unpackAgain;
}

void Mesh::Pack() {
    if (positions.empty() || evicted) return;
    Bytes raw;
    PutStreams(raw, positions, normals, colors, uv0, uv1, uv2);
    const auto subMeshCount = static_cast<uint32_t>(subMeshes.size());
    const auto* counted = reinterpret_cast<const uint8_t*>(&subMeshCount);
    raw.insert(raw.end(), counted, counted + sizeof subMeshCount);
    for (const Indices& indices : subMeshes) PutStreams(raw, indices);
    const size_t size = raw.size();
    auto frame = std::make_shared<const Bytes>(CompressFrame(raw, PACKING_LEVEL));
    // The frame is held by a shared pointer, so copies of the function share one set of bytes. The
    // unpacked size travels along because DecompressFrame is given it.
    Evict([frame = std::move(frame), size](Mesh& mesh) {
        const Bytes raw = DecompressFrame(*frame, size);
        size_t at = 0;
        TakeStreams(raw, at, mesh.positions, mesh.normals, mesh.colors, mesh.uv0, mesh.uv1,
                    mesh.uv2);
        uint32_t subMeshCount = 0;
        std::memcpy(&subMeshCount, raw.data() + at, sizeof subMeshCount);
        at += sizeof subMeshCount;
        mesh.subMeshes.resize(subMeshCount);
        for (Indices& indices : mesh.subMeshes) TakeStreams(raw, at, indices);
    });
}

void Mesh::Restore() {
    if (!evicted) return;
    if (unpack) {
        evicted = false;
        // Read back as it was, it keeps its stand-ins and its way back to the packed form.
        auto again = std::move(unpackAgain);
        auto standIns = std::move(coarse);
        // `unpack` is already empty while the function runs, so IsPacked() is false within it.
        std::exchange(unpack, nullptr)(*this);
        unpackAgain = std::move(again);
        if (coarse.empty()) coarse = std::move(standIns);
    } else if (const auto loaded = LoadResource(resourcePath)) {
        *this = *loaded;
    }
}

size_t Mesh::IndexCount() const {
    size_t count = 0;
    for (const Indices& indices : subMeshes) count += indices.size();
    return count;
}

auto Mesh::FindCoarsened(float tolerance) const -> decltype(coarse)::const_iterator {
    // Tolerances are matched exactly, so callers must ask with the very same value to find an
    // earlier copy.
    return std::ranges::find(coarse, tolerance, [](const auto& entry) { return entry.first; });
}

bool Mesh::KnowsCoarsened(float tolerance) const {
    return FindCoarsened(tolerance) != coarse.end();
}

Mesh* Mesh::Coarsened(float tolerance) {
    const auto known = FindCoarsened(tolerance);
    if (known != coarse.end()) return known->second.get();
    if (unpack) Restore();
    std::shared_ptr<Mesh> copy;
    if (tolerance > 0 && !positions.empty()) {
        copy = std::make_shared<Mesh>(Simplified(*this, tolerance));
        // Of 3000 indices, a copy with 1900 is dropped and one with 1700 is kept.
        if (static_cast<float>(copy->IndexCount()) >
            static_cast<float>(IndexCount()) * MOST_KEPT_SHARE) {
            copy.reset();
        }
    }
    // A null is stored too, so a mesh that gains too little is not simplified again at each
    // asking. The pointer handed out outlasts growth of the list, as the mesh itself lives behind
    // a shared pointer.
    return coarse.emplace_back(tolerance, std::move(copy)).second.get();
}

}  // namespace kerfu
