/*
 * Holds the fixed name lists that decide which analytics events each sink drops, and the lookups
 * over them. Each sink asks its own lookup before it builds a payload, so a listed event costs
 * that sink no further work. The lists are independent: dropping an event everywhere means adding
 * it to all three ignore lists. For example, "game_session_time" is in the AppsFlyer and Firebase
 * lists but not in the AWS one, so it still reaches the backend sink.
 */
#include "app/analytics/AnalyticsRouting.h"

#include <algorithm>
#include <array>

namespace Tovak::Application {

namespace {

// The size is part of the type: a name added without raising 64 does not compile, while a size
// raised too far leaves empty entries that would match an empty event name. The same holds for the
// other lists.
constexpr std::array<std::string_view, 64> AppsFlyerIgnoredEvents{
    "apple_login",
    "apple_logout",
    "ball_delay_occured",
    "jackpot_won",
    "bingo_bad",
    "coins_balance_changed",
    "credits_balance_changed",
    "custom_reward_claimed",
    "daub_hint_expire",
    "daub_hint_start",
    "deep_link_used",
    "error_popup",
    "event_basic_reward",
    "event_popup_shown",
    "login_with_email",
    "fb_login",
    "fb_logout",
    "facebook_reward",
    "free_credits_video",
    "free_credits_pressed",
    "friend_invite_popup_closed",
    "friend_invite_popup_open",
    "friend_invite_share_tapped",
    "game_balance",
    "host_follow",
    "mini_game_played",
    "notifications_off",
    "notifications_on",
    "offer_starter_pack_popup",
    "player_name_changed",
    "playfab_user_info",
    "push_notifications_status",
    "rating_popup",
    "retention_day",
    "referral_invite",
    "ref_invitee_reward",
    "ref_inviter_reward",
    "round_join",
    "socket_closed",
    "store_visit",
    "store_button_pressed",
    "store_platform_transaction_start",
    "store_playfab_transaction_start",
    "store_support_button_pressed",
    "socket_reconnect",
    "slot_spin",
    "score_points_added",
    "daub_hint_expire_on_game_start",
    "league_popup_open",
    "local_push_schedule",
    "game_event_completed",
    "auto_spin_on",
    "auto_spin_off",
    "league_achieved",
    "league_weekly_reward",
    "low_balance_credits_0",
    "low_balance_credits_5",
    "low_balance_credits_10",
    "low_balance_coins_0",
    "low_balance_coins_1000",
    "low_balance_daubhint",
    "low_balance_powerup_0",
    "low_balance_powerup_5",
    "game_session_time",
};

// None of these names is in AppsFlyerIgnoredEvents. The appender checks that list first, so a name
// put in both would be dropped at every level. The names describe first steps, but nothing here
// counts occurrences: an event repeated at level 1 passes each time.
constexpr std::array<std::string_view, 39> AppsFlyerSingleEvents{
    "bingo_reward",
    "funnel_first_round_bingo_won",
    "funnel_first_round_bingo_won_second_card",
    "first_bingo_won_second_round",
    "funnel_first_round_bingo_reward_screen",
    "funnel_first_round_card_bought",
    "funnel_first_round_daub_done",
    "funnel_first_round_minigame_played",
    "funnel_first_round_minigame_showed",
    "funnel_first_round_power_up",
    "funnel_first_round_joined",
    "funnel_first_round_late_join",
    "funnel_first_round_second_card_popup",
    "funnel_first_room_joined",
    "join_first_no_show_round",
    "late_round_join",
    "calendar_bonus_reward",
    "login_bonus_reward",
    "tut_step1_welcome",
    "tut_step2_press_play",
    "funnel_ftue_buy_cards",
    "funnel_ftue_win_patterns",
    "funnel_ftue_number_called",
    "funnel_ftue_first_daubed",
    "tut_step7_booster_charging",
    "funnel_ftue_second_daub",
    "funnel_ftue_third_daub",
    "funnel_ftue_booster_used",
    "funnel_ftue_bingo_call",
    "tut_step12_bingo_won",
    "tut_step13_reward_claim",
    "tut_step14_gift_tab_open",
    "funnel_ftue_gift_purchase",
    "funnel_ftue_host_thanks",
    "funnel_ftue_pick_name",
    "tut_step18_no_live_show",
    "funnel_ftue_host_intro",
    "funnel_ftue_good_luck",
    "tutorial_skip",
};

// All 13 names are in FirebaseIgnoredEvents too, so an event dropped here is also dropped by
// Firebase. AppsFlyer still takes "number_daubed", "first_login_screen", "first_splash_shown" and
// "custom_player_created".
constexpr std::array<std::string_view, 13> AwsIgnoredEvents{
    "number_daubed",         "first_login_screen",     "first_splash_shown",    "custom_player_created",
    "login_with_email",      "low_balance_credits_0",  "low_balance_credits_5", "low_balance_credits_10",
    "low_balance_coins_0",   "low_balance_coins_1000", "low_balance_daubhint",  "low_balance_powerup_0",
    "low_balance_powerup_5",
};

// "store_playfab_transaction_confirmed" must stay out of this list, because the Firebase sink
// turns it into its purchase event after this check.
constexpr std::array<std::string_view, 38> FirebaseIgnoredEvents{
    "first_login_screen",     "first_splash_shown",
    "custom_player_created",  "login_with_email",
    "low_balance_credits_0",  "low_balance_credits_5",
    "low_balance_credits_10", "low_balance_coins_0",
    "low_balance_coins_1000", "low_balance_daubhint",
    "low_balance_powerup_0",  "low_balance_powerup_5",
    "side_menu_open",         "side_menu_closed",
    "playfab_user_info",      "player_profile_open",
    "player_profile_closed",  "inbox_open",
    "inbox_closed",           "gift_tab_open",
    "gift_tab_closed",        "number_daubed",
    "thumb_up_pressed",       "chat_message_sent",
    "power_up_used",          "gift_sent",
    "crm_popup_closed",       "slot_room_open",
    "slot_room_closed",       "rating_popup_closed",
    "crm_popup_shown",        "coins_tab_open",
    "offers_tab_open",        "credits_tab_open",
    "pack_tab_open",          "power_up_tab_open",
    "daub_hint_tab_open",     "game_session_time",
};

// A template over the size, so one search serves arrays of different lengths.
template <std::size_t N>
bool Holds(const std::array<std::string_view, N>& list, std::string_view name) {
    // Compares whole names, case included: "round_join" in the ignore list does not catch
    // "late_round_join", which is a separate entry among the single events. A misspelt entry
    // matches nothing and its event goes out.
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

bool AnalyticsRouting::IsIgnoredByAppsFlyer(std::string_view name) {
    return Holds(AppsFlyerIgnoredEvents, name);
}

// Tells whether the level rule applies to the name; the level itself is read and compared by the
// caller.
bool AnalyticsRouting::IsAppsFlyerSingleEvent(std::string_view name) {
    return Holds(AppsFlyerSingleEvents, name);
}

bool AnalyticsRouting::IsIgnoredByAws(std::string_view name) {
    return Holds(AwsIgnoredEvents, name);
}

bool AnalyticsRouting::IsIgnoredByFirebase(std::string_view name) {
    return Holds(FirebaseIgnoredEvents, name);
}

}  // namespace Tovak::Application
