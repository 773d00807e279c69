/*
 * Drives the missions engine for the tests: it puts the document under a resource root, places the
 * component and records what that grants and completes. Package() has to come before Start(),
 * since the component loads the document when it is placed.
 */
#include "missions/missions_test.h"

#include <fmt/core.h>

#include "core/save/marlok_io.h"
#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/base/workers.h"
#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(HostMissions);

void HostMissions::Declare(Fields<HostMissions>& type) {
    type.Extends<MissionsSystem>();
}

void HostMissions::GrantDigitalProduct(const std::string& product, int quantity) {
    grants.push_back(fmt::format("{} {}", product, quantity));
}

void MissionsTest::Package(const std::string& document) {
    const auto root = profile.Path() / "packaged";
    ASSERT_TRUE(WriteFile(root / "Game/missions.json", AsBytes(document)));
    Resources::AddRoot(root);
}

void MissionsTest::Start() {
    // Subscribed before the component is placed, so completions raised while it starts are
    // recorded too.
    listening = MissionsSystem::onMissionComplete.Subscribe([this](const auto& stub) {
        completed.push_back(stub.id);
        titles.push_back(stub.title);
    });
    host = Spawn(R"({"name": "Missions", "HostMissions": {}})");
}

void MissionsTest::Restart() {
    // The old component has to be gone and its writes finished, or the new one could load a stale
    // file.
    if (host) host->Destroy();
    Frames();
    Workers::WaitUntilIdle();
    Start();
}

void MissionsTest::Apply() {
    MissionsSystem::ApplyStatMods();
    MissionsSystem::Process();
}

void MissionsTest::Add(const std::string& stat, int64_t amount) {
    MissionsSystem::Stats().Add(stat, amount);
}

int64_t MissionsTest::Stat(const std::string& name) {
    const auto& stats = User().stats_;
    const auto found = stats.find(name);
    // -1 marks a stat that the user does not have, as distinct from one that stands at 0.
    return found == stats.end() ? -1 : found->second.value_;
}

}  // namespace kerfu

namespace kerfu {

std::optional<Bytes> MissionsTest::ProgressFile() {
    return ReadFile(MarlokIO::PersistentDataPath() + "/user-missions.dat");
}

}  // namespace kerfu
