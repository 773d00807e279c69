#pragma once

#include <map>
#include <optional>

#include "ui/bling/ui_bling_renderer.h"

namespace kerfu {

/// Flies icons of named kinds across an overlay of its own, which outlives the scenes.
class UIBlinger : public Component {
public:
    /// Does nothing when the id is taken.
    static void AddBlingType(const std::string& id, std::shared_ptr<Sprite> sprite,
                             BlingParams blingParams);

    /// Positions are screen pixels. The type must have been added.
    static RoutineHandle Bling(int amount, const std::string& id, Vec2 screenPos,
                               Vec2 screenTargetPos, std::function<void()> onComplete = {},
                               const std::optional<BlingParams>& customBlingParams = {});

private:
    static UIBlinger& Instance();

    void OnLateUpdate() override;

    std::map<std::string, Handle<UIBlingRenderer>> blingTypes;
};

}  // namespace kerfu
