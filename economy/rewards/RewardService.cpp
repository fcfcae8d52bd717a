/*
 * Keeps the bonus and round rewards that the server lists for the player and turns them into
 * chains of pop-ups that end in collecting them. A fetch merges the server's list into the held
 * lists; the ShowPending methods then pick held rewards by type, mark their ids in queue_ and join
 * one ShowQueued step per reward. Each step asks CreateBonusRewardObservable for the pop-up and
 * its claim action, which collects at the server, drops the reward from the held list and
 * refreshes inventory, eggs and event status. Absence from the held list is how the other steps
 * learn that a reward has been collected. Initialize has to run first, since the chains and the
 * lookups by id or type yield nothing before it. Callbacks carry a liveness token and check it
 * before they touch the service.
 */
#include "economy/rewards/RewardService.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "app/contracts/IInventoryService.h"
#include "app/contracts/IPlayerViewModel.h"
#include "economy/contracts/ICrmTriggerService.h"
#include "economy/contracts/IDailyBonusService.h"
#include "economy/contracts/IPurchaseService.h"
#include "economy/contracts/IStoreService.h"
#include "economy/contracts/IXsollaViewModel.h"
#include "economy/rewards/BonusRewardPopUps.h"
#include "economy/rewards/RewardAnalytics.h"
#include "economy/rewards/WildEggRewardCommand.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/contracts/ITransparentLoadingScreenService.h"
#include "framework/logging/Log.h"
#include "net/IApplicationApiService.h"
#include "net/IEventStatusService.h"
#include "protocol/EventRewardDataExtensions.h"
#include "protocol/EventTypeExtensions.h"
#include "protocol/RewardItemListExtensions.h"
#include "protocol/api/CollectRewardsRequest.pb.h"
#include "protocol/api/CollectRewardsResponse.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/common/BingoHallConfig.pb.h"
#include "protocol/common/TovakEvent.pb.h"
#include "protocol/common/UnlockableContentItem.pb.h"

