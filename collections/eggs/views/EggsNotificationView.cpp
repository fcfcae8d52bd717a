/*
 * Keeps the top bar's badge in step with the eggs' view model and turns a tap into a request for
 * the collections pop-up. OnStart wires the subscriptions, whose handlers switch the badge through
 * SetBadge or note which egg is being opened. They are handed to DisposeOnDestroy, because
 * handlers that hold a bare this must not outlive the view.
 */
#include "collections/eggs/views/EggsNotificationView.h"

#include <exception>
#include <utility>

#include "framework/logging/Log.h"
#include "protocol/api/Egg.pb.h"

namespace Tovak::Application::Views {

void EggsNotificationView::Init(std::shared_ptr<IEggsViewModel> eggsViewModel,
                                std::shared_ptr<ICollectionsPopUps> overlayPopUpViewModel) {
    _eggsViewModel = std::move(eggsViewModel);
    _overlayPopUpViewModel = std::move(overlayPopUpViewModel);
}

void EggsNotificationView::SetBadge(bool active) {
    if (Engine::SceneObject* badge = _eggsNotificationObject.Get()) {
        badge->SetActive(active);
    }
}

bool EggsNotificationView::TopHudIconVisible() {
    return _eggsViewModel->TopHudIconVisible().Value();
}

void EggsNotificationView::OnStart() {
    ADisposableView::OnStart();
    // Without a view model nothing is subscribed, so the handlers below can use it unchecked.
    if (_eggsViewModel == nullptr) {
        SetBadge(false);
        return;
    }
    DisposeOnDestroy().Add(_eggsViewModel->TopHudIconVisible().Subscribe(
        [this](bool visible) { SetBadge(visible && _eggsViewModel->HasEggToOpen()); }));
    if (Engine::Button* button = _eggsNotificationButton.Get()) {
        // The handler copies the pop-ups' pointer; if that is null, a tap completes without
        // opening anything.
        DisposeOnDestroy().Add(
            button->OnClickAsObservable()
                .SelectMany([popUps = _overlayPopUpViewModel](Rx::Unit) {
                    return popUps != nullptr ? popUps->ShowCollectionsPopup()
                                             : Rx::Observable<>::ReturnUnit();
                })
                .Subscribe([](Rx::Unit) {}, [](std::exception_ptr error) { Framework::Log::Error(error); }));
    }
    DisposeOnDestroy().Add(
        Rx::Observable<>::FromEvent(_eggsViewModel->OnEggsUpdated(), Token()).Subscribe([this](Rx::Unit) {
            SetBadge(_eggsViewModel->HasEggToOpen() && TopHudIconVisible());
        }));
    // The event itself says that an egg is ready, so only the icon's visibility is checked.
    DisposeOnDestroy().Add(
        Rx::Observable<>::FromEvent(_eggsViewModel->OnEggReadyToOpen(), Token()).Subscribe([this](Rx::Unit) {
            SetBadge(TopHudIconVisible());
        }));
    DisposeOnDestroy().Add(Rx::Observable<>::FromEvent(_eggsViewModel->OnEggOpeningStarted(), Token())
                               .Subscribe([this](const Api::Egg& egg) { _lastEggId = egg.egg_id(); }));
    DisposeOnDestroy().Add(Rx::Observable<>::FromEvent(_eggsViewModel->OnEggOpened(), Token())
                               .Subscribe([this](const std::string& eggId) {
                                   // Only the egg noted when its opening started hides the badge;
                                   // another egg's id leaves it unchanged.
                                   if (eggId == _lastEggId) {
                                       SetBadge(false);
                                       _lastEggId.clear();
                                   }
                               }));
    // Sets the badge for the state at start, before any event arrives.
    SetBadge(_eggsViewModel->HasEggToOpen() && TopHudIconVisible());
}

}  // namespace Tovak::Application::Views
