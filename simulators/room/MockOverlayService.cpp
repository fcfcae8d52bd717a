/*
 * Answers the scene's menu and top-bar commands by logging the call under this mock's class tag
 * and dropping the arguments, so no switch, sign-in or room change has an effect or is remembered.
 * The two streams differ: one stays silent, the other answers at once.
 */
#include "simulators/room/MockOverlayService.h"

#include "framework/logging/Log.h"

namespace Tovak::SlotClient {

void MockOverlayService::SetMenuActive(bool /*active*/) {
    Framework::Log::WhoCalledMe(CallerClass);
}

// Logs only: TopHudSetActive isn't raised here, so its listeners hear nothing from this call.
void MockOverlayService::ShowTopHud(bool /*show*/) {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockOverlayService::BackToLobby() {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockOverlayService::PlayGame() {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockOverlayService::PlayHostGameMode(Framework::ShowGameModel /*room*/) {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockOverlayService::ToggleVoice(bool /*on*/) {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockOverlayService::ToggleMusic(bool /*on*/) {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockOverlayService::ToggleSound(bool /*on*/) {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockOverlayService::ToggleHideGifts(bool /*hide*/) {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockOverlayService::LinkFacebook() {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockOverlayService::SignInWithApple() {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockOverlayService::LogInWithGooglePlayGames() {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockOverlayService::LogInWithGoogle() {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockOverlayService::LogOut(bool /*withoutPromptPopUp*/) {
    Framework::Log::WhoCalledMe(CallerClass);
}

Rx::Observable<bool> MockOverlayService::MenuStateChanged() {
    // Never neither emits nor completes, so code that waits for a first value here waits until it
    // unsubscribes.
    return Rx::Observable<>::Never<bool>();
}

Rx::Observable<Rx::Unit> MockOverlayService::LogInProviderLinked() {
    // Yields one unit to each subscriber, so a wait on the link ends at once.
    return Rx::Observable<>::ReturnUnit();
}

}  // namespace Tovak::SlotClient