namespace Tovak::Application {

namespace {

using Type = Api::BonusRewardType;
using Framework::Log;

// The step for "no work to do": it yields one unit and completes, so a guard can return it and the
// steps joined behind it still get their turn.
Rx::Observable<Rx::Unit> Nothing() {
    return Rx::Observable<>::ReturnUnit();
}

// A linear search over a list of pairs, which keeps the rewards in the order they joined. The
// result shares ownership of the held object, so a change made through it is seen by every other
// holder; an unknown id gives null.
template <class T>
std::shared_ptr<T> FindHeld(const std::vector<std::pair<std::string, std::shared_ptr<T>>>& held,
                            const std::string& id) {
    for (const auto& [key, value] : held) {
        if (key == id) {
            return value;
        }
    }
    return nullptr;
}

// The held list after the server's: ids it no longer lists leave, new ones join at the end, and a held id
// keeps its held object (with any change made to it in place).
template <class T, class Listed>
void MergeHeld(std::vector<std::pair<std::string, std::shared_ptr<T>>>& held, const Listed& listed) {
    // With A and B held and B and C listed, this pass removes A, and the loop below then adds C
    // behind B. An empty list from the server therefore clears everything held.
    std::erase_if(held, [&listed](const auto& entry) {
        return std::none_of(listed.begin(), listed.end(),
                            [&entry](const T& reward) { return reward.reward_id() == entry.first; });
    });
    for (const T& reward : listed) {
        // The test runs against the growing list, so an id that appears twice in one response is
        // added once, with its first entry.
        if (FindHeld(held, reward.reward_id()) == nullptr) {
            held.emplace_back(reward.reward_id(), std::make_shared<T>(reward));
        }
    }
}

// A missing config counts as disabled.
bool BingoHallEnabled() {
    const Api::BingoHallConfig* config = Framework::Config::BingoHallConfig();
    return config != nullptr && config->enabled();
}

}  // namespace

// Only stores the services; nothing is subscribed until Initialize. The pop-up openers fill
// RewardPopUps by position, so their order has to match its fields: gatekeeper, economy, room,
// liveOps, collections, partners. Eggs, moments, events and inbox may be null and are tested
// before use, while the other services are used without such a test.
RewardService::RewardService(
    std::shared_ptr<Net::IApplicationApiService> api, std::shared_ptr<IInventoryService> inventory,
    std::shared_ptr<Framework::IPlayerService> player, std::shared_ptr<IPlayerViewModel> playerView,
    std::shared_ptr<Framework::IOverlayPopUpViewModel> gatekeeper,
    std::shared_ptr<IEconomyPopUps> economyPopUps, std::shared_ptr<IRoomPopUps> roomPopUps,
    std::shared_ptr<ILiveOpsPopUps> liveOpsPopUps, std::shared_ptr<ICollectionsPopUps> collectionsPopUps,
    std::shared_ptr<IPartnersPopUps> partnersPopUps, std::shared_ptr<ICrmTriggerService> crm,
    std::shared_ptr<IPurchaseService> purchases, std::shared_ptr<IDailyBonusService> dailyBonus,
    std::shared_ptr<IStoreService> store, std::shared_ptr<Net::IEventStatusService> eventStatus,
    std::shared_ptr<Framework::ITransparentLoadingScreenService> loading,
    std::shared_ptr<IXsollaViewModel> webShop, std::shared_ptr<IEggsViewModel> eggs,
    std::shared_ptr<IMomentsViewModel> moments, std::shared_ptr<IEventService> events,
    std::shared_ptr<IInboxService> inbox)
    : api_(std::move(api)),
      inventory_(std::move(inventory)),
      player_(std::move(player)),
      playerView_(std::move(playerView)),
      popUps_{std::move(gatekeeper),    std::move(economyPopUps),     std::move(roomPopUps),
              std::move(liveOpsPopUps), std::move(collectionsPopUps), std::move(partnersPopUps)},
      crm_(std::move(crm)),
      purchases_(std::move(purchases)),
      dailyBonus_(std::move(dailyBonus)),
      store_(std::move(store)),
      eventStatus_(std::move(eventStatus)),
      loading_(std::move(loading)),
      webShop_(std::move(webShop)),
      eggs_(std::move(eggs)),
      moments_(std::move(moments)),
      events_(std::move(events)),
      inbox_(std::move(inbox)) {}

// Killing the token turns callbacks that are still pending into no-ops, because they ask it before
// they use the service.
RewardService::~RewardService() {
    alive_.Kill();
}

// Opens the lookups and pop-up chains through initialized_, then listens for store and web shop
// purchases.
void RewardService::Initialize() {
    AService::Initialize();
    initialized_ = true;
    const Core::LivenessToken alive = alive_.Token();
    purchaseCollected_ = purchases_->OnSuccessfulPurchaseCollected().Connect(
        [this, alive](std::shared_ptr<const IStoreItem<IStoreCustomData>> item) {
            // The signal may still hold this callback when the service goes away, so the token is
            // asked before any member is touched.
            if (alive.IsAlive()) {
                OnSuccessfulPurchase(item);
            }
        });
    webstorePurchase_ = webShop_->OnWebstorePurchase().Connect([this, alive] {
        if (alive.IsAlive()) {
            HandleWebstorePurchase();
        }
    });
    // Ties both purchase connections and the pending count to the service's disposables, so they
    // end together with the tracked subscriptions.
    DisposeWithService->Add(Rx::Disposable::Create([this, property = pendingRewardsCount_]() mutable {
        purchaseCollected_.Disconnect();
        webstorePurchase_.Disconnect();
        property.Dispose();
    }));
}

// --- Purchases ---

void RewardService::HandleWebstorePurchase() {
    // A web shop purchase arrives as a reward of the server's list, so the list is fetched first.
    // The deep link chain is the one used to show it, as it also covers the webstore type.
    const Core::LivenessToken alive = alive_.Token();
    Track(FetchRewards()
              .ContinueWith([this, alive](const Rx::Unit&) {
                  return alive.IsAlive() ? ShowPendingDeepLinkRewards() : Nothing();
              })
              .Subscribe());
}

// Works out whether the purchase brings moments packs or eggs. Those come as separate rewards that
// the server may list a little later, so only then is the rewards list polled behind the loading
// screen.
void RewardService::OnSuccessfulPurchase(const std::shared_ptr<const IStoreItem<IStoreCustomData>>& item) {
    if (item == nullptr) {
        return;
    }
    const std::string id = item->Id();
    Log::Info("[REWARDS] Purchase completed. " + id);
    const IStoreCustomData& data = item->CustomData();
    bool moments = false;
    // Shadow mode counts as well as the enabled feature: in either, a purchase with cards sets the
    // flag that starts the wait for its rewards.
    if (Framework::Config::MomentsEnabled() || Framework::Config::MomentsShadowMode()) {
        if (!data.MomentsPacks()) {
            Log::Info("[MOMENTS] No moments data");
        } else if (!data.MomentsPacks()->HasCards()) {
            Log::Info("[MOMENTS] No cards in purchase data");
        } else {
            for (const PackData& group : *data.MomentsPacks()->Groups) {
                Log::Info("[MOMENTS] Group data - " + std::to_string(group.NumberOfPacks) + " " +
                          Api::ItemIdExtensions::ToText(group.PackRarity));
            }
            moments = true;
        }
    }
    // The three counts are summed, so one egg of any kind is enough: 0 plain, 1 silver and 0 gold
    // make 1, which is above 0. Missing egg data gives false.
    const bool eggs =
        data.Eggs() && data.Eggs()->EggsPlain + data.Eggs()->EggsSilver + data.Eggs()->EggsGold > 0;
    const bool wildEggs =
        data.EggsWild() && (data.EggsWild()->EggsPlainWild > 0 || data.EggsWild()->EggsSilverWild > 0 ||
                            data.EggsWild()->EggsGoldWild > 0);
    const std::vector<Api::RewardItem> bundled = item->BundledItems();
    const auto tokens = std::find_if(bundled.begin(), bundled.end(), [](const Api::RewardItem& reward) {
        return Api::ItemIdExtensions::IsEventTokens(reward.item_id());
    });
    if (tokens == bundled.end() || tokens->amount() > 0) {
        Track(eventStatus_->UpdateEventStatus().Subscribe(
            [](Rx::Unit) {},
            [](std::exception_ptr error) { Log::Error("Events status refresh failed", error); }));
    }
    // Without packs or eggs there is no additional reward to wait for, so neither the loading
    // screen nor the polling starts.
    if (!moments && !eggs && !wildEggs) {
        Log::Info("[REWARDS] Purchase " + id + " doesn't contain moments nor eggs.");
        return;
    }
    // Stays on across the retries. It is switched off in FetchPurchaseRewards once the rewards are
    // there, or in the error handler below once the attempts are used up.
    loading_->SetWaitingActivityActive(true);
    const Core::LivenessToken alive = alive_.Token();
    // Each retry subscribes again to a deferred stream, so it sends a new request instead of
    // repeating the old answer. The delay between attempts is counted in unscaled time and so does
    // not depend on the game's time scale.
    Track(FetchPurchaseRewards(id)
              .Retry(PurchaseRewardAttempts, Core::TimeSpan::FromSeconds(PurchaseRewardRetrySeconds),
                     Core::TimeKind::Unscaled)
              .Subscribe([](Rx::Unit) {},
                         [this, alive](std::exception_ptr) {
                             if (!alive.IsAlive()) {
                                 return;
                             }
                             // The loading screen goes before the error pop-up comes, so the
                             // player is not left behind a waiting overlay.
                             loading_->SetWaitingActivityActive(false);
                             Track(ShowError(Framework::GenericErrorPopupId::StoreAdditionalRewardError, "")
                                       .Subscribe());
                         }));
}

// One attempt at finding and showing what a purchase brought. It fails when the request fails or
// when no matching reward is held yet, and that error is what makes the caller's Retry try again.
Rx::Observable<Rx::Unit> RewardService::FetchPurchaseRewards(const std::string& itemId) {
    const Core::LivenessToken alive = alive_.Token();
    return Rx::Observable<>::Defer([this, alive, itemId] {
               // A failed fetch is a failed attempt.
               return FetchRewardsOrFail().SelectMany([this, alive, itemId](const Rx::Unit&) {
                   // Once the service is gone the attempt ends as a success, so no further
                   // attempts are made for it.
                   if (!alive.IsAlive()) {
                       return Nothing();
                   }
                   // The test looks at the types of all held rewards, not at the purchase they
                   // came from; itemId serves the log text alone.
                   if (CountOf({Type::moments_pack_purchase, Type::collection_item_egg_reward,
                                Type::wild_egg_reward}) == 0) {
                       Log::Info("[REWARDS] Purchase " + itemId +
                                 " doesn't contain moments nor eggs, but SHOULD!");
                       // The error is a signal rather than a crash: it makes an answer without the
                       // expected rewards count as a failed attempt.
                       return Rx::Observable<>::Throw(std::make_exception_ptr(
                           std::runtime_error("The purchase's rewards have not arrived")));
                   }
                   // The rewards are here, so the overlay goes before the wait for open pop-ups,
                   // which may depend on the player closing them.
                   loading_->SetWaitingActivityActive(false);
                   // The steps run one after another once no pop-up is open. Each is deferred so
                   // that it looks at the held list when its turn comes, and therefore sees
                   // rewards that an earlier step fetched or collected.
                   return popUps_.gatekeeper->WaitForAllPopUps()
                       .ContinueWith(
                           Rx::Observable<>::Defer([this] { return ShowPendingMomentsPackPurchased(); }))
                       .ContinueWith(Rx::Observable<>::Defer([this] { return ShowPendingEggOpenedReward(); }))
                       .ContinueWith(Rx::Observable<>::Defer([this] { return ShowPendingWildEggReward(); }));
               });
           })
        .DoOnError(
            [](std::exception_ptr) { Log::Warn("[REWARDS] No moments pack or eggs purchased reward yet!"); });
}

// Hands the subscription to the service's disposables. Work started on its own goes through here,
// so it runs without its caller but still ends with the service.
void RewardService::Track(Rx::Disposable subscription) {
    DisposeWithService->Add(std::move(subscription));
}

// --- Queries ---

std::shared_ptr<Api::BonusReward> RewardService::Find(const std::string& rewardId) const {
    return FindHeld(bonusRewards_, rewardId);
}

// Counts held rewards whose type is in the list, including those already queued or on screen. It
// does not ask initialized_, so the counts below follow the held list alone.
int RewardService::CountOf(std::initializer_list<Api::BonusRewardType> types) const {
    return static_cast<int>(
        std::count_if(bonusRewards_.begin(), bonusRewards_.end(), [types](const auto& entry) {
            return std::find(types.begin(), types.end(), entry.second->type()) != types.end();
        }));
}

bool RewardService::IsFacebookRewardAvailable() const {
    return CountOf({Type::facebook}) > 0;
}

bool RewardService::HasMomentsPackPurchaseReward() const {
    return CountOf({Type::moments_pack_purchase}) > 0;
}

int RewardService::GetPendingLevelUpCount() const {
    return CountOf({Type::level_up_reward});
}

int RewardService::GetPendingCollectionRewardsCount() const {
    return CountOf({Type::collection_item_reward, Type::collection_reward});
}

// Takes the first in held order, or null when there is none or the service is not initialized.
IRewardViewModel::Reward RewardService::GetPendingSlotRoomBonusRoundReward() const {
    const std::vector<Reward> found = GetBonusRewardsByType(Type::slot_room_bonus_round_reward);
    return found.empty() ? nullptr : found.front();
}

IRewardViewModel::Reward RewardService::GetBonusRewardByRewardId(const std::string& rewardId) const {
    // Before Initialize the answer is null even for an id that is held.
    return initialized_ ? Find(rewardId) : nullptr;
}

// Returns shared pointers to the held objects, in held order. They stay valid after the hub drops
// the reward, so a caller that needs to know whether it is still pending has to look it up again
// by id.
std::vector<IRewardViewModel::Reward> RewardService::GetBonusRewardsByType(Api::BonusRewardType type) const {
    std::vector<Reward> found;
    if (!initialized_) {
        return found;
    }
    for (const auto& [id, reward] : bonusRewards_) {
        if (reward->type() == type) {
            found.push_back(reward);
        }
    }
    return found;
}

// Inviter and invitee rewards are counted together: two of one and one of the other publish 3. The
// forced notification means that observers also hear of a merge or removal that left the number as
// it was.
void RewardService::PublishPendingRewardsCount() {
    pendingRewardsCount_.SetValueAndForceNotify(CountOf({Type::ref_code_inviter, Type::ref_code_invitee}));
}

// --- Fetching ---

Rx::Observable<Rx::Unit> RewardService::FetchRewardsOrFail() {
    // The fetch that lets errors through, for callers that retry. FetchRewards is the same request
    // with the error swallowed.
    const Core::LivenessToken alive = alive_.Token();
    // Deferred, so the request goes out at each subscription and not when the chain is built.
    // Taking a single response lets the stream complete and the next step begin.
    return Rx::Observable<>::Defer([this, alive] {
        return api_->RewardsList().Take(1).Select(
            [this, alive](const std::shared_ptr<Api::RewardsListResponse>& response) {
                // A null response leaves the held lists as they were, yet the fetch still counts
                // as done.
                if (alive.IsAlive() && response != nullptr) {
                    Merge(*response);
                }
                return Rx::Unit{};
            });
    });
}

Rx::Observable<Rx::Unit> RewardService::FetchRewards() {
    // A failure is logged and becomes a stream that completes without a value, so subscribers see
    // no error. Code that must tell a failed fetch from a good one has to use FetchRewardsOrFail.
    return FetchRewardsOrFail().Catch([](std::exception_ptr error) {
        Log::Error("RewardService::FetchRewards() failed", error);
        return Rx::Observable<>::Empty();
    });
}

// Brings both held lists in line with one response. The count is published after both merges, so
// observers see the finished state.
void RewardService::Merge(const Api::RewardsListResponse& response) {
    std::string text =
        "RewardService::FetchRewards() - fetched: " + std::to_string(response.bonus_rewards_size());
    for (const Api::BonusReward& reward : response.bonus_rewards()) {
        text += "\n - reward: " + reward.reward_id() + " - " + Api::BonusRewardType_Name(reward.type());
    }
    Log::Info(text);
    MergeHeld(roundRewards_, response.round_rewards());
    MergeHeld(bonusRewards_, response.bonus_rewards());
    PublishPendingRewardsCount();
}

// Takes the reward out of the held list and the queue together. Other steps read its absence as
// "collected", as ShowQueued and CollectLevelUpReward do with Find, so it should go through here
// and not by erasing from the list alone.
void RewardService::RemoveBonusReward(const std::string& rewardId) {
    std::erase_if(bonusRewards_, [&rewardId](const auto& entry) { return entry.first == rewardId; });
    Unqueue(rewardId);
    PublishPendingRewardsCount();
}

// Does nothing for an id that is not queued, so the several paths that end a reward may each call
// it.
void RewardService::Unqueue(const std::string& rewardId) {
    std::erase(queue_, rewardId);
}

bool RewardService::IsQueued(const std::string& rewardId) const {
    return std::find(queue_.begin(), queue_.end(), rewardId) != queue_.end();
}

// --- Collecting ---

Rx::Observable<Rx::Unit> RewardService::CollectBonusRewardWithoutUpdate(
    const Reward& reward, const Api::CollectRewardsRequest* request) {
    // Collects at the server and settles the local state, but leaves the inventory alone. That
    // lets CollectAllEventRewards collect several rewards and refresh once, while
    // CollectBonusReward adds the refresh for a single one.
    const Core::LivenessToken alive = alive_.Token();
    // The stream may be subscribed after the caller's request is gone, so the request is copied
    // and the copy lives in the deferred callback. Without a request, a null pointer reaches the
    // API.
    std::shared_ptr<const Api::CollectRewardsRequest> body =
        request != nullptr ? std::make_shared<Api::CollectRewardsRequest>(*request) : nullptr;
    return Rx::Observable<>::Defer([this, alive, reward, body] {
        return api_->CollectReward(reward->reward_id(), body.get())
            .Take(1)
            .Select([this, alive, reward](const std::shared_ptr<Api::CollectRewardsResponse>&) {
                // From here on the server has answered without an error; a failed call skips this
                // block, so the reward stays held and can be collected later.
                if (alive.IsAlive()) {
                    for (const Api::RewardItem& item : reward->payout()) {
                        player_->UnlockContent(item.item_id());
                    }
                    if (reward->has_event_reward_data() && events_ != nullptr) {
                        events_->DecreasePendingStages(reward->event_reward_data().event_id());
                    }
                    RewardAnalytics::SetPullTabSourceIfNeeded(*reward);
                    RewardAnalytics::SendBonusRewardAnalytics(*reward, eventStatus_);
                    // The removal marks the reward as collected for every other step. The captured
                    // pointer keeps the object itself alive for the steps behind this one, which
                    // still read its payout.
                    RemoveBonusReward(reward->reward_id());
                }
                return Rx::Unit{};
            });
    });
}

// The inventory comes first and the eggs second, as the egg step may open pop-ups of its own.
Rx::Observable<Rx::Unit> RewardService::UpdateInventoryAndEggs(bool includeUnlockables) {
    const Core::LivenessToken alive = alive_.Token();
    return inventory_->UpdateInventory(includeUnlockables).ContinueWith([this, alive](const Rx::Unit&) {
        return alive.IsAlive() ? UpdateEggs() : Nothing();
    });
}

Rx::Observable<Rx::Unit> RewardService::UpdateEggs() {
    if (eggs_ == nullptr) {
        return Nothing();
    }
    const Core::LivenessToken alive = alive_.Token();
    return eggs_->UpdateStatus().Select([this, alive](const Rx::Unit&) {
        if (alive.IsAlive()) {
            // The egg pop-ups start on their own, so the stream ends once the egg status is
            // updated and the collection behind it does not wait for the player to close them.
            Track(eggs_->ShowPendingEggs().Subscribe());
        }
        return Rx::Unit{};
    });
}

// Loads the album, then the rewards, and then starts the moments pop-ups. When moments are missing
// or closed to the player it still yields a unit, which lets the WhenAll in CollectLevelUpReward
// finish.
Rx::Observable<Rx::Unit> RewardService::FetchWelcomePack() {
    if (moments_ == nullptr || !moments_->MomentsAvailableForPlayer()) {
        return Nothing();
    }
    const Core::LivenessToken alive = alive_.Token();
    return moments_->FetchAlbumData()
        .ContinueWith([this, alive](const Rx::Unit&) { return alive.IsAlive() ? FetchRewards() : Nothing(); })
        .Select([this, alive](const Rx::Unit&) {
            if (alive.IsAlive()) {
                // Started on its own, so the level-up collection that waits for this stream is not
                // held open by the pop-ups.
                Track(ShowPendingMomentsRewards().Subscribe());
            }
            return Rx::Unit{};
        });
}

// What an event needs after its rewards are collected: the event is removed when this reward was
// its last, and its pop-up opens again when it is still active and has nothing more to collect.
void RewardService::FollowUpEvent(const Api::EventRewardData& data) {
    if (events_ == nullptr) {
        return;
    }
    const std::string& eventId = data.event_id();
    // An unknown type is logged and the method carries on; it does not return here.
    if (!Api::EventTypeExtensions::IsKnown(data.event_type())) {
        Log::Error("The reward of event " + eventId + " has an unknown event type " +
                   std::to_string(static_cast<int>(data.event_type())) + ": it is not taken as the event's last");
    }
    if (Api::EventRewardDataExtensions::IsFinished(data)) {
        events_->RemoveEvent(eventId);
    }
    // Basic events are left out. A pending count of 1 or more also holds the pop-up back, so it
    // opens after the last pending reward and not between two of them.
    if (data.event_type() != Api::basic_event && events_->GetActiveEvent(eventId).has_value() &&
        events_->GetPendingEventRewardsCount(eventId) < 1) {
        Track(events_->ShowEventPopup(eventId).Subscribe());
    }
}

void RewardService::RefreshAnimalQuest() {
    if (events_ == nullptr) {
        return;
    }
    for (const Api::TovakEvent& event : events_->GetActiveEvents()) {
        if (event.event_type() == Api::animal_quest_event) {
            // The first active event of this type is refreshed and the search ends there, so a
            // second one would not be.
            Track(events_->RefreshEventData(event.event_id()).Subscribe());
            return;
        }
    }
}

Rx::Observable<Rx::Unit> RewardService::UpdateGoldenBallStatus(
    const google::protobuf::RepeatedPtrField<Api::RewardItem>& payout) {
    // A payout without golden ball tokens leaves the events status as it is, so no request is made
    // for it.
    if (payout.empty() || Api::RewardItemListExtensions::TotalAmount(payout, Api::GoldenBallTokens) < 1) {
        return Nothing();
    }
    return eventStatus_->UpdateEventStatus();
}

// The full collection of one reward: server, inventory and eggs, then events status. Errors are
// turned into an error pop-up here, so the returned stream completes normally after a failure too,
// and its completion does not prove that the reward was collected.
Rx::Observable<Rx::Unit> RewardService::CollectBonusReward(const Reward& reward,
                                                           const Api::CollectRewardsRequest* request) {
    if (reward == nullptr) {
        return Nothing();
    }
    const Core::LivenessToken alive = alive_.Token();
    return CollectBonusRewardWithoutUpdate(reward, request)
        .ContinueWith([this, alive, reward](const Rx::Unit&) {
            // Unlockables are asked for only when the reward lists some.
            return alive.IsAlive() ? UpdateInventoryAndEggs(reward->unlockables_size() > 0) : Nothing();
        })
        .ContinueWith([this, alive, reward](const Rx::Unit&) {
            return alive.IsAlive() ? UpdateGoldenBallStatus(reward->payout()) : Nothing();
        })
        .Catch([this, alive, reward](std::exception_ptr error) {
            // This handler covers all the steps above, not just the server call. If the inventory
            // refresh fails, the reward is already collected and gone from the held list; if the
            // collect call fails, it is still held.
            if (!alive.IsAlive()) {
                return Nothing();
            }
            // Leaving the queue lets a reward that is still held be picked by a later ShowPending
            // call.
            Unqueue(reward->reward_id());
            Log::Error("RewardService::CollectBonusReward failed", error);
            // The flying tokens raised the local balances; the server's balances replace them.
            Track(inventory_->UpdateInventory(false).Subscribe());
            return ShowError(Framework::GenericErrorPopupId::SomethingWentWrong,
                             "Reward Service -> CollectBonusReward Exception");
        });
}

Rx::Observable<Rx::Unit> RewardService::ShowError(Framework::GenericErrorPopupId id, std::string text) {
    // Without a pop-up view model the error counts as shown, and a failure of the error pop-up
    // itself is swallowed. Error handlers can thus return this stream without causing a second
    // error.
    if (GenericPopUpViewModel == nullptr) {
        return Nothing();
    }
    return GenericPopUpViewModel->ShowErrorPopUp(id, {std::move(text)}).Catch([](std::exception_ptr) {
        return Nothing();
    });
}

// The round counterpart of CollectBonusReward. The main difference lies in the failure path, where
// the reward leaves the held list as well.
Rx::Observable<Rx::Unit> RewardService::CollectRoundReward(
    const std::shared_ptr<const Api::RoundReward>& reward) {
    const Core::LivenessToken alive = alive_.Token();
    // The id is copied because the erase below runs in a later callback and compares against it.
    const std::string id = reward->reward_id();
    // Shared by the success and the failure path. A reward forgotten after a failure is held again
    // at the next fetch if the server still lists it, since the merge adds listed ids that are not
    // held.
    const auto forget = [this, id] {
        std::erase_if(roundRewards_, [&id](const auto& entry) { return entry.first == id; });
    };
    return Rx::Observable<>::Defer([this, alive, reward, id, forget] {
               return api_->CollectReward(id, nullptr)
                   .Take(1)
                   .Select(
                       [this, alive, reward, forget](const std::shared_ptr<Api::CollectRewardsResponse>&) {
                           if (alive.IsAlive()) {
                               // This refresh runs beside the collection and handles its own
                               // error, so its failure does not reach the handler at the end of
                               // the chain.
                               Track(eventStatus_->UpdateEventStatus().Subscribe(
                                   [](Rx::Unit) {},
                                   [](std::exception_ptr error) {
                                       Log::Error("Events status refresh failed", error);
                                   }));
                               RewardAnalytics::SendRoundRewardAnalytics(*reward, eventStatus_);
                               forget();
                           }
                           return Rx::Unit{};
                       });
           })
        .ContinueWith([this, alive](const Rx::Unit&) {
            return alive.IsAlive() ? inventory_->UpdateInventoryWithHoldUpdate() : Nothing();
        })
        .ContinueWith([this, alive, reward](const Rx::Unit&) {
            if (!alive.IsAlive()) {
                return Nothing();
            }
            // A round's payout is spread over its items, so the lists are joined before the test.
            // If the first item pays no golden ball tokens and the second pays 3, the joined list
            // still has them and the status is refreshed.
            google::protobuf::RepeatedPtrField<Api::RewardItem> all;
            for (const Api::RoundRewardItem& item : reward->round_reward_items()) {
                all.MergeFrom(item.payout());
            }
            return UpdateGoldenBallStatus(all);
        })
        .ContinueWith([this, alive](const Rx::Unit&) { return alive.IsAlive() ? UpdateEggs() : Nothing(); })
        .Catch([this, alive, forget](std::exception_ptr error) {
            if (!alive.IsAlive()) {
                return Nothing();
            }
            Log::Error("RewardService::CollectRoundReward failed", error);
            forget();
            Track(inventory_->UpdateInventory(false).Subscribe());
            return ShowError(Framework::GenericErrorPopupId::RewardCollectError,
                             "Reward Service -> CollectRoundReward Exception");
        });
}

// Collects a level-up reward and then applies the new level: content unlocks, inventory level,
// analytics and the CRM trigger. Daily bonus, welcome pack and store catalog are loaded again
// afterwards.
Rx::Observable<Rx::Unit> RewardService::CollectLevelUpReward(const Reward& reward) {
    const Core::LivenessToken alive = alive_.Token();
    const std::string id = reward->reward_id();
    // Shared between two steps: the first writes it right after the collection, the second reads
    // it. It is held by pointer because both callbacks run after this method has returned.
    auto collected = std::make_shared<bool>(false);
    // CollectBonusReward completes normally even after a failure, so its completion cannot tell
    // the outcome; the next step asks the held list instead.
    return CollectBonusReward(reward, nullptr)
        .Select([this, id, collected](const Rx::Unit&) {
            // Collected exactly when the hub no longer holds it.
            *collected = Find(id) == nullptr;
            return Rx::Unit{};
        })
        .ContinueWith([this, alive, reward, collected](const Rx::Unit&) {
            if (!alive.IsAlive()) {
                return Nothing();
            }
            // The level is applied only after a real collection. The three reloads below run in
            // either case.
            if (*collected) {
                const int level = reward->level_up_reward_data().level();
                for (const Api::UnlockableContentItem& item : playerView_->GetItemsUnlockedByLevel(level)) {
                    player_->UnlockContent(item.item());
                }
                inventory_->SetLevel(level);
                inventory_->SendLevelUpAnalytics(level, *reward);
                crm_->TriggerCrmPopup(Api::level_up);
                RewardAnalytics::SendPartnersTokensAnalytics(
                    Api::RewardItemListExtensions::TotalAmount(reward->payout(), Api::PartnersTokens),
                    Framework::AnalyticsHook::level_up, eventStatus_);
            }
            // The three requests run side by side, and the step ends when all of them have.
            return Rx::Observable<>::WhenAll(std::vector<Stream>{dailyBonus_->GetDailyBonusInfo(0),
                                                                 FetchWelcomePack(), store_->GetCatalogItems()});
        })
        .Catch([this, alive](std::exception_ptr error) {
            if (!alive.IsAlive()) {
                return Nothing();
            }
            Log::Error("RewardService::CollectLevelUpReward failed", error);
            std::string message = "Reward Service -> CollectLevelUpReward Exception";
            try {
                // Rethrowing is the way to read an exception_ptr. A standard exception replaces
                // the default message with its own text, and anything else keeps the default.
                std::rethrow_exception(error);
            } catch (const std::exception& failure) {
                message = failure.what();
            } catch (...) {
            }
            return ShowError(Framework::GenericErrorPopupId::SomethingWentWrong, message);
        });
}

// --- Events ---

std::vector<std::shared_ptr<Api::BonusReward>> RewardService::GetEventRewards(
    const std::string& eventId) const {
    // Gathers the rewards of one event in held order. The reward that started the search is among
    // them, which ComposeEventRewards allows for and CollectAllEventRewards needs.
    std::vector<std::shared_ptr<Api::BonusReward>> found;
    for (const auto& [id, reward] : bonusRewards_) {
        if (reward->type() == Type::bonus_reward_event && reward->event_reward_data().event_id() == eventId) {
            found.push_back(reward);
        }
    }
    return found;
}

// Adds the payouts of an event's other rewards to the one that is shown, so a single pop-up stands
// for all of them. It changes that reward in place, and the shown reward is the held object
// itself.
void RewardService::ComposeEventRewards(Api::BonusReward& shown,
                                        const std::vector<std::shared_ptr<Api::BonusReward>>& rewards) const {
    if (rewards.empty()) {
        return;
    }
    Log::Info("[Events] ComposeEventRewards() - total rewards: " + std::to_string(rewards.size()));
    for (const std::shared_ptr<Api::BonusReward>& reward : rewards) {
        // The list contains the shown reward too; without this skip its own payout would be added
        // to itself.
        if (reward->reward_id() == shown.reward_id()) {
            continue;
        }
        for (const Api::RewardItem& item : reward->payout()) {
            // Lines are matched by item id. A shown payout of 5 X with another reward's 3 X and 2
            // Y becomes 8 X and 2 Y, so each item appears as one summed line and not as repeats.
            const auto same = std::find_if(
                shown.mutable_payout()->begin(), shown.mutable_payout()->end(),
                [&item](const Api::RewardItem& held) { return held.item_id() == item.item_id(); });
            if (same != shown.mutable_payout()->end()) {
                same->set_amount(same->amount() + item.amount());
            } else {
                *shown.add_payout() = item;
            }
        }
        shown.mutable_unlockables()->MergeFrom(reward->unlockables());
        // Without staged data on either side there is no stage to carry over.
        const Api::EventRewardData& data = reward->event_reward_data();
        // The highest stage wins: with 2 shown and others at 4 and 3, the shown stage becomes 4
        // and the 3 changes nothing.
        if (data.has_staged_data() && shown.event_reward_data().has_staged_data() &&
            data.staged_data().stage_number() > shown.event_reward_data().staged_data().stage_number()) {
            shown.mutable_event_reward_data()->mutable_staged_data()->set_stage_number(
                data.staged_data().stage_number());
        }
    }
}

// Collects all the rewards of an event side by side and refreshes inventory and events status once
// for the group. It has no error handler, so a failed collection reaches whoever subscribed.
Rx::Observable<Rx::Unit> RewardService::CollectAllEventRewards(
    std::vector<std::shared_ptr<Api::BonusReward>> rewards) {
    const Core::LivenessToken alive = alive_.Token();
    std::vector<Stream> collections;
    bool frame = false;
    for (const std::shared_ptr<Api::BonusReward>& reward : rewards) {
        Log::Info("[Events] CollectBonusReward() - collected: " + reward->reward_id());
        collections.push_back(CollectBonusRewardWithoutUpdate(reward, nullptr));
        // One frame in any payout is enough to ask for unlockables in the single inventory refresh
        // below.
        frame = frame || Api::RewardItemListExtensions::HasUnlockableFrame(reward->payout());
    }
    return Rx::Observable<>::WhenAll(std::move(collections))
        .ContinueWith([this, alive, frame](const Rx::Unit&) {
            return alive.IsAlive() ? UpdateInventoryAndEggs(frame) : Nothing();
        })
        .ContinueWith([this, alive, rewards](const Rx::Unit&) {
            if (!alive.IsAlive()) {
                return Nothing();
            }
            for (const std::shared_ptr<Api::BonusReward>& reward : rewards) {
                if (Api::RewardItemListExtensions::TotalAmount(reward->payout(), Api::GoldenBallTokens) > 0) {
                    // The events status is refreshed as a whole and not per reward, so the first
                    // payout with golden ball tokens settles it and the loop ends.
                    return UpdateGoldenBallStatus(reward->payout());
                }
            }
            return Nothing();
        });
}

// --- Pop-up chains ---

bool RewardService::ApplyStudioWildEggRule(Api::BonusReward& reward) {
    // The return value says whether there is still something to show. A payout without wild eggs
    // passes unchanged, and so does one with wild eggs while a wild egg reward is held as well.
    if (!Api::RewardItemListExtensions::HasAnyWildEgg(reward.payout()) ||
        CountOf({Type::wild_egg_reward}) > 0) {
        return true;
    }
    auto& payout = *reward.mutable_payout();
    // remove_if moves the kept lines to the front and erase cuts off the rest. This edits the held
    // reward in place, so a later look at it finds the payout without the wild eggs.
    payout.erase(std::remove_if(payout.begin(), payout.end(),
                                [](const Api::RewardItem& item) {
                                    return Api::ItemIdExtensions::IsWildEgg(item.item_id());
                                }),
                 payout.end());
    // When wild eggs were all it paid, the reward leaves the hub without a collect call and the
    // caller shows no pop-up.
    if (payout.empty()) {
        RemoveBonusReward(reward.reward_id());
        return false;
    }
    return true;
}

// Fills in what has to surround pack pop-ups: album data before them, and afterwards a new fetch
// with the moments rewards it brings. Bonus rewards and round rewards both use it.
void RewardService::AddPackSteps(RewardHubActions& hub) {
    const Core::LivenessToken alive = alive_.Token();
    hub.beforePacks = [this, alive] {
        return alive.IsAlive() && moments_ != nullptr ? moments_->FetchIfEmptyAlbumData() : Nothing();
    };
    hub.afterPacks = [this, alive] {
        if (!alive.IsAlive()) {
            return Nothing();
        }
        // The show step is deferred because it picks its rewards from the held list at the call;
        // built too early, it would miss those the fetch has just brought.
        return FetchRewards().ContinueWith(Rx::Observable<>::Defer(
            [this, alive] { return alive.IsAlive() ? ShowPendingMomentsRewards() : Nothing(); }));
    };
}

// Builds the pop-up of one reward together with the actions it may run. The claim starts as a
// plain collection, and the switch replaces it for types whose collection leads to more. Gathering
// an event's rewards and trimming a payout happen in this call, which ShowQueued delays until the
// reward's turn.
Rx::Observable<Rx::Unit> RewardService::CreateBonusRewardObservable(
    const std::shared_ptr<Api::BonusReward>& reward) {
    if (reward == nullptr) {
        return Nothing();
    }
    const Core::LivenessToken alive = alive_.Token();
    RewardHubActions hub;
    // Hands out a raw pointer into the held list. It is null once the reward is collected and does
    // not keep the object alive.
    hub.findPending = [this, alive](const std::string& id) -> const Api::BonusReward* {
        return alive.IsAlive() ? Find(id).get() : nullptr;
    };
    AddPackSteps(hub);
    // Level-ups get an action of their own, as their collection also has to apply the new level.
    hub.claimLevelUp = [this, alive, reward](const Api::BonusReward&) {
        return Framework::IOverlayPopUpViewModel::CollectAction(
            [this, alive, reward] { return alive.IsAlive() ? CollectLevelUpReward(reward) : Nothing(); });
    };
    const auto collect = [this, alive, reward] {
        return alive.IsAlive() ? CollectBonusReward(reward, nullptr) : Nothing();
    };
    // What follows a collection that brings more rewards: fetch, then the chain started on its own.
    const auto collectFetchAndShow = [this, alive, collect](std::function<Stream()> next) {
        // Returns the action and runs nothing yet. At the claim it collects, fetches, and only
        // then calls next, so next sees the rewards that the collection produced.
        return [this, alive, collect, next] {
            return collect()
                .ContinueWith(
                    [this, alive](const Rx::Unit&) { return alive.IsAlive() ? FetchRewards() : Nothing(); })
                .Select([this, alive, next](const Rx::Unit&) {
                    if (alive.IsAlive()) {
                        // The follow-up chain is tracked on its own, so the claim completes
                        // without waiting for the next pop-ups.
                        Track(next().Subscribe());
                    }
                    return Rx::Unit{};
                });
        };
    };
    // The default for types the switch does not change: collect, with nothing to follow.
    hub.claim = [collect](const Api::BonusReward&) {
        return Framework::IOverlayPopUpViewModel::CollectAction(collect);
    };

    switch (reward->type()) {
        case Type::seven_days:
            // Claiming this reward can bring calendar rewards, so they are fetched and shown next,
            // with priority.
            hub.claim = [collectFetchAndShow, this](const Api::BonusReward&) {
                return Framework::IOverlayPopUpViewModel::CollectAction(
                    collectFetchAndShow([this] { return ShowPendingCalendarRewards(true); }));
            };
            break;
        case Type::wheel_game:
        case Type::referral_login_bonus:
            if (reward->type() == Type::referral_login_bonus && reward->payout_size() == 0) {
                // Nothing to show: the step is the collection itself.
                return collect();
            }
            // A payout with an egg leads to an egg reward, so the claim also fetches and shows
            // what the egg held. Without an egg the plain collection stays.
            if (Api::RewardItemListExtensions::HasAnyEgg(reward->payout())) {
                hub.claim = [collectFetchAndShow, this](const Api::BonusReward&) {
                    return Framework::IOverlayPopUpViewModel::CollectAction(
                        collectFetchAndShow([this] { return ShowPendingEggOpenedReward(); }));
                };
            }
            break;
        case Type::collection_item_egg_reward:
        case Type::collection_item_wild_egg_reward:
            hub.claim = [collectFetchAndShow, this, alive](const Api::BonusReward&) {
                return Framework::IOverlayPopUpViewModel::CollectAction(
                    collectFetchAndShow([this, alive] {
                        // Finally runs however the collection pop-ups end, so the quest data is
                        // refreshed even when that chain fails or is cancelled.
                        return ShowPendingCollectionRewards().Finally([this, alive] {
                            if (alive.IsAlive()) {
                                RefreshAnimalQuest();
                            }
                        });
                    }));
            };
            break;
        case Type::bonus_reward_event: {
            // The set is fixed here, when the pop-up is built. The same list feeds the summed
            // payout and the claim, so what is shown and what is collected cover the same rewards.
            const std::vector<std::shared_ptr<Api::BonusReward>> all =
                GetEventRewards(reward->event_reward_data().event_id());
            ComposeEventRewards(*reward, all);
            hub.claim = [this, alive, all, reward](const Api::BonusReward&) {
                return Framework::IOverlayPopUpViewModel::CollectAction([this, alive, all, reward] {
                    if (!alive.IsAlive()) {
                        return Nothing();
                    }
                    return CollectAllEventRewards(all).Select([this, alive, reward](const Rx::Unit&) {
                        if (alive.IsAlive()) {
                            // Runs after every collection of the event has succeeded, so the
                            // events service is asked about pending rewards once these are dealt
                            // with.
                            FollowUpEvent(reward->event_reward_data());
                        }
                        return Rx::Unit{};
                    });
                });
            };
            break;
        }
        case Type::wild_egg_reward:
            hub.wildEgg = [this](const Api::BonusReward& wildEgg) {
                // The command's chain is this hub's, and ends with it: it refers to the hub without
                // holding it.
                auto command = std::make_shared<WildEggRewardCommand>();
                // The shared pointer is built from an empty owner and this: it points at the
                // service, but has no count and deletes nothing.
                command->Init(popUps_.collections,
                              std::shared_ptr<IRewardViewModel>(std::shared_ptr<void>(), this), loading_);
                return command->Execute(wildEgg);
            };
            break;
        case Type::interactive_screen:
            if (!ApplyStudioWildEggRule(*reward)) {
                // The rule left no payout, so the step completes at once and the chain moves on to
                // the next reward.
                return Nothing();
            }
            break;
        default:
            break;
    }
    return ShowBonusRewardPopUp(popUps_, *reward, hub);
}

// The step of one reward inside a chain. Its caller has already put the id in queue_, and this
// step takes it out again when the pop-up ends or turns out not to be needed.
Rx::Observable<Rx::Unit> RewardService::ShowQueued(std::shared_ptr<Api::BonusReward> reward) {
    const Core::LivenessToken alive = alive_.Token();
    const std::string id = reward->reward_id();
    // Deferred to the reward's turn, because pop-ups earlier in the chain may have collected it in
    // the meantime.
    return Rx::Observable<>::Defer([this, alive, reward, id]() -> Stream {
        if (!alive.IsAlive()) {
            return Nothing();
        }
        // Collected or gone since it was queued (an event's reward collected with the first of its
        // event): nothing to show or collect.
        if (Find(id) == nullptr) {
            Unqueue(id);
            return Nothing();
        }
        // Once asked for, the pop-up is the hub's until it ends: an open pop-up stays on screen when the
        // chain that asked for it is cancelled (a newer chain of its caller took its place), so its reward
        // stays queued until then and no other chain shows it a second time.
        onScreen_.insert(id);
        // This Finally sits on the pop-up's own stream and not on the chain's, so it runs when the
        // pop-up ends, even if nobody listens any more.
        const Stream popUp = CreateBonusRewardObservable(reward).Finally([this, alive, id] {
            // However the pop-up ended, the reward may be queued again.
            if (alive.IsAlive()) {
                onScreen_.erase(id);
                Unqueue(id);
            }
        });
        // Separates the pop-up's life from the chain's. The service owns the subscription to the
        // pop-up, and the chain gets a relay that passes events on while it is attached.
        return Rx::Observable<>::Create<Rx::Unit>([this, popUp](Rx::Observer<Rx::Unit> observer) {
            // Held by pointer because the pop-up's callbacks can outlast the chain that set it.
            auto attached = std::make_shared<bool>(true);
            Track(popUp.Subscribe(
                [observer, attached](Rx::Unit value) {
                    if (*attached) {
                        observer.OnNext(value);
                    }
                },
                [observer, attached](std::exception_ptr error) {
                    if (*attached) {
                        observer.OnError(error);
                    }
                },
                [observer, attached] {
                    if (*attached) {
                        observer.OnCompleted();
                    }
                }));
            // Cancelling only detaches: the pop-up stays open, its claim still works, and its
            // events stop reaching the cancelled chain.
            return Rx::Disposable::Create([attached] { *attached = false; });
        });
    });
}

Rx::Observable<Rx::Unit> RewardService::ShowPendingBonusRewards(Api::BonusRewardType type, bool moveToInbox,
                                                                bool prioritize) {
    // Rewards are picked and queued at this call, not at subscription. A caller that wants rewards
    // arriving later has to defer the call, as ShowLists does for all but its first type.
    if (!initialized_) {
        return Nothing();
    }
    Stream chain = Nothing();
    std::vector<std::string> picked;
    std::string lastEventId;
    bool hasLastEvent = false;
    for (const auto& [id, reward] : bonusRewards_) {
        if (type == Type::bonus_reward_event && reward->type() == Type::bonus_reward_event) {
            const std::string& eventId = reward->event_reward_data().event_id();
            // One pop-up stands for a whole event, so neighbours of the same event are skipped:
            // E1, E1, E2 gives E1 and E2. With E1, E2, E1 the third is queued as well, but
            // ShowQueued finds it already collected with the first and passes over it.
            if (hasLastEvent && eventId == lastEventId) {
                continue;
            }
            lastEventId = eventId;
            hasLastEvent = true;
        }
        // The type bonus_reward_not_set works as a wildcard that takes every held reward.
        if (type != Type::bonus_reward_not_set && reward->type() != type) {
            continue;
        }
        // Covers rewards waiting in another chain and those on screen, so two chains do not show
        // the same one.
        if (IsQueued(id)) {
            continue;
        }
        // Taken by the inbox, the reward waits there: its message's button runs its pop-up.
        if (moveToInbox && inbox_ != nullptr) {
            const Core::LivenessToken owner = alive_.Token();
            const std::shared_ptr<Api::BonusReward> held = reward;
            // A true result means the inbox has taken the reward, so it is neither queued nor part
            // of the chain. Its pop-up is built when the inbox runs the action, and it does not
            // pass through the queue.
            if (inbox_->TryAddToInbox(*reward, [this, owner, held] {
                    return owner.IsAlive() ? CreateBonusRewardObservable(held) : Nothing();
                })) {
                continue;
            }
        }
        picked.push_back(id);
        if (prioritize) {
            queue_.push_front(id);
            // Each new reward goes in front of the chain so far, so with A and B held the order
            // becomes B, then A. The priority holds within this chain and does not reorder one
            // that is already running.
            chain = ShowQueued(reward).ContinueWith(chain);
        } else {
            queue_.push_back(id);
            // Joined behind the chain so far, so the pop-ups follow held order.
            chain = chain.ContinueWith(ShowQueued(reward));
        }
    }
    if (picked.empty()) {
        return chain;
    }
    // A chain that stops early (a pop-up failed, the chain was cancelled) never reaches the rewards behind
    // the stop: they leave the queue with it.
    const Core::LivenessToken alive = alive_.Token();
    // Suppose A, B and C were picked and the chain is cancelled while A is open. B and C leave the
    // queue here and can be picked again, while A stays queued until its own pop-up ends and
    // ShowQueued releases it.
    return chain.Finally([this, alive, picked] {
        if (alive.IsAlive()) {
            for (const std::string& id : picked) {
                if (!onScreen_.contains(id)) {
                    Unqueue(id);
                }
            }
        }
    });
}

// Shows several types one after another. The first type is queued at the call and each later one
// when its turn comes, so a later type includes rewards that came in while the earlier ones were
// shown.
Rx::Observable<Rx::Unit> RewardService::ShowLists(std::vector<Api::BonusRewardType> types, bool moveToInbox) {
    if (types.empty()) {
        return Nothing();
    }
    Stream chain = ShowPendingBonusRewards(types.front(), moveToInbox, false);
    const Core::LivenessToken alive = alive_.Token();
    for (std::size_t i = 1; i < types.size(); ++i) {
        // Copied for the callback, since the list of types is gone by the time it runs.
        const Api::BonusRewardType next = types[i];
        chain = chain.ContinueWith(Rx::Observable<>::Defer([this, alive, next, moveToInbox] {
            return alive.IsAlive() ? ShowPendingBonusRewards(next, moveToInbox, false) : Nothing();
        }));
    }
    return chain;
}

// Chains the pop-ups of all held round rewards. These do not use queue_; each step checks the held
// list before showing, which keeps a reward collected elsewhere from appearing again.
Rx::Observable<Rx::Unit> RewardService::ShowPendingRoundRewards() {
    if (!initialized_ || roundRewards_.empty()) {
        return Nothing();
    }
    if (Framework::ClientPlayerData* data = player_->ClientPlayerData();
        data != nullptr && data->IsFirstTimeRewarding) {
        Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::funnel_first_round_bingo_reward_screen);
        // Cleared and saved before the pop-up opens, so the funnel event is sent for the first
        // round reward screen alone.
        data->IsFirstTimeRewarding = false;
        player_->SaveClientPlayerData();
    }
    const Core::LivenessToken alive = alive_.Token();
    Stream chain = Nothing();
    for (const auto& [id, reward] : roundRewards_) {
        std::shared_ptr<const Api::RoundReward> shown = reward;
        chain = chain.ContinueWith(Rx::Observable<>::Defer([this, alive, shown]() -> Stream {
            // Collected since the chain was built (another chain showed it): not shown again.
            if (!alive.IsAlive() || FindHeld(roundRewards_, shown->reward_id()) == nullptr) {
                return Nothing();
            }
            const Framework::IOverlayPopUpViewModel::CollectAction collect = [this, alive, shown] {
                return alive.IsAlive() ? CollectRoundReward(shown) : Nothing();
            };
            // The pointers refer into the reward itself, which the shared pointer captured by this
            // step keeps alive while the pop-ups are asked for.
            std::vector<const Api::PackReward*> packs;
            for (const Api::RoundRewardItem& item : shown->round_reward_items()) {
                for (const Api::PackReward& pack : item.pack_rewards()) {
                    packs.push_back(&pack);
                }
            }
            // Without packs the round's own pop-up carries the collection. With packs it gets an
            // empty action, so the reward is not collected twice.
            if (packs.empty()) {
                return popUps_.economy->ShowRoundRewardPopUp(*shown, collect);
            }
            // The packs come after the round's pop-up, the last of them collecting.
            std::vector<Stream> steps{popUps_.economy->ShowRoundRewardPopUp(*shown, {})};
            for (std::size_t i = 0; i < packs.size(); ++i) {
                // With three packs, the first two get an empty action and the third gets the
                // collection, so the round is collected once, at the end.
                const bool last = i + 1 == packs.size();
                steps.push_back(popUps_.collections->ShowMomentsPackRewardPopUp(
                    *packs[i], nullptr, false, last,
                    last ? collect : Framework::IOverlayPopUpViewModel::CollectAction()));
            }
            // Only the steps around packs are filled in, as the claim has already been given to
            // the last pack.
            RewardHubActions hub;
            AddPackSteps(hub);
            return ShowWithPacks(std::move(steps), hub);
        }));
    }
    return chain;
}

