#include "core/save/game_data.h"
#include "engine/base/enum_names.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/physics/joint.h"
#include "engine/window/screen.h"
#include "gameplay/doll/driver.h"
#include "gameplay/glider/glider_controller.h"
#include "gameplay/player/player_controller.h"
#include "playtest/command.h"
#include "playtest/pilot.h"
#include "world/brasken_world_section.h"

namespace kerfu::playtest {
namespace {

constexpr int LEFT_FINGER = 20;
constexpr int RIGHT_FINGER = 21;

Hold held;

/// The widest gap in the joints of the doll that it was measured on.
float maxJointGap = 0;
Handle<Driver> measuredDoll;

void SetFinger(int finger, float across, bool& isDown, bool down) {
    if (std::exchange(isDown, down) == down) return;
    const Vec2 screen(Screen::Width(), Screen::Height());
    Input::Feed(FingerEvent{finger, screen * Vec2(across, 0.5f), down});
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
    if (std::exchange(measuredDoll, doll) != doll) maxJointGap = 0;
    for (const Joint* joint : doll->Object()->GetAllInChildren<Joint>()) {
        maxJointGap = std::max(maxJointGap, joint->Gap());
    }
}

const SetUpStep WATCH_JOINTS([](Session& session) {
    session.onFrameEnded.Subscribe(MeasureJoints).Detach();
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
});

}  // namespace

}  // namespace kerfu::playtest
