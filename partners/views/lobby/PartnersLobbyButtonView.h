#pragma once

#include <memory>

#include "framework/assets/AddressableViews.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/views/ADisposableView.h"
#include "net/IEventStatusService.h"
#include "partners/contracts/IPartnersViewModel.h"
#include "partners/contracts/popups/IPartnersPopUps.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/tasks/Task.h"

namespace Tovak::Application::Views {

// The partners event's lobby button: the time left (or "ENDED"), the token balance while the event runs and
// the red dot. A tap loads the event and opens the hub; a server's error answer hides the button. Active
// exactly while the events status announces the event.
class PartnersLobbyButtonView : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Label> _playerTokens;
    Engine::Ref<Engine::SceneObject> _notificationMark;
    Engine::Ref<Engine::Label> _timerLabel;

    void Init(std::shared_ptr<IPartnersViewModel> partners, Di::Optional<IPartnersPopUps> popUps,
              Di::Optional<Net::IEventStatusService> eventStatus,
              Di::Optional<Framework::ITransparentLoadingScreenViewModel> loadingScreen) {
        partners_ = std::move(partners);
        popUps_ = std::move(popUps);
        eventStatus_ = std::move(eventStatus);
        loadingScreen_ = std::move(loadingScreen);
    }
    using Level = Di::Level<PartnersLobbyButtonView, Framework::ADisposableView>;
    using Injection = Di::Method<&PartnersLobbyButtonView::Init>;
    using References =
        Engine::References<&PartnersLobbyButtonView::_button, &PartnersLobbyButtonView::_playerTokens,
                           &PartnersLobbyButtonView::_notificationMark,
                           &PartnersLobbyButtonView::_timerLabel>;

    // The button's object came on (true) or went off.
    Core::Event<bool>& OnStateChanged() { return *stateChanged_; }
    Core::Event<>& OnClicked() { return *clicked_; }
    // Applies an events status (also run on every change of the shared status).
    void EventStatusChanged(const Api::EventsStatusResponse& status);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetShown(bool shown);
    void StartTimer(Core::DateTime end);
    void WriteTimer();
    Tasks::Task<> OnButtonClicked();

    std::shared_ptr<IPartnersViewModel> partners_;
    std::shared_ptr<IPartnersPopUps> popUps_;
    std::shared_ptr<Net::IEventStatusService> eventStatus_;
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> loadingScreen_;
    std::optional<Core::DateTime> endDateTime_;
    Engine::NotCopied<Rx::SerialDisposable> timer_;
    Engine::NotCopied<Core::EventConnection> statusChanged_;
    Engine::NotCopied<Core::Event<bool>> stateChanged_;
    Engine::NotCopied<Core::Event<>> clicked_;
};

// The lobby's place for the partners button: loads it by address, and shows it exactly while the event is
// announced and the player is in no slot room. The loaded button is the view model's LobbyButton.
class AddressablePartnersButtonView : public Framework::AddressableObjectView {
public:
    void Init(std::shared_ptr<IPartnersViewModel> partners,
              Di::Optional<Net::IEventStatusService> eventStatus,
              Di::Optional<Framework::IApplicationService> application) {
        partners_ = std::move(partners);
        eventStatus_ = std::move(eventStatus);
        application_ = std::move(application);
    }
    using Level = Di::Level<AddressablePartnersButtonView, Framework::AddressableObjectView>;
    using Injection = Di::Method<&AddressablePartnersButtonView::Init>;

protected:
    void OnStart() override;
    void OnDestroy() override;
    void AssetLoaded(Engine::SceneObject& instance) override;

private:
    void UpdateVisibility();

    std::shared_ptr<IPartnersViewModel> partners_;
    std::shared_ptr<Net::IEventStatusService> eventStatus_;
    std::shared_ptr<Framework::IApplicationService> application_;
    // The navigator's state the place follows: the one it is in at the start, then each one it moves to.
    Framework::ApplicationState state_ = Framework::ApplicationState::Lobby;
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
};

}  // namespace Tovak::Application::Views
