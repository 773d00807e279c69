/*
 * Turns a skill's level into an output value. The set supplies the range and the top level,
 * GameData holds the level, and the result lies between the range's ends. The set is loaded once
 * and handed out as const, so raising a level changes the save game, not the set.
 */
#include "core/data/player_skill_set.h"

#include "core/global.h"
#include "core/save/game_data.h"
#include "engine/canvas/sprite.h"
#include "engine/scene/fields.h"
#include "ui/translation/translation.h"

namespace kerfu {

void PlayerSkillSet::PlayerSkill::Declare(Fields<PlayerSkill>& type) {
    type.Field("type", &PlayerSkill::type)
        .Field("label", &PlayerSkill::label)
        .Field("description", &PlayerSkill::description)
        .Field("icon", &PlayerSkill::icon)
        .Field("skillOutputRange", &PlayerSkill::skillOutputRange)
        .Field("maxLevels", &PlayerSkill::maxLevels);
}

// Linear in the level: with a range of 2 to 6 and 4 levels, level 1 lies a quarter of the way
// along and gives 3.
float PlayerSkillSet::PlayerSkill::OutputSkillValue(int level) const {
    return Lerp(skillOutputRange.x, skillOutputRange.y,
                InverseLerp(0, static_cast<float>(maxLevels), static_cast<float>(level)));
}

void PlayerSkillSet::Declare(Fields<PlayerSkillSet>& type) {
    type.Field("skillTypes", &PlayerSkillSet::skillTypes);
}

const PlayerSkillSet& PlayerSkillSet::Instance() {
    static const auto SET =
        Resources::Require<PlayerSkillSet>(Global::ResourceRoot() + "/SkillDataSet");
    return *SET;
}

// The enum's value is the index, so a record is found by its place in the list and not by its
// `type`; at() throws when the list is too short.
const PlayerSkillSet::PlayerSkill& PlayerSkillSet::GetSkill(SkillType skill) const {
    return skillTypes.at(static_cast<size_t>(skill));
}

int PlayerSkillSet::GetSkillLevel(SkillType skill) const {
    return GameData::GetSkillLevel(skill);
}

void PlayerSkillSet::AddSkillLevel(SkillType skill) const {
    if (GetSkillLevel(skill) < GetSkill(skill).maxLevels) GameData::AddSkillLevel(skill);
}

float PlayerSkillSet::GetSkillOutputValue(SkillType skill) const {
    return GetSkill(skill).OutputSkillValue(GetSkillLevel(skill));
}

std::string PlayerSkillSet::GetSkillLabel(SkillType skill) const {
    return Translation::Get(GetSkill(skill).label);
}

}  // namespace kerfu
