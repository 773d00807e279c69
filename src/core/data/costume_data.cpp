/*
 * Describes one costume and fetches its meshes from its template on first use. The template's
 * renderers are sorted into head, chest and legs by the limb numbers of CostumePart, which dresses
 * the doll from the same lists.
 */
#include "core/data/costume_data.h"

#include "core/data/costume_part.h"
#include "core/global.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/templates.h"

namespace kerfu {

void CostumeData::Prop::Declare(Fields<Prop>& type) {
    type.Field("item", &Prop::item)
        .Field("location", &Prop::location)
        .Field("localPosition", &Prop::localPosition)
        .Field("localRotation", &Prop::localRotation);
}

// `index` is left out because it is not stored with the record: the catalogue assigns it from the
// record's position.
void CostumeData::Declare(Fields<CostumeData>& type) {
    type.Field("name", &CostumeData::name)
        .Field("ID", &CostumeData::ID)
        .Field("isRewardable", &CostumeData::isRewardable)
        .Field("bundledGliderID", &CostumeData::bundledGliderID)
        .Field("tier", &CostumeData::tier)
        .Field("fullSetAbility", &CostumeData::fullSetAbility)
        .Field("props", &CostumeData::props);
}

std::string CostumeData::GetPrefabPath() const {
    return Global::ResourceRoot() + "/Costumes/Gusk/" + name;
}

const std::vector<std::shared_ptr<Mesh>>& CostumeData::GetMeshes(CostumeLocation location) const {
    const auto& meshes = meshesByLocation.at(static_cast<size_t>(location));
    // An empty list means not loaded yet, which works because each location has at least one limb.
    // One load fills all three locations.
    if (meshes.empty()) LoadMeshes();
    return meshes;
}

std::vector<CostumeData::Prop> CostumeData::GetPropsForLocation(CostumeLocation location) const {
    // Filters a copy, so the costume keeps its full list. The result is empty when nothing hangs
    // on that location.
    std::vector<Prop> matching = props;
    std::erase_if(matching, [&](const Prop& prop) { return prop.location != location; });
    return matching;
}

void CostumeData::LoadMeshes() const {
    const auto holders = Templates::Require(GetPrefabPath())->GetAllInChildren<MeshRenderer>();
    // Checked before anything is stored, so a failure leaves the lists empty and no limb number
    // below can run past the end.
    if (holders.size() < CostumePart::LIMB_COUNT) {
        throw ResourceError(GetPrefabPath() + " has fewer meshes than the doll has limbs");
    }
    for (const CostumeLocation location : COSTUME_LOCATIONS) {
        // Follows the limb numbers: the head takes holder 1, the chest 0 and 2 to 7, the legs 8 to
        // 14.
        for (const int limb : CostumePart::LimbIndices(location)) {
            meshesByLocation[static_cast<size_t>(location)].push_back(holders[limb]->mesh);
        }
    }
}

}  // namespace kerfu
