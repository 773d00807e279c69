/*
 * Lays track sections ahead of a moving target and takes them up behind it. OnCreate readies the
 * random numbers, rules, pools and grammar sequence; StartBuild generates the start section and
 * lays the first one after it, and from then on OnUpdate calls UpdateSections. Laid sections form
 * a linked list from firstSection to lastSection: AddSection appends to it, and Release unhooks a
 * section and returns it to the pool. The start section comes before that list, not in it, so it
 * is torn down separately and not pooled.
 */
#include "world/world_builder.h"

#include "core/global.h"
#include "core/pool/object_pool.h"
#include "engine/base/memory.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "world/bake/vertex_bake_config.h"
#include "world/theme/theme_info.h"
#include "world/world_builder_recording_info.h"
#include "world/world_section.h"

namespace kerfu {
namespace {

/// Catching up takes up to this many half-steps, or as many for each CATCH_UP_DISTANCE to go.
constexpr int CATCH_UP_STEPS = 20;
constexpr float CATCH_UP_DISTANCE = 500;

float ExitZ(const WorldSection& section) {
    return section.GetEndPoint()->Position().z;
}

}  // namespace

KERFU_COMPONENT(WorldBuilder);

void WorldBuilder::Declare(Fields<WorldBuilder>& type) {
    type.Order(-100)
        .Field("sectionZOffset", &WorldBuilder::sectionZOffset)
        .Field("minDistanceFromEnd", &WorldBuilder::minDistanceFromEnd)
        .Field("minDistanceFromStart", &WorldBuilder::minDistanceFromStart)
        .Field("bakeConfig", &WorldBuilder::bakeConfig)
        .Field("bakeLight", &WorldBuilder::bakeLight)
        .Field("rotatedSections", &WorldBuilder::rotatedSections)
        .Field("shouldZeroSections", &WorldBuilder::shouldZeroSections)
        .Field("sectionPoolingOnAwake", &WorldBuilder::sectionPoolingOnAwake)
        .Field("warmPropsOnAwake", &WorldBuilder::warmPropsOnAwake);
}

void WorldBuilder::OnCreate() {
    instance = this;
    if (GetRNGSeed) GetRNGSeed();
    // A negative seed asks for a new one, which stays in rngSeed.
    if (rngSeed < 0) rngSeed = SeededRandom::Unpredictable().Next();
    rng.emplace(rngSeed);
    LoadRules();
    LoadPropRules();
    CreatePropsPool();
    if (sectionPoolingOnAwake) PoolSections();
    hasSectionPools = sectionPoolingOnAwake;
    // Keeps hold of the rules the sequence was made from, whatever a later LoadRules puts in
    // `rules`.
    sequenceRules = rules;
    sequence.emplace(*sequenceRules, axiom, &*rng, LogicStateFor(*rules));
    if (sectionPoolingOnAwake) VertexBakeConfig::SaveAllBakes();
}

void WorldBuilder::OnStart() {
    // StartBuild may have called this already; a second pass would set lastSection back to the
    // start section and lose the end of the laid track.
    if (bStarted) return;
    if (const SceneObject* start = Scenes::Find("StartSection")) {
        lastSection = startSection = start->Get<WorldSection>();
    }
}

void WorldBuilder::OnUpdate() {
    if (!paused && target) UpdateSections();
}

void WorldBuilder::OnDestroy() {
    CleanUpScene();
}

void WorldBuilder::LoadRules() {
    rules = GenerationRules::FromResource(
        Global::ResourceRoot() + "/" + WorldBuilderRecordingInfo::RulesFilename, rulesHash);
}

void WorldBuilder::LoadPropRules() {
    prop_rules = GenerationRules::FromResource(
        Global::ResourceRoot() + "/" + WorldBuilderRecordingInfo::PropRulesFilename, propRulesHash);
    rulesState = prop_rules->GetLogicState(ThemeInfo::Current().stateFlags);
}

int32_t WorldBuilder::LogicStateFor(const GenerationRules& ruleSet) {
    return ruleSet.GetLogicState(ThemeInfo::Current().stateFlags) |
           ruleSet.GetLogicState(additionalState);
}

void WorldBuilder::StartBuild(SceneObject* newTarget) {
    if (!bStarted) {
        OnStart();  // A run may start before this builder's first frame.
        if (!startSection) throw std::runtime_error("the scene has no \"StartSection\"");
        // Section seeds come from the rng that the sequence was also given, so an extra or
        // reordered draw changes the track that a seed gives.
        startSection->Generate(rng->Next());
        AddSection();
        bStarted = true;
    }
    if (newTarget) target = newTarget;
    if (!target || !lastSection) return;
    const float overshoot = target->Position().z - ExitZ(*lastSection);
    if (overshoot < 0) return;
    // An overshoot of 2000 gives 80 half-steps, so at most 40 calls as `i` goes up by 2; anything
    // up to 500 gives 20, so at most 10.
    const int steps =
        std::max(CATCH_UP_STEPS, TruncateToInt(overshoot / CATCH_UP_DISTANCE * CATCH_UP_STEPS));
    for (int i = 0; i < steps && NeedsSection(); i += 2) UpdateSections();
}

void WorldBuilder::AddSection() {
    int32_t mode = 0;
    const std::string* symbol = sequence->GetNextSymbol(mode);
    if (!symbol) return;
    // "-Bridge" fetches the object "Bridge" and lays it reversed.
    const bool reversed = symbol->starts_with('-');
    SceneObject* object = sectionsPool->GetObject(symbol->substr(reversed ? 1 : 0));
    if (!object) return;
    // It belongs to the pool, so it must not go with the scene.
    Scenes::KeepAcrossLoads(object);
    WorldSection* section = object->Require<WorldSection>();
    // Set before Generate, in which SectionModeProp checks these flags against its requirements.
    section->modeFlags = mode;
    section->reversed = reversed;
    // Joins the section to lastSection's exit, so it has to run before lastSection moves on.
    Place(*section);
    section->previous = lastSection;
    lastSection->next = section;
    lastSection = section;
    if (!firstSection) firstSection = section;
    // Switched on before Generate, because props such as SectionModeProp join their section in
    // OnEnable and would otherwise miss this placement.
    object->SetActive(true);
    section->Generate(rng->Next());
    onWorldSectionAdded.Raise(section);
}

void WorldBuilder::Place(WorldSection& section) const {
    const SceneObject* exit = lastSection->GetEndPoint();
    const Vec3 join = exit->Position() - FORWARD * sectionZOffset;
    // Spelled out, since a computed half turn would leave a gap of rounding error at the seam.
    const Quat halfTurn(0, 0, 1, 0);
    const Quat rotation = section.reversed ? halfTurn : Quat();
    // Brings the start point, not the origin, to the join. With the exit at z 100, an offset of 2
    // and an unturned start point at local z -10, the join is 98 and the origin goes to 108.
    Vec3 offset = rotation * -section.GetStartPoint()->LocalPosition();
    if (rotatedSections) offset = exit->Rotation() * offset;
    section.Object()->SetPose(join + offset, rotatedSections ? exit->Rotation() : rotation);
}

void WorldBuilder::UpdateSections() {
    if (!target || !lastSection) return;
    if (shouldZeroSections) ZeroSections();
    // One call adds at most one section and releases at most one, which is why StartBuild loops to
    // catch up.
    if (NeedsSection()) AddSection();
    if (!firstSection || !firstSection->next) return;
    if (target->Position().z - ExitZ(*firstSection) > static_cast<float>(minDistanceFromStart)) {
        // firstSection moves on before Release runs, since Release clears the `next` it is read
        // from.
        Release(*std::exchange(firstSection, Handle(firstSection->next)));
        // What the section held on the device goes back to the system, not just to the heap's
        // free room: a section is passed every few seconds, and a trim takes a millisecond.
        ReturnFreeMemory();
    }
}

bool WorldBuilder::NeedsSection() const {
    // The distance is cut to a whole number first: with a minimum of 100, 100.9 is enough and 99.9
    // is not. A target beyond the exit gives a negative distance, which also asks for a section.
    return TruncateToInt(ExitZ(*lastSection) - target->Position().z) < minDistanceFromEnd;
}

void WorldBuilder::ZeroSections() {
    // With a limit of 1000, an exit at 2300 takes two shifts, to 300. A limit of 0 would never let
    // the loop end, hence the first test.
    while (maxZDistance > 0 && firstSection && ExitZ(*lastSection) >= maxZDistance) {
        ForEachActiveSection([](WorldSection* section) {
            section->Object()->SetPosition(section->Object()->Position() - FORWARD * maxZDistance);
        });
        // Raised once for each shift. The target is not moved here; listeners are given the
        // distance.
        OnZeroSections.Raise(maxZDistance);
    }
}

void WorldBuilder::Release(WorldSection& section) {
    // Off before TearDown, which switches the objects that SectionModeProp had turned off back on.
    section.Object()->SetActive(false);
    section.TearDown();
    // Neighbours let go of the section too, so that no link leads to an object the pool may hand
    // out again.
    if (section.previous) section.previous->next = nullptr;
    if (section.next) section.next->previous = nullptr;
    section.previous = section.next = nullptr;
    sectionsPool->ReleaseObject(section.Object());
    // Its baked light waits in the cache file until the section is laid again, as before its
    // first draw: held on the device, every section passed in a run stayed there to its end.
    for (const MeshRenderer* renderer :
         section.Object()->GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        if (renderer->mesh) renderer->mesh->PackAgain();
    }
}

// Laid sections are kept across scene loads, so they have to go back to the pool here. With target
// and lastSection null, UpdateSections then does nothing.
void WorldBuilder::CleanUpScene() {
    if (!sectionsPool) return;
    if (startSection) {
        startSection->Object()->SetActive(false);
        startSection->TearDown();
    }
    while (firstSection) Release(*std::exchange(firstSection, Handle(firstSection->next)));
    target = nullptr;
    lastSection = nullptr;
}

WorldSection* WorldBuilder::GetFirstSection() const {
    return firstSection;
}

WorldSection* WorldBuilder::GetLastSection() const {
    return lastSection;
}

WorldSection* WorldBuilder::GetSectionAtWorldZ(float z) const {
    WorldSection* section = firstSection;
    // An exit belongs to the section after it: with exits at 100 and 200, a z of 100 gives the
    // second. A z beyond the last exit gives the last section, and null comes back when none is
    // laid.
    while (section && section->next && section->endPoint->Position().z <= z)
        section = section->next;
    return section;
}

WorldSection* WorldBuilder::GetNextSection(const WorldSection* section) const {
    for (WorldSection* each = firstSection; each && each->next; each = each->next) {
        if (each == section) return each->next;
    }
    // Also the answer for the last section itself, for null and for one not in the list.
    return lastSection;
}

void WorldBuilder::ForEachActiveSection(const std::function<void(WorldSection*)>& action) const {
    // `next` is read after the action, so an action that released its section would end the walk
    // there.
    for (WorldSection* section = firstSection; section; section = section->next) action(section);
}

}  // namespace kerfu
