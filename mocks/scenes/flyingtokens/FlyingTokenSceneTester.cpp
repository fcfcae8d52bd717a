/*
 * Turns button presses into token volleys and reward pop-ups filled with made-up data. The volley
 * methods meet in SendVolleyFrom, which converts a start to screen coordinates and subscribes to
 * the view model's volley. The pop-up methods build a protocol message, mostly from CannedReward,
 * and pass the observable they get back to Show. Both paths store their subscriptions with the
 * view's disposables, and all random values come from the one injected generator, so the order of
 * presses decides the amounts.
 */
#include "mocks/scenes/flyingtokens/FlyingTokenSceneTester.h"

#include <string>
#include <utility>
#include <vector>

#include "framework/contracts/InventoryItem.h"
#include "framework/logging/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/RoundReward.pb.h"

namespace Tovak::Mock {

namespace {

constexpr float NextVolleyDelay = 0.2f;
constexpr int RoundRewardTries = 3;
constexpr double RoundRewardChance = 0.75;

// The canned reward's payouts, in order, each with the bound of its draw.
constexpr std::pair<Api::ItemId, int> CannedPayouts[] = {
    {Api::Coins, 100000},         {Api::BingoCredits, 1000},    {Api::Xp, 20},
    {Api::AutoDaubBooster, 20},   {Api::CoinBooster, 10},       {Api::InstantWinBooster, 10},
    {Api::CoinBooster, 10},       {Api::SingleDaubBooster, 10}, {Api::CoinBooster, 10},
    {Api::DoubleDaubBooster, 10}, {Api::CoinBooster, 10},       {Api::TripleDaubBooster, 10},
};

// Invented friends, as the friends list names them.
constexpr const char* FriendNames[] = {"Ari B.",  "Noa K.",   "Juno P.", "Tamsin R.", "Eli V.",
                                       "Mira S.", "Oskar L.", "Pia D.",  "Ravi N.",   "Ines T."};
constexpr const char* ReferralCode = "KQZMV";

// The action captures nothing, so it does not depend on the tester staying alive. It logs the
// collect and returns a finished step, with no inventory touched.
Application::IEconomyPopUps::CollectAction CollectNothing() {
    return [] {
        Framework::Log::Info("Collected");
        return Rx::Observable<>::ReturnUnit();
    };
}

void AddFriend(Api::Friend& friendRecord, const char* name, int index) {
    friendRecord.set_display_name(name);
    friendRecord.set_profile_picture("profile://" + std::to_string(index % 7 + 1));
    friendRecord.set_player_id("friend-" + std::to_string(index + 1));
}

}  // namespace

void FlyingTokenSceneTester::Init(std::shared_ptr<Framework::IFlyingTokenViewModel> flyingTokenViewModel,
                                  std::shared_ptr<Application::IEconomyPopUps> economyPopUps,
                                  std::shared_ptr<Application::IShellPopUps> shellPopUps,
                                  std::shared_ptr<Framework::IGenericPopUpViewModel> genericPopUpViewModel,
                                  std::shared_ptr<Core::Random> random) {
    flyingTokens_ = std::move(flyingTokenViewModel);
    economyPopUps_ = std::move(economyPopUps);
    shellPopUps_ = std::move(shellPopUps);
    genericPopUps_ = std::move(genericPopUpViewModel);
    random_ = std::move(random);
}

void FlyingTokenSceneTester::SendVolley() {
    SendVolleyFrom(_itemId, Object().Transform());
}

// The volleys are started back to back in one call, without waiting for the one before. A start
// that is not set falls back to the tester's own place, so that volley would leave from the same
// point as the first.
void FlyingTokenSceneTester::SendVolleys() {
    SendVolleyFrom(_itemId, Object().Transform());
    SendVolleyFrom(_secondVolleyItemId,
                   _secondVolleyStart ? *_secondVolleyStart.Get() : Object().Transform());
    SendVolleyFrom(_thirdVolleyItemId, _thirdVolleyStart ? *_thirdVolleyStart.Get() : Object().Transform());
}

void FlyingTokenSceneTester::SendVolleyFrom(Api::ItemId item, const Engine::Transform& start) {
    const Engine::Vector3 world = start.Position();
    // The view model is given x and y alone; the depth is dropped. Without a camera the world
    // position is taken as the screen position, which holds just for a screen-space canvas.
    const Engine::Vector3 screen = _camera ? _camera->WorldToScreenPoint(world) : world;
    flyingTokens_->SetStartValues();
    // The subscription is handed to the view's disposables, so a volley does not go on reporting
    // to a tester that is gone. Repeated presses add further subscriptions beside the earlier
    // ones.
    DisposeOnDestroy().Add(flyingTokens_
                               ->SendItemTokenVolley(item, {screen.x, screen.y}, _amount, _tokenAmount,
                                                     _tokenFlightDuration, _tokenSpawnDelay, NextVolleyDelay,
                                                     _explosionRange, _explosionDuration)
                               .Subscribe());
}

// The call names no volley: it goes to the view model that all of this tester's volleys were sent
// through.
void FlyingTokenSceneTester::SpeedUp() {
    flyingTokens_->SpeedUp(_speedUpDuration);
}

Api::BonusReward FlyingTokenSceneTester::CannedReward() {
    Api::BonusReward reward;
    // Items that occur more than once stay separate payouts: CoinBooster appears four times and is
    // not summed up. One call takes twelve draws from the shared generator, and an amount can come
    // out as 0.
    for (const auto& [item, bound] : CannedPayouts) {
        Api::RewardItem& payout = *reward.add_payout();
        payout.set_item_id(item);
        payout.set_amount(random_->Next(bound));
    }
    return reward;
}

// The argument is a reference, but the subscription outlives the call, so it is the disposables
// that keep hold of the open pop-up.
void FlyingTokenSceneTester::Show(const Rx::Observable<Rx::Unit>& popUp) {
    DisposeOnDestroy().Add(popUp.Subscribe());
}

void FlyingTokenSceneTester::ShowDailyBonusPopUp() {
    const Api::BonusReward reward = CannedReward();
    // This pop-up takes a list of payouts instead of the whole message, so the items are copied
    // out of the reward.
    Show(economyPopUps_->ShowDailyBonusRewardPopUp({reward.payout().begin(), reward.payout().end()},
                                                   CollectNothing()));
}

void FlyingTokenSceneTester::ShowFacebookBonusPopUp() {
    Api::BonusReward reward = CannedReward();
    reward.set_type(Api::facebook);
    Show(economyPopUps_->ShowLogInRewardPopUp(reward, CollectNothing()));
}

void FlyingTokenSceneTester::ShowFriendInviteeRewardPopUp() {
    Api::BonusReward reward = CannedReward();
    // The mutable accessors create the nested messages on first use, which also marks them as
    // present. Index 1 gives "Noa K." the id "friend-2", the same as in the inviter pop-up's list.
    AddFriend(*reward.mutable_ref_code_invitee_reward_data()->mutable_inviter(), FriendNames[1], 1);
    Show(economyPopUps_->ShowFriendInviteeRewardPopUp(reward, CollectNothing()));
}

void FlyingTokenSceneTester::ShowFriendInviterRewardPopUp() {
    Api::BonusReward reward = CannedReward();
    int index = 0;
    for (const char* name : FriendNames) {
        // The index grows with the loop, so the names get "friend-1" to "friend-10" in the order
        // of the table.
        AddFriend(*reward.mutable_ref_code_inviter_reward_data()->add_invitees(), name, index++);
    }
    Show(economyPopUps_->ShowFriendInviterRewardPopUp(reward, CollectNothing()));
}

void FlyingTokenSceneTester::ShowFriendInvitePopUp() {
    const Api::BonusReward reward = CannedReward();
    std::vector<Framework::InventoryItem> payout;
    // The shell's pop-up takes inventory items, not protocol messages, so the payouts are
    // converted one for one in the same order.
    for (const Api::RewardItem& item : reward.payout()) {
        payout.emplace_back(item.item_id(), item.amount());
    }
    Show(shellPopUps_->ShowFriendInvitePopUp(ReferralCode, payout,
                                             [] { Framework::Log::Info("Code Shared"); }));
}

void FlyingTokenSceneTester::ShowRoundRewardPopUp() {
    Api::RoundReward reward;
    for (int attempt = 0; attempt < RoundRewardTries; ++attempt) {
        // A draw of 0.75 or more skips the try, and no other values are drawn for it. The number
        // of draws one press takes therefore varies, which shifts the amounts of later presses.
        if (random_->NextDouble() >= RoundRewardChance) {
            continue;
        }
        Api::RoundRewardItem& item = *reward.add_round_reward_items();
        item.set_type(Api::parimutuel);
        item.set_place(random_->Next(1, 25));
        item.set_ball_call(random_->Next(1, 25));
        for (const auto& [id, bound] :
             {std::pair{Api::Coins, 1000}, std::pair{Api::BingoCredits, 10}, std::pair{Api::Xp, 100}}) {
            Api::RewardItem& payout = *item.add_payout();
            payout.set_item_id(id);
            payout.set_amount(random_->Next(bound));
        }
    }
    // The pop-up is shown even when every try was skipped and the reward has no items. Its collect
    // action finishes at once and, unlike CollectNothing, logs nothing.
    Show(economyPopUps_->ShowRoundRewardPopUp(reward, [] { return Rx::Observable<>::ReturnUnit(); }));
}

}  // namespace Tovak::Mock
