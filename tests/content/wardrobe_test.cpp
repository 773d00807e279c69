/*
 * Checks the costume and glider data against each other, against the doll's skeleton and against
 * the translations. The tests walk whole data sets, so a new costume or glider is covered without
 * a change here.
 */
#include <nlohmann/json.hpp>

#include "core/data/costume_data_set.h"
#include "core/data/glider_data_set.h"
#include "engine/assets/resources.h"
#include "engine/physics/body.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/templates.h"
#include "support/game_test.h"

namespace kerfu {
namespace {

using WardrobeTest = GameTest;

TEST_F(WardrobeTest, EveryCostumeFitsTheDollsSkeleton) {
    const auto limbs =
        Templates::Require("Game/Doll/Skeleton")->Descendants(Search::IncludeInactive);
    for (const SceneObject* costume : Templates::LoadAll("Game/Costumes/Gusk")) {
        size_t index = 0;
        for (const SceneObject* limb : limbs) {
            // Limbs without a body have no piece in the costume, so the index moves on just for
            // those with one. The costume's children must therefore follow the skeleton's order.
            if (!limb->Get<Body>()) continue;
            const SceneObject* worn = costume->Child(static_cast<int>(index++));
            SCOPED_TRACE(worn->Path());
            EXPECT_EQ(worn->Name(), limb->Name());
            EXPECT_LT(glm::distance(worn->Position(), limb->Position()), 0.001f);
            // A mesh mirrored the wrong way would reach back into the body.
            const Bounds& bounds = worn->Get<MeshRenderer>()->mesh->bounds;
            // The product is negative when the mesh and its limb lie on opposite sides: a centre
            // of 0.1 on a limb at -0.3 gives -0.03 and fails. The small margin is for limbs near
            // the middle.
            EXPECT_GE(bounds.Center().x * limb->Position().x, -0.005f);
        }
        // Also catches a skeleton that has lost its bodies, for which the loop would check
        // nothing.
        EXPECT_EQ(index, 15u);
    }
}

TEST_F(WardrobeTest, TheGhostsCostumeLoadsFromOutsideTheSet) {
    const auto ghost = Resources::Require<CostumeData>("Game/Costumes/Gusk/Data/CM_Ghost_M");
    EXPECT_EQ(ghost->GetMeshes(CostumeLocation::Legs).size(), 7u);
    // An index of -1 means that the set does not hold it, which is why it is loaded by its path.
    EXPECT_EQ(CostumeDataSet::Instance().GetIndexFromID(ghost->ID), -1);
}

TEST_F(WardrobeTest, BundlesNameEachOtherAndEveryGliderCanBeHad) {
    const auto& costumes = CostumeDataSet::Instance();
    const auto& gliders = GliderDataSet::Instance();
    for (const CostumeData& costume : costumes.data) {
        if (costume.bundledGliderID.empty()) continue;
        // The link is checked from both sides, here from the costume and below from the glider, so
        // a one-sided entry fails.
        EXPECT_EQ(gliders.GetGlider(costume.bundledGliderID).unlockedByCostumeID, costume.ID);
    }
    for (const GliderData& glider : gliders.data) {
        EXPECT_THAT(gliders.gliderSet, testing::Contains(glider.index));
        if (glider.unlockedByCostumeID.empty()) {
            // A glider that no costume brings must be for sale, except the one at index 0, which
            // must not be.
            EXPECT_EQ(glider.UnlockableWithCoins(), glider.index > 0) << glider.ID;
        } else {
            EXPECT_EQ(costumes.GetCostume(glider.unlockedByCostumeID).bundledGliderID, glider.ID);
        }
    }
}

TEST_F(WardrobeTest, EverythingHasANameInEachLanguage) {
    for (const char* language : {"en", "fr", "de", "es"}) {
        // A missing file makes value() throw, so a language without names fails too.
        const auto names = nlohmann::json::parse(
            Resources::ReadText(fmt::format("Game/Translation/{}/wardrobe.json", language))
                .value());
        const auto expectNames = [&](const auto& records) {
            for (const auto& record : records) EXPECT_TRUE(names.contains(record.ID)) << record.ID;
        };
        expectNames(CostumeDataSet::Instance().data);
        expectNames(GliderDataSet::Instance().data);
    }
}

}  // namespace
}  // namespace kerfu
