/*
 * Fills the hub from the partners view model and turns taps and server events into pop-ups. The
 * view model's active event goes through PartnersHubRules and on to the slots, progression items
 * and completion effect, which are redrawn whenever a partner accepts or the tutorial changes the
 * event. Pop-ups and the wheel screen are copied from templates on demand and remembered in
 * references that also serve as guards against opening a second one. Work that waits, such as a
 * delay or a reward collection, carries its own shared pointers and a liveness token, because the
 * hub may be destroyed before it resumes. Init must have run before OnStart, and OnDestroy cuts
 * the subscriptions whose handlers hold a plain pointer to the hub.
 */
#include "partners/views/hub/PartnersScreen.h"

#include <string>

#include "economy/contracts/IRewardViewModel.h"
#include "framework/contracts/IAudioService.h"
#include "framework/logging/Log.h"
#include "framework/time/DateTimeHelper.h"
#include "framework/utils/NumericUtils.h"
#include "net/IEventStatusService.h"
#include "partners/PartnersUtils.h"
#include "partners/contracts/IPartnersViewModel.h"
#include "partners/views/PartnersKit.h"
#include "partners/views/hub/PartnersHubRules.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/render/PicturesPaintedAhead.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/ToObservable.h"
#include "platform/tasks/ToTask.h"
#include "platform/tasks/Try.h"
#include "protocol/RewardItemListExtensions.h"
#include "protocol/api/EventsStatusResponse.pb.h"
#include "protocol/api/PartnersEventResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/PartnersCollab.pb.h"

