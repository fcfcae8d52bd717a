#pragma once

#include "framework/contracts/ShowGameModel.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Application {

// The side menu: navigation, the sound switches, linking a social account and logging out.
class IMenuViewModel {
public:
    virtual ~IMenuViewModel() = default;
    virtual bool IsFacebookLoggedIn() const = 0;
    virtual bool IsSignedInWithGoogle() const = 0;
    // Whether the platform offers the sign-in at all: a log-in button is offered only where it can work.
    virtual bool IsFacebookAvailable() const = 0;
    virtual bool IsGoogleSignInAvailable() const = 0;
    virtual void BackToLobby() = 0;
    // The current room, or the first room of the games list when there is none.
    virtual void PlayGame() = 0;
    virtual void PlayHostGameMode(Framework::ShowGameModel room) = 0;
    virtual void ToggleVoice(bool on) = 0;
    virtual void ToggleMusic(bool on) = 0;
    virtual void ToggleSound(bool on) = 0;
    virtual void ToggleHideGifts(bool hide) = 0;
    virtual void LinkFacebook() = 0;
    virtual void SignInWithApple() = 0;
    virtual void LogInWithGooglePlayGames() = 0;
    virtual void LogInWithGoogle() = 0;
    // Logs out and restarts; with the prompt, a social session first shows its disconnected pop-up.
    virtual void LogOut(bool withoutPromptPopUp) = 0;
    virtual Rx::Observable<bool> MenuStateChanged() = 0;
    virtual Rx::Observable<Rx::Unit> LogInProviderLinked() = 0;
};

}  // namespace Tovak::Application
