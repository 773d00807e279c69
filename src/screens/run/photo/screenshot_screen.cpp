/*
 * Runs photo mode from opening to leaving. OnEnable swaps the run's camera for a separate rig
 * placed on the doll, which it follows until a picture is taken. TakeShot starts Capture, which
 * renders scene and overlay into one offscreen target, shows the result as a still and stores it
 * as a JPEG in the external cache folder. The static shareState then holds the rig and swaps the
 * camera button for share and discard, until Discard goes back to framing. OnDisable deletes the
 * file and gives the run its camera back.
 */
#include "screens/run/photo/screenshot_screen.h"

#include <fmt/format.h>

#include "core/android/activity.h"
#include "core/android/toast.h"
#include "core/game_manager.h"
#include "core/global.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/ui_rect.h"
#include "engine/render/camera.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/window/screen.h"
#include "gameplay/audio/audio_manager.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/player/player_controller.h"
#include "online/analytics/analytics.h"
#include "platform/settings.h"
#include "replay/brasken_replay_manager.h"
#include "ui/input/gamepad.h"
#include "ui/layout/rect_transform_extension.h"
#include "ui/screens/game_screen_manager.h"

namespace kerfu {
namespace {

using RunScreen = GameScreenManager::Screen;
using android::widget::Toast;

constexpr int PICTURE_SIZE = 1024;
constexpr int PICTURE_SAMPLES = 4;
constexpr int JPEG_QUALITY = 90;

std::string ShareText() {
    const std::string handle = Settings::GetString("photo.makerHandle");
    return fmt::format("Look at my action shot! #{} #Marlok{}\n{}", "KerfuBrasken",
                       handle.empty() ? "" : " by " + handle,
                       Settings::GetString("photo.gamePage"));
}

}  // namespace

KERFU_COMPONENT(ScreenshotScreen);

void ScreenshotScreen::Declare(Fields<ScreenshotScreen>& type) {
    type.Field("followRate", &ScreenshotScreen::followRate)
        .Field("screenshotSystemPrefab", &ScreenshotScreen::screenshotSystemPrefab);
}

void ScreenshotScreen::ScreenAwake() {
    instance = this;
    AssignButtonListener(Object(), "Back", [this] { Back(); });
    AssignButtonListener(Object(), "Buttons/Camera", [this] { TakeShot(); });
    AssignButtonListener(Object(), "Buttons/Share", [this] { OnShareClicked(); });
    AssignButtonListener(Object(), "Buttons/Discard", [this] { Discard(); });
    // Built inactive, the rig stays out of the scene until OnEnable has placed it and switched it
    // on.
    screenshotSystemRoot = InstantiateInactive(screenshotSystemPrefab);
    SSRenderCamera = screenshotSystemRoot->Require<Camera>("Pivot/Camera");
    UIRenderCamera = screenshotSystemRoot->Require<Camera>("OrthoCamera");
    SSRenderCameraFlash = Object()->Require("Rect/Flash");
}

void ScreenshotScreen::OnEnable() {
    active = true;
    renderTarget = std::make_shared<RenderTarget>(PICTURE_SIZE, PICTURE_SIZE, PICTURE_SAMPLES);
    target = PlayerController::instance->playerXForm;
    // Placing the rig before it is switched on starts it at the doll, rather than letting it drift
    // over from where it was last left.
    screenshotSystemRoot->SetPosition(target->Position());
    screenshotSystemRoot->SetActive(true);
    Discard();
    GameManager::instance->cameraController->Object()->SetActive(false);
    Object()->Require<Animator>()->Play("Enter");
}

void ScreenshotScreen::OnDisable() {
    // A capture that never got past its one-frame wait would leave takingShot set, and TakeShot
    // would then refuse each later press.
    active = takingShot = false;
    Discard();
    screenshotSystemRoot->SetActive(false);
    if (const auto path = GetFilePath()) {
        std::error_code ignored;
        // The overload with an error code doesn't throw when the file can't be deleted. There may
        // be no file at all, if no picture was taken.
        std::filesystem::remove(*path, ignored);
    }
    renderTarget = nullptr;
    GameManager::instance->ScreenshotMode();
    GameManager::instance->cameraController->Object()->SetActive(true);
}

void ScreenshotScreen::OnUpdate() {
    if (Gamepad::GetButtonDown(Gamepad::Button::BACK) ||
        Gamepad::GetButtonDown(Gamepad::Button::SCREENSHOT))
        Back();
}

void ScreenshotScreen::OnLateUpdate() {
    if (shareState) return;
    // Unscaled time keeps the rig moving while the run is frozen. At a followRate of 1 and 60
    // frames a second it closes a sixtieth of the gap each frame.
    screenshotSystemRoot->SetPosition(Lerp(screenshotSystemRoot->Position(), target->Position(),
                                           Time::UnscaledDelta() * followRate));
    // Every frame, since the window can be resized.
    UpdateCameraRect();
}

void ScreenshotScreen::Back() {
    Analytics::ScreenshotBack();
    GameScreenManager::instance->GoToScreen(
        BraskenReplayManager::PlayingReplay() ? RunScreen::ReplayScreen : RunScreen::GameScreen);
    AudioManager::Play(SoundType::UI_Button_Back);
}

Rect ScreenshotScreen::GetPreviewRect() const {
    Rect rect = RectTransformExtension::GetScreenRect(*Object()->Require<UIRect>("Rect"),
                                                      *ScreenManager::canvas);
    // The vertical axis is flipped to count from the bottom: on a screen 1080 high, a rectangle
    // from 200 to 800 gets a y of 280.
    rect.y = static_cast<float>(Screen::Height()) - rect.Max().y;
    return rect;
}

void ScreenshotScreen::UpdateCameraRect() {
    SSRenderCamera->SetPixelRect(GetPreviewRect());
}

void ScreenshotScreen::SetButtonsReadyToShare(bool state) {
    shareState = state;
    for (const char* button : {"Buttons/Share", "Buttons/Discard"})
        Object()->Require(button)->SetActive(state);
    for (const char* button : {"Buttons/Camera", "Slow"})
        Object()->Require(button)->SetActive(!state);
}

// Doubles as the reset for OnEnable and OnDisable. It leaves the stored file alone, which the next
// shot overwrites and OnDisable removes.
void ScreenshotScreen::Discard() {
    SetButtonsReadyToShare(false);
    SSRenderCameraFlash->SetActive(false);
    SSRenderCameraFlash->Require<Image>("Still")->SetSprite(nullptr);
    SSRenderCamera->SetEnabled(true);
    UpdateCameraRect();
}

void ScreenshotScreen::TakeShot() {
    // The camera button stays up while Capture waits for its frame, so a second press has to be
    // turned away here.
    if (takingShot) return;
    Analytics::ScreenshotTakePhoto();
    StartRoutine(Capture());
}

Routine ScreenshotScreen::Capture() {
    takingShot = true;
    SSRenderCamera->target = renderTarget;
    // The full viewport makes the scene fill the square picture. UpdateCameraRect puts the camera
    // back into the viewfinder afterwards.
    SSRenderCamera->viewport = {0, 0, 1, 1};
    SSRenderCamera->Render();
    SSRenderCamera->target = nullptr;
    UpdateCameraRect();
    co_await NextFrame();

    UIRenderCamera->target = renderTarget;
    UIRenderCamera->Object()->SetActive(true);
    // The overlay's camera has only just been activated and renders at once, so the canvases are
    // brought up to date by hand first. It draws second, over the scene already in the target.
    Canvas::UpdateAll();
    UIRenderCamera->Render();
    UIRenderCamera->Object()->SetActive(false);
    UIRenderCamera->target = nullptr;

    const std::shared_ptr<Texture> picture = renderTarget->ReadPixels();
    SSRenderCameraFlash->Require<Image>("Still")->SetSprite(Sprite::Of(picture));
    const bool stored = Store(*picture);
    takingShot = false;
    SSRenderCamera->SetEnabled(false);
    screenshotSystemRoot->Require<SoundSource>("Sound")->Play();
    SSRenderCameraFlash->SetActive(true);
    SetButtonsReadyToShare(true);
    // This must follow SetButtonsReadyToShare, which has just shown the button. Without a stored
    // file there is nothing to share, and with no folder OnShareClicked would throw on the empty
    // path.
    Object()->Require("Buttons/Share")->SetActive(stored);
}

bool ScreenshotScreen::Store(const Texture& picture) {
    const auto path = GetFilePath();
    if (path && WriteFile(*path, picture.EncodeJpeg(JPEG_QUALITY))) return true;
    const std::runtime_error failure(path ? "the picture could not be written to " + *path
                                          : "there is no folder for the picture");
    Analytics::LogException(failure, /*isFatal=*/false);
    Toast::ShowText(fmt::format("Error: {}", failure.what()), Toast::LENGTH_LONG);
    return false;
}

void ScreenshotScreen::OnShareClicked() {
    Analytics::ScreenshotSharePhoto();
    Global::Share(Object()->Require("Buttons/Share")->Position(), "", ShareText(),
                  GetFilePath().value());
}

std::optional<std::string> ScreenshotScreen::GetFilePath() {
    if (GetFileDir().empty()) return std::nullopt;
    return GetFileDir() + "/KerfuBrasken.jpg";
}

const std::string& ScreenshotScreen::GetFileDir() {
    // Only a folder that was found is kept. After an empty result the next call asks again, so
    // storage that is mounted later is still picked up.
    if (!externalCacheDir.empty()) return externalCacheDir;
    try {
        const BridgeHandle& activity = android::app::Activity::Current().jo;
        if (const auto folder =
                activity ? activity->Call<BridgeHandle>("getExternalCacheDir") : nullptr) {
            externalCacheDir = folder->Call<std::string>("getPath");
        }
    } catch (const std::exception& error) {
        // The storage may be unmounted. Whoever wanted to write there reports it.
        Log::Debug("no external cache folder: {}", error.what());
    }
    return externalCacheDir;
}

}  // namespace kerfu
