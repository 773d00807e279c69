#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class Graphic;

/// The row of stars in the rating popup. Each star's button calls "selected" with its number.
class StarButton : public Component {
public:
    static void Declare(Fields<StarButton>& type);

    void Selected(int value);

    /// 0 until one is chosen.
    static inline int rating = 0;

    std::vector<Handle<Graphic>> stars;
    /// Shown only while there is a rating.
    Handle<SceneObject> submit;

private:
    void OnUpdate() override;
};

}  // namespace kerfu
