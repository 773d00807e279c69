#include "world/props/section_mode_prop.h"

#include "core/util/marlok_string.h"
#include "engine/scene/fields.h"
#include "world/props/section_member.h"
#include "world/world_builder.h"

namespace kerfu {

KERFU_COMPONENT(SectionModeProp);

void SectionModeProp::Declare(Fields<SectionModeProp>& type) {
    type.Field("modeRequirements", &SectionModeProp::modeRequirements);
}

void SectionModeProp::OnEnable() {
    JoinSection(*this, section);
}

void SectionModeProp::Generate(SeededRandom&) {
    // Looked up each time: pooled sections outlive the rules, and a replay may bring older ones.
    const std::vector<std::string> names = MarlokString::Split(modeRequirements, ' ');
    if (!WorldBuilder::rules->GetModeFlags(names).SatisfiedBy(section->modeFlags)) {
        Object()->SetActive(false);
    }
}

void SectionModeProp::TearDown() {
    section = nullptr;
    Object()->SetActive(true);
}

}  // namespace kerfu
