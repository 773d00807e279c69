#include "screens/run/guides/how_to_play.h"

#include "core/save/game_data.h"
#include "engine/base/time.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/image.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/ui_rect.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "ui/input/gamepad.h"

namespace kerfu {
namespace {

/// Canvas units.
constexpr float PAGE_WIDTH = 730;

float RestingX(int page) {
    return -PAGE_WIDTH * static_cast<float>(page);
}

bool HasViewedPages() {
    return GameData::GetFlag(GameData::GameFlag::ViewedHowToPlay);
}

}  // namespace

KERFU_COMPONENT(HowToPlay);

void HowToPlay::Declare(Fields<HowToPlay>& type) {
    type.Field("snapForce", &HowToPlay::snapForce)
        .Field("velocityToSnap", &HowToPlay::velocityToSnap)
        .Field("selectedTabImage", &HowToPlay::selectedTabImage)
        .Method("BackPressed", &HowToPlay::BackPressed)
        .Method("SetFocus", &HowToPlay::SetFocus)
        .Method("Turn", &HowToPlay::Turn);
}

void HowToPlay::SetActive(bool value, std::function<void()> onDone) {
    HowToPlay* pages =
        instance ? instance.Get() : Scenes::FindFirst<HowToPlay>(Search::IncludeInactive);
    if (!pages) return;
    pages->Object()->SetActive(value);
    if (value) {
        pages->onDone = std::move(onDone);
    } else if (const auto callback = std::exchange(pages->onDone, {})) {
        callback();
    }
}

bool HowToPlay::GetActive() {
    return instance && instance->Object()->IsActiveSelf();
}

void HowToPlay::OnCreate() {
    instance = this;
    SceneObject* root = Object()->Require("Root");
    scrollView = root->GetInChildren<ScrollView>(Search::IncludeInactive);
    backButton = root->Require("Back");
    for (Image* tab : root->Require("Tabs")->GetAllInChildren<Image>(Search::IncludeInactive))
        tabs.emplace_back(tab);
    originalSprite = tabs.at(0)->GetSprite();
    finger = root->Require("Finger");
    finger->SetActive(!HasViewedPages());
}

void HowToPlay::Reset() {
    currentItem = 0;
    scrollView->velocity = {};
    SetContentX(0);
    isSnapped = true;
    isAutoScrolling = false;
    SwitchTab();
    if (HasViewedPages()) backButton->SetActive(true);
}

void HowToPlay::OnUpdate() {
    if (Gamepad::TakeBackPress()) return BackPressed();
    if (Input::WasPressed(Key::LeftArrow)) Turn(-1);
    if (Input::WasPressed(Key::RightArrow)) Turn(1);

    if (scrollView->IsDragging()) isAutoScrolling = false;
    if (!isAutoScrolling)
        currentItem = std::clamp(RoundToInt(ContentX() / -PAGE_WIDTH), 0, LastPage());
    const bool flung = !isAutoScrolling && glm::length(scrollView->velocity) > velocityToSnap;
    if (flung || scrollView->IsDragging()) {
        isSnapped = false;
        snapSpeed = 0;
    } else if (!isSnapped) {
        Focus(currentItem);
        if (!CheckFocus(currentItem)) return;
        isSnapped = true;
        isAutoScrolling = false;
        SwitchTab();
    }
}

void HowToPlay::SetFocus(int screenIndex) {
    snapSpeed = 0;
    currentItem = std::clamp(screenIndex, 0, LastPage());
    isAutoScrolling = true;
    isSnapped = false;
    if (currentItem > 0) finger->SetActive(false);
}

void HowToPlay::SwitchTab() {
    for (int page = 0; page <= LastPage(); ++page) {
        tabs[page]->SetSprite(page == currentItem ? selectedTabImage : originalSprite);
    }
    Object()->Require("Root/Previous")->SetActive(currentItem > 0);
    Object()->Require("Root/Next")->SetActive(currentItem < LastPage());
    if (currentItem > 0) finger->SetActive(false);
    if (currentItem == LastPage()) backButton->SetActive(true);
}

void HowToPlay::Focus(int screenIndex) {
    scrollView->velocity = {};
    snapSpeed += snapForce * Time::UnscaledDelta();
    SetContentX(MoveTowards(ContentX(), RestingX(screenIndex), snapSpeed));
}

bool HowToPlay::CheckFocus(int screenIndex) const {
    return ContentX() == RestingX(screenIndex);
}

float HowToPlay::ContentX() const {
    return scrollView->content->AnchoredPosition().x;
}

void HowToPlay::SetContentX(float x) {
    scrollView->content->SetAnchoredPosition({x, scrollView->content->AnchoredPosition().y});
}

}  // namespace kerfu
