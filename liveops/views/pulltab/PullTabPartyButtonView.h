#pragma once

#include <memory>
#include <vector>

#include "framework/assets/AddressableViews.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "framework/views/ADisposableView.h"
#include "liveops/contracts/IPullTabPartyViewModel.h"
#include "liveops/contracts/views/EventIconTimerView.h"
#include "net/IEventStatusService.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/tween/Handle.h"
#include "platform/tween/Sequence.h"

namespace Tovak::Api {
class EventsStatusResponse;
}  // namespace Tovak::Api

namespace Tovak::Views {

// The pull-tab party's button in the icon column: the pull-token balance, the countdown to the event's end,
// and a tap that opens the pop-up; pull tokens fly to it. When the balance nears the token limit it shakes
// until a change finds the limit no longer reached, and shows "You have {0} Pull Tokens, let's Play!" for
// 3.7 s at the icon's left (the icon columns stand at the screen's right edge); a tap on it hides it.
class PullTabPartyButtonView : public Framework::ADisposableView {
public:
    static constexpr const char* TooltipFormat = "You have {0} Pull Tokens, let's Play!";

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Label> _tokensAmountText;
    Engine::Ref<Application::EventIconTimerView> _eventIconTimer;
    Engine::Ref<Engine::SceneObject> _tooltipPanel;
    Engine::Ref<Engine::CanvasGroup> _tooltipCanvasGroup;
    Engine::Ref<Engine::Button> _tooltipButton;
    Engine::Ref<Engine::Label> _tooltipText;
    // Optional: where flying pull tokens land; the icon shakes under it.
    Engine::Ref<Engine::SceneObject> _flyingTokenTarget;
    Engine::Ref<Engine::SceneObject> _icon;

    void Init(Di::Optional<Application::IPullTabPartyViewModel> pullTabPartyViewModel,
              Di::Optional<Framework::IApplicationService> applicationService,
              Di::Optional<Framework::IFlyingTokenViewModel> flyingTokenViewModel);
    using Level = Di::Level<PullTabPartyButtonView, Framework::ADisposableView>;
    using Injection = Di::Method<&PullTabPartyButtonView::Init>;
    using References =
        Engine::References<&PullTabPartyButtonView::_button, &PullTabPartyButtonView::_tokensAmountText,
                           &PullTabPartyButtonView::_eventIconTimer, &PullTabPartyButtonView::_tooltipPanel,
                           &PullTabPartyButtonView::_tooltipCanvasGroup,
                           &PullTabPartyButtonView::_tooltipButton, &PullTabPartyButtonView::_tooltipText,
                           &PullTabPartyButtonView::_flyingTokenTarget, &PullTabPartyButtonView::_icon>;

    // The countdown ended.
    Core::Event<>& OnTimerExpired() { return *timerExpired_; }

    void EventStatusChanged();
    void OnTokenLimitPercentageReached(int percentage);
    void StartIconShaking();
    void StopIconShaking();
    void ShowTooltip(int count);
    void HideTooltip();
    bool IsShaking() const { return shake_->IsActive(); }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowPopup();

    std::shared_ptr<Application::IPullTabPartyViewModel> _pullTabPartyViewModel;
    std::shared_ptr<Framework::IApplicationService> _applicationService;
    std::shared_ptr<Framework::IFlyingTokenViewModel> _flyingTokenViewModel;
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
    Engine::NotCopied<Core::Event<>> timerExpired_;
    Engine::NotCopied<Tween::Handle> shake_;
    Engine::NotCopied<Tween::Sequence> tooltip_;
    // The countdown started before the event's end.
    Engine::NotCopied<bool> counting_;
    // The icon's place at rest, where a stopped shake leaves it.
    Engine::NotCopied<Engine::Vector3> iconRest_;
};

// The icon column's place for the pull-tab button: loads it by address and shows while the events status
// names a pull-tab event that has not ended, except in a slot room (never in a scene that binds no service).
// It looks again on every status change and every change of the application's state but to host game mode.
// When the button's countdown ends it refreshes the status and hides until a status change shows it again.
class PullTabPartyAddressableButtonView : public Framework::AddressableObjectView {
public:
    void Init(Di::Optional<Framework::IApplicationService> applicationService,
              Di::Optional<Net::IEventStatusService> eventStatusService,
              Di::Optional<Application::IPullTabPartyViewModel> pullTabPartyViewModel) {
        _applicationService = std::move(applicationService);
        _eventStatusService = std::move(eventStatusService);
        _pullTabPartyViewModel = std::move(pullTabPartyViewModel);
    }
    using Level = Di::Level<PullTabPartyAddressableButtonView, Framework::AddressableObjectView>;
    using Injection = Di::Method<&PullTabPartyAddressableButtonView::Init>;

    void EventStatusChanged(const Api::EventsStatusResponse* status);

protected:
    void OnStart() override;
    void OnDestroy() override;
    void AssetLoaded(Engine::SceneObject& instance) override;

private:
    void OnTimerExpired();
    const Api::EventsStatusResponse* CurrentStatus() const;

    std::shared_ptr<Framework::IApplicationService> _applicationService;
    std::shared_ptr<Net::IEventStatusService> _eventStatusService;
    std::shared_ptr<Application::IPullTabPartyViewModel> _pullTabPartyViewModel;
    // The navigator's state the place follows (SlotRoomState).
    Framework::ApplicationState state_ = Framework::ApplicationState::Lobby;
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
};

}  // namespace Tovak::Views
