/*
 * Puts a short chain of popups between the player's choice to leave and the leaving itself.
 * Restart asks IsRatingRound, and a hit starts rateGamePopup, whose buttons lead to AskToRate and
 * AcceptRating or straight on to ContinueLeaving. The cave flag travels through the callbacks, so
 * the player ends up where they first chose to go. Closing a question unanswered returns the
 * screen to Open instead.
 */
#include <fmt/format.h>

#include "core/brasken_global.h"
#include "engine/base/log.h"
#include "engine/base/preferences.h"
#include "engine/base/time.h"
#include "online/ads/ad_configuration.h"
#include "online/analytics/analytics.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "screens/run/game_over/game_over_screen.h"
#include "ui/messages/message_records.h"
#include "ui/screens/star_button.h"
#include "ui/translation/translation.h"

namespace kerfu {
namespace {

constexpr const char* GAME_NAME = "Kerfu Brasken";
constexpr std::string_view ROUNDS_KEY = "rounds";
// Zero until the player agrees to rate, then 1, which stops the prompt from then on.
constexpr std::string_view RATED_KEY = "rateus";
/// Seconds between one popup and the next.
constexpr float POPUP_DELAY = 0.1f;
// Gives the star popup some time before the thanks appear.
constexpr float THANKS_DELAY = 2.5f;
/// With fewer stars, the player is asked what is wrong instead.
constexpr int STARS_FOR_THE_STORE = 4;

}  // namespace

// With 4 stored, this stores 5 and returns true if 5 is among ratePopUpRounds and the player
// hasn't agreed to rate yet. The count goes on rising after that.
bool GameOverScreen::IsRatingRound() {
    const int rounds = Preferences::GetInt(ROUNDS_KEY) + 1;
    Preferences::SetInt(ROUNDS_KEY, rounds);
    const int rated = Preferences::GetInt(RATED_KEY);
    Log::Debug("rounds: {} rate: {}", rounds, rated);
    return rated == 0 && std::ranges::count(AdConfiguration::ratePopUpRounds, rounds) > 0;
}

void GameOverScreen::rateGamePopup(bool cave) {
    // Holds off the other ways out and the back key while the popups are up.
    phase = Phase::Rating;
    // Set here and not again, so the waiting time of each later answer is also measured from the
    // first question.
    popupCreated = Time::UtcNow();
    const auto decline = [this, cave] {
        ReportAnswer("rate_us_p1", false);
        ContinueLeaving(cave);
    };
    PopupRecord question = Question(Translation::Format("offerwall.enjoying.1", GAME_NAME));
    question.buttons = {{"t9n:popup.no", decline},
                        {"t9n:popup.yes", [this, cave] { AskToRate(cave); }}};
    ShowSoon(*likeUsPopup, question);
}

void GameOverScreen::AskToRate(bool cave) {
    ReportAnswer("rate_us_p1", true);
    const auto decline = [this, cave] {
        ReportAnswer("rate_us_p2", false);
        ContinueLeaving(cave);
    };
    PopupRecord question = Question(Translation::Format("offerwall.enjoying.2", GAME_NAME));
    question.buttons = {{"t9n:startscreen.xPromotion.no", decline},
                        {"t9n:startscreen.xPromotion.yes", [this, cave] { AcceptRating(cave); }}};
    ShowSoon(*likeUsPopup, question);
}

void GameOverScreen::AcceptRating(bool cave) {
    ReportAnswer("rate_us_p2", true);
    // Stored on agreeing, before any stars are given, so closing the star popup doesn't bring the
    // prompt back in a later round.
    Preferences::SetInt(RATED_KEY, 1);
    androidRatingPopup();

    const auto carryOn = [this, cave] {
        ReportAnswer("rate_us_p3", true);
        ContinueLeaving(cave);
    };
    PopupRecord thanks = Question("t9n:popup.thankyou");
    thanks.buttons = {{"t9n:popup.continue", carryOn}};
    // ShowSoon adds its own delay, so the thanks come about 2.6 seconds after the answer at normal
    // game speed.
    After(Seconds(THANKS_DELAY), [this, thanks] { ShowSoon(*likeUsPopup, thanks); });
}

void GameOverScreen::androidRatingPopup() {
    const auto submit = [] {
        // The rating is read when the button is pressed, not when the popup is built. Four stars
        // or more go to the store, three to a mail.
        StarButton::rating >= STARS_FOR_THE_STORE ? BraskenGlobal::GoToStore()
                                                  : OpenMail(GAME_NAME, StarButton::rating);
    };
    // Not made with Question, so closing this popup doesn't call off the departure; the thanks
    // still follow and lead on.
    PopupRecord stars;
    stars.head = "t9n:rating.title";
    stars.body = "t9n:rating.question";
    stars.buttons = {{"t9n:rating.submit", submit}};
    ShowSoon(*androidRatePopup, stars);
}

PopupRecord GameOverScreen::Question(std::string body) {
    PopupRecord question;
    question.body = std::move(body);
    // Besides reopening the screen, this drops the chosen replay. Otherwise a plain restart later
    // on would still start that replay or race.
    question.onAbort = [this] {
        phase = Phase::Open;
        replayToWatch = replayToRace = nullptr;
    };
    return question;
}

void GameOverScreen::ShowSoon(DynamicDialog& dialog, const PopupRecord& popup) {
    // The popup is copied because the caller's record is gone by then, while the dialog is a
    // member and can be held by reference. The delay also keeps Show out of the button callback of
    // the popup before.
    After(RealSeconds(POPUP_DELAY), [&dialog, popup] { dialog.Show(popup); });
}

void GameOverScreen::ReportAnswer(const std::string& offer, bool accepted) const {
    const auto waited =
        std::chrono::duration_cast<std::chrono::seconds>(Time::UtcNow() - popupCreated);
    // Whole seconds, cut off rather than rounded: 3.9 is reported as 3.
    Analytics::PopupOfferDismissed(offer, accepted ? "accept" : "decline", accepted,
                                   static_cast<int>(waited.count()), 0);
}

void GameOverScreen::OpenMail(const std::string& gameName, int rating) {
    const std::string address = Settings::GetString("app.contactAddress");
    // Without a configured address there is nobody to write to, so nothing opens.
    if (address.empty()) return;
    Device::Get().OpenAddress(fmt::format(
        "mailto:{}?subject={}&body={}", address, MyEscapeURL("Feedback for " + gameName),
        MyEscapeURL(fmt::format("Rating: {}\n\nFeedback :", rating))));
}

// Works byte by byte, so a letter of several UTF-8 bytes becomes several escapes: "Rating: 3"
// gives "Rating%3A%203", and "é" gives "%C3%A9".
std::string GameOverScreen::MyEscapeURL(std::string_view url) {
    std::string escaped;
    for (const char letter : url) {
        // Passing a negative char to isalnum is undefined, hence the unsigned byte. The limit of
        // 0x80 keeps a locale from counting other bytes as letters.
        const auto byte = static_cast<unsigned char>(letter);
        const bool plain = (byte < 0x80 && std::isalnum(byte)) ||
                           std::string_view("*-._").find(letter) != std::string_view::npos;
        escaped += plain ? std::string(1, letter) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace kerfu
