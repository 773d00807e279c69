/*
 * Shows one board's runs and the player's achievements in a popup, both taken from a
 * `GamesProfile` passed in by the caller. `Show` instantiates the template, fills both lists
 * through the component on its root, and then opens the dialog, whose callback destroys the root
 * with everything under it. Score rows are cloned from `scoreRow`, while achievement rows already
 * sit in the template and are just updated.
 */
#include "missions/games_service/board_display.h"

#include <cmath>

#include "engine/canvas/box.h"
#include "engine/canvas/label.h"
#include "engine/scene/fields.h"
#include "engine/scene/templates.h"
#include "ui/graphics/ui_bars.h"
#include "ui/screens/popup_dialog.h"
#include "ui/translation/date_format.h"
#include "ui/translation/translation.h"

namespace kerfu {
namespace {

constexpr double MILLIMETRES_PER_METRE = 1000;

/// Rounded as the game-over screen rounds, so that a run shows the same number in both places.
int64_t WholeMetres(int64_t millimetres) {
    // In the default rounding mode a half goes to the even metre, so 1500 gives 2 and 2500 gives 2
    // as well.
    return static_cast<int64_t>(
        std::nearbyint(static_cast<double>(millimetres) / MILLIMETRES_PER_METRE));
}

}  // namespace

KERFU_COMPONENT(BoardDisplay);

void BoardDisplay::Declare(Fields<BoardDisplay>& type) {
    type.Field("scoreList", &BoardDisplay::scoreList)
        .Field("scoreRow", &BoardDisplay::scoreRow)
        .Field("emptyNote", &BoardDisplay::emptyNote)
        .Field("medalColors", &BoardDisplay::medalColors)
        .Field("achievementList", &BoardDisplay::achievementList);
}

void BoardDisplay::Show(const GamesProfile& profile, const std::string& boardId) {
    if (instance) return;
    SceneObject* root = Instantiate(Templates::Require("Desktop/Board"));
    instance = root->Require<BoardDisplay>();
    const auto board = profile.boards.find(boardId);
    // A board that the profile lacks leaves the score list and the empty note as the template has
    // them.
    if (board != profile.boards.end()) instance->ListScores(board->second);
    instance->ListAchievements(profile.achievements);
    root->Require<PopupDialog>("Popup")->Show([root](int) { root->Destroy(); });
}

void BoardDisplay::ListScores(const std::vector<GamesProfile::Score>& scores) {
    emptyNote->SetActive(scores.empty());
    for (size_t rank = 0; rank < scores.size(); ++rank) {
        SceneObject* row = Instantiate(scoreRow, scoreList);
        // With three colours, rank index 5 is held to 2. The list must not be empty, because
        // `size() - 1` would wrap around.
        row->Require<Box>("Medal")->SetColor(medalColors[std::min(rank, medalColors.size() - 1)]);
        row->Require<Label>("Medal/Rank")->SetText(std::to_string(rank + 1));
        row->Require<Label>("Score")->SetText(
            Translation::Format("board.distance", WholeMetres(scores[rank].value)));
        row->Require<Label>("Date")->SetText(LongDate(scores[rank].date));
    }
}

void BoardDisplay::ListAchievements(const std::map<std::string, double>& percentages) {
    for (SceneObject* row : achievementList->Children()) {
        const auto found = percentages.find(row->Name());
        // From percent to the bar's fraction, so 45 becomes 0.45. An achievement missing from the
        // map counts as not begun.
        const float done = found == percentages.end() ? 0 : static_cast<float>(found->second / 100);
        auto* fill = row->Require<UIProgressBar>("Bar/Track/Fill");
        fill->SetValue(done);
        fill->Object()->SetActive(done > 0);
        row->Require("Done")->SetActive(done >= 1);
    }
}

}  // namespace kerfu
