/*
 * Declares a button view whose three collaborators arrive through Init, the method named for
 * injection, while its button and label are scene references listed in References. The cooldown is
 * held as an integer count beside one replaceable timer subscription, and event connections are
 * gathered in a list.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/contracts/IInventoryViewModel.h"
#include "framework/views/ADisposableView.h"
#include "onboarding/contracts/IFeaturesUnlockService.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/SerialDisposable.h"
#include "room/contracts/IGiftViewModel.h"

namespace Tovak::Application::Views {

// The room's one-tap thumbs-up: sends the thumbs-up gift as a paid gift, then rests for 10 s showing the
// seconds left (nothing the first second, then 9 to 1). Shown with the gift buttons' unlock step.
class ThumbsUpButtonView : public Framework::ADisposableView {
public:
    static constexpr int CooldownSeconds = 10;
    static constexpr int AnalyticsLimit = 20;

    Engine::Ref<Engine::Button> _sendGiftButton;
    Engine::Ref<Engine::Label> _sendButtonText;
    using Level = Di::Level<ThumbsUpButtonView, Framework::ADisposableView>;
    using References = Engine::References<&ThumbsUpButtonView::_sendGiftButton, &ThumbsUpButtonView::_sendButtonText>;

    void Init(std::shared_ptr<IGiftViewModel> giftViewModel,
              std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
              std::shared_ptr<IFeaturesUnlockService> featuresUnlockService);
    using Injection = Di::Method<&ThumbsUpButtonView::Init>;

    void SendGift();
    void OnCooldownTime();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowButton(bool shown);

    // Shared ownership keeps these three objects alive for as long as the view holds them. Each
    // pointer is null until it is assigned.
    std::shared_ptr<IGiftViewModel> _giftViewModel;
    std::shared_ptr<Framework::IInventoryViewModel> _inventoryViewModel;
    std::shared_ptr<IFeaturesUnlockService> _featuresUnlockService;
    int _countdownTime = 0;
    // A serial disposable holds one subscription at a time and disposes the old one when a new one
    // is set, so two cooldown timers kept here cannot run side by side.
    Engine::NotCopied<Rx::SerialDisposable> _cooldownTimerObserver;
    Engine::NotCopied<std::vector<Core::EventConnection>> _connections;
};

}  // namespace Tovak::Application::Views
