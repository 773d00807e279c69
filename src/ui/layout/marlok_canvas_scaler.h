#pragma once

#include "engine/scene/component.h"

namespace kerfu {

/// Scales its canvas with the screen's area, in steps of a quarter, or an eighth below the
/// reference.
class MarlokCanvasScaler : public Component {
public:
    static void Declare(Fields<MarlokCanvasScaler>& type);
    static float ScaleFor(Vec2 screen, Vec2 reference);

    Vec2 referenceResolution{1280, 720};

private:
    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override;
};

/// Grows its object from `minimumScale` on a 4:3 screen to `maximumScale` on a 21:9 one.
class AspectRatioScaler : public Component {
public:
    static void Declare(Fields<AspectRatioScaler>& type);

    void OnUpdate() override;

    float minimumScale = 1;
    float maximumScale = 1;

protected:
    virtual void Apply(float scale) { Object()->SetLocalScale(Vec3(scale)); }

private:
    Vec2 res;
};

/// The same, but sets the ratio of an `AspectFitter` on its object if there is one.
class AspectRatioFitterScaler : public AspectRatioScaler {
protected:
    void Apply(float scale) override;
};

}  // namespace kerfu