// Has its own loop instead of ShowPendingBonusRewards because the levels need sorting first. After
// the last level-up it may add the auto-daub pop-up.
Rx::Observable<Rx::Unit> RewardService::ShowPendingLevelUpRewards() {
    if (!initialized_) {
        return Nothing();
    }
    std::vector<std::shared_ptr<Api::BonusReward>> levelUps;
    for (const auto& [id, reward] : bonusRewards_) {
        if (reward->type() == Type::level_up_reward && !IsQueued(id)) {
            levelUps.push_back(reward);
        }
    }
    // Rewards held as levels 12, 10, 11 are shown as 10, 11, 12, so collecting them one by one
    // ends on the highest. Equal levels keep their held order.
    std::stable_sort(levelUps.begin(), levelUps.end(), [](const auto& a, const auto& b) {
        return a->level_up_reward_data().level() < b->level_up_reward_data().level();
    });
    Stream chain = Nothing();
    for (const std::shared_ptr<Api::BonusReward>& reward : levelUps) {
        queue_.push_back(reward->reward_id());
        chain = chain.ContinueWith(ShowQueued(reward));
    }
    const Core::LivenessToken alive = alive_.Token();
    // Deferred because collecting the level-ups changes the level; the conditions have to be read
    // after that, not when the chain is built.
    return chain.ContinueWith(Rx::Observable<>::Defer([this, alive]() -> Stream {
        if (!alive.IsAlive() || !inventory_->IsFreeAutoDaubHintHidden() ||
            inventory_->GetFreeAutoDaubHintUnlockedFlag() != 0 ||
            inventory_->Level().Value() != inventory_->FreeAutoDaubLevel()) {
            return Nothing();
        }
        return popUps_.economy->ShowAutoDaubUnlockedPopUp([this, alive] {
            if (!alive.IsAlive()) {
                return Nothing();
            }
            // Setting the flag when the pop-up is claimed closes the condition above, so the hint
            // does not come back.
            inventory_->SetFreeAutoDaubHintUnlockedFlag(1);
            return inventory_->UpdateInventory(false);
        });
    }));
}

