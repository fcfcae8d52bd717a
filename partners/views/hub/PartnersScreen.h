#pragma once

#include <memory>
#include <vector>

#include "economy/contracts/IRewardViewModel.h"
#include "net/IEventStatusService.h"
#include "partners/contracts/IPartnersViewModel.h"
#include "partners/contracts/popups/PartnersPopUpViews.h"
#include "partners/views/hub/HubPartnerControl.h"
#include "partners/views/hub/PartnersTutorialViewController.h"
#include "partners/views/invites/PartnerInvitesPopup.h"
#include "partners/views/popups/PartnersEventCompletedPopup.h"
#include "partners/views/popups/PartnersRewardPopUpView.h"
#include "partners/views/track/PartnersProgressionItemView.h"
#include "partners/views/wheel/PartnersMiniGameView.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/tasks/Task.h"

namespace Tovak::Application::Views {

// The partners event's hub: the grand prize and countdown, the token balance, the rules panel, the four
// partner slots and the completion effect. On opening it takes one branch: the grand prize when the event
// is completed, the end's rewards when it has ended, the tutorial when it is still to be shown, else the
// pending rewards. Its grand prize is claimed once however often its collect is pressed, and after the
// event's end closing it shows the token conversion reward.
class PartnersScreen : public Application::PartnersScreen {
public:
    enum class Branch { None, GrandPrize, Ended, Tutorial, PendingRewards };

    std::vector<Engine::Ref<HubPartnerControl>> _hubs;
    // One progression item per slot, in the same order.
    std::vector<Engine::Ref<PartnersProgressionItemView>> _partnersProgressionItems;
    Engine::Ref<Engine::Label> _tokensAmount;
    Engine::Ref<Engine::Label> _timerLabel;
    Engine::Ref<Engine::SceneObject> _timerPanel;
    Engine::Ref<Engine::Label> _mainPayoutText;
    Engine::Ref<Engine::SceneObject> _eventEnded;
    Engine::Ref<Engine::Button> _infoBtn;
    Engine::Ref<Engine::Button> _closeInfoBtn;
    Engine::Ref<Engine::SceneObject> _infoPanel;
    Engine::Ref<Engine::SceneObject> _completeFx;
    // Where the wheel screen and the reward pop-ups the hub opens go (the hub itself when none).
    Engine::Ref<Engine::SceneObject> _popupParent;
    // The tutorial over the first partnership, started on the tutorial's branch.
    Engine::Ref<PartnersTutorialViewController> _tutorialController;
    std::shared_ptr<Engine::SceneTemplate> _miniGameTemplate;
    std::shared_ptr<Engine::SceneTemplate> _milestoneRewardPopup;
    std::shared_ptr<Engine::SceneTemplate> _pendingRewardPopUpView;
    std::shared_ptr<Engine::SceneTemplate> _partnersInvitePopup;
    // The grand prize's pop-up (PartnersEventCompletedPopup).
    std::shared_ptr<Engine::SceneTemplate> _eventCompletedPopup;
    // Seconds between a completed partnership and its reward pop-up.
    float _milestoneRewardDelay = 1;

    void Init(std::shared_ptr<IPartnersViewModel> partners, Di::Optional<IRewardViewModel> rewards,
              Di::Optional<Net::IEventStatusService> eventStatus,
              std::shared_ptr<Di::Instantiator> instantiator);
    using Level = Di::Level<PartnersScreen, Application::PartnersScreen>;
    using Injection = Di::Method<&PartnersScreen::Init>;
    using References = Engine::References<
        &PartnersScreen::_hubs, &PartnersScreen::_partnersProgressionItems, &PartnersScreen::_tokensAmount,
        &PartnersScreen::_timerLabel, &PartnersScreen::_timerPanel, &PartnersScreen::_mainPayoutText,
        &PartnersScreen::_eventEnded, &PartnersScreen::_infoBtn, &PartnersScreen::_closeInfoBtn,
        &PartnersScreen::_infoPanel, &PartnersScreen::_completeFx, &PartnersScreen::_popupParent,
        &PartnersScreen::_tutorialController>;

