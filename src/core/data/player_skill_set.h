#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/data/skill_type.h"
#include "engine/math/vector.h"

namespace kerfu {

struct Sprite;

template <class T>
class Fields;

/// The skills that coins upgrade. Their levels live in the save game.
class PlayerSkillSet {
public:
    using SkillType = kerfu::SkillType;

    struct PlayerSkill {
        static void Declare(Fields<PlayerSkill>& type);

        float OutputSkillValue(int level) const;

        SkillType type = SkillType::GlidingDuration;
        /// Translation keys.
        std::string label;
        std::string description;
        std::shared_ptr<Sprite> icon;
        /// The output at level 0 and at the top level.
        Vec2 skillOutputRange;
        int maxLevels = 0;
    };

    static void Declare(Fields<PlayerSkillSet>& type);
    static const PlayerSkillSet& Instance();

    const PlayerSkill& GetSkill(SkillType skill) const;
    int GetSkillLevel(SkillType skill) const;
    /// Raises the level and saves, unless it is at the top. The caller has taken the coins.
    void AddSkillLevel(SkillType skill) const;
    float GetSkillOutputValue(SkillType skill) const;
    std::string GetSkillLabel(SkillType skill) const;

    /// In the order of `SkillType`.
    std::vector<PlayerSkill> skillTypes;
};

}  // namespace kerfu
