/*
 * Turns taps on the bottom bar into calls on the services that Init stores. OnStart connects each
 * button through OnTap and follows the moments flag, which shows or hides the moments button. The
 * subscriptions, those of opened pop-ups included, go into DisposeOnDestroy, so none calls back
 * into a destroyed view. Init must run before OnStart, which already reads _moments.
 */
#include "lobby/views/bottom/LobbyBottomView.h"

#include "collections/contracts/IMomentsAlbumLoader.h"
#include "collections/contracts/IMomentsViewModel.h"
#include "collections/contracts/popups/ICollectionsPopUps.h"
#include "framework/contracts/AudioItem.h"
#include "lobby/contracts/ILobbyViewModel.h"
#include "lobby/contracts/popups/ILobbyPopUps.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application::Views {

void LobbyBottomView::Init(std::shared_ptr<ILobbyViewModel> lobbyViewModel,
                           std::shared_ptr<ICollectionsPopUps> collectionsPopUps,
                           std::shared_ptr<ILobbyPopUps> lobbyPopUps,
                           std::shared_ptr<IMomentsViewModel> moments,
                           std::shared_ptr<IMomentsAlbumLoader> albums) {
    _lobbyViewModel = std::move(lobbyViewModel);
    _collectionsPopUps = std::move(collectionsPopUps);
    _lobbyPopUps = std::move(lobbyPopUps);
    _moments = std::move(moments);
    _albums = std::move(albums);
}

void LobbyBottomView::OnStart() {
    ADisposableView::OnStart();
    OnTap(_collectionButton, &LobbyBottomView::OpenCollections);
    OnTap(_storeButton, &LobbyBottomView::OpenStore);
    OnTap(_scheduleButton, &LobbyBottomView::OpenSchedule);
    OnTap(_momentsButton, &LobbyBottomView::OpenMoments);
    DisposeOnDestroy().Add(_moments->MomentsEnabled().Subscribe([this](bool enabled) {
        UpdateMomentsButton(enabled);
    }));
}

// The reference is read once, here: an empty one is skipped, so a bar lacking a button still
// starts, but a button assigned later gets no handler.
void LobbyBottomView::OnTap(const Engine::Ref<Engine::Button>& button, void (LobbyBottomView::*action)()) {
    if (Engine::Button* found = button.Get()) {
        DisposeOnDestroy().Add(found->OnClickAsObservable().Subscribe([this, action](Rx::Unit) {
            // The sound is optional; without an audio service the action still runs.
            if (AudioService != nullptr) {
                AudioService->PlaySound(Framework::AudioItem::ButtonTap);
            }
            (this->*action)();
        }));
    }
}

void LobbyBottomView::UpdateMomentsButton(bool enabled) {
    if (Engine::Button* button = _momentsButton.Get()) {
        // Switches the whole object, so the icon, the caption and the parts loaded over the button
        // go with it.
        button->Object().SetActive(enabled);
    }
}

void LobbyBottomView::OpenCollections() {
    // Nothing waits for the result; the subscription is kept so that it ends with the view at the
    // latest.
    DisposeOnDestroy().Add(_collectionsPopUps->ShowCollectionsPopup().Subscribe());
}

void LobbyBottomView::OpenStore() {
    _lobbyViewModel->OpenStore();
}

void LobbyBottomView::OpenSchedule() {
    DisposeOnDestroy().Add(_lobbyPopUps->ShowHostSchedulePopup().Subscribe());
}

void LobbyBottomView::OpenMoments() {
    _albums->Open("");
}

}  // namespace Tovak::Application::Views