    void Close() override;

    Branch OpeningBranch() const { return branch_; }
    bool IsEnded() const { return ended_; }
    // Raised with the slot's collab (null from an empty slot's invite button) when the slot opens; the
    // wheel and the invites pop-up open from here.
    Core::Event<const Api::PartnersCollab*>& SlotOpened() { return *slotOpened_; }
    // The wheel screen while it is open, and the last reward pop-up the hub opened (null once gone).
    PartnersMiniGameView* MiniGame() const { return miniGame_.Get(); }
    PartnersRewardPopUpView* RewardPopUp() const { return rewardPopUp_.Get(); }
    PartnerInvitesPopup* InvitesPopUp() const { return invitesPopUp_.Get(); }
    PartnersEventCompletedPopup* EventCompletedPopUp() const { return eventCompletedPopUp_.Get(); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void RefreshPartnersHubs();
    void CheckEventCompleted();
    void RefreshCollab(const Api::PartnersCollab& collab);
    void OnRewardCollected(bool completed);
    void CollectGrandPrize(const std::string& rewardId);
    void OnEventEnded();
    void OnTutorialChanged();
    void OnTutorialFinished();
    void ShowMainPayout();
    void EnterMinigame(const Api::PartnersCollab* collab);
    void OpenMiniGame(const Api::PartnersCollab& collab);
    void OpenInvites();
    void OnMinigameClosed();
    void OnMilestoneReached(const Api::PartnersCollab& collab);
    Tasks::Task<> ShowMilestoneReward(std::string collabId, std::vector<Api::RewardItem> payout);
    void ShowPendingRewards(bool onlyCompleted);
    Tasks::Task<> CollectPendingRewards(std::vector<IPartnersViewModel::Reward> rewards,
                                        std::vector<Api::RewardItem> payout);
    PartnersRewardPopUpView* OpenRewardPopUp(const std::shared_ptr<Engine::SceneTemplate>& source,
                                             Engine::SceneObject& parent,
                                             const std::vector<Api::RewardItem>& payout);
    void FollowTokens();
    void StartCountdown();
    void WriteTimer();
    int SlotCount() const { return static_cast<int>(_hubs.size()); }

    std::shared_ptr<IPartnersViewModel> partners_;
    std::shared_ptr<IRewardViewModel> rewards_;
    std::shared_ptr<Net::IEventStatusService> eventStatus_;
    std::shared_ptr<Di::Instantiator> instantiator_;
    Engine::Ref<PartnersMiniGameView> miniGame_;
    Engine::Ref<PartnersRewardPopUpView> rewardPopUp_;
    Engine::Ref<PartnerInvitesPopup> invitesPopUp_;
    Engine::Ref<PartnersEventCompletedPopup> eventCompletedPopUp_;
    Engine::NotCopied<std::vector<Core::EventConnection>> miniGameEvents_;
    Branch branch_ = Branch::None;
    bool ended_ = false;
    bool grandPrizeClaimed_ = false;
    bool conversionShown_ = false;
    Core::DateTime endTime_;
    Engine::NotCopied<Rx::SerialDisposable> tokens_;
    Engine::NotCopied<Rx::SerialDisposable> countdown_;
    // The event's reload after the tutorial.
    Engine::NotCopied<Rx::SerialDisposable> eventReload_;
    Engine::NotCopied<Core::EventConnection> playerAccepted_;
    Engine::NotCopied<Core::EventConnection> collabUpdated_;
    Engine::NotCopied<Core::EventConnection> rewardCollected_;
    Engine::NotCopied<Core::EventConnection> tutorialFinished_;
    Engine::NotCopied<std::vector<Core::EventConnection>> slotClicks_;
    Engine::NotCopied<Core::Event<const Api::PartnersCollab*>> slotOpened_;
};

}  // namespace Tovak::Application::Views