Rx::Observable<Rx::Unit> RewardService::ShowNextPendingFriendInviteReward() {
    // Invitee rewards come before inviter rewards, and one call shows one reward. It goes straight
    // to the pop-up without the queue, so a caller repeats the call for the next.
    std::vector<Reward> found = GetBonusRewardsByType(Type::ref_code_invitee);
    if (found.empty()) {
        found = GetBonusRewardsByType(Type::ref_code_inviter);
    }
    if (found.empty()) {
        return Nothing();
    }
    return CreateBonusRewardObservable(Find(found.front()->reward_id()));
}

Rx::Observable<Rx::Unit> RewardService::ShowPendingLogInRewards() {
    return ShowLists({Type::facebook, Type::apple, Type::google}, true);
}

Rx::Observable<Rx::Unit> RewardService::ShowPendingLogInBonusRewards() {
    return ShowPendingBonusRewards(Type::seven_days, true, false);
}

Rx::Observable<Rx::Unit> RewardService::ShowPendingGenericRewards() {
    return ShowLists({Type::webstore, Type::wheel_game, Type::round_refund, Type::dungeon_reward,
                      Type::email_verification_reward},
                     true);
}

Rx::Observable<Rx::Unit> RewardService::ShowPendingDeepLinkRewards() {
    // The inbox is not offered these, so they open as pop-ups right away. The webstore type is
    // here because HandleWebstorePurchase relies on this chain; the generic chain lists it too,
    // but lets the inbox take it.
    return ShowLists({Type::deep_link, Type::webstore}, false);
}

