#pragma once

#include "engine/scene/component.h"

namespace kerfu {

/// Signs the player in to the games service, silently at first, and announces the outcome.
class GameCenter_GPGSManager : public Component {
public:
    /// Adds it to the app-wide object, unless it is there.
    static void Create();

    /// With the service's own dialog.
    static void SignIn();
    static void SignOut();
    static void OnUserAuthenticated(bool signedIn);

    static bool UserSignedIn();
    /// The last attempt has had its outcome.
    static bool UserSignInComplete() { return signInComplete; }
    /// The silent attempt failed, and the dialog was not allowed.
    static bool SignInPending() { return signInPending; }
    static bool SignInDialogAllowed() { return signInDialogAllowed; }
    /// Allowing the dialog takes up a pending sign-in.
    static void SetSignInDialogAllowed(bool allowed);

    static inline Handle<GameCenter_GPGSManager> instance;
    /// After every attempt, and with false on signing out.
    static inline Event<bool> SignedInEvent;

private:
    void OnCreate() override;
    static void OnSilentSignIn(bool signedIn);

    static inline bool signInComplete = false;
    static inline bool signInPending = false;
    static inline bool signInDialogAllowed = false;
};

}  // namespace kerfu
