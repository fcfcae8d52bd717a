#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/assets/AddressableViews.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "framework/views/ADisposableView.h"
#include "liveops/contracts/IGoldenBallDropViewModel.h"
#include "liveops/contracts/views/EventIconTimerView.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Views {

// The golden ball drop's button in the lobby: the token balance, the countdown to the event's end, and a tap
// that opens the drop pop-up; OnTimerExpired when a running countdown reaches the end. Tokens won on a card
// show 0.6 s later, when their flight lands; the golden ball tokens fly to the button while it shows and the
// pop-up is closed.
class GoldenBallDropButtonView : public Framework::ADisposableView {
public:
    static constexpr double BalanceDelay = 0.6;

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Label> _ballsAmountText;
    Engine::Ref<Application::EventIconTimerView> _eventIconTimer;
    // Optional: where the flying golden ball tokens land.
    Engine::Ref<Engine::SceneObject> _flyingTokenTargetView;

    void Init(Di::Optional<Application::IGoldenBallDropViewModel> goldenBallDropViewModel,
              Di::Optional<Framework::IFlyingTokenViewModel> flyingTokenViewModel);
    using Level = Di::Level<GoldenBallDropButtonView, Framework::ADisposableView>;
    using Injection = Di::Method<&GoldenBallDropButtonView::Init>;
    using References =
        Engine::References<&GoldenBallDropButtonView::_button, &GoldenBallDropButtonView::_ballsAmountText,
                           &GoldenBallDropButtonView::_eventIconTimer,
                           &GoldenBallDropButtonView::_flyingTokenTargetView>;

    // The countdown ended.
    Core::Event<>& OnTimerExpired() { return *timerExpired_; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void EventStatusChanged();
    void UpdateFlyingTokenAnimationTarget();
    void ShowPopup();
    void UpdateBallsAmount();

    std::shared_ptr<Application::IGoldenBallDropViewModel> _goldenBallDropViewModel;
    std::shared_ptr<Framework::IFlyingTokenViewModel> _flyingTokenViewModel;
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
    Engine::NotCopied<Core::Event<>> timerExpired_;
    // The countdown started before the event's end.
    Engine::NotCopied<bool> counting_;
};

// The lobby column's place for the golden ball button: loads it by address and shows while the service has
// an event, except in a slot room (never in a scene that binds no service). When the event's countdown ends
// it fetches the event again and hides until the next check (the fetch's EventConfigChanged, or a change of
// the application's state) finds it running.
class GoldenBallAddressableButtonView : public Framework::AddressableObjectView {
public:
    void Init(Di::Optional<Application::IGoldenBallDropViewModel> goldenBallDropViewModel,
              Di::Optional<Framework::IApplicationService> applicationService) {
        _goldenBallDropViewModel = std::move(goldenBallDropViewModel);
        _applicationService = std::move(applicationService);
    }
    using Level = Di::Level<GoldenBallAddressableButtonView, Framework::AddressableObjectView>;
    using Injection = Di::Method<&GoldenBallAddressableButtonView::Init>;

    void EventStatusChanged();

protected:
    void OnStart() override;
    void OnDestroy() override;
    void AssetLoaded(Engine::SceneObject& instance) override;

private:
    void OnTimerExpired();

    std::shared_ptr<Application::IGoldenBallDropViewModel> _goldenBallDropViewModel;
    std::shared_ptr<Framework::IApplicationService> _applicationService;
    // The navigator's state the button follows (SlotRoomState).
    Framework::ApplicationState state_ = Framework::ApplicationState::Lobby;
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
};

}  // namespace Tovak::Views
