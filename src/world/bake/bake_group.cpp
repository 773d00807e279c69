/*
 * Names the fields of the bake records for the field system, and turns a target's output switches
 * into one mask of vertex streams.
 */
#include "world/bake/bake_group.h"

#include "engine/render/material.h"
#include "engine/scene/fields.h"
#include "world/bake/vertex_filtered_mesh_info.h"

namespace kerfu {

void BakeSource::Declare(Fields<BakeSource>& type) {
    type.Field("material", &BakeSource::material)
        .Field("light", &BakeSource::light)
        .Field("tint", &BakeSource::tint)
        .Field("offsetUVs", &BakeSource::offsetUVs);
}

void BakeTarget::Declare(Fields<BakeTarget>& type) {
    type.Field("material", &BakeTarget::material)
        .Field("shadows", &BakeTarget::shadows)
        .Field("outputColors", &BakeTarget::outputColors)
        .Field("outputColors2", &BakeTarget::outputColors2)
        .Field("outputNormals", &BakeTarget::outputNormals)
        .Field("outputUVs", &BakeTarget::outputUVs);
}

void BakeGroup::Declare(Fields<BakeGroup>& type) {
    type.Field("sources", &BakeGroup::sources).Field("target", &BakeGroup::target);
}

// Each switch that is on adds its own bit: a target with outputColors and outputUVs gives Colors |
// UVs, and one with every switch off gives 0. Bake hands the mask to the vertex filter, so a
// stream that the target's material needs must be switched on in the configuration.
uint16_t BakeGroup::GetOutputChannels() const {
    return (target.outputColors2 ? VertexChannels::Colors2 : 0) |
           (target.outputColors ? VertexChannels::Colors : 0) |
           (target.outputNormals ? VertexChannels::Normals : 0) |
           (target.outputUVs ? VertexChannels::UVs : 0);
}

}  // namespace kerfu
