/*
 * Plays the ad network's part by raising its events directly: Load succeeds at once, Show starts a
 * video card and reports its end through a callback, and a banner request fails for want of an ad.
 * A loaded ad is spent by one showing.
 */
#include "platform/desktop/stand_in_ads.h"

#include "engine/base/enum_names.h"
#include "platform/desktop/stand_in_video.h"
#include "platform/desktop/toast_overlay.h"

namespace kerfu {
namespace {

constexpr int NO_FILL = 204;
constexpr int NOT_READY = -24;
constexpr float DEBUGGER_SECONDS = 4;

}  // namespace

void StandInAds::ShowDebugger() {
    std::string text = "Stand-in ads. Loaded:";
    for (const AdKind kind : loaded) text.append(" ").append(EnumName(kind));
    ToastOverlay::Show(text, DEBUGGER_SECONDS);
}

void StandInAds::Load(AdKind kind, const std::string& /*unit*/) {
    loaded.insert(kind);
    On(kind).loaded.Raise();
}

void StandInAds::Show(AdKind kind, const std::string& /*unit*/, const std::string& /*placement*/) {
    // The playing test comes first, so an ad refused because another is on the screen stays
    // loaded.
    if (StandInVideo::IsPlaying() || loaded.erase(kind) == 0) {
        On(kind).displayFailed.Raise(NOT_READY);
        return;
    }
    StandInVideo::Play([this, kind] {
        // The reward comes before the hidden event, so a listener to the latter already knows of
        // it.
        if (kind == AdKind::Rewarded) On(kind).rewardReceived.Raise();
        On(kind).hidden.Raise();
    });
    On(kind).displayed.Raise();
}

void StandInAds::CreateBanner(const std::string& /*unit*/, int /*position*/, Color /*background*/) {
    On(AdKind::Banner).loadFailed.Raise(NO_FILL);
}

}  // namespace kerfu
