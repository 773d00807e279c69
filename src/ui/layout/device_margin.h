#pragma once

#include <optional>

#include "engine/canvas/ui_element.h"

namespace kerfu {

/// Keeps marked rectangles inside the screen's safe area, and clear of a banner advert.
class DeviceMargin : public Component {
public:
    enum class Edge {
        Left = 1,
        Bottom = 2,
        Right = 4,
        Top = 8,
        Horizontal = 5,
        Vertical = 10,
        All = 15
    };

    struct Listener {
        static void Declare(Fields<Listener>& type);
        /// Left, right, bottom and top, in canvas units.
        void Apply(Vec4 margins);

        Handle<UIRect> rect;
        std::vector<Edge> constraints = {Edge::All};
        /// The lower and upper offsets before any margin, so that margins never add up.
        std::optional<Vec4> start;
    };

    static void Declare(Fields<DeviceMargin>& type);
    /// Makes every enabled margin apply itself again.
    static void Refresh() { onRefresh.Raise(); }

    void ApplyMargins();

    static inline Event<> onRefresh;

    std::vector<Listener> listeners;
    bool ignoreBannerAdMargins = false;
    /// Covers the banner's band while there is one.
    Handle<UIRect> background;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { ApplyMargins(); }

    void MakeRoomForBanner(Vec4& margins);

    std::vector<Listener> childListeners;
};

/// Makes its own rectangle follow the `DeviceMargin` above it.
class DeviceMarginElement : public UIElement {
public:
    static void Declare(Fields<DeviceMarginElement>& type);

    std::vector<DeviceMargin::Edge> constraints = {DeviceMargin::Edge::All};
};

/// Marks where an editor would preview the margins.
class DeviceMarginSimulator : public Component {};

/// Tells when its rectangle turns from wide to tall, or back.
class DeviceOrientation : public UIElement {
public:
    enum class Orientation { None, Landscape, Portrait };

    static Orientation GetCurrentOrientation() { return lastOrientation; }

    void OnStart() override { OnResized(); }
    void OnResized() override;

    static inline Event<Orientation> onOrientationChanged;

private:
    static inline Orientation lastOrientation = Orientation::None;
};

/// Moves its object out of the way of a banner advert that shows when it is created.
class BannerAdjustments : public Component {
public:
    static void Declare(Fields<BannerAdjustments>& type);

    /// The local z of a camera, or the local y of anything else.
    float increment = 0;
    bool isCamera = false;

private:
    void OnCreate() override;
};

}  // namespace kerfu
