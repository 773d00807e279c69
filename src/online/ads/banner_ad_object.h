#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class Canvas;
class UIRect;

/// Stands where the banner is, directly under a canvas, and lifts its sibling "HudManager" clear.
class BannerAdObject : public Component {
public:
    static inline Handle<BannerAdObject> instance;

private:
    void OnCreate() override;
    void Refresh();

    Handle<Canvas> canvas;
    Handle<UIRect> bannerRect;
    Handle<UIRect> mainRect;
};

}  // namespace kerfu
