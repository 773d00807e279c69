#pragma once

#include "engine/base/bytes.h"
#include "missions/missions_config.h"
#include "missions/missions_state.h"
#include "missions/missions_user.h"
#include "support/online_test.h"

namespace kerfu {

/// A host game's missions component: it keeps what it is asked to grant.
class HostMissions : public MissionsSystem {
public:
    static void Declare(Fields<HostMissions>& type);

    /// Each a reward id, a blank and the quantity.
    static inline std::vector<std::string> grants;

protected:
    void GrantDigitalProduct(const std::string& product, int quantity) override;
};

/// A game with the missions engine on an object of its own, under a missions document that the
/// test writes.
class MissionsTest : public OnlineTest {
public:
    /// The packaged document from now on.
    void Package(const std::string& document);
    /// Places the component, which loads the document and the progress file.
    void Start();
    /// Ends the component and its background writes, and places a new one.
    void Restart();
    /// Applies the queued changes and evaluates, as the engine does in batches.
    static void Apply();
    static void Add(const std::string& stat, int64_t amount);

    static MissionsSystem::User& User() { return *MissionsSystem::CurrentUser(); }
    static int64_t Stat(const std::string& name);
    /// The progress file as it lies on disk; none when there is none.
    static std::optional<Bytes> ProgressFile();
    /// Ids and titles of the completions delivered so far.
    std::vector<std::string> completed;
    std::vector<std::string> titles;

private:
    Handle<SceneObject> host;
    Subscription listening;
};

}  // namespace kerfu
