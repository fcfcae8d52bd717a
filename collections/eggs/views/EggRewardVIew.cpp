/*
 * Switches a lobby icon on and off from two events of the eggs service and keeps that service's
 * top-bar badge hidden for as long as the icon lives. Init must supply the services before
 * IconStart, which reads the current state, subscribes and takes the badge. OnDestroy gives the
 * badge back, guided by the flag that IconStart left.
 */
#include "collections/eggs/views/EggRewardVIew.h"

#include <exception>
#include <utility>

#include "framework/logging/Log.h"

namespace Tovak::Application::Views {

void EggRewardVIew::Init(std::shared_ptr<IEggsViewModel> eggsViewModel,
                         std::shared_ptr<ICollectionsPopUps> overlayPopUpViewModel) {
    _eggsViewModel = std::move(eggsViewModel);
    _overlayPopUpViewModel = std::move(overlayPopUpViewModel);
}

void EggRewardVIew::IconStart() {
    if (_eggsViewModel == nullptr) {
        SetActive(false);
        return;
    }
    // An egg may have become ready before this icon existed, so the starting state is asked for
    // and the events below only adjust it.
    SetActive(_eggsViewModel->HasEggToOpen());
    DisposeOnDestroy().Add(
        Rx::Observable<>::FromEvent(_eggsViewModel->OnEggReadyToOpen(), Token()).Subscribe([this](Rx::Unit) {
            SetActive(true);
        }));
    DisposeOnDestroy().Add(Rx::Observable<>::FromEvent(_eggsViewModel->OnEggOpened(), Token())
                               .Subscribe([this](const std::string&) { SetActive(false); }));
    _eggsViewModel->ShowTopHudIcon(false);
    // Stays false after the early return above.
    _badgeTaken = true;
}

void EggRewardVIew::OnIconPressed() {
    if (_overlayPopUpViewModel != nullptr) {
        (void)_overlayPopUpViewModel->ShowCollectionsPopup().Subscribe(
            [](Rx::Unit) {}, [](std::exception_ptr error) { Framework::Log::Error(error); });
    }
}

void EggRewardVIew::OnDestroy() {
    // The badge comes back only when this icon took it away (a delayed start may not have come yet).
    if (_badgeTaken && _eggsViewModel != nullptr) {
        _eggsViewModel->ShowTopHudIcon(true);
    }
    AHudIconView::OnDestroy();
}

}  // namespace Tovak::Application::Views
