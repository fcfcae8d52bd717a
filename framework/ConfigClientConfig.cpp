// Config's server-driven entries: their defaults, the client configuration of each log-in, the multiplier
// table and the league state.

#include <boost/url/parse.hpp>
#include <unordered_set>

#include "framework/Config.h"
#include "framework/InvalidClientConfigException.h"
#include "framework/ServerDrivenConfig.h"
#include "framework/logging/Log.h"
#include "framework/time/DateTimeUtils.h"
#include "platform/core/Clock.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/FrameLoop.h"
#include "protocol/MessageText.h"
#include "protocol/common/ClientConfig.pb.h"

namespace Tovak::Framework {

namespace {

// The ×1 entry that fills the table until a log-in brings another, so a lookup of multiplier 1
// succeeds from the start.
Api::MultiplierConfigItem DefaultMultiplier() {
    Api::MultiplierConfigItem item;
    item.set_multiplier(1);
    item.set_name("x1");
    item.set_xp_multiplier(1);
    item.set_daub_xp(2);
    item.set_unlock_level(0);
    item.set_win_type(Api::multiplier_win_type_normal);
    item.set_lucky_rocket_price(2);
    return item;
}

// The flag decides, not the message: protobuf returns a default message for an unset field, which
// could not be told from one that was sent. The result is a copy, so it does not need the source
// message to stay alive.
template <class T>
std::optional<T> CopyOf(bool present, const T& message) {
    return present ? std::optional<T>(message) : std::nullopt;
}

// Null for an empty entry, otherwise a pointer into the entry itself. The caller does not own it
// and must not keep it past the next change of that entry.
template <class T>
const T* Pointer(const std::optional<T>& value) {
    return value ? &*value : nullptr;
}

// An empty list gives an empty vector, so an optional filled from it still holds a value.
template <class T>
std::vector<T> ListOf(const google::protobuf::RepeatedPtrField<T>& list) {
    return std::vector<T>(list.begin(), list.end());
}

// The table in list order; none for an empty list. Throws on a repeated multiplier value.
std::optional<std::vector<Api::MultiplierConfigItem>> MultiplierTable(
    const google::protobuf::RepeatedPtrField<Api::MultiplierConfigItem>& items) {
    // None tells both callers to keep the table they have, which is how the table stays filled.
    if (items.empty()) {
        return std::nullopt;
    }
    // FindMultiplierCardsItem stops at the first match, so a value may occur only once: with 1, 2,
    // 2 the third insert reports false and the whole list is refused.
    std::unordered_set<int> seen;
    for (const Api::MultiplierConfigItem& item : items) {
        if (!seen.insert(item.multiplier()).second) {
            throw InvalidClientConfigException(
                Core::Format("multiplier {0} appears twice", item.multiplier()));
        }
    }
    return ListOf(items);
}

// The league end of the info: none when the info is absent, its end_date empty, or (with a warning) not in
// the date form.
std::optional<Core::DateTime> LeagueEnd(const Api::LeaderboardInfo* info) {
    if (info == nullptr || info->end_date().empty()) {
        return std::nullopt;
    }
    const std::optional<Core::DateTime> end = DateTimeUtils::TryParseFromIso(info->end_date());
    if (!end) {
        Framework::Log::Warn("League end date \"" + info->end_date() +
                             "\" is not a date: leagues are disabled");
        return std::nullopt;
    }
    // Marked as UTC to match the clock.UtcNow() that FillLeague compares it with.
    return end->WithKind(Core::DateTimeKind::Utc);
}

// Writes the league entries of either the live state or the copy that SetClientConfig is building.
// DelayedRewardingTime is read before it is written, so the result depends on the previous call as
// well as on the info.
void FillLeague(ServerDrivenConfig& state, const Api::LeaderboardInfo* info, const Core::IClock& clock) {
    Framework::Log::Info(
        Core::Format("Fill Leaderboard Info {0}", info != nullptr ? Api::ToJson(*info) : ""));
    const Core::DateTime utcNow = clock.UtcNow();
    const std::optional<Core::DateTime> end = LeagueEnd(info);
    if (!end) {
        // A day ago in UTC, like every other league time, so the week reads as over.
        state.NextLeagueDateEnd = utcNow - Core::TimeSpan::FromDays(1);
        state.IsLeaderboardActive = false;
        // The reward time falls back to 30 minutes, while LeagueLevelUnlock and
        // DelayedRewardingTime stay as the last usable info left them.
        state.LeagueRewardingTime = Core::TimeSpan::FromMinutes(30);
        state.IsLeaderboardEnabled = false;
        return;
    }
    // From here info is not null, because LeagueEnd gives a date only when it had an info to read.
    state.NextLeagueDateEnd = *end;
    state.LeagueLevelUnlock = info->level_unlock();
    // The comparison is strict: at the end instant itself the league already counts as over.
    state.IsLeaderboardActive = utcNow < *end;
    state.LeagueRewardingTime = Core::TimeSpan::FromMinutes(info->rewarding_duration());
    state.IsLeaderboardEnabled = info->enabled();
    // The delay is first raised to at least the server's duration: a stored 0 with 30 minutes sent
    // becomes 30.
    if (state.DelayedRewardingTime < state.LeagueRewardingTime) {
        state.DelayedRewardingTime = state.LeagueRewardingTime;
    }
    // The reward time has run out too, so each such call stretches it by a minute. With an end at
    // 12:00 and 30 minutes sent, a first call at 12:45 sets both times to 31 minutes, and the same
    // info at 12:46 sets them to 32.
    if (!state.IsLeaderboardActive && utcNow > *end + state.DelayedRewardingTime) {
        state.DelayedRewardingTime += Core::TimeSpan::FromMinutes(1);
        state.LeagueRewardingTime = state.DelayedRewardingTime;
    } else {
        // While the league runs or the delay has not passed, any earlier stretching is dropped: a
        // stored 31 with 30 sent goes back to 30.
        state.DelayedRewardingTime = state.LeagueRewardingTime;
    }
}

// Games 1 and 2 get these fixed keys whatever the server sent; other ids keep the server's value.
// The argument is edited in place, so the caller passes its own copy and not the received message.
void ForceSlotAssetKeys(Api::SlotsConfig& slots) {
    for (Api::SlotGameConfig& game : *slots.mutable_slot_game_configs()) {
        if (game.id() == 1) {
            game.set_prefab_bundle_url("Slot_Goldvale");
        } else if (game.id() == 2) {
            game.set_prefab_bundle_url("Slot_Sunqueen");
        }
    }
}

// Used when a log-in sends an empty reward list: 10000 coins and 25 bingo credits.
std::vector<Api::RewardItem> DefaultLogInPromptReward() {
    std::vector<Api::RewardItem> rewards(2);
    rewards[0].set_item_id(Api::Coins);
    rewards[0].set_amount(10000);
    rewards[1].set_item_id(Api::BingoCredits);
    rewards[1].set_amount(25);
    return rewards;
}

// What SetClientConfig refuses before it changes anything; the multiplier check is MultiplierTable's.
void Check(const Api::ClientConfig* config) {
    // The null test has to come first, since the later ones read through the pointer.
    if (config == nullptr) {
        throw InvalidClientConfigException("no configuration");
    }
    if (!config->has_ftue()) {
        throw InvalidClientConfigException("no ftue");
    }
    if (!config->has_slots_config()) {
        throw InvalidClientConfigException("no slots_config");
    }
    // An absolute URI needs a scheme and carries no fragment, so a bare path such as "/play" or an
    // empty string is refused.
    if (!boost::urls::parse_absolute_uri(config->game_websocket_url()).has_value()) {
        throw InvalidClientConfigException("game_websocket_url \"" + config->game_websocket_url() +
                                           "\" is not an absolute URI");
    }
}

}  // namespace

ServerDrivenConfig::ServerDrivenConfig() : MultipliersCardsItems{DefaultMultiplier()} {}

// A function-local static is built on first use, so it does not depend on the order in which other
// source files initialise their globals.
ServerDrivenConfig& ServerDriven() {
    static ServerDrivenConfig state;
    return state;
}

// Checks, builds a copy of the live entries, then installs it. A refused configuration throws
// before the live entries or UseServerTime change. Because the copy starts from the live values,
// whatever a log-in does not set carries over from the one before.
void Config::SetClientConfig(const Api::ClientConfig* config) {
    Check(config);
    const Api::ClientConfig& c = *config;
    // Built ahead of the copy so that a repeated multiplier is refused while nothing has changed.
    std::optional<std::vector<Api::MultiplierConfigItem>> multipliers = MultiplierTable(c.multipliers());

    // Everything that can fail has been checked: the rest builds the new entries beside the live ones.
    ServerDrivenConfig next = ServerDriven();
    next.GameWebSocketUri = c.game_websocket_url();
    next.AgoraChannel = c.agora_channel();
    next.SpecificAnalyticsEnabled = c.analytics_enabled();
    next.NameChangeStep = c.ftue().name_change_step();
    // An empty list keeps the previous table, or the ×1 entry if no log-in has brought one.
    if (multipliers) {
        next.MultipliersCardsItems = std::move(*multipliers);
    }
    next.MultiplierHideUntilUnlock =
        c.has_multiplier_config() && c.multiplier_config().hide_until_first_unlock();
    next.HideFreeCreditsBannerUntilLvl = c.rewarded_video_player_level_treshold();
    next.OnboardingFunnelConfig = CopyOf(c.has_onboarding_funnel_config(), c.onboarding_funnel_config());
    next.BoosterTutorials = CopyOf(c.has_booster_tutorials(), c.booster_tutorials());
    // The copy carries the stored DelayedRewardingTime, so the stretching goes on across log-ins.
    // An absent league is passed as null and switches leagues off.
    FillLeague(next, c.has_current_league_info() ? &c.current_league_info() : nullptr,
               Core::FrameLoop::Main().Clock());
    next.IsNeedToShowReferralButton = c.ref_code_enabled();
    next.UseV2BonusCodes = c.use_v2_bonus_codes();
    next.StorePurchaseConfig = CopyOf(c.has_store_purchase_config(), c.store_purchase_config());
    next.SlotsConfig = c.slots_config();
    // Dereferencing is valid because the line above has just given the optional a value.
    ForceSlotAssetKeys(*next.SlotsConfig);
    next.Gifts = ListOf(c.gifts_config());
    next.LobbyBannerPickerDelay = c.banner_slider_seconds_delay();
    next.VideoBreakConfig = CopyOf(c.has_video_break_config(), c.video_break_config());
    next.PayRules = CopyOf(c.has_pay_rules(), c.pay_rules());
    next.FeaturesUnlocks = ListOf(c.features_unlock());
    next.FeaturesUnlockEnabled = c.feature_unlock_animation_enabled();
    next.BingoHallConfig = CopyOf(c.has_bingo_hall_config(), c.bingo_hall_config());
    next.LuckyRocketConfig = CopyOf(c.has_lucky_rocket_config(), c.lucky_rocket_config());
    next.BingoBuddyConfig = CopyOf(c.has_bingo_buddy_config(), c.bingo_buddy_config());
    if (c.has_moments_config()) {
        next.MomentsEnabled = c.moments_config().enabled();
        next.MomentsShadowMode = c.moments_config().shadow_mode_enabled();
        next.MomentsUnlockLevel = c.moments_config().unlock_level();
    } else {
        // MomentsUnlockLevel is not reset here and keeps its earlier value while moments are off.
        next.MomentsEnabled = false;
        next.MomentsShadowMode = false;
    }
    next.RoundsTillLogInPrompt = c.rounds_till_login_prompt();
    // A threshold that is not above zero counts as unset: 0 becomes 5, while 3 stays 3.
    next.RefCodeInviteeRoundsPlayedThreshold =
        c.ref_code_invitee_rounds_played_threshold() > 0 ? c.ref_code_invitee_rounds_played_threshold() : 5;
    // Unlike most optional messages here, an absent one becomes a default message, so
    // Config::ReferralConfig() is not null after a log-in.
    next.ReferralConfig = c.has_referral_config() ? c.referral_config() : Api::ReferralConfig();
    next.EmailVerificationEnabled = c.email_verification_enabled();
    next.LogInPromptReward =
        c.login_prompt_reward().empty() ? DefaultLogInPromptReward() : ListOf(c.login_prompt_reward());
    next.WaitingFlows = CopyOf(c.has_waiting_flows(), c.waiting_flows());
    // The first non-empty key wins: once set, later log-ins do not replace it.
    if (next.Bundles.empty()) {
        next.Bundles = c.addressables_key();
    }

    // The old lists are released here, so an item pointer from FindMultiplierCardsItem must not be
    // kept across a log-in.
    ServerDriven() = std::move(next);
    // Lives outside ServerDrivenConfig, so it is set separately, once the new entries are in
    // place.
    UseServerTime = c.use_server_time();
}

// Replaces the multiplier table between log-ins under the same rules: an empty list changes
// nothing, and a repeated value throws before the live table is touched.
void Config::FillMultiplierInformation(const std::vector<Api::MultiplierConfigItem>& items) {
    google::protobuf::RepeatedPtrField<Api::MultiplierConfigItem> list(items.begin(), items.end());
    if (std::optional<std::vector<Api::MultiplierConfigItem>> table = MultiplierTable(list)) {
        ServerDriven().MultipliersCardsItems = std::move(*table);
    }
}

// At most one item can match, as MultiplierTable refuses repeats. The pointer leads into the live
// table and is valid until that table is replaced; null means the multiplier is not offered.
const Api::MultiplierConfigItem* Config::FindMultiplierCardsItem(int multiplier) {
    for (const Api::MultiplierConfigItem& item : ServerDriven().MultipliersCardsItems) {
        if (item.multiplier() == multiplier) {
            return &item;
        }
    }
    return nullptr;
}

// Works on the live entries directly, so calling it again after the reward time has run out adds
// another minute.
void Config::FillLeaderboardInformation(const Api::LeaderboardInfo* info) {
    FillLeague(ServerDriven(), info, Core::FrameLoop::Main().Clock());
}

void Config::UpdateMomentsConfig(bool enabled, bool shadowMode, int unlockLevel) {
    ServerDrivenConfig& state = ServerDriven();
    state.MomentsEnabled = enabled;
    state.MomentsShadowMode = shadowMode;
    state.MomentsUnlockLevel = unlockLevel;
}

void Config::SetIsNeedToShowReferralButton(bool show) {
    ServerDriven().IsNeedToShowReferralButton = show;
}

void Config::SetLobbyBannerPickerDelay(int seconds) {
    ServerDriven().LobbyBannerPickerDelay = seconds;
}

// Null clears the entry. Both arguments of CopyOf are evaluated before the call, so the second
// test is what keeps a null pointer from being dereferenced.
void Config::SetBingoHallConfig(const Api::BingoHallConfig* config) {
    ServerDriven().BingoHallConfig =
        CopyOf(config != nullptr, config != nullptr ? *config : Api::BingoHallConfig());
}

// Null empties the entry, and the getter then returns null until the next log-in or set.
void Config::SetReferralConfig(const Api::ReferralConfig* config) {
    ServerDriven().ReferralConfig =
        CopyOf(config != nullptr, config != nullptr ? *config : Api::ReferralConfig());
}

const std::optional<std::string>& Config::GameWebSocketUri() {
    return ServerDriven().GameWebSocketUri;
}
const std::string& Config::AgoraChannel() {
    return ServerDriven().AgoraChannel;
}
bool Config::SpecificAnalyticsEnabled() {
    return ServerDriven().SpecificAnalyticsEnabled;
}
bool Config::NameChangeStep() {
    return ServerDriven().NameChangeStep;
}
const std::vector<Api::MultiplierConfigItem>& Config::MultipliersCardsItems() {
    return ServerDriven().MultipliersCardsItems;
}
bool Config::MultiplierHideUntilUnlock() {
    return ServerDriven().MultiplierHideUntilUnlock;
}
int Config::HideFreeCreditsBannerUntilLvl() {
    return ServerDriven().HideFreeCreditsBannerUntilLvl;
}
const Api::OnboardingFunnelConfig* Config::OnboardingFunnelConfig() {
    return Pointer(ServerDriven().OnboardingFunnelConfig);
}
const Api::BoosterTutorials* Config::BoosterTutorials() {
    return Pointer(ServerDriven().BoosterTutorials);
}
bool Config::IsLeaderboardEnabled() {
    return ServerDriven().IsLeaderboardEnabled;
}
bool Config::IsLeaderboardActive() {
    return ServerDriven().IsLeaderboardActive;
}
// Has no value before the first league fill. Afterwards it has one even without a league, so use
// IsLeaderboardEnabled to tell whether there is one.
std::optional<Core::DateTime> Config::NextLeagueDateEnd() {
    return ServerDriven().NextLeagueDateEnd;
}
int Config::LeagueLevelUnlock() {
    return ServerDriven().LeagueLevelUnlock;
}
// May be longer than the duration the server sent, because FillLeague stretches it.
Core::TimeSpan Config::LeagueRewardingTime() {
    return ServerDriven().LeagueRewardingTime;
}
Core::TimeSpan Config::LeagueDelayedRewardingTime() {
    return ServerDriven().DelayedRewardingTime;
}
bool Config::IsNeedToShowReferralButton() {
    return ServerDriven().IsNeedToShowReferralButton;
}
bool Config::UseV2BonusCodes() {
    return ServerDriven().UseV2BonusCodes;
}
const Api::StorePurchaseConfig* Config::StorePurchaseConfig() {
    return Pointer(ServerDriven().StorePurchaseConfig);
}
const Api::SlotsConfig* Config::SlotsConfig() {
    return Pointer(ServerDriven().SlotsConfig);
}
// No value means no log-in yet; an empty list means the log-in brought no gifts.
const std::optional<std::vector<Api::GiftItem>>& Config::Gifts() {
    return ServerDriven().Gifts;
}
int Config::LobbyBannerPickerDelay() {
    return ServerDriven().LobbyBannerPickerDelay;
}
const Api::VideoBreakConfig* Config::VideoBreakConfig() {
    return Pointer(ServerDriven().VideoBreakConfig);
}
const Api::PayRules* Config::PayRules() {
    return Pointer(ServerDriven().PayRules);
}
const std::optional<std::vector<Api::FeatureUnlockItem>>& Config::FeaturesUnlocks() {
    return ServerDriven().FeaturesUnlocks;
}
bool Config::FeaturesUnlockEnabled() {
    return ServerDriven().FeaturesUnlockEnabled;
}
const Api::BingoHallConfig* Config::BingoHallConfig() {
    return Pointer(ServerDriven().BingoHallConfig);
}
const Api::LuckyRocketConfig* Config::LuckyRocketConfig() {
    return Pointer(ServerDriven().LuckyRocketConfig);
}
const Api::BingoBuddyConfig* Config::BingoBuddyConfig() {
    return Pointer(ServerDriven().BingoBuddyConfig);
}
bool Config::MomentsEnabled() {
    return ServerDriven().MomentsEnabled;
}
bool Config::MomentsShadowMode() {
    return ServerDriven().MomentsShadowMode;
}
int Config::MomentsUnlockLevel() {
    return ServerDriven().MomentsUnlockLevel;
}
int Config::RoundsTillLogInPrompt() {
    return ServerDriven().RoundsTillLogInPrompt;
}
// Reads 0 before the first log-in and is above zero after it.
int Config::RefCodeInviteeRoundsPlayedThreshold() {
    return ServerDriven().RefCodeInviteeRoundsPlayedThreshold;
}
const Api::ReferralConfig* Config::ReferralConfig() {
    return Pointer(ServerDriven().ReferralConfig);
}
bool Config::EmailVerificationEnabled() {
    return ServerDriven().EmailVerificationEnabled;
}
const std::optional<std::vector<Api::RewardItem>>& Config::LogInPromptReward() {
    return ServerDriven().LogInPromptReward;
}
const Api::WaitingFlows* Config::WaitingFlows() {
    return Pointer(ServerDriven().WaitingFlows);
}
const std::string& Config::Bundles() {
    return ServerDriven().Bundles;
}

}  // namespace Tovak::Framework
