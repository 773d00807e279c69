// The packaged missions document, and the newer copies that the master configuration can name.

#include "core/global.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "missions/missions_state.h"
#include "online/config/cloud_config.h"
#include "platform/settings.h"

namespace kerfu {
namespace {

using namespace std::chrono_literals;

/// After a failed or refused check.
constexpr auto RETRY_DELAY = 1h;
/// The soonest check after one that found a document, however fresh the cache says it is.
constexpr auto MIN_RECHECK_DELAY = 5min;

// Each way out of a check ends here. Clearing `patching` lets the next check start; a path that
// skipped this call would block further downloads. An empty date means a retry after
// `RETRY_DELAY`.
void FinishCheck(std::optional<DateTime> nextCheck) {
    MissionsState& state = State();
    state.patchContentExpires = nextCheck.value_or(Time::UtcNow() + RETRY_DELAY);
    state.patching = false;
}

/// Newer than the active copy, and meant for this version of the game.
bool Acceptable(const MissionsSystem::Config& candidate) {
    // An app version that can't be parsed is refused as soon as the document sets either bound,
    // and accepted when it sets none.
    const auto app = MissionsVersion::Parse(Settings::GetString("app.version"));
    const auto& min = candidate.minimumVersion;
    const auto& max = candidate.maximumVersion;
    // A document with the same date as the active one is not newer and is refused. The bounds
    // themselves lie outside the range: with a minimum of 1.4, app version 1.4 is refused but
    // 1.4.0 passes, since it compares higher.
    return State().config_->lastUpdated_ < candidate.lastUpdated_ &&
           (!min || (app && *app > *min)) && (!max || (app && *app < *max));
}

// Sorts a finished download into three outcomes: nothing usable, which is retried later; the text
// already active, which only schedules the next check; or a new document, which is parsed and
// queued.
void OnRemoteText(const std::string& uri, const std::optional<std::string>& text) {
    MissionsState& state = State();
    if (!text || text->empty()) return FinishCheck(std::nullopt);
    // The later of the two times wins. A cache entry that expires in 2 minutes is checked again
    // after 5, one that expires in 40 minutes after 40.
    DateTime nextCheck = Time::UtcNow() + MIN_RECHECK_DELAY;
    if (const auto* entry = state.cache->GetFileInfo(uri, true))
        nextCheck = std::max(nextCheck, entry->expiry);
    if (state.config_->JsonStringMatches(*text)) return FinishCheck(nextCheck);

    auto candidate = std::make_shared<MissionsSystem::Config>();
    // The order matters, as `Acceptable` reads the dates and versions that `Setup` has filled in.
    if (!candidate->Setup(*text) || !Acceptable(*candidate)) return FinishCheck(std::nullopt);
    // Only parks the document. `OnUpdate` makes it active later, so code that holds the active
    // config during this callback is not disturbed.
    MissionsSystem::PushNextConfig(std::move(candidate));
    FinishCheck(nextCheck);
}

}  // namespace

std::optional<std::string> MissionsSystem::LoadResourceJson(const std::string& filename) {
    const std::string path = Global::ResourceRoot() + "/" + filename;
    if (auto text = Resources::ReadText(path)) return text;
    // Only the file's own name loses its extension, never a folder on the way to it.
    const size_t dot = filename.rfind('.');
    // For "a.b/missions" the last dot (1) comes before the last slash (3), so there is no
    // extension to drop and no second try.
    const size_t slash = filename.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::nullopt;
    return Resources::ReadText(Global::ResourceRoot() + "/" + filename.substr(0, dot));
}

void MissionsSystem::LoadConfig() {
    MissionsState& state = State();
    const std::string text = LoadResourceJson(MissionsFilename).value_or("");
    state.config_ = std::make_shared<Config>();
    if (!text.empty() && !state.config_->Setup(text)) {
        Log::Warning("The packaged missions document can't be read; missions start empty");
    }
    // Taken from the packaged document, before a downloaded one can become active, so the list
    // does not grow with later copies.
    shippedStats = state.config_->stats_;
    // Without a packaged text no cache is made, and `DownloadMissionsConfig` then returns at once.
    // A text that is present but unreadable still goes on, so a remote copy can fill the empty
    // config.
    if (text.empty()) return;
    state.cache = std::make_unique<DownloadCache>("missions", /*useTemporaryCache=*/false,
                                                  /*capacity=*/-1, /*encrypt=*/false);
    DownloadMissionsConfig();
}

void MissionsSystem::DownloadMissionsConfig() {
    MissionsState& state = State();
    if (!state.cache || state.patching) return;
    state.patching = true;
    CloudConfig::GetCurrent([](const CloudConfig* master) {
        if (!master || master->missionsConfigUri.empty()) return FinishCheck(std::nullopt);
        // The callback carries its own copy of the URI, so it does not depend on `master`
        // outliving this call.
        State().cache->FetchText(master->missionsConfigUri,
                                 [uri = master->missionsConfigUri](
                                     std::optional<std::string> text) { OnRemoteText(uri, text); });
    });
}

// A document still waiting is replaced, so only the latest one pushed gets swapped in.
void MissionsSystem::PushNextConfig(std::shared_ptr<Config> config) {
    State().nextConfig = std::move(config);
}

bool MissionsSystem::patchExpired() {
    const MissionsState& state = State();
    return state.patchContentExpires != DateTime::Min() && !state.patching &&
           Time::UtcNow() > state.patchContentExpires;
}

// The reference holds only until `SwapInNextConfig` replaces the config; don't store it across
// frames.
const MissionsSystem::Config& MissionsSystem::ActiveConfig() {
    return *State().config_;
}

// Needs a waiting config, since `ActiveConfig` dereferences the pointer unchecked. The exchange
// empties the slot, so the next frame does not swap again. Listeners hear of the change before
// `Process` evaluates the new document.
void MissionsSystem::SwapInNextConfig() {
    MissionsState& state = State();
    state.config_ = std::exchange(state.nextConfig, nullptr);
    onChangedMissionsConfig.Raise();
    Process();
}

}  // namespace kerfu
