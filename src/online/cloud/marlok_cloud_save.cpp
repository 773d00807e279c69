#include "online/cloud/marlok_cloud_save.h"

#include "core/global.h"
#include "core/remote/cloud_settings.h"
#include "engine/base/date_text.h"
#include "engine/base/preferences.h"
#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "missions/games_service/game_center_gpgs_manager.h"

namespace kerfu {
namespace {

/// The remote setting is the limit, and the preference of the same name the count.
constexpr std::string_view NAG_COUNT = "cloudsave-nagcount";
constexpr int DEFAULT_MAX_NAGS = 2;

}  // namespace

KERFU_COMPONENT(MarlokCloudSave);

void MarlokCloudSave::Create() {
    auto* service = Global::instance->Object()->Add<MarlokCloudSave>();
    service->Listen(GameCenter_GPGSManager::SignedInEvent, OnSignin);
    active = true;
}

void MarlokCloudSave::AddFileHandler(const std::string& filename, FileHandler handler) {
    fileLoaders.emplace(filename, std::move(handler));
}

void MarlokCloudSave::FetchFiles() {
    for (const auto& [filename, handler] : fileLoaders) {
        GamesService::Get().OpenSavedGame(filename, [](const auto& game) {
            if (game) ReadFile(*game);
        });
    }
}

void MarlokCloudSave::ReadFile(const GamesService::SavedGame& game) {
    GamesService::Get().ReadSavedGame(game, [game](const std::optional<Bytes>& data) {
        // First, so that the handler can save what it makes of the file.
        gpgsFiles[game.name] = game;
        if (data) fileLoaders.at(game.name)({*data});
    });
}

int MarlokCloudSave::MaxSignInNags() {
    return CloudSettings::GetInt(NAG_COUNT, DEFAULT_MAX_NAGS);
}

void MarlokCloudSave::OnSignin(bool signedIn) {
    if (signedIn) return FetchFiles();
    if (!std::exchange(bSignInNag, false)) return;
    const int nags = Preferences::GetInt(NAG_COUNT);
    if (nags < MaxSignInNags()) GameCenter_GPGSManager::SignIn();
    Preferences::SetInt(NAG_COUNT, nags + 1);
}

bool MarlokCloudSave::SaveFile(const std::string& filename, ByteView data) {
    if (!gpgsFiles.contains(filename)) return false;
    // With the date as its played time, the newer of two saves wins a conflict.
    const DateTime now = Time::UtcNow();
    GamesService::Get().CommitSavedGame(
        {filename, now - DateTime::Min(), "Saved game at " + IsoDateTime(now)}, data);
    return true;
}

bool MarlokCloudSave::DeleteFile(const std::string& filename) {
    const auto file = gpgsFiles.extract(filename);
    if (file) GamesService::Get().DeleteSavedGame(file.mapped());
    return !file.empty();
}

}  // namespace kerfu
