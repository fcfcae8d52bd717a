/*
 * Reports rewards to analytics, both bonus rewards and the prizes of a round. A payload starts
 * from the payout and packs, gets the keys of its reward type or round item, and is sent under the
 * matching hook. Partners tokens go out in an extra event, which first refreshes the events status
 * to read the balance and so can be sent after the caller has returned. The source of pull tokens
 * is kept in the global logging context, under one key that both the bonus and the round path
 * overwrite.
 */
#include "economy/rewards/RewardAnalytics.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/logging/Log.h"
#include "framework/utils/Utils.h"
#include "net/IEventStatusService.h"
#include "platform/logging/GlobalContext.h"
#include "protocol/RewardItemListExtensions.h"
#include "protocol/api/EventsStatusResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/MultiplierConfigItem.pb.h"
#include "protocol/common/RoundReward.pb.h"

namespace Tovak::Application {

namespace {

using Framework::AnalyticsData;
using Framework::AnalyticsEvent;
using Framework::AnalyticsHook;
using Payout = google::protobuf::RepeatedPtrField<Api::RewardItem>;
using Type = Api::BonusRewardType;

constexpr std::string_view TokenSourceKey = "current_token_balance_source";

std::int32_t Total(const Payout& payout, Api::ItemId item) {
    return Api::RewardItemListExtensions::TotalAmount(payout, item);
}

// A key missing from the global context gives an empty string, so the event still carries the
// field.
std::string Context(std::string_view key) {
    const std::optional<Logging::PropertyValue> value = Logging::GlobalContext::Get(key);
    return value ? Logging::PropertyText(*value) : std::string();
}

void AddPacks(AnalyticsData& data, const google::protobuf::RepeatedPtrField<Api::PackReward>& packs) {
    // pack_ids is left out when there are no packs, while packs_amount is set either way, then to
    // 0. Packs p1 and p2 give "p1,p2" and 2.
    if (!packs.empty()) {
        std::string ids;
        for (const Api::PackReward& pack : packs) {
            ids += (ids.empty() ? "" : ",") + pack.pack_id();
        }
        data.Set("pack_ids", ids);
    }
    data.Set("packs_amount", packs.size());
}

void AddAdditionalPayout(AnalyticsData& data, const Payout& payout) {
    data.Set("single_daub_booster_amount", Total(payout, Api::SingleDaubBooster));
    data.Set("double_booster_amount", Total(payout, Api::DoubleDaubBooster));
    data.Set("triple_booster_amount", Total(payout, Api::TripleDaubBooster));
    data.Set("instant_win_booster_amount", Total(payout, Api::InstantWinBooster));
    data.Set("coin_booster_amount", Total(payout, Api::CoinBooster));
    // The three auto daub items are folded into one number in units of the plain one: 2 plain, 1
    // AutoDaubBooster24 and 1 AutoDaubBooster168 give 2 + 24 + 168 = 194. The sum is done in 64
    // bits because the weighted totals can exceed the 32-bit amounts.
    data.Set("auto_daub_booster_amount", static_cast<std::int64_t>(Total(payout, Api::AutoDaubBooster)) +
                                             24LL * Total(payout, Api::AutoDaubBooster24) +
                                             168LL * Total(payout, Api::AutoDaubBooster168));
}

void AddGoldenBalls(AnalyticsData& data, const Payout& payout) {
    data.Set("golden_balls_amount", Total(payout, Api::GoldenBallTokens));
}

// A single bundle reports its item id and price; several report only their summed price, with the
// first one's currency. Empty texts and prices not above 0 leave their key out.
void AddWebStorePurchase(AnalyticsData& data, const Api::BonusReward& reward) {
    if (!reward.has_web_store_reward_data() || reward.web_store_reward_data().bundles().empty()) {
        return;
    }
    const auto& bundles = reward.web_store_reward_data().bundles();
    if (!bundles[0].currency().empty()) {
        data.Set("currency", bundles[0].currency());
    }
    if (bundles.size() == 1) {
        if (!bundles[0].store_item_id().empty()) {
            data.Set("store_item_id", bundles[0].store_item_id());
        }
        if (bundles[0].price() > 0) {
            data.Set("price", bundles[0].price());
        }
        return;
    }
    // Bundles at 4.50 and 5.50 give a price of 10, and no store_item_id is set for them.
    float price = 0;
    for (const Api::WebStoreRewardBundleData& bundle : bundles) {
        price += bundle.price();
    }
    if (price > 0) {
        data.Set("price", price);
    }
}

// Indexes count from 0 and names from 1: 0 gives milestone_1 and 4 gives milestone_5. The clamp
// comes before the + 1, so -1 also gives milestone_1 and 9 gives milestone_5.
std::string MilestoneName(int index) {
    return "milestone_" + std::to_string(std::clamp(index, 0, 4) + 1);
}

// The event of the reward's type and its payload; none for the types that report nothing of their own.
std::optional<AnalyticsHook> BonusEvent(const Api::BonusReward& reward, AnalyticsData& data) {
    // data arrives with the common payout and pack keys, and the type's own keys are added to it
    // here. Type data absent from the reward reads as the protobuf defaults, so its keys are sent
    // as zeros or empty strings.
    const Payout& payout = reward.payout();
    switch (reward.type()) {
        // Of the sign-in rewards only facebook has its own hook; google and apple fall to the
        // default and go out as custom_reward_claimed.
        case Type::facebook:
            return AnalyticsHook::facebook_reward;
        case Type::ref_code_inviter: {
            const Api::RefCodeInviterRewardData& inviter = reward.ref_code_inviter_reward_data();
            std::string ids;
            for (const Api::Friend& invitee : inviter.invitees()) {
                ids += (ids.empty() ? "" : ",") + invitee.player_id();
            }
            data.Set("referral_code", inviter.ref_code());
            data.Set("invitees_amount", inviter.invitees_size());
            data.Set("invitee_id", ids);
            return AnalyticsHook::ref_inviter_reward;
        }
        case Type::ref_code_invitee: {
            const Api::RefCodeInviteeRewardData& invitee = reward.ref_code_invitee_reward_data();
            // The code in the reward comes first; the one in the global context is used only when
            // the reward has none.
            data.Set("referral_code",
                     invitee.ref_code().empty() ? Context("referral_code") : invitee.ref_code());
            data.Set("referrer_id", invitee.inviter().player_id());
            return AnalyticsHook::ref_invitee_reward;
        }
        case Type::seven_days:
            AddAdditionalPayout(data, payout);
            data.Set("day_claimed", reward.seven_days_reward_data().day());
            return AnalyticsHook::login_bonus_reward;
        case Type::bonus_reward_event: {
            const Api::EventRewardData& event = reward.event_reward_data();
            AddAdditionalPayout(data, payout);
            AddGoldenBalls(data, payout);
            data.Set("event_name", event.event_name());
            // An event without staged data reports stage 0.
            data.Set("event_stage", event.has_staged_data() ? event.staged_data().stage_number() : 0);
            return AnalyticsHook::event_basic_reward;
        }
        case Type::collection_item_reward: {
            const Api::CollectionItemRewardData& item = reward.collection_item_reward_data();
            AddAdditionalPayout(data, payout);
            data.Set("collection_item", item.collection_item_id());
            data.Set("multiplier", item.multiplier());
            data.Set("xp_multiplier", item.xp_multiplier());
            data.Set("collection_item_type", Api::CollectionItemRarity_Name(item.rarity()));
            data.Set("is_newbie_room", item.is_newbie());
            // The room's game type is the room's to tell; none is set here.
            data.Set("mode", "normal");
            data.Set("buddy_card", item.is_buddy_card());
            return AnalyticsHook::collection_item_claimed;
        }
        case Type::collection_reward:
            AddAdditionalPayout(data, payout);
            data.Set("collection_set", reward.collection_reward_data().collection_id());
            data.Set("collection_item_type",
                     Api::CollectionItemRarity_Name(reward.collection_reward_data().rarity()));
            return AnalyticsHook::collection_set_complete;
        case Type::wheel_game:
            AddAdditionalPayout(data, payout);
            return AnalyticsHook::wheel_game_reward;
        case Type::calendar_reward:
            AddAdditionalPayout(data, payout);
            data.Set("day_claimed", reward.calendar_reward_data().day());
            return AnalyticsHook::calendar_bonus_reward;
        case Type::soft_update:
            AddAdditionalPayout(data, payout);
            return AnalyticsHook::soft_update_rewards_collect;
        case Type::moments_set:
            AddAdditionalPayout(data, payout);
            data.Set("album_id", reward.moments_set_reward_data().album_id());
            data.Set("set_id", reward.moments_set_reward_data().set_id());
            return AnalyticsHook::bingo_moments_set_completed;
        case Type::moments_album:
            AddAdditionalPayout(data, payout);
            data.Set("album_id", reward.moments_album_reward_data().album_id());
            return AnalyticsHook::bingo_moments_album_completed;
        // Only this egg type reports an opened egg. The two wild egg types are in the silent list
        // below, and the level-locked egg falls to the default.
        case Type::collection_item_egg_reward: {
            const Api::CollectionItemEggRewardData& egg = reward.collection_item_egg_reward_data();
            AddAdditionalPayout(data, payout);
            data.Set("collection_item", egg.collection_item_id());
            data.Set("collection_item_type", Api::CollectionItemRarity_Name(egg.rarity()));
            // The collections are not built yet: no collection is known to hold the item.
            data.Set("collection_set", egg.collection_id());
            return AnalyticsHook::collection_egg_opened;
        }
        case Type::webstore:
            AddAdditionalPayout(data, payout);
            AddGoldenBalls(data, payout);
            AddWebStorePurchase(data, reward);
            return AnalyticsHook::webstore_reward_claimed;
        case Type::partners_milestone: {
            const Api::PartnersMilestoneRewardData& milestone = reward.partners_milestone_reward_data();
            AddAdditionalPayout(data, payout);
            data.Set("event_id", milestone.event_id());
            data.Set("type", MilestoneName(milestone.milestone_index()));
            data.Set("friend_id", milestone.friend_id());
            data.Set("slot_num", milestone.position_index());
            return AnalyticsHook::partner_reward;
        }
        case Type::partners_grand_prize:
            AddAdditionalPayout(data, payout);
            data.Set("event_id", reward.partners_grand_prize_reward_data().event_id());
            data.Set("type", "event_completion");
            // Only the first unlockable is reported; without one the key is left out.
            if (!reward.unlockables().empty()) {
                data.Set("unlocked_item", reward.unlockables(0).id());
            }
            return AnalyticsHook::partner_event_completion_reward;
        case Type::bingo_hall_claimed_reward: {
            const Api::BingoHallClaimedRewardData& hall = reward.bingo_hall_claimed_reward_data();
            data.Set("bingo_hall_id", hall.bingo_hall_id());
            data.Set("bingo_hall_reward", hall.reward());
            data.Set("code_used", hall.code());
            return AnalyticsHook::bingo_hall_reward_claimed;
        }
        case Type::partners_event_finish_reward:
            AddAdditionalPayout(data, payout);
            data.Set("converted_token_amount",
                     reward.partners_event_finished_reward_data().converted_tokens());
            return AnalyticsHook::partner_token_converted;
        case Type::golden_ball_event_finish_reward:
            AddAdditionalPayout(data, payout);
            data.Set("converted_token_amount",
                     reward.golden_ball_event_finished_reward_data().converted_points());
            return AnalyticsHook::golden_ball_token_converted;
        // These types send no event of their own, and the payload built so far is dropped. A type
        // removed from this list would start sending custom_reward_claimed.
        case Type::daily_bonus:
        case Type::league_change_reward:
        case Type::league_complete_reward:
        case Type::level_up_reward:
        case Type::moments_pack_purchase:
        case Type::golden_ball_milestone:
        case Type::golden_ball_bumper:
        case Type::collection_item_wild_egg_reward:
        case Type::wild_egg_reward:
        case Type::premium_daily_bonus_mega_reward:
            return std::nullopt;
        default:
            AddAdditionalPayout(data, payout);
            // Types without a case of their own end here, deep_link among them. The type is tested
            // again because only these two of them report golden balls.
            if (reward.type() == Type::round_refund || reward.type() == Type::dungeon_reward) {
                AddGoldenBalls(data, payout);
            }
            if (reward.reward_category() != Api::reward_category_none) {
                data.Set("type", Api::RewardCategory_Name(reward.reward_category()));
            }
            return AnalyticsHook::custom_reward_claimed;
    }
}

// The trigger of the partners-token report after the reward's own event: the event's and the custom
// reward's own hooks, and the daily bonus, which sends nothing else.
std::optional<AnalyticsHook> PartnersTrigger(Type type, std::optional<AnalyticsHook> sent) {
    // The daily bonus is tested by type because BonusEvent gives no hook for it.
    if (type == Type::daily_bonus) {
        return AnalyticsHook::daily_bonus;
    }
    // Comparing an empty optional with a hook is false, so the silent types fall through to
    // nullopt. A webstore reward sends its own event but no partners report, even with tokens in
    // its payout.
    if (sent == AnalyticsHook::event_basic_reward || sent == AnalyticsHook::custom_reward_claimed) {
        return sent;
    }
    return std::nullopt;
}

std::string PullTabSource(Type type) {
    switch (type) {
        case Type::daily_bonus:
            return "daily_bonus";
        case Type::deep_link:
            return "deeplink";
        case Type::bonus_reward_event:
            return "quest";
        case Type::level_up_reward:
            return "level_up";
        case Type::webstore:
            return "web_store";
        case Type::dungeon_reward:
            return "dungeon_reward";
        default:
            return "";
    }
}

// Keys shared by the egg and win events: the place and ball call are the item's, the id and
// multiplier the whole round's.
void AddRoundKeys(AnalyticsData& data, const Api::RoundReward& reward, const Api::RoundRewardItem& item) {
    data.Set("round_id", reward.round_id());
    data.Set("bingo_place", item.place());
    data.Set("balls_called", item.ball_call());
    data.Set("bingo_multiplier", reward.multiplier());
}

}  // namespace

AnalyticsData RewardAnalytics::ComposeBonusAnalytics(const Api::BonusReward& reward) {
    AnalyticsData data =
        Framework::Utils::ComposePayoutAnalytics({reward.payout().begin(), reward.payout().end()});
    AddPacks(data, reward.pack_rewards());
    return data;
}

// Golden balls are part of this common payload, whereas for bonus rewards BonusEvent adds them
// only for some types.
AnalyticsData RewardAnalytics::ComposeRoundAnalytics(const Api::RoundRewardItem& item) {
    AnalyticsData data =
        Framework::Utils::ComposePayoutAnalytics({item.payout().begin(), item.payout().end()});
    data.Set("buddy_card", item.is_buddy_card());
    AddPacks(data, item.pack_rewards());
    AddGoldenBalls(data, item.payout());
    return data;
}

void RewardAnalytics::SendBonusRewardAnalytics(const Api::BonusReward& reward,
                                               const std::shared_ptr<Net::IEventStatusService>& eventStatus) {
    AnalyticsData data = ComposeBonusAnalytics(reward);
    // BonusEvent both picks the hook and completes data, so it has to run before Send. No hook
    // means no event, but the partners report below is still considered.
    const std::optional<AnalyticsHook> hook = BonusEvent(reward, data);
    if (hook) {
        AnalyticsEvent::Send(*hook, data);
    }
    if (const std::optional<AnalyticsHook> trigger = PartnersTrigger(reward.type(), hook)) {
        SendPartnersTokensAnalytics(Total(reward.payout(), Api::PartnersTokens), *trigger, eventStatus);
    }
}

// Walks the round's items once and sends an event for each egg and each win as it goes. The token
// report and the multiplier event depend on the whole round, so they wait until the loop has
// counted the wins.
void RewardAnalytics::SendRoundRewardAnalytics(const Api::RoundReward& reward,
                                               const std::shared_ptr<Net::IEventStatusService>& eventStatus) {
    int wins = 0;
    const Api::RoundRewardItem* multiplied = nullptr;
    std::int32_t tokens = 0;
    // Tells whether the round's multiplier is among the configured ones. As a lambda it searches
    // the configuration only when a multiplier item with a payout turns up.
    const auto configured = [&reward] {
        const auto& items = Framework::Config::MultipliersCardsItems();
        return std::any_of(items.begin(), items.end(), [&reward](const Api::MultiplierConfigItem& item) {
            return item.multiplier() == reward.multiplier();
        });
    };
    for (const Api::RoundRewardItem& item : reward.round_reward_items()) {
        // Tokens are summed over all item types, not only wins: 3 on a win and 2 on an egg item
        // are reported once, as 5.
        tokens += Total(item.payout(), Api::PartnersTokens);
        switch (item.type()) {
            case Api::eggs: {
                AnalyticsData data = ComposeRoundAnalytics(item);
                AddRoundKeys(data, reward, item);
                AnalyticsEvent::Send(AnalyticsHook::bingo_reward_egg, data);
                break;
            }
            case Api::parimutuel: {
                ++wins;
                // The source is set before this win's event is sent, and it stays in the context
                // after the round.
                if (Total(item.payout(), Api::PullTokens) > 0) {
                    Logging::GlobalContext::Set(TokenSourceKey, std::string("bingo_win"));
                }
                AnalyticsData data = ComposeRoundAnalytics(item);
                AddRoundKeys(data, reward, item);
                AnalyticsEvent::Send(AnalyticsHook::bingo_reward, data);
                break;
            }
            case Api::multiplier:
                if (!item.payout().empty() && configured()) {
                    // Points into reward, which stays valid for the whole call. With several
                    // matching items the last one is kept.
                    multiplied = &item;
                }
                break;
            default:
                break;
        }
    }
    // Tokens of a round without a win are not reported here, whatever their total.
    if (wins > 0) {
        SendPartnersTokensAnalytics(tokens, AnalyticsHook::bingo_reward, eventStatus);
    }
    // Speed bingo needs 8 wins and any other game type 4, matched exactly: 3 or 5 wins where 4 are
    // needed send nothing. The one hook serves both counts, although its name mentions 4 cards.
    const int fullHouse = reward.game_type() == Api::game_type_speed_bingo ? 8 : 4;
    if (multiplied != nullptr && wins == fullHouse) {
        AnalyticsData data = ComposeRoundAnalytics(*multiplied);
        data.Set("bingo_multiplier", reward.multiplier());
        AnalyticsEvent::Send(AnalyticsHook::multiplier_4_cards_win, data);
    }
}

// Refreshes the events status first, then reports the amount together with the balance found
// afterwards. If the refresh fails, the error is logged and no event is sent.
void RewardAnalytics::SendPartnersTokensAnalytics(
    std::int32_t amount, AnalyticsHook trigger,
    const std::shared_ptr<Net::IEventStatusService>& eventStatus) {
    // Without tokens or without a status service there is neither a refresh nor an event.
    if (amount <= 0 || eventStatus == nullptr) {
        return;
    }
    // Not tied to the hub: it reports once the status answers, whatever happened meanwhile.
    std::weak_ptr<Net::IEventStatusService> status = eventStatus;
    // The subscription is discarded, so nothing here can cancel the report. The callback holds
    // only a weak pointer; a strong one would let a waiting refresh keep the service alive.
    static_cast<void>(eventStatus->UpdateEventStatus().Subscribe(
        [status, amount, trigger](Rx::Unit) {
            // If the service is gone or has no status, the event still goes out, with a balance of
            // 0. event_id is read from the context at this point, while amount and trigger are
            // those of the call.
            const std::shared_ptr<Net::IEventStatusService> held = status.lock();
            const auto cached = held != nullptr ? held->EventStatus() : nullptr;
            AnalyticsData data{{"event_id", Context("event_id")},
                               {"current_token_balance",
                                cached != nullptr ? cached->partners_event_status().tokens_balance() : 0},
                               {"partner_token_amount", amount},
                               {"trigger", Framework::ToString(trigger)}};
            AnalyticsEvent::Send(AnalyticsHook::partner_token_earned, data);
        },
        [](std::exception_ptr error) { Framework::Log::Error("The events status refresh failed", error); }));
}

void RewardAnalytics::SetPullTabSourceIfNeeded(const Api::BonusReward& reward) {
    // A reward without pull tokens leaves the earlier source in place; one with them overwrites
    // it, also for types that PullTabSource does not list.
    if (Total(reward.payout(), Api::PullTokens) > 0) {
        Logging::GlobalContext::Set(TokenSourceKey, PullTabSource(reward.type()));
    }
}

}  // namespace Tovak::Application
