/*
 * Turns each game occurrence into a LogEvent call with a fixed event name and parameter list. The
 * literals are what the back ends receive, and several differ from the name of the method that
 * sends them, so renaming a method changes no data while editing a literal starts a new event or
 * parameter. Strings and character pointers become text values, and int, float and bool keep their
 * type; wider numbers must be cast first. Small helpers keep the wording of recurring values the
 * same across events.
 */
#include "core/data/costume_data_set.h"
#include "core/data/glider_data_set.h"
#include "core/data/player_skill_set.h"
#include "engine/base/date_text.h"
#include "engine/base/enum_names.h"
#include "engine/base/time.h"
#include "engine/math/scalar.h"
#include "online/analytics/analytics.h"
#include "online/analytics/brasken_analytics_tracker.h"

namespace kerfu {
namespace {

// The value of "type" in GameOver and GameQuit, shared so that both events can be grouped by the
// same two words.
const char* RunType(bool ghostRun) {
    return ghostRun ? "Ghost" : "Normal";
}

// Turns the flag into a word: true, for a prize the player already had, gives "Repeat".
const char* Novelty(bool wasAvailable) {
    return wasAvailable ? "Repeat" : "New";
}

const char* Answer(bool accepted) {
    return accepted ? "Accepted" : "Declined";
}

/// An event whose one parameter repeats its name.
void LogPress(const std::string& name) {
    // The value true reaches mobile analytics as 1 and attribution as the text "True".
    Analytics::LogEvent(name, {{name, true}});
}

}  // namespace

void Analytics::LogStartup(DateTime saveFileCreationDate, int coinsInBank) {
    // Whole weeks only: a save file 20 days old is reported as 2.
    const auto weeks = (Time::UtcNow() - saveFileCreationDate) / std::chrono::weeks(1);
    LogEvent("Startup",
             {{"saveAgeInWeeks", static_cast<int>(weeks)}, {"coinsInBank", coinsInBank}});
}

void Analytics::SessionStart(bool isFirstSession) {
    LogEvent("SessionStart", {{"FirstSession", isFirstSession}});
}

// The three counts are all plain ints, so arguments in the wrong order still compile. The ratio
// arrives ready-made from the session tracker, which guards its division.
void Analytics::SessionEnd(float duration, int rewardClicks, int bankedCoins, int runs,
                           float runTimeRatio) {
    LogEvent("SessionEnd", {{"Duration", duration},
                            {"RewardClicks", rewardClicks},
                            {"BankedCoins", bankedCoins},
                            {"Runs", runs},
                            {"RunTimeRatio", runTimeRatio}});
}

void Analytics::RunStart(Text gliderId) {
    LogEvent("RunStart", {{"GliderID", gliderId}});
}

// The three texts, the two floats and the two ints each sit side by side, so a swapped pair
// compiles and only shows up as wrong data. Callers must keep this order.
void Analytics::RunEnd(Text sectionId, Text reason, Text reasonDetail, float distance,
                       float duration, int coinsCollected, int gliderUses) {
    LogEvent("RunEnd", {{"SectionId", sectionId},
                        {"Reason", reason},
                        {"ReasonDetail", reasonDetail},
                        {"Distance", distance},
                        {"Duration", duration},
                        {"Coins", coinsCollected},
                        {"GliderUses", gliderUses}});
}

void Analytics::ActivatePickup(PickupType pickupType) {
    std::string name(EnumName(pickupType));
    // A pickup type without a name is sent as its number, so that a value such as 7 still arrives
    // as "7" and can be told from the others.
    if (name.empty()) name = std::to_string(static_cast<int>(pickupType));
    LogEvent("ActivatePickup", {{"Type", name}});
}

void Analytics::UseGlider(Text gliderId) {
    LogEvent("UseGlider", {{"ID", gliderId}});
}

void Analytics::GameSplash() {
    LogEvent("GameSplash");
}

void Analytics::StartRun() {
    LogEvent("start_run", {{"type", "start a new run" + IsoDateTime(Time::UtcNow())}});
}

void Analytics::SkipIntro() {
    LogEvent("SkipIntro");
}

void Analytics::TutorialStart() {
    LogEvent("TutorialStart");
}

void Analytics::TutorialComplete() {
    LogEvent("TutorialComplete");
}

void Analytics::GameOver(float travelled, bool bGhostRun) {
    // The distance is rounded down, so 123.9 is sent as 123, unlike RunEnd, which sends its
    // distance as a float.
    LogEvent("GameOver", {{"type", RunType(bGhostRun)}, {"travelled", FloorToInt(travelled)}});
}

void Analytics::GameQuit(bool bGhostRun) {
    LogEvent("GameQuit", {{"type", RunType(bGhostRun)}});
}

void Analytics::GameReplay() {
    LogEvent("GameQuit", {{"type", "Replay"}});
}

void Analytics::RaceGhost() {
    LogPress("RaceGhost");
}

void Analytics::WatchReplay() {
    LogPress("WatchReplay");
}

void Analytics::ScreenshotRace() {
    LogPress("camera_button_race_screen");
}

void Analytics::ScreenshotTakePhoto() {
    LogPress("camera_button_take_photo");
}

void Analytics::ScreenshotSharePhoto() {
    LogPress("camera_button_share_photo");
}

void Analytics::ScreenshotBack() {
    LogPress("camera_button_back");
}

void Analytics::CostumeRandomised() {
    LogEvent("CostumeRandomised");
}

void Analytics::CostumePartSelected(int index, CostumeLocation location) {
    // Sends the data set's ID instead of the index, which depends on the order of the set. The
    // location goes out as its enum number, so renumbering CostumeLocation would change the
    // meaning of the values reported.
    LogEvent("CostumeSelected", {{"costumeId", CostumeDataSet::Instance().GetIDFromIndex(index)},
                                 {"location", static_cast<int>(location)}});
}

void Analytics::CostumeAwarded(int costumeIndex, CostumeLocation /*location*/, bool wasAvailable,
                               bool /*didEquip*/) {
    // Location and didEquip are accepted but not sent. The "wasAvailable" parameter holds "New" or
    // "Repeat", not a truth value.
    LogEvent("PrizeCostume",
             {{"costumeId", CostumeDataSet::Instance().GetIDFromIndex(costumeIndex)},
              {"wasAvailable", Novelty(wasAvailable)}});
}

void Analytics::GliderAwarded(int gliderIndex, bool wasAvailable, bool /*didEquip*/) {
    // Same form as the costume prize, with the glider's ID looked up from its index; didEquip is
    // not sent.
    LogEvent("PrizeGlider", {{"gliderId", GliderDataSet::Instance().GetIDFromIndex(gliderIndex)},
                             {"wasAvailable", Novelty(wasAvailable)}});
}

void Analytics::GliderViewed(Text gliderId) {
    LogEvent("GliderViewed", {{"ID", gliderId}});
}

void Analytics::GliderEquipped(Text gliderId) {
    LogEvent("GliderEquipped", {{"ID", gliderId}});
}

void Analytics::GliderPurchaseAttempt(Text gliderId) {
    // The event is called "GliderAttempt", shorter than the method; a search for the data has to
    // use that name.
    LogEvent("GliderAttempt", {{"ID", gliderId}});
}

void Analytics::GliderPurchaseResult(Text gliderId, bool success) {
    // Success goes out as a boolean, so attribution sees "True" or "False" and mobile analytics 1
    // or 0.
    LogEvent("GliderPurchaseResult", {{"ID", gliderId}, {"success", success}});
}

void Analytics::PurchaseGlider(Text gliderId) {
    LogEvent("PurchaseGlider", {{"ID", gliderId}});
}

void Analytics::SkillUpgraded(int index) {
    const PlayerSkillSet& skills = PlayerSkillSet::Instance();
    const auto& skill = skills.skillTypes.at(index);
    // The level is read at the moment of the call, so the upgrade must already be applied for the
    // new level to be reported. It is sent as text, not as a number.
    LogEvent("SkillUpgraded", {{"skillId", skill.label},
                               {"level", std::to_string(skills.GetSkillLevel(skill.type))}});
}

void Analytics::WheelSpin(bool accepted, Text prizetype) {
    // Accepted is a raw boolean here, where the banner events send the words from Answer.
    LogEvent("WheelSpin", {{"PrizeType", prizetype}, {"Accepted", accepted}});
}

void Analytics::WheelSpinButton(Text location) {
    LogEvent("WheelSpinButton", {{"Location", location}});
}

void Analytics::OpenDailyGift() {
    LogEvent("OpenDailyGift");
}

void Analytics::RushEggPrompt(int tier) {
    LogEvent("EggRushPrompt", {{"Tier", tier}});
}

void Analytics::RushEggResponse(int tier, bool success) {
    // The outcome is in the event's name, not in a parameter: success sends "EggRushSuccess",
    // anything else "EggRushFail", and both carry the tier.
    LogEvent(success ? "EggRushSuccess" : "EggRushFail", {{"Tier", tier}});
}

void Analytics::EggHatchBegin(int tier) {
    // Together with "EggHatched" below this gives the two ends of a hatching; the shared Tier
    // parameter lets them be compared tier by tier.
    LogEvent("EggHatchStart", {{"Tier", tier}});
}

void Analytics::EggHatchCollect(int tier) {
    LogEvent("EggHatched", {{"Tier", tier}});
}

// Detail is sent even when the caller leaves it at its default, so the event keeps the same two
// parameters.
void Analytics::RewardAdOffer(Text reason, Text detail) {
    LogEvent("RewardAdOffer", {{"Reason", reason}, {"Detail", detail}});
    BraskenAnalyticsTracker::RewardAdImpression();
}

void Analytics::RewardAdImpression(Text reason, Text detail) {
    LogEvent("RewardAdImpression", {{"Reason", reason}, {"Detail", detail}});
    BraskenAnalyticsTracker::RewardAdImpression();
}

void Analytics::CoinEarnReward(Text location) {
    LogEvent("CoinEarnReward", {{"Location", location}});
}

void Analytics::AdvertisingEvent(Text zone, Text result) {
    // Zone and result are passed through as given, so their spelling is up to the callers.
    LogEvent("Ad", {{"zone", zone}, {"result", result}});
}

void Analytics::RewardAdSuccess(Text id) {
    // Reward, interstitial and app-open ads share the "AdWatched" event and differ by "type". Only
    // reward ads add an id.
    LogEvent("AdWatched", {{"type", "reward"}, {"id", id}});
}

void Analytics::InterstitialAdSuccess() {
    LogEvent("AdWatched", {{"type", "interstitial"}});
}

void Analytics::OpenAdAdSuccess() {
    LogEvent("AdWatched", {{"type", "openad"}});
}

void Analytics::MarlokScreenBanner(Text bannerName, bool accepted) {
    LogEvent("MarlokScreenBanner", {{"game", bannerName}, {"result", Answer(accepted)}});
}

void Analytics::GameOverBannerDisplayed(Text bannerName) {
    // Sent when the banner appears; "GameOverBanner" follows with the answer. Both use the
    // "banner" key, so the two can be matched.
    LogEvent("GameOverBanner_shown", {{"banner", bannerName}});
}

void Analytics::GameOverBanner(Text bannerName, bool accepted) {
    LogEvent("GameOverBanner", {{"banner", bannerName}, {"result", Answer(accepted)}});
}

void Analytics::NotificationOffer(Text bannerName, bool accepted) {
    LogEvent("NotificationOffer", {{"offer", bannerName}, {"result", Answer(accepted)}});
}

void Analytics::PopupOfferDismissed(Text offer, Text label, bool accepted, int timeInSeconds,
                                    int templateIndex) {
    // In lower case, while Answer gives "Accepted" and "Declined"; a filter that compares exact
    // text has to allow for both spellings.
    const std::string result = accepted ? "accepted" : "declined";
    // offer_and_result joins two values into one, so a back end can group by the pair: offer
    // "starter" turned down gives "starter__declined".
    LogEvent("PopupOfferDismissed", {{"result", result},
                                     {"label", label},
                                     {"offer", offer},
                                     {"timeInSeconds", timeInSeconds},
                                     {"offer_and_result", offer + "__" + result},
                                     {"template", templateIndex}});
}

}  // namespace kerfu
