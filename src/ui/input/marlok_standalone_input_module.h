#pragma once

#include <array>
#include <optional>

#include "engine/canvas/events/pointer_input_module.h"
#include "engine/input/key.h"

namespace kerfu {

class Control;

/// Mouse, touches, and navigation by keys, pads and remotes. `Gamepad` sets its axes and keys.
class MarlokStandaloneInputModule : public PointerInputModule {
public:
    using CustomDirectionLogic = std::function<Vec2(Vec2)>;

    /// Two named input axes; an empty name is off.
    struct AxisPair {
        static void Declare(Fields<AxisPair>& type);
        Vec2 Read() const;

        std::string horizontal;
        std::string vertical;
        bool invertVertical = false;
        CustomDirectionLogic logic;
    };

    static constexpr float DEFAULT_DEAD_ZONE = 0.25f;

    static void Declare(Fields<MarlokStandaloneInputModule>& type);

    bool ShouldActivate() const override;
    void Activate() override;
    void Deactivate() override { ClearSelection(); }
    void Process() override;

    /// Each component is -1, 0 or 1.
    Vec2 GetRawMoveVector() const;

    void EnableMouse() { mouseDisabled = false; }
    void DisableMouse();
    void HighlightSelected() { Send(System().Selected(), &SelectHandler::OnSelect); }
    /// Selects where navigation starts on a screen. A direction held at that moment has made
    /// its first move by it, and repeats from there.
    void StartFrom(Control* start);

    std::array<AxisPair, 2> axes = {{{"Horizontal", "Vertical"}, {}}};
    /// Up, down, left, right.
    std::optional<std::array<Key, 4>> navigationPad;
    /// Only without any name does `submitButtonKC` count.
    std::optional<std::string> submitButton = "Submit";
    Key submitButtonKC = Key::None;
    std::string cancelButton = "Cancel";
    float inputActionsPerSecond = 10;
    /// Seconds before a held direction repeats.
    float repeatDelay = 0.5f;
    bool forceModuleActive = false;
    /// Up to this density the drag threshold is not scaled.
    float dragThresholdScaleDpi = 160;
    float deadZone = DEFAULT_DEAD_ZONE;

private:
    void OnStart() override;

    /// When a key asks for navigation while nothing that can be pressed is selected, selects the
    /// screen's starting control. True when the key has done all it should this frame.
    bool StartNavigationIfLost();
    bool SendUpdateEventToSelectedObject();
    bool SendMoveEventToSelectedObject();
    /// A key of a navigation axis or of the pad went down in this frame.
    bool WasNavigationKeyPressed() const;
    bool IsMouseUsed() const;
    void SendSubmitEventToSelectedObject();
    /// False when no finger is on the screen.
    bool ProcessTouchEvents();
    void ProcessMouseButton(PointerRecord::Button button);

    float prevActionTime = 0;
    Vec2 lastMoveVector;
    int consecutiveMoveCount = 0;
    int64_t startedOnFrame = -1;
    bool mouseDisabled = false;
};

}  // namespace kerfu
