#include "screens/run/tutorial/replay_manager.h"

#include "engine/canvas/ui_rect.h"
#include "engine/scene/fields.h"
#include "engine/window/screen.h"

namespace kerfu {

/// The mark of a screen video that is being recorded. It starts hidden.
class RecordingIndicator : public Component {
    void OnCreate() override { Object()->SetActive(false); }
};

KERFU_COMPONENT(RecordingIndicator);

void ReplayManager::ShowUI(const UIRect& anchor, const std::function<void()>& callback) {
    const auto corners = anchor.WorldCorners();
    const Vec2 screen(Screen::Width(), Screen::Height());
    ShowUI(Vec2(corners[0]) / screen, Vec2(corners[2] - corners[0]) / screen, callback);
}

}  // namespace kerfu
