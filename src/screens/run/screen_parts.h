#pragma once

#include <string>

namespace kerfu {

class SceneObject;

// What several of the run's screens have in common.

/// Plays a message on a "Scenes/Run/Parts/Feedback".
void ShowFeedback(SceneObject& feedback, const std::string& text);
/// Puts the player's eggs into the slots of a "Scenes/Run/Parts/EggPouch".
void FillEggPouch(SceneObject& pouch);

/// Fades out, and goes straight into a new run.
void FadeToNextRun();
void FadeToCave();

}  // namespace kerfu
