#pragma once

#include "engine/scene/component.h"

namespace kerfu {

/// The stars that circle a dead doll's head, with a twitter that fades away.
class DizzyStars : public Component {
public:
    static void Declare(Fields<DizzyStars>& type);

    void OnUpdate() override;

    Handle<SceneObject> head;
    float offset = 0.25f;
    float fadeTime = 1;

private:
    Routine FadeSound();

    bool soundFaded = false;
};

}  // namespace kerfu
