#pragma once

#include "engine/render/renderer.h"

namespace kerfu {

/// Meshes of this material are baked, and how.
struct BakeSource {
    static void Declare(Fields<BakeSource>& type);

    std::shared_ptr<Material> material;
    bool light = false;
    /// Multiplies the colours by the material's main colour.
    bool tint = false;
    /// Applies the material's texture scale and offset.
    bool offsetUVs = false;
};

/// How a baked mesh is drawn, and which streams it needs for that.
struct BakeTarget {
    static void Declare(Fields<BakeTarget>& type);

    std::shared_ptr<Material> material;
    Renderer::ShadowCasting shadows = Renderer::ShadowCasting::Off;
    bool outputColors = false;
    bool outputColors2 = false;
    bool outputNormals = false;
    bool outputUVs = false;
};

/// Sources that are combined into meshes of one material.
struct BakeGroup {
    static void Declare(Fields<BakeGroup>& type);

    uint16_t GetOutputChannels() const;

    std::vector<BakeSource> sources;
    BakeTarget target;
};

}  // namespace kerfu
