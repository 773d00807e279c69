/*
 * Runs sign-in to the games service through static state shared by the whole app. Creating the
 * component configures the service and makes the silent attempt. If that fails, the dialog follows
 * at once when it is allowed; otherwise the sign-in stays pending until `SetSignInDialogAllowed`
 * permits it.
 */
#include "missions/games_service/game_center_gpgs_manager.h"

#include "core/global.h"
#include "engine/scene/fields.h"
#include "missions/games_service/achievements.h"
#include "online/cloud/marlok_cloud_save.h"
#include "platform/games/games_service.h"

namespace kerfu {

KERFU_COMPONENT(GameCenter_GPGSManager);

void GameCenter_GPGSManager::Create() {
    if (!instance) instance = Global::instance->Object()->Add<GameCenter_GPGSManager>();
}

void GameCenter_GPGSManager::OnCreate() {
    GamesService::Get().Configure(MarlokCloudSave::Active());
    GamesService::Get().SignInSilently(OnSilentSignIn);
}

void GameCenter_GPGSManager::OnSilentSignIn(bool signedIn) {
    // Nothing is announced here, since the interactive attempt will raise the event with its own
    // outcome.
    if (!signedIn && signInDialogAllowed) return SignIn();
    // Before the announcement, since a listener may answer it with `SignIn`.
    signInPending = !signedIn;
    OnUserAuthenticated(signedIn);
}

void GameCenter_GPGSManager::OnUserAuthenticated(bool signedIn) {
    signInComplete = true;
    SignedInEvent.Raise(signedIn);
    if (signedIn) Achievements::Refresh();
}

void GameCenter_GPGSManager::SignIn() {
    signInPending = signInComplete = false;
    GamesService::Get().SignInInteractively(OnUserAuthenticated);
}

void GameCenter_GPGSManager::SignOut() {
    // Otherwise allowing the dialog later would sign the player straight back in.
    signInPending = false;
    GamesService::Get().SignOut();
    SignedInEvent.Raise(false);
}

bool GameCenter_GPGSManager::UserSignedIn() {
    return GamesService::Get().IsAuthenticated();
}

void GameCenter_GPGSManager::SetSignInDialogAllowed(bool allowed) {
    signInDialogAllowed = allowed;
    if (allowed && signInPending) SignIn();
}

}  // namespace kerfu
