#pragma once

#include <memory>
#include <vector>

#include "framework/contracts/IApplicationService.h"
#include "framework/images/IImageViewModel.h"
#include "framework/popups/PopUpTextView.h"
#include "liveops/contracts/IEventService.h"
#include "liveops/contracts/popups/LiveOpsPopUpViews.h"
#include "liveops/views/events/PendingBadgeView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Application::Views {

// A timed event's stage reward: its payout and unlockable, the stage rewards still waiting, the event's
// title picture for a collection event, and the event's analytics. Confirming or closing collects it, with
// the reward pop-ups' sound. Its animator plays the count of shown rewards, 1 to 4, as its "state".
class EventRewardPopUpView : public Application::EventRewardPopUpView {
public:
    static constexpr int MaximumRewardsSupportedByAnimation = 4;

    Engine::Ref<PendingBadgeView> _badge;
    Engine::Ref<Engine::RawImage> _titleImage;
    // The panel (its rim) and its height with the title picture; without it the panel is `_titleSpace`
    // shorter, the parts under the picture standing on its bottom.
    Engine::Ref<Engine::RectTransform> _panel;
    float _panelHeight = 0;
    float _titleSpace = 0;

    void Init(std::shared_ptr<IEventService> eventService,
              Di::Optional<Framework::IApplicationService> applicationService);
    using Level = Di::Level<EventRewardPopUpView, Application::EventRewardPopUpView>;
    using Injection = Di::Method<&EventRewardPopUpView::Init>;
    using References = Engine::References<&EventRewardPopUpView::_badge, &EventRewardPopUpView::_titleImage,
                                          &EventRewardPopUpView::_panel>;

    void SetData(const Api::BonusReward& bonusReward) override;
    void SetupTitle(const Api::BonusReward& bonusReward);
    // Boosters as one item, then the reward base's payout.
    void SetPayout(const std::vector<Api::RewardItem>& payout) override;
    void SetPopupActive(bool active) override;
    void Confirm() override;
    void Close() override;

protected:
    void OnDestroy() override;

private:
    void PlayCollectSound();
    void ShowTitle(bool shown);

    std::shared_ptr<IEventService> _eventService;
    std::shared_ptr<Framework::IApplicationService> _applicationService;
    Engine::NotCopied<Rx::SerialDisposable> _imageLoading;
};

}  // namespace Tovak::Application::Views
