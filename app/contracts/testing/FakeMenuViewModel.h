/*
 * Lets a test drive code that depends on the menu's view model. The queries read plain flags that
 * the test sets, while the commands only append to one ordered log. Commands and state are not
 * connected: no command changes a flag or publishes on a stream, so the test plays out the
 * consequences itself.
 */
#pragma once

#include <string>
#include <vector>

#include "app/contracts/IMenuViewModel.h"
#include "platform/rx/Subject.h"

namespace Tovak::Application {

// Records every call by name; a test publishes on the two streams through their subjects.
class FakeMenuViewModel final : public IMenuViewModel {
public:
    bool IsFacebookLoggedIn() const override { return facebookLoggedIn; }
    bool IsSignedInWithGoogle() const override { return signedInWithGoogle; }
    bool IsFacebookAvailable() const override { return facebookAvailable; }
    bool IsGoogleSignInAvailable() const override { return googleAvailable; }
    void BackToLobby() override { calls.emplace_back("BackToLobby"); }
    void PlayGame() override { calls.emplace_back("PlayGame"); }
    // Of the room only GameId reaches the log, after a space; its other values cannot be checked
    // through this fake.
    void PlayHostGameMode(Framework::ShowGameModel room) override {
        calls.emplace_back("PlayHostGameMode " + room.GameId);
    }
    // Flags are logged as 1 or 0, so ToggleVoice(true) gives "ToggleVoice 1". The std::string is
    // needed because two character pointers cannot be joined with +.
    void ToggleVoice(bool on) override { calls.emplace_back(std::string("ToggleVoice ") + (on ? "1" : "0")); }
    void ToggleMusic(bool on) override { calls.emplace_back(std::string("ToggleMusic ") + (on ? "1" : "0")); }
    void ToggleSound(bool on) override { calls.emplace_back(std::string("ToggleSound ") + (on ? "1" : "0")); }
    void ToggleHideGifts(bool hide) override {
        calls.emplace_back(std::string("ToggleHideGifts ") + (hide ? "1" : "0"));
    }
    // Linking leaves facebookLoggedIn as it was and does not fire logInProviderLinked.
    void LinkFacebook() override { calls.emplace_back("LinkFacebook"); }
    void SignInWithApple() override { calls.emplace_back("SignInWithApple"); }
    void LogInWithGooglePlayGames() override { calls.emplace_back("LogInWithGooglePlayGames"); }
    void LogInWithGoogle() override { calls.emplace_back("LogInWithGoogle"); }
    void LogOut(bool withoutPromptPopUp) override {
        calls.emplace_back(std::string("LogOut ") + (withoutPromptPopUp ? "1" : "0"));
    }
    Rx::Observable<bool> MenuStateChanged() override { return menuStateChanged.AsObservable(); }
    Rx::Observable<Rx::Unit> LogInProviderLinked() override { return logInProviderLinked.AsObservable(); }

    bool facebookLoggedIn = false;
    bool signedInWithGoogle = false;
    bool facebookAvailable = true;
    bool googleAvailable = true;
    Rx::Subject<bool> menuStateChanged;
    Rx::Subject<Rx::Unit> logInProviderLinked;
    std::vector<std::string> calls;
};

}  // namespace Tovak::Application
