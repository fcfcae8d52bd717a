/*
 * Declares the component that links the bar's four buttons to the lobby's services.
 * BottomBarTemplate fills the button references while building the bar, injection supplies the
 * services through Init, and OnStart then joins the two. From there on taps and the moments flag
 * drive it.
 */
#pragma once

#include <memory>

#include "collections/contracts/popups/ICollectionsPopUps.h"
#include "framework/views/ADisposableView.h"
#include "lobby/contracts/popups/ILobbyPopUps.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Engine {
class Button;
}  // namespace Tovak::Engine

namespace Tovak::Application {
class ILobbyViewModel;
class IMomentsAlbumLoader;
class IMomentsViewModel;
}  // namespace Tovak::Application

namespace Tovak::Application::Views {

// The lobby's bottom bar: the collections, the store, today's host schedule and the moments albums, the last
// shown only while moments are enabled.
class LobbyBottomView : public Framework::ADisposableView {
public:
    // The button references are public so that the template can set them from outside.
    Engine::Ref<Engine::Button> _collectionButton;
    Engine::Ref<Engine::Button> _storeButton;
    Engine::Ref<Engine::Button> _scheduleButton;
    Engine::Ref<Engine::Button> _momentsButton;

    using Level = Di::Level<LobbyBottomView, Framework::ADisposableView>;
    using References = Engine::References<&LobbyBottomView::_collectionButton, &LobbyBottomView::_storeButton,
                                          &LobbyBottomView::_scheduleButton, &LobbyBottomView::_momentsButton>;

    // Only stores the services; nothing is subscribed or called until OnStart.
    void Init(std::shared_ptr<ILobbyViewModel> lobbyViewModel,
              std::shared_ptr<ICollectionsPopUps> collectionsPopUps,
              std::shared_ptr<ILobbyPopUps> lobbyPopUps, std::shared_ptr<IMomentsViewModel> moments,
              std::shared_ptr<IMomentsAlbumLoader> albums);
    using Injection = Di::Method<&LobbyBottomView::Init>;

    // Does nothing when the moments button's reference is empty.
    void UpdateMomentsButton(bool enabled);

protected:
    void OnStart() override;

private:
    // The action is a pointer to a member function called on this view, so one handler body serves
    // all four buttons.
    void OnTap(const Engine::Ref<Engine::Button>& button, void (LobbyBottomView::*action)());
    void OpenCollections();
    void OpenStore();
    void OpenSchedule();
    void OpenMoments();

    // Shared ownership keeps the services alive for as long as the view whose tap handlers call
    // them.
    std::shared_ptr<ILobbyViewModel> _lobbyViewModel;
    std::shared_ptr<ICollectionsPopUps> _collectionsPopUps;
    std::shared_ptr<ILobbyPopUps> _lobbyPopUps;
    std::shared_ptr<IMomentsViewModel> _moments;
    std::shared_ptr<IMomentsAlbumLoader> _albums;
};

}  // namespace Tovak::Application::Views