Rx::Observable<Rx::Unit> RewardService::ShowPendingEventRewards(bool moveToInbox) {
    return ShowPendingBonusRewards(Type::bonus_reward_event, moveToInbox, false);
}

Rx::Observable<Rx::Unit> RewardService::ShowPendingCalendarRewards(bool prioritize) {
    // Skips the inbox as well, since the claim of the seven-day reward starts this chain to show
    // its follow-up at once.
    return ShowPendingBonusRewards(Type::calendar_reward, false, prioritize);
}

Rx::Observable<Rx::Unit> RewardService::ShowPendingWheelGameRewards() {
    return ShowLists({Type::wheel_game, Type::partial_wheel_game_gift}, true);
}

Rx::Observable<Rx::Unit> RewardService::ShowPendingLeagueChangeRewards() {
    return ShowPendingBonusRewards(Type::league_change_reward, true, false);
}

Rx::Observable<Rx::Unit> RewardService::ShowPendingLeagueCompleteRewards() {
    return ShowPendingBonusRewards(Type::league_complete_reward, true, false);
}

Rx::Observable<Rx::Unit> RewardService::ShowPendingReferralLoginRewards() {
    return ShowPendingBonusRewards(Type::referral_login_bonus, true, false);
}

Rx::Observable<Rx::Unit> RewardService::ShowPendingCollectionRewards() {
    // Both lists are queued at the call.
    Stream items = ShowPendingBonusRewards(Type::collection_item_reward, true, false);
    return items.ContinueWith(ShowPendingBonusRewards(Type::collection_reward, true, false));
}

