#pragma once

#include "app/contracts/IMenuViewModel.h"
#include "framework/logging/Log.h"

namespace Tovak::Mock {

// The side menu's operations as the test scenes' menu mocks answer them: nobody is signed in, and every
// command only logs its name under the mock's own class (Self::CallerClass). The menu's state never changes.
template <class Self>
class MockMenuOperations : public Application::IMenuViewModel {
public:
    bool IsFacebookLoggedIn() const override { return false; }
    bool IsSignedInWithGoogle() const override { return false; }
    // The mock menu shows every log-in button.
    bool IsFacebookAvailable() const override { return true; }
    bool IsGoogleSignInAvailable() const override { return true; }
    void BackToLobby() override { Framework::Log::WhoCalledMe(Self::CallerClass); }
    void PlayGame() override { Framework::Log::WhoCalledMe(Self::CallerClass); }
    void PlayHostGameMode(Framework::ShowGameModel) override {
        Framework::Log::WhoCalledMe(Self::CallerClass);
    }
    void ToggleVoice(bool) override { Framework::Log::WhoCalledMe(Self::CallerClass); }
    void ToggleMusic(bool) override { Framework::Log::WhoCalledMe(Self::CallerClass); }
    void ToggleSound(bool) override { Framework::Log::WhoCalledMe(Self::CallerClass); }
    void ToggleHideGifts(bool) override { Framework::Log::WhoCalledMe(Self::CallerClass); }
    void LinkFacebook() override { Framework::Log::WhoCalledMe(Self::CallerClass); }
    void SignInWithApple() override { Framework::Log::WhoCalledMe(Self::CallerClass); }
    void LogInWithGooglePlayGames() override { Framework::Log::WhoCalledMe(Self::CallerClass); }
    void LogInWithGoogle() override { Framework::Log::WhoCalledMe(Self::CallerClass); }
    void LogOut(bool) override { Framework::Log::WhoCalledMe(Self::CallerClass); }
    Rx::Observable<bool> MenuStateChanged() override { return Rx::Observable<>::Never<bool>(); }
};

}  // namespace Tovak::Mock
