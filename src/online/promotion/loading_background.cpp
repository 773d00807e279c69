/*
 * Keeps one picture in memory for the next loading screen and fetches its successor from a remote
 * list. The state lives in variables of this file, shared by all components, so it outlasts any
 * one screen. OnEnable shows the picture at hand, then either starts Setup, which leads through
 * the configuration and the list to FinishSetup, or calls LoadImage.
 */
#include "online/promotion/loading_background.h"

#include <nlohmann/json.hpp>

#include "engine/canvas/image.h"
#include "engine/math/random.h"
#include "engine/scene/fields.h"
#include "online/cache/download_cache.h"
#include "online/config/cloud_config.h"
#include "online/json_members.h"

namespace kerfu {
namespace {

constexpr int CACHED_PICTURES = 10;

LoadingBackground::State state = LoadingBackground::State::NotSetUp;
std::vector<std::string> filenames;
size_t nextIndex = 0;
bool isLoading = false;
std::shared_ptr<Sprite> loadedImage;

DownloadCache& Cache() {
    static DownloadCache cache("LoadingScreenImages", true, CACHED_PICTURES, false);
    return cache;
}

/// Empty for a malformed list.
std::vector<std::string> ReadAddresses(const std::optional<std::string>& text) {
    const Json list = ParseJson(text.value_or("")).value_or(Json());
    std::vector<std::string> addresses;
    if (!list.is_array()) return {};
    for (const Json& item : list) {
        // One item that is no object discards the whole list, while an object without a usable
        // "uri" is just skipped.
        if (!item.is_object()) return {};
        if (auto uri = TextMember(item, "uri"); !uri.empty()) addresses.push_back(std::move(uri));
    }
    return addresses;
}

void FinishSetup(const std::optional<std::string>& list) {
    filenames = ReadAddresses(list);
    state =
        filenames.empty() ? LoadingBackground::State::Disabled : LoadingBackground::State::Ready;
    LoadingBackground::LoadImage();
}

}  // namespace

KERFU_COMPONENT(LoadingBackground);

void LoadingBackground::OnCreate() {
    if (!loadedImage) loadedImage = Resources::Require<Sprite>("Common/DefaultLoadingScreen");
}

void LoadingBackground::OnEnable() {
    // Comes before the fetch, whose callback changes the shared picture but not this image.
    if (loadedImage) Object()->Require<Image>()->SetSprite(loadedImage);
    state == State::NotSetUp ? Setup() : LoadImage();
}

void LoadingBackground::Setup() {
    if (state != State::NotSetUp) return;
    state = State::SettingUp;
    CloudConfig::GetCurrent([](const CloudConfig* config) {
        if (!config || config->loadingScreenConfigUri.empty()) return FinishSetup(std::nullopt);
        Cache().FetchText(config->loadingScreenConfigUri, FinishSetup);
    });
}

void LoadingBackground::LoadImage() {
    // The flag is raised only in the Ready state, since the first test ends the condition
    // otherwise. A call during a running fetch returns here.
    if (state != State::Ready || std::exchange(isLoading, true)) return;
    // With three addresses the index runs 0, 1, 2, 0, and each return to 0 shuffles again.
    if (nextIndex == 0) Random::Shuffle(filenames);
    Cache().FetchSprite(filenames[nextIndex], [](std::shared_ptr<Sprite> sprite) {
        loadedImage = std::move(sprite);
        isLoading = false;
        nextIndex = (nextIndex + 1) % filenames.size();
    });
}

LoadingBackground::State LoadingBackground::CurrentState() {
    return state;
}

}  // namespace kerfu