Rx::Observable<Rx::Unit> RewardService::ShowSoftUpdateReward() {
    return ShowPendingBonusRewards(Type::soft_update, true, false);
}

Rx::Observable<Rx::Unit> RewardService::ShowPendingMomentsPackPurchased() {
    // Both parts are picked at the call. Moments rewards that opening the packs produces are not
    // held yet; they come through the afterPacks step, which fetches and shows them.
    return ShowPendingBonusRewards(Type::moments_pack_purchase, true, false).ContinueWith(ShowPendingMomentsRewards());
}

Rx::Observable<Rx::Unit> RewardService::ShowPendingMomentsRewards() {
    // The order of the list is the order on screen: welcome pack, level-locked, sets, then albums.
    // All four types are picked at the call.
    Stream chain = Nothing();
    for (const Type type :
         {Type::moments_welcome_pack, Type::moments_level_locked, Type::moments_set, Type::moments_album}) {
        chain = chain.ContinueWith(ShowPendingBonusRewards(type, true, false));
    }
    return chain;
}

Rx::Observable<Rx::Unit> RewardService::ShowPendingStudioRewards() {
    return ShowPendingBonusRewards(Type::interactive_screen, true, false);
}

Rx::Observable<Rx::Unit> RewardService::ShowPendingEggOpenedReward() {
    // Opened eggs come first, then those of the level-locked type; both are queued at the call.
    Stream opened = ShowPendingBonusRewards(Type::collection_item_egg_reward, true, false);
    return opened.ContinueWith(
        ShowPendingBonusRewards(Type::collection_item_egg_reward_level_locked, true, false));
}

