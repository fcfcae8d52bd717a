#pragma once

#include "app/contracts/IMenuViewModel.h"
#include "app/contracts/ITopHudViewModel.h"
#include "platform/core/CallerName.h"
#include "platform/di/Declarations.h"

namespace Tovak::SlotClient {

// The top bar and side menu of a stand-alone slot-room scene: nobody is signed in and no sign-in is offered,
// every command only logs its name, the top bar is never asked to show or hide, the menu's state never
// changes and a linked sign-in reads as done at once.
class MockOverlayService final : public Application::ITopHudViewModel, public Application::IMenuViewModel {
public:
    static constexpr Core::ClassTag CallerClass{"MockOverlayService"};
    using Interfaces = Di::Interfaces<Application::ITopHudViewModel, Application::IMenuViewModel>;

    Core::Event<bool>& TopHudSetActive() override { return topHudSetActive_; }
    void SetMenuActive(bool active) override;
    void ShowTopHud(bool show) override;

    bool IsFacebookLoggedIn() const override { return false; }
    bool IsSignedInWithGoogle() const override { return false; }
    bool IsFacebookAvailable() const override { return false; }
    bool IsGoogleSignInAvailable() const override { return false; }
    void BackToLobby() override;
    void PlayGame() override;
    void PlayHostGameMode(Framework::ShowGameModel room) override;
    void ToggleVoice(bool on) override;
    void ToggleMusic(bool on) override;
    void ToggleSound(bool on) override;
    void ToggleHideGifts(bool hide) override;
    void LinkFacebook() override;
    void SignInWithApple() override;
    void LogInWithGooglePlayGames() override;
    void LogInWithGoogle() override;
    void LogOut(bool withoutPromptPopUp) override;
    // Never emits.
    Rx::Observable<bool> MenuStateChanged() override;
    Rx::Observable<Rx::Unit> LogInProviderLinked() override;

private:
    Core::Event<bool> topHudSetActive_;
};

}  // namespace Tovak::SlotClient
