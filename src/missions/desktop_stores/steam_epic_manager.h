#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace kerfu {

/// The desktop stores' sign-in, for a desktop store build. It holds its state and does nothing
/// yet; nothing in the game creates it.
class Steam_EpicManager : public Component {
public:
    static void Declare(Fields<Steam_EpicManager>& type);

    /// Adds it to the app-wide object, unless it is there.
    static void Create();

    static bool UserSignInComplete() { return signInComplete; }
    static void SetUserSignInComplete(bool complete) { signInComplete = complete; }
    static bool SignInPending() { return signInPending; }
    static void SetSignInPending(bool pending) { signInPending = pending; }
    static bool UserSignedIn() { return signedIn; }
    static void SetUserSignedIn(bool on) { signedIn = on; }

    static inline Handle<Steam_EpicManager> instance;
    static inline Event<bool> SignedInEvent;

private:
    void OnCreate() override;

    static inline bool signInComplete = false;
    static inline bool signInPending = false;
    static inline bool signedIn = false;
};

/// The player's friends on a desktop store; empty for now.
class Steam_EpicSocial {
public:
    struct SocialData {
        struct Friend {};

        std::map<std::string, Friend> friends;
    };

    /// Made on first use; making it starts an empty `current`.
    static Steam_EpicSocial& instance();
    static void AssignSignInListeners() {}

    static inline std::unique_ptr<SocialData> current;

private:
    Steam_EpicSocial() { current = std::make_unique<SocialData>(); }
};

/// A place for a desktop store's overlay widget; it has no behaviour yet.
class EpicWidget : public Component {
public:
    static void Declare(Fields<EpicWidget>& type);
};

}  // namespace kerfu
