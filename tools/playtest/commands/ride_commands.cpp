#include "core/game_manager.h"
#include "core/save/game_data.h"
#include "engine/base/enum_names.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sight_line.h"
#include "engine/window/screen.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/doll/driver.h"
#include "gameplay/glider/glider_controller.h"
#include "gameplay/player/player_controller.h"
#include "playtest/command.h"
#include "playtest/gestures.h"
#include "playtest/pilot.h"
#include "world/brasken_world_section.h"

namespace kerfu::playtest {
namespace {

constexpr int LEFT_FINGER = 20;
constexpr int RIGHT_FINGER = 21;
/// Metres around the doll's middle that count as the doll.
constexpr float DOLL_REACH = 0.5f;

Hold held;

/// The widest gap in the joints of the doll that it was measured on.
float maxJointGap = 0;
Handle<Driver> measuredDoll;

/// The longest time in this run that anything stood between the camera and the living doll, and
/// what stood there when that stretch began.
float longestHidden = 0;
float hiddenFor = 0;
std::string hiddenBy;
std::string longestHiddenBy;

void SetFinger(int finger, float across, bool& isDown, bool down) {
    if (std::exchange(isDown, down) == down) return;
    const Vec2 screen(Screen::Width(), Screen::Height());
    HoldFinger(finger, screen * Vec2(across, 0.5f), down);
}

void SetFingers(Hold hold) {
    SetFinger(LEFT_FINGER, 0.3f, held.left, hold.left);
    SetFinger(RIGHT_FINGER, 0.7f, held.right, hold.right);
}

/// Plays until the time is up or the doll is dead.
void Ride(Session& session, float seconds, const std::function<Hold()>& decide) {
    if (!PlayerController::instance) throw Failure("there is no run");
    for (int frames = RoundToInt(seconds / Session::FRAME_SECONDS); frames > 0; --frames) {
        if (!PlayerController::instance || PlayerController::instance->dead) break;
        if (Time::Scale() > 0) {
            SetFingers(decide());
        } else {
            // A page has stopped the run: Back closes it.
            SetFingers({});
            for (const bool down : {true, false}) Input::Feed(KeyEvent{Key::Escape, down});
            session.WaitUntil([] { return Time::Scale() > 0; }, 1);
        }
        session.Frame();
    }
    SetFingers({});
}

const Command HOLD("hold", [](Session&, const Arguments& arguments) {
    const std::string& halves = arguments.Text(0);
    const Hold hold{halves == "left" || halves == "both", halves == "right" || halves == "both"};
    if (!hold.left && !hold.right && halves != "none") throw Failure("left, right, both or none");
    SetFingers(hold);
});

const Command PILOT("pilot", [](Session& session, const Arguments& arguments) {
    Pilot pilot;
    Ride(session, arguments.Number(0), [&] { return pilot.Decide(); });
});

const Command COAST("coast", [](Session& session, const Arguments& arguments) {
    Ride(session, arguments.Number(0), [] { return Hold(); });
});

void MeasureJoints() {
    if (!PlayerController::instance) return;
    Driver* doll = PlayerController::instance->player;
    if (std::exchange(measuredDoll, doll) != doll) {
        maxJointGap = longestHidden = hiddenFor = 0;
        longestHiddenBy.clear();
    }
    for (const Joint* joint : doll->Object()->GetAllInChildren<Joint>()) {
        maxJointGap = std::max(maxJointGap, joint->Gap());
    }
}

/// What stands between the camera and a point of the doll: the ground, or anything drawn that is
/// not the player's own. Empty while that point is in sight.
std::string WhatHides(const PlayerController& player, const Vec3& eye, const Vec3& point) {
    const Vec3 toPoint = point - eye;
    // The doll's own half a metre may rest on the ground.
    const float length = glm::length(toPoint) - DOLL_REACH;
    static const LayerMask GROUND = LayerMask::Of({"Ground"});
    if (length > 0 && Physics::Raycast(eye, toPoint, length, GROUND)) return "the ground";
    // The player's own things: the doll, its glider and its shield's bubble.
    const std::array<const SceneObject*, 3> own = {
        player.Object(), player.player->Object(),
        player.glider ? player.glider->Object() : nullptr};
    const SightFilter notOwn = [&own](const MeshRenderer& renderer) {
        const SceneObject* thing = renderer.Object();
        return std::ranges::none_of(
            own, [thing](const SceneObject* part) { return part && thing->IsWithin(part); });
    };
    const std::vector<MeshRenderer*> hiders =
        MeshesInSight(eye, point, DOLL_REACH, Faded::Ignored, notOwn);
    return hiders.empty() ? "" : hiders.front()->Object()->Path();
}

/// What hides the doll from the camera: its middle and its head are both out of sight, for a
/// player who sees either knows where the doll is. Empty while it is in sight.
std::string WhatHidesDoll(const PlayerController& player) {
    const CameraController* rig = GameManager::instance->cameraController;
    if (!rig || !rig->myCamera) return "";
    const Vec3 eye = rig->myCamera->Object()->Position();
    std::string hider = WhatHides(player, eye, player.playerXForm->Position());
    if (const SceneObject* head = player.player->driversHead; head && !hider.empty()) {
        if (WhatHides(player, eye, head->Position()).empty()) hider.clear();
    }
    return hider;
}

void MeasureView() {
    const PlayerController* player = PlayerController::instance;
    if (!player || player->dead || !GameManager::instance->gameStartedAndIntroOver) return;
    if (Time::Scale() <= 0) return;
    const std::string hider = WhatHidesDoll(*player);
    if (hider.empty()) {
        hiddenFor = 0;
        return;
    }
    if (hiddenFor == 0) hiddenBy = hider;
    hiddenFor += Time::UnscaledDelta();
    if (hiddenFor > longestHidden) longestHiddenBy = hiddenBy;
    longestHidden = std::max(longestHidden, hiddenFor);
}

const SetUpStep WATCH_RIDE([](Session& session) {
    session.onFrameEnded.Subscribe(MeasureJoints).Detach();
    session.onFrameEnded.Subscribe(MeasureView).Detach();
});

const StateFields RUN_STATE([](Json& state) {
    const PlayerController* player = PlayerController::instance;
    if (!player) return;
    const Vec3 position = player->playerXForm->Position();
    state["distance"] = GameData::travelledDistance;
    state["section"] = player->currentSection ? player->currentSection->Object()->Name() : "";
    state["speed"] = player->GetCurrentVelocityMagnitude();
    state["position"] = {position.x, position.y, position.z};
    state["stamina"] = player->GetStaminaRemaining01();
    state["tucking"] = PlayerController::Tucking();
    state["gliding"] = player->glider && player->glider->bGliderActive;
    state["inWater"] = player->inWater;
    state["runCoins"] = GameData::coinsCollected;
    state["dead"] = player->dead;
    state["deathType"] = EnumName(player->killedBy);
    state["maxJointGap"] = maxJointGap;
    state["longestHidden"] = longestHidden;
    state["longestHiddenBy"] = longestHiddenBy;
});

}  // namespace

}  // namespace kerfu::playtest