namespace Tovak::Application::Views {
namespace {

using Framework::Log;

// The ended event's token conversion: the rewards are fetched first so that the pending one is known. It
// holds only the reward hub, never the closed hub.
Tasks::Task<> ShowConversionReward(std::shared_ptr<IRewardViewModel> rewards) {
    co_await Tasks::ToTask(rewards->FetchRewards());
    co_await Tasks::ToTask(rewards->ShowPartnersTokensConvertReward());
}

// A copy of the template under the parent, as the view of type T it must hold; none, with the error logged,
// without one.
template <class T>
T* MakeView(Di::Instantiator& instantiator, Engine::SceneTemplate& source, Engine::SceneObject& parent,
            const char* missing) {
    const std::shared_ptr<Di::ISceneObject> made = instantiator.InstantiateTemplate(source, &parent);
    T* view = Engine::SceneObject::From(made.get())->GetComponent<T>();
    if (view == nullptr) {
        Log::Error(missing);
    }
    return view;
}

}  // namespace

// The view model is required and is used without a null check. The reward hub and the event status
// are optional: without the first there is no pending or conversion reward, without the second no
// countdown, so code using either has to test it first.
void PartnersScreen::Init(std::shared_ptr<IPartnersViewModel> partners,
                          Di::Optional<IRewardViewModel> rewards,
                          Di::Optional<Net::IEventStatusService> eventStatus,
                          std::shared_ptr<Di::Instantiator> instantiator) {
    partners_ = std::move(partners);
    rewards_ = std::move(rewards);
    eventStatus_ = std::move(eventStatus);
    instantiator_ = std::move(instantiator);
}

void PartnersScreen::OnStart() {
    Application::PartnersScreen::OnStart();
    // A slot's tap opens the wheel screen over the hub, all its pictures at once (the wheel's painted wedge
    // and pointer among them): they are painted ahead while the hub shows, and kept.
    if (_miniGameTemplate) {
        Engine::PaintPicturesAhead(_miniGameTemplate->Root());
    }
    ShowMainPayout();
    // A snapshot for this opening. The event can also end while the hub is open, so EnterMinigame
    // and OnMinigameClosed ask the view model again instead of reading this flag.
    ended_ = partners_->HasPartnersEnded();
    for (const Engine::Ref<HubPartnerControl>& hub : _hubs) {
        if (hub) {
            // The handler captures the hub itself, so the connection is kept in slotClicks_ and
            // dropped in OnDestroy. A null collab means that the tap came from an empty slot.
            slotClicks_->push_back(hub->OnClicked().Connect(
                [this](const Api::PartnersCollab* collab) { EnterMinigame(collab); }));
            hub->SetInteractable(!ended_);
        }
    }
    // The slots are filled once from the current event here; the connections below only bring
    // later changes.
    RefreshPartnersHubs();
    *playerAccepted_ =
        partners_->PlayerAccepted().Connect([this](const std::string&) { RefreshPartnersHubs(); });
    *collabUpdated_ = partners_->CollabUpdated().Connect([this](const Api::PartnersCollab& collab) {
        // Only this collab's slot is redrawn. The completion effect is not recomputed here, that
        // is left to RefreshPartnersHubs and OnRewardCollected.
        if (PartnersHubRules::HasPartner(collab)) {
            RefreshCollab(collab);
        }
    });
    *rewardCollected_ = partners_->RewardCollected().Connect([this](bool last) { OnRewardCollected(last); });
    // Shared by both info buttons. Each subscription takes its own copy of this lambda, so it may
    // outlive OnStart, and it ends with the hub through DisposeOnDestroy.
    const auto showInfo = [this](bool shown) {
        if (AudioService) {
            AudioService->PlaySound(Framework::AudioItem::ButtonTap);
        }
        if (_infoPanel) {
            _infoPanel->SetActive(shown);
        }
    };
    if (_infoBtn) {
        DisposeOnDestroy().Add(
            _infoBtn->OnClickAsObservable().Subscribe([showInfo](Rx::Unit) { showInfo(true); }));
    }
    if (_closeInfoBtn) {
        DisposeOnDestroy().Add(
            _closeInfoBtn->OnClickAsObservable().Subscribe([showInfo](Rx::Unit) { showInfo(false); }));
    }
    FollowTokens();
    StartCountdown();
    SetInputActive(true);

    // The order matters: an event that is both completed and ended takes the grand prize's branch,
    // though its slots were already made inert by the ended flag above. The tutorial is considered
    // only for an event that is neither.
    if (partners_->IsCompleted()) {
        branch_ = Branch::GrandPrize;
        OnRewardCollected(true);
    } else if (ended_) {
        branch_ = Branch::Ended;
        OnEventEnded();
    } else if (partners_->ShowTutorial()) {
        // The hub is redrawn for the tutorial before it starts, and the finish handler is
        // connected before StartTutorial, so a finish raised during the start would still be
        // heard.
        branch_ = Branch::Tutorial;
        OnTutorialChanged();
        if (_tutorialController) {
            *tutorialFinished_ =
                _tutorialController->OnTutorialFinish().Connect([this] { OnTutorialFinished(); });
            _tutorialController->StartTutorial();
        }
    } else {
        branch_ = Branch::PendingRewards;
        ShowPendingRewards(true);
    }
}

// The hub's own subscriptions go before the base class tears down, so no token value, timer tick
// or view model event reaches a half-destroyed screen.
void PartnersScreen::OnDestroy() {
    tokens_->Dispose();
    eventReload_->Dispose();
    countdown_->Dispose();
    playerAccepted_->Disconnect();
    collabUpdated_->Disconnect();
    rewardCollected_->Disconnect();
    tutorialFinished_->Disconnect();
    slotClicks_->clear();
    miniGameEvents_->clear();
    Application::PartnersScreen::OnDestroy();
}

void PartnersScreen::Close() {
    // The flag is set before the task starts, so a second Close cannot show the conversion again.
    // The task is given its own pointer to the reward hub and can finish after this screen is
    // gone.
    if (ended_ && !conversionShown_ && rewards_) {
        conversionShown_ = true;
        ShowConversionReward(rewards_).Forget();
    }
    Application::PartnersScreen::Close();
}

void PartnersScreen::RefreshPartnersHubs() {
    const IPartnersViewModel::Event event = partners_->ActiveEvent();
    if (event) {
        for (const Api::PartnersCollab& collab : event->collabs()) {
            // A slot whose collab has no partner is left as it is, not cleared. Whoever needs old
            // contents gone must reset the slots first, as OnTutorialChanged does.
            if (PartnersHubRules::HasPartner(collab)) {
                RefreshCollab(collab);
            }
        }
    }
    // Runs without an event too, which turns the effect off.
    CheckEventCompleted();
}

void PartnersScreen::RefreshCollab(const Api::PartnersCollab& collab) {
    // SlotOf answers -1 for a position outside the slots, so with four slots only 0 to 3 get past
    // the check and index _hubs.
    const int slot = PartnersHubRules::SlotOf(collab, SlotCount());
    if (slot < 0) {
        return;
    }
    const auto at = static_cast<std::size_t>(slot);
    if (_hubs[at]) {
        _hubs[at]->SetCollabData(collab);
    }
    // The progression items are a separate list that may be shorter than the slots or hold empty
    // references, so the index is checked again.
    if (at < _partnersProgressionItems.size() && _partnersProgressionItems[at]) {
        _partnersProgressionItems[at]->Setup(&collab);
    }
}

void PartnersScreen::CheckEventCompleted() {
    const IPartnersViewModel::Event event = partners_->ActiveEvent();
    const std::shared_ptr<IPartnersViewModel> partners = partners_;
    const bool shown =
        event != nullptr &&
        PartnersHubRules::ShowsCompletion(
            *event, [&partners](const std::string& id) { return partners->GetSeenPartnersScore(id); },
            SlotCount());
    // Set both ways: the effect goes off again when the event no longer qualifies, for example
    // once the tutorial's partnership has been replaced by the real ones.
    if (_completeFx) {
        _completeFx->SetActive(shown);
    }
}

// Comes from the view model's event, from the opening branch and from the end of
// CollectPendingRewards. The prize is not paid here: that waits until the pop-up closes.
void PartnersScreen::OnRewardCollected(bool completed) {
    // One pop-up at a time, and none once the prize was claimed: the view model may raise its last
    // milestone again.
    if (!completed || grandPrizeClaimed_ || eventCompletedPopUp_) {
        return;
    }
    const IPartnersViewModel::Reward reward = partners_->GetMainReward();
    if (reward == nullptr || !_eventCompletedPopup || !instantiator_) {
        return;
    }
    auto* popUp = MakeView<PartnersEventCompletedPopup>(
        *instantiator_, *_eventCompletedPopup, _popupParent ? *_popupParent : Object(),
        "The partners grand prize's template has no PartnersEventCompletedPopup");
    if (popUp == nullptr) {
        return;
    }
    eventCompletedPopUp_ = popUp;
    // The reward is filled in before Open, so the pop-up never opens empty.
    popUp->SetReward(*reward);
    popUp->Open();
    // The id is copied because the reward pointer ends with this method. The token is tested
    // first, as the pop-up may close when the hub is already gone.
    popUp->SetDoOnClose([this, alive = Token(), rewardId = reward->reward_id()] {
        if (alive) {
            CollectGrandPrize(rewardId);
        }
    });
    CheckEventCompleted();
}

void PartnersScreen::CollectGrandPrize(const std::string& rewardId) {
    // Once: the prize is the server's to pay.
    if (grandPrizeClaimed_) {
        return;
    }
    // Set before the request goes out, so a second close while the server is still answering
    // cannot send another claim.
    grandPrizeClaimed_ = true;
    if (_completeFx) {
        // Switched on directly, without asking ShowsCompletion. A later CheckEventCompleted still
        // decides afresh.
        _completeFx->SetActive(true);
    }
    partners_->CollectMainReward(rewardId).Forget();
}

// Reached on opening an ended event and again when the wheel closes after the end. It offers the
// pending rewards of every collab, while the normal opening offers only those of completed ones.
void PartnersScreen::OnEventEnded() {
    for (const Engine::Ref<HubPartnerControl>& hub : _hubs) {
        if (hub) {
            hub->SetInteractable(false);
        }
    }
    ShowPendingRewards(false);
}

// Clears the slots and items first, because the refresh below touches only slots with a partner;
// without the reset, the practice partner would stay in a slot that is empty in the real event.
void PartnersScreen::OnTutorialChanged() {
    for (const Engine::Ref<HubPartnerControl>& hub : _hubs) {
        if (hub) {
            hub->Reset();
        }
    }
    for (const Engine::Ref<PartnersProgressionItemView>& item : _partnersProgressionItems) {
        if (item) {
            item->Setup(nullptr);
        }
    }
    ShowMainPayout();
    RefreshPartnersHubs();
    // Asks the view model for its token stream again, so the label follows the balance that now
    // applies.
    FollowTokens();
}

void PartnersScreen::OnTutorialFinished() {
    // The tutorial's partner, points and tokens were its own, never the player's: the hub shows the real
    // event at once and again as the server has it now, so what the player has is the real state, fresh.
    OnTutorialChanged();
    // The values themselves are ignored; the second redraw comes when the load completes. After an
    // error only the log is written and the hub keeps what the first redraw showed.
    eventReload_->Set(partners_->GetEventData().Subscribe(
        [](Rx::Unit) {},
        [](std::exception_ptr error) {
            Log::Error("The partners event could not be loaded after the tutorial", error);
        },
        [this] { OnTutorialChanged(); }));
}

void PartnersScreen::ShowMainPayout() {
    const IPartnersViewModel::Event event = partners_->ActiveEvent();
    if (_mainPayoutText) {
        // Empty text without an event, so a payout from an earlier one does not linger.
        _mainPayoutText->SetText(event ? PartnersKit::PayoutText(event->main_payout()) : "");
    }
}

void PartnersScreen::EnterMinigame(const Api::PartnersCollab* collab) {
    // Checked at the tap, since the slots may still be interactable when the event ends under an
    // open hub.
    if (partners_->HasPartnersEnded()) {
        return;
    }
    // Raised before anything opens, so a listener hears of the tap even when the pop-up is then
    // refused for a missing template or because one is already open.
    slotOpened_->Raise(collab);
    if (collab != nullptr) {
        OpenMiniGame(*collab);
    } else {
        OpenInvites();
    }
}

void PartnersScreen::OpenInvites() {
    if (!_partnersInvitePopup || !instantiator_ || invitesPopUp_) {
        return;
    }
    auto* popUp = MakeView<PartnerInvitesPopup>(
        *instantiator_, *_partnersInvitePopup, _popupParent ? *_popupParent : Object(),
        "The partners invites pop-up's template has no PartnerInvitesPopup");
    if (popUp == nullptr) {
        return;
    }
    invitesPopUp_ = popUp;
    // The tutorial learns of the pop-up before it is filled and opened, so it can follow both
    // steps.
    if (_tutorialController) {
        _tutorialController->SetInvitePopup(*popUp);
    }
    // Not awaited: the pop-up opens at once while its contents may still be loading. The hub's
    // cancellation goes with the call so that the loading can stop with the hub.
    popUp->FillPopup(CancelOnDestroy()).Forget();
    popUp->Open();
}

void PartnersScreen::OpenMiniGame(const Api::PartnersCollab& collab) {
    if (!_miniGameTemplate || !instantiator_) {
        return;
    }
    // A second tap while a wheel screen is open only brings that one forward.
    if (miniGame_) {
        return;
    }
    auto* view = MakeView<PartnersMiniGameView>(
        *instantiator_, *_miniGameTemplate, _popupParent ? *_popupParent : Object(),
        "The partners wheel screen's template has no PartnersMiniGameView");
    if (view == nullptr) {
        return;
    }
    // A missing item still adds an empty list, which keeps the index equal to the slot. With items
    // 0, 1 and 3 present and 2 missing, the wheel gets four lists, the third one empty.
    std::vector<std::vector<std::shared_ptr<Engine::Sprite>>> pictures;
    for (const Engine::Ref<PartnersProgressionItemView>& item : _partnersProgressionItems) {
        pictures.push_back(item ? item->Images() : std::vector<std::shared_ptr<Engine::Sprite>>());
    }
    view->SetProgressionItemsSprites(std::move(pictures));
    view->Object().SetActive(true);
    const Api::PartnersCollab shown = collab;
    view->SetCollab(shown);
    miniGame_ = view;
    miniGameEvents_->push_back(view->MilestoneReached().Connect(
        [this](const Api::PartnersCollab& reached) { OnMilestoneReached(reached); }));
    // The wheel's end is heard through its destruction, whichever way it was closed.
    miniGameEvents_->push_back(view->DoOnDestroy().Connect([this] { OnMinigameClosed(); }));
    if (_tutorialController) {
        _tutorialController->SetMinigame(*view);
    }
}

void PartnersScreen::OnMinigameClosed() {
    // An event may drop its handlers while it raises them.
    miniGameEvents_->clear();
    // The end may have come while the wheel covered the hub. The slots then become inert and the
    // pending rewards are offered, just as on opening after the end.
    if (partners_->HasPartnersEnded()) {
        OnEventEnded();
    }
}

void PartnersScreen::OnMilestoneReached(const Api::PartnersCollab& collab) {
    const int total = PartnersUtils::TotalPointsCollected(collab);
    // Only a finished partnership earns the pop-up. Otherwise the points are logged against the
    // last milestone's requirement, as in "450/600", with 0 as the requirement when there are no
    // milestones.
    if (!PartnersUtils::IsCompleted(collab)) {
        const int last = collab.milestones_size() == 0 ? 0 : collab.milestones().rbegin()->required_points();
        Log::Error(collab.collab_id() + " wasn't completed! " + std::to_string(total) + "/" +
                   std::to_string(last));
        return;
    }
    const Api::PartnersMilestone& last = *collab.milestones().rbegin();
    // Id and payout are passed as copies, because the task waits before using them and the collab
    // is only a reference valid during this event.
    ShowMilestoneReward(collab.collab_id(),
                        std::vector<Api::RewardItem>(last.payout().begin(), last.payout().end()))
        .Forget();
}

Tasks::Task<> PartnersScreen::ShowMilestoneReward(std::string collabId, std::vector<Api::RewardItem> payout) {
    const Core::LivenessToken alive = Token();
    // Try turns a cancelled or failed delay into an outcome instead of an exception. The token
    // must be read before any member is touched after the wait, since the hub may have been
    // destroyed meanwhile.
    const Tasks::Outcome<void> waited = co_await Tasks::Try(
        Tasks::Delay(Core::TimeSpan::FromSeconds(_milestoneRewardDelay), CancelOnDestroy()));
    if (!alive || !waited.Succeeded()) {
        co_return;
    }
    PartnersRewardPopUpView* popUp =
        OpenRewardPopUp(_milestoneRewardPopup, _popupParent ? *_popupParent : Object(), payout);
    if (popUp == nullptr) {
        co_return;
    }
    const std::shared_ptr<IPartnersViewModel> partners = partners_;
    // Captures the view model and the id but not the hub, so collecting still works when the hub
    // closes before the pop-up does.
    popUp->SetDoOnCollect([partners, collabId] {
        return Tasks::ToObservable([partners, collabId] { return partners->ShowPendingRewards(collabId); });
    });
}

// Returns null when the template, the instantiator or the view is missing, and callers must test
// for it. The payout is set before opening; what collecting does is left to the caller.
PartnersRewardPopUpView* PartnersScreen::OpenRewardPopUp(const std::shared_ptr<Engine::SceneTemplate>& source,
                                                         Engine::SceneObject& parent,
                                                         const std::vector<Api::RewardItem>& payout) {
    if (!source || !instantiator_) {
        return nullptr;
    }
    auto* popUp = MakeView<PartnersRewardPopUpView>(
        *instantiator_, *source, parent,
        "The partners reward pop-up's template has no PartnersRewardPopUpView");
    if (popUp == nullptr) {
        return nullptr;
    }
    popUp->SetPayout(payout);
    popUp->Open();
    // Only the latest pop-up is remembered; opening another replaces the reference without closing
    // the first.
    rewardPopUp_ = popUp;
    return popUp;
}

void PartnersScreen::ShowPendingRewards(bool onlyCompleted) {
    const IPartnersViewModel::Event event = partners_->ActiveEvent();
    if (!event || !rewards_) {
        return;
    }
    const std::shared_ptr<IPartnersViewModel> partners = partners_;
    const std::shared_ptr<IRewardViewModel> rewards = rewards_;
    std::vector<IPartnersViewModel::Reward> pending = PartnersHubRules::PendingRewards(
        *event, [&partners](const std::string& id) { return partners->GetSeenPartnersScore(id); },
        onlyCompleted, [&rewards](const std::string& id) { return rewards->GetBonusRewardByRewardId(id); });
    if (pending.empty()) {
        return;
    }
    // The pop-up shows sums while the list keeps the single rewards: pending payouts of 50 and 30
    // of one item appear as 80, yet both rewards are collected on their own.
    const std::vector<Api::RewardItem> payout = PartnersHubRules::SummedPayout(pending);
    // Under the hub itself, over the slots.
    PartnersRewardPopUpView* popUp = OpenRewardPopUp(_pendingRewardPopUpView, Object(), payout);
    if (popUp == nullptr) {
        return;
    }
    // The pending list and payout are captured by value, as they must last until the player
    // collects. If the hub is gone by then, nothing is collected and the pop-up gets a finished
    // task.
    popUp->SetDoOnCollect([this, alive = Token(), pending, payout] {
        return Tasks::ToObservable([this, alive, pending, payout]() -> Tasks::Task<> {
            if (!alive) {
                return Tasks::CompletedTask();
            }
            return CollectPendingRewards(pending, payout);
        });
    });
}

// Every pending reward collected together, then the eggs they held opened, then the grand prize when it
// waits. Holds the reward hub and the view model, and looks at the hub only while it lives.
Tasks::Task<> PartnersScreen::CollectPendingRewards(std::vector<IPartnersViewModel::Reward> pending,
                                                    std::vector<Api::RewardItem> payout) {
    // Taken before the first wait; from there on the members may no longer exist, so the steps
    // below use only these copies.
    const Core::LivenessToken alive = Token();
    const std::shared_ptr<IRewardViewModel> rewards = rewards_;
    const std::shared_ptr<IPartnersViewModel> partners = partners_;
    std::vector<Rx::Observable<Rx::Unit>> collects;
    for (const IPartnersViewModel::Reward& reward : pending) {
        collects.push_back(rewards->CollectBonusReward(reward, nullptr));
    }
    co_await Tasks::ToTask(Rx::Observable<>::WhenAll(std::move(collects)));
    // The summed payout decides which egg pop-ups follow. They come one after another, since each
    // one is awaited.
    if (Api::RewardItemListExtensions::HasAnyPrehatchedEgg(payout)) {
        co_await Tasks::ToTask(rewards->FetchRewards());
        co_await Tasks::ToTask(rewards->ShowPendingEggOpenedReward());
    }
    if (Api::RewardItemListExtensions::HasAnyWildEgg(payout)) {
        co_await Tasks::ToTask(rewards->ShowPendingWildEggReward());
    }
    // OnRewardCollected works on the hub's members, so the token comes first in the test.
    if (alive && partners->IsCompleted()) {
        OnRewardCollected(true);
    }
}

void PartnersScreen::FollowTokens() {
    // Set disposes the former subscription, so calling this again after the tutorial never leaves
    // two streams writing the same label.
    tokens_->Set(partners_->Tokens().Subscribe([this](int tokens) {
        if (_tokensAmount) {
            _tokensAmount->SetText(Framework::NumericUtils::CreditFormat(static_cast<float>(tokens)));
        }
    }));
}

void PartnersScreen::StartCountdown() {
    if (!eventStatus_ || !eventStatus_->EventStatus()) {
        return;
    }
    const std::string& text = eventStatus_->EventStatus()->partners_event_status().end_time();
    const std::optional<Core::DateTime> end = Core::DateTime::TryParseLenient(text);
    // An unreadable end time leaves the timer panel as it was, which the template builds hidden.
    if (!end) {
        Log::Error("Couldn't parse end time '" + text + "'");
        return;
    }
    endTime_ = *end;
    if (_timerPanel) {
        _timerPanel->SetActive(true);
    }
    // Written once now, because the interval's first tick comes only after a second. Unscaled time
    // keeps it ticking when the engine's time is slowed or paused.
    WriteTimer();
    countdown_->Set(Rx::Observable<>::Interval(Core::TimeSpan::FromSeconds(1), Core::TimeKind::Unscaled)
                        .Subscribe([this](std::int64_t) { WriteTimer(); }));
}

void PartnersScreen::WriteTimer() {
    // The server's time, so a wrong device clock does not shift the countdown.
    const Core::DateTime now = Framework::DateTimeHelper::UtcServerTime();
    // Strictly later: one second before the end the label still shows the remaining time, and at
    // the exact end second the event counts as over.
    if (endTime_ > now) {
        if (_timerLabel) {
            _timerLabel->SetText(Framework::NumericUtils::GetRemainingShortTime(endTime_ - now));
        }
        return;
    }
    // Replacing the interval with an empty disposable stops the ticking. Only the labels change
    // here; ended_ and the slots stay as they are.
    countdown_->Set(Rx::Disposable());
    if (_timerLabel) {
        _timerLabel->SetText("ENDED");
    }
    if (_eventEnded) {
        _eventEnded->SetActive(true);
    }
}

}  // namespace Tovak::Application::Views
