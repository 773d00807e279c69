#pragma once

#include "world/world_section.h"

namespace kerfu {

/// Has `member.TearDown()` and `member.Generate(rng)` called for the coming placement of the
/// section above it. `section` remembers that; TearDown clears it.
template <class Member>
void JoinSection(Member& member, Handle<WorldSection>& section) {
    if (section) return;
    section = member.Object()->template GetInParents<WorldSection>();
    if (!section) return;
    section->OnTearDown(Guarded(&member, [&member] { member.TearDown(); }));
    section->OnGenerate(Guarded(&member, [&member](SeededRandom& rng) { member.Generate(rng); }));
}

}  // namespace kerfu
