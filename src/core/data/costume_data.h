#pragma once

#include "core/data/costume_location.h"
#include "engine/scene/component.h"
#include "gameplay/abilities/ability_type.h"

namespace kerfu {

class Mesh;

/// One costume of the set.
struct CostumeData {
    /// An object that hangs on the first limb of a location while that part is worn.
    struct Prop {
        static void Declare(Fields<Prop>& type);

        Handle<SceneObject> item;
        CostumeLocation location = CostumeLocation::Head;
        Vec3 localPosition;
        Vec3 localRotation;
    };

    static void Declare(Fields<CostumeData>& type);

    /// The template with the costume's 15 meshes, in the order of the doll's limbs.
    std::string GetPrefabPath() const;
    /// In the order of the location's limbs.
    const std::vector<std::shared_ptr<Mesh>>& GetMeshes(CostumeLocation location) const;
    std::vector<Prop> GetPropsForLocation(CostumeLocation location) const;

    /// Names its template.
    std::string name;
    int index = 0;
    /// Also the translation key of its display name.
    std::string ID;
    /// Its parts may be won from eggs and the wheel.
    bool isRewardable = true;
    std::string bundledGliderID;
    int tier = 0;
    /// Granted while all three parts are worn.
    AbilityType fullSetAbility = AbilityType::None;
    std::vector<Prop> props;

private:
    void LoadMeshes() const;

    mutable std::array<std::vector<std::shared_ptr<Mesh>>, COSTUME_LOCATIONS.size()>
        meshesByLocation;
};

}  // namespace kerfu