// Shows the wild egg itself, whose pop-up runs through WildEggRewardCommand. What an opened wild
// egg gave has its own type and is shown by the method after this one.
Rx::Observable<Rx::Unit> RewardService::ShowPendingWildEggReward() {
    return ShowPendingBonusRewards(Type::wild_egg_reward, true, false);
}

Rx::Observable<Rx::Unit> RewardService::ShowPendingWildEggOpenedReward() {
    return ShowPendingBonusRewards(Type::collection_item_wild_egg_reward, true, false);
}

Rx::Observable<Rx::Unit> RewardService::ShowPendingBingoHallMilestoneRewards() {
    // With the hall disabled the chain completes at once, and its rewards stay held and unqueued.
    return BingoHallEnabled() ? ShowPendingBonusRewards(Type::bingo_hall_unclaimed_reward, true, false)
                              : Nothing();
}

Rx::Observable<Rx::Unit> RewardService::ShowPendingBingoHallPullTabRewards() {
    return BingoHallEnabled() ? ShowPendingBonusRewards(Type::bingo_hall_claimed_reward, true, false)
                              : Nothing();
}

Rx::Observable<Rx::Unit> RewardService::ShowPartnersTokensConvertReward() {
    return ShowPendingBonusRewards(Type::partners_event_finish_reward, true, false);
}

Rx::Observable<Rx::Unit> RewardService::ShowPendingSlotRoomBonusRoundReward() {
    // GetPendingSlotRoomBonusRoundReward reads the same type, so a caller can look at the reward
    // before asking for its pop-up.
    return ShowPendingBonusRewards(Type::slot_room_bonus_round_reward, true, false);
}

Rx::Observable<Rx::Unit> RewardService::ShowPendingGoldenBallEventFinishReward() {
    return ShowPendingBonusRewards(Type::golden_ball_event_finish_reward, true, false);
}

Rx::Observable<Rx::Unit> RewardService::ShowPendingPremiumDailyBonusMegaReward() {
    return ShowPendingBonusRewards(Type::premium_daily_bonus_mega_reward, true, false);
}

}  // namespace Tovak::Application
