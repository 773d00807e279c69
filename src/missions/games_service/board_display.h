#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "platform/games/games_profile.h"

namespace kerfu {

/// The desktop's board display: a popup over any scene with the best runs and the achievements.
class BoardDisplay : public Component {
public:
    static void Declare(Fields<BoardDisplay>& type);

    /// Nothing while one is showing.
    static void Show(const GamesProfile& profile, const std::string& boardId);

    static inline Handle<BoardDisplay> instance;

private:
    void ListScores(const std::vector<GamesProfile::Score>& scores);
    void ListAchievements(const std::map<std::string, double>& percentages);

    Handle<SceneObject> scoreList;
    Handle<SceneObject> scoreRow;
    Handle<SceneObject> emptyNote;
    /// By rank; the last serves all further ranks.
    std::vector<Color> medalColors;
    /// Holds a row for each achievement, named by its identifier.
    Handle<SceneObject> achievementList;
};

}  // namespace kerfu
