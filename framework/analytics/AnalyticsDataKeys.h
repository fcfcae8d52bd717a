/*
 * Gives a compile-time constant to each text used as a key when analytics data is filled or
 * context keys are asked for, then gathers the constants in All, a table of name and value pairs.
 * Everything is constexpr, so there is no state to set up and no order of calls. The two halves
 * are tied together by hand: a new constant needs its own row in All and a larger array size.
 * Names are unique but values are not, so a name leads to one value, while a value can lead back
 * to two names.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace Tovak::Framework {

// The keys that analytics data and extra context keys use. A key's value is its name in lower case with an
// underscore before each capital but the first (CoinsAmount is "coins_amount"), except where the services
// expect another name ("user_id", "os" ...) or an old spelling that the dashboards keep ("buton_name").
struct AnalyticsDataKeys {
    // A constant views a string literal, which lives as long as the program, so a copied view
    // never dangles. AnalyticsData's Set, Find and Contains take it as it is, but an Entry in a
    // brace list, or an element of a std::vector<std::string> of context keys, needs
    // std::string(key), because a string_view does not turn into a std::string implicitly.
    static constexpr std::string_view InviteFriendOpenAction = "invite_friend_open_action";
    static constexpr std::string_view InviteFriendCloseAction = "invite_friend_close_action";
    // The value leaves out "invite", where the naming rule would give "invite_button_type". Code
    // that builds a value from a constant's name misses this key, so read the value from the
    // constant or from All.
    static constexpr std::string_view InviteButtonType = "button_type";
    static constexpr std::string_view FriendsCount = "friends_count";
    static constexpr std::string_view FriendId = "friend_id";
    static constexpr std::string_view FriendSource = "friend_source";
    static constexpr std::string_view RetentionDay = "retention_day";
    static constexpr std::string_view DayClaimed = "day_claimed";
    static constexpr std::string_view ReferralCode = "referral_code";
    // ReferrerId, InviteeId and InviterUserId are three separate keys, and only the last has
    // "user" in its value. Setting one leaves the other two untouched.
    static constexpr std::string_view ReferrerId = "referrer_id";
    static constexpr std::string_view InviteeId = "invitee_id";
    static constexpr std::string_view InviterUserId = "inviter_user_id";
    static constexpr std::string_view InviteesAmount = "invitees_amount";
    static constexpr std::string_view UserFlag = "user_flag";
    // The name says player but the value says user. The other constants that start with Player
    // keep "player" in their values, as in "player_level", so this one cannot be guessed from
    // them.
    static constexpr std::string_view PlayerId = "user_id";
    static constexpr std::string_view FacebookId = "facebook_id";
    static constexpr std::string_view GoogleSignInId = "google_sign_in_id";
    // One of the six mandatory context keys that AnalyticsEvent adds to its events. That list
    // holds its own literal "host_id", so a change here alone would leave events asking for the
    // former text. HostModeHostId has this value too.
    static constexpr std::string_view HostId = "host_id";
    // The plural is a key of its own: one AnalyticsData can hold both "host_id" and "host_ids",
    // and a lookup of one does not find the other.
    static constexpr std::string_view HostIds = "host_ids";
    // MomentsAction has the same value. AnalyticsData goes by the text, so setting both on one
    // object leaves a single entry, in the place of the first and with the value of the second.
    static constexpr std::string_view Action = "action";
    static constexpr std::string_view Value = "value";
    // ClientVersion, OperatingSystem and RoomName are also mandatory context keys, spelled out
    // again as literals in AnalyticsEvent::MandatoryContextKeys. Change both places together.
    static constexpr std::string_view ClientVersion = "client_version";
    // The rule would give "operating_system", which is not a key in this table.
    static constexpr std::string_view OperatingSystem = "os";
    static constexpr std::string_view SessionTime = "session_time";
    static constexpr std::string_view RoomName = "room_name";
    static constexpr std::string_view StepNumber = "step_number";
    // Coins have five separate keys, for the amount, the balance, the previous balance, the coins
    // spent and the coins won. A number stored under "coins_amount" is not found under
    // "coins_balance".
    static constexpr std::string_view CoinsAmount = "coins_amount";
    static constexpr std::string_view CreditsAmount = "credits_amount";
    static constexpr std::string_view DiveVodedAmount = "dive_voded_amount";
    static constexpr std::string_view LuckyCoinsAmount = "lucky_coins_amount";
    static constexpr std::string_view GoldenBallsAmount = "golden_balls_amount";
    static constexpr std::string_view AutoDaubBoosterAmount = "auto_daub_booster_amount";
    static constexpr std::string_view CoinBoosterAmount = "coin_booster_amount";
    // The value leaves out "daub", and so does that of TripleDaubBoosterAmount, while
    // SingleDaubBoosterAmount and AutoDaubBoosterAmount keep it. The four values therefore cannot
    // be built from one pattern: "single_daub_booster_amount" exists and
    // "double_daub_booster_amount" does not.
    static constexpr std::string_view DoubleDaubBoosterAmount = "double_booster_amount";
    static constexpr std::string_view InstantWinBoosterAmount = "instant_win_booster_amount";
    static constexpr std::string_view SingleDaubBoosterAmount = "single_daub_booster_amount";
    static constexpr std::string_view TripleDaubBoosterAmount = "triple_booster_amount";
    static constexpr std::string_view PlayerXpAmount = "player_xp_amount";
    static constexpr std::string_view UnlockedItem = "unlocked_item";
    static constexpr std::string_view BoosterType = "booster_type";
    // Nine keys from here form a grid of plain, silver and gold against eggs, pre eggs and wild
    // eggs. The metal or "plain" comes first, as in "gold_pre_eggs_amount", so a text built as
    // "pre_gold_eggs_amount" matches none of them.
    static constexpr std::string_view PlainEggsAmount = "plain_eggs_amount";
    static constexpr std::string_view SilverEggsAmount = "silver_eggs_amount";
    static constexpr std::string_view GoldEggsAmount = "gold_eggs_amount";
    static constexpr std::string_view PlainPreEggsAmount = "plain_pre_eggs_amount";
    static constexpr std::string_view SilverPreEggsAmount = "silver_pre_eggs_amount";
    static constexpr std::string_view GoldPreEggsAmount = "gold_pre_eggs_amount";
    static constexpr std::string_view PlainWildEggsAmount = "plain_wild_eggs_amount";
    static constexpr std::string_view SilverWildEggsAmount = "silver_wild_eggs_amount";
    static constexpr std::string_view GoldWildEggsAmount = "gold_wild_eggs_amount";
    // The sixteen constants that start with Moments drop that word from their values. The prefix
    // only keeps the C++ names apart, so the key text alone does not show that it came from this
    // group.
    static constexpr std::string_view MomentsPackIds = "pack_ids";
    static constexpr std::string_view MomentsAlbumId = "album_id";
    static constexpr std::string_view MomentsSetId = "set_id";
    static constexpr std::string_view MomentsPackId = "pack_id";
    static constexpr std::string_view MomentsPackStars = "pack_stars";
    static constexpr std::string_view MomentsPackType = "pack_type";
    static constexpr std::string_view MomentsPacksAmount = "packs_amount";
    // Not the key of ShopTransactionId, whose value keeps its first word as "shop_transaction_id".
    // One AnalyticsData can hold both.
    static constexpr std::string_view MomentsTransactionId = "transaction_id";
    static constexpr std::string_view MomentsCardIds = "card_ids";
    static constexpr std::string_view MomentsCardStars = "card_stars";
    static constexpr std::string_view MomentsCardTypes = "card_types";
    // Easy to confuse with the next constant: the plural is at the end in "card_amounts" and in
    // the middle in "cards_amount". They are separate keys, so a lookup with one never finds the
    // other.
    static constexpr std::string_view MomentsCardAmounts = "card_amounts";
    // CardsAmount further down has the same value, so one AnalyticsData has room for only one of
    // the two numbers. Setting the second replaces the first.
    static constexpr std::string_view MomentsCardsAmount = "cards_amount";
    static constexpr std::string_view MomentsMaxStars = "max_stars";
    static constexpr std::string_view MomentsCardsSets = "cards_sets";
    // A search of All by value, from the front, finds "action" under the name Action and never
    // reaches this one, because Action is declared earlier.
    static constexpr std::string_view MomentsAction = "action";
    // Coins, credits, bucks and lucky coins each have a current and a previous balance, with
    // "previous" directly before "balance", as in "coins_previous_balance". Boosters and daub
    // hints have a current balance only.
    static constexpr std::string_view CoinsBalance = "coins_balance";
    static constexpr std::string_view CoinsPreviousBalance = "coins_previous_balance";
    static constexpr std::string_view CreditsBalance = "credits_balance";
    static constexpr std::string_view CreditsPreviousBalance = "credits_previous_balance";
    static constexpr std::string_view BucksBalance = "bucks_balance";
    static constexpr std::string_view BucksPreviousBalance = "bucks_previous_balance";
    static constexpr std::string_view LuckyCoinsBalance = "lucky_coins_balance";
    static constexpr std::string_view LuckyCoinsPreviousBalance = "lucky_coins_previous_balance";
    static constexpr std::string_view BoostersBalance = "boosters_balance";
    static constexpr std::string_view DaubHintBalance = "daub_hint_balance";
    static constexpr std::string_view CoinsSpent = "coins_spent";
    static constexpr std::string_view Gift = "gift";
    // Here "login" is one word, while LogInLocation and LogOut follow the rule with
    // "log_in_location" and "log_out". The text "log_in_type" is not a key in this table.
    static constexpr std::string_view LogInType = "login_type";
    // All pairs a name with a text and nothing more, so it does not tell whether a text such as
    // "guest" serves as a key or as the value of another key. A constant passed as a value is
    // copied into a std::string by the string_view constructor of AnalyticsValue.
    static constexpr std::string_view GooglePlayGames = "google_play_games";
    static constexpr std::string_view Google = "google";
    static constexpr std::string_view Apple = "apple";
    static constexpr std::string_view Facebook = "facebook";
    static constexpr std::string_view Guest = "guest";
    // Also a mandatory context key, with its own literal in AnalyticsEvent::MandatoryContextKeys
    // that has to keep the same spelling.
    static constexpr std::string_view PlayerLevel = "player_level";
    static constexpr std::string_view PlayerXp = "player_xp";
    // The words are turned round: the rule would give "player_old_name". PlayerNewName does the
    // same, while PlayerName follows the rule.
    static constexpr std::string_view PlayerOldName = "old_player_name";
    static constexpr std::string_view PlayerNewName = "new_player_name";
    static constexpr std::string_view PlayerName = "player_name";
    static constexpr std::string_view Email = "email";
    // The text of Multiplier is also the ending of this value and of "xp_multiplier", so compare
    // whole keys: a test on the ending would match all three.
    static constexpr std::string_view BingoMultiplier = "bingo_multiplier";
    static constexpr std::string_view Multiplier = "multiplier";
    static constexpr std::string_view XpMultiplier = "xp_multiplier";
    static constexpr std::string_view BingoLost = "bingo_lost";
    static constexpr std::string_view BingoWon = "bingo_won";
    static constexpr std::string_view BingoBallsLeft = "bingo_balls_left";
    // The value keeps only the last word of the name. Apart from BingoHallCode, the other
    // constants that start with Bingo keep "bingo" in their values.
    static constexpr std::string_view BingoBadPrevented = "prevented";
    static constexpr std::string_view BingoWonInDaubs = "bingo_won_in_daubs";
    static constexpr std::string_view BingoPlace = "bingo_place";
    // Ends in an underscore, so text can be appended directly. The values "card_ids",
    // "card_stars", "card_types" and "card_amounts" start with it as well, so a test for this
    // prefix also matches those four, but not "cards_amount" or "card".
    static constexpr std::string_view CardPrefix = "card_";
    static constexpr std::string_view CardsAmount = "cards_amount";
    static constexpr std::string_view CardsPlayed = "cards_played";
    static constexpr std::string_view BallsCalled = "balls_called";
    static constexpr std::string_view RoundId = "round_id";
    static constexpr std::string_view RoundJoin = "round_join";
    static constexpr std::string_view RoundWait = "round_wait";
    // Also a mandatory context key, repeated as a literal in AnalyticsEvent::MandatoryContextKeys.
    // The other Round constants are not in that list, so a caller has to name them to have them
    // among the context keys.
    static constexpr std::string_view RoundRule = "round_rule";
    // The extra s in "buddys_cards" belongs to the value. BuddyCard and BuddyWon start with
    // "buddy_", which does not match this key.
    static constexpr std::string_view BuddysCards = "buddys_cards";
    static constexpr std::string_view BuddyCard = "buddy_card";
    static constexpr std::string_view BuddyWon = "buddy_won";
    static constexpr std::string_view State = "state";
    static constexpr std::string_view Rating = "rating";
    static constexpr std::string_view ScreenTime = "screen_time";
    static constexpr std::string_view Mode = "mode";
    static constexpr std::string_view CameFrom = "came_from";
    static constexpr std::string_view SpeedBingo = "speed_bingo";
    static constexpr std::string_view Normal = "normal";
    static constexpr std::string_view Slot = "slot";
    static constexpr std::string_view Basic = "basic";
    static constexpr std::string_view Blackout = "blackout";
    // The rule puts underscores before capitals only and would give "reel1_result". The three reel
    // keys also have one before the digit.
    static constexpr std::string_view Reel1Result = "reel_1_result";
    // Reel 2 has an amount and a result, reel 1 only a result. A loop that builds "reel_1_amount"
    // and "reel_2_amount" finds just the second in this table.
    static constexpr std::string_view Reel2Amount = "reel_2_amount";
    static constexpr std::string_view Reel2Result = "reel_2_result";
    static constexpr std::string_view AutoSpins = "auto_spins";
    static constexpr std::string_view GamePlace = "game_place";
    // LeaderboardPlacement has the same value, so an event can carry one of the two but not both.
    static constexpr std::string_view Placement = "placement";
    // The general word "type" is also the value of Type. Setting Type after RewardType on the same
    // data overwrites the reward type.
    static constexpr std::string_view RewardType = "type";
    static constexpr std::string_view EventId = "event_id";
    // The token balances do not pair up by wording as the coin balances do: the current one starts
    // with "current_token" and the previous one with "pull_tab_tokens". Swapping "current" for
    // "previous" gives no existing key.
    static constexpr std::string_view CurrentTokenBalance = "current_token_balance";
    static constexpr std::string_view PullTabTokensPreviousBalance = "pull_tab_tokens_previous_balance";
    static constexpr std::string_view CurrentTokenBalanceSource = "current_token_balance_source";
    static constexpr std::string_view PartnerTokenAmount = "partner_token_amount";
    static constexpr std::string_view TokenSpent = "token_spent";
    static constexpr std::string_view ScoreEarned = "score_earned";
    static constexpr std::string_view UserTotalScore = "user_total_score";
    static constexpr std::string_view CombinedScore = "combined_score";
    static constexpr std::string_view PartnersHubClicked = "partners_hub_clicked";
    // Shortened to "num", while StepNumber keeps the full word in "step_number".
    static constexpr std::string_view SlotNumber = "slot_num";
    static constexpr std::string_view StorePurchase = "store_purchase";
    // Only "completed" is left of the name; "store_purchase_completed" is not a key here.
    static constexpr std::string_view StorePurchaseCompleted = "transaction_completed";
    static constexpr std::string_view StoreExit = "store_exit";
    // The word Type is left out of this value and the next. Both start with the whole text of
    // StorePurchase, so a prefix test for "store_purchase" matches three values; compare for
    // equality to pick out one.
    static constexpr std::string_view StorePurchaseTypeRegular = "store_purchase_regular";
    static constexpr std::string_view StorePurchaseTypePending = "store_purchase_pending";
    static constexpr std::string_view CatalogId = "catalog_id";
    // ShopItemId, ShopTransactionId and ShopPurchaseType keep "shop_" in their values. The other
    // seven Shop constants drop it, as ShopResolution does with "resolution".
    static constexpr std::string_view ShopItemId = "shop_item_id";
    static constexpr std::string_view ShopTransactionId = "shop_transaction_id";
    // Drops both Shop and Item, as the next two do, which leaves a very general key. Other code
    // that sets "price" on the same data replaces this entry.
    static constexpr std::string_view ShopItemPrice = "price";
    static constexpr std::string_view ShopItemUsdPrice = "usd_price";
    static constexpr std::string_view ShopItemCurrency = "currency";
    static constexpr std::string_view ShopPurchaseType = "shop_purchase_type";
    static constexpr std::string_view ShopPurchaseLimit = "purchase_limit";
    static constexpr std::string_view ShopRemainingPurchaseLimit = "remaining_purchase_limit";
    static constexpr std::string_view ShopResolution = "resolution";
    static constexpr std::string_view ShopRestoreStatus = "restore_status";
    static constexpr std::string_view BundleId = "bundle_id";
    // Separate from ShopItemId: "store_item_id" and "shop_item_id" are two entries, and neither
    // stands in for the other.
    static constexpr std::string_view StoreItemId = "store_item_id";
    static constexpr std::string_view BingoHallId = "bingo_hall_id";
    // The value shares only "code" with the name, while the keys on either side of it keep the
    // "bingo_hall_" prefix.
    static constexpr std::string_view BingoHallCode = "code_used";
    static constexpr std::string_view BingoHallReward = "bingo_hall_reward";
    static constexpr std::string_view Popup = "popup";
    static constexpr std::string_view Time = "time";
    static constexpr std::string_view Location = "location";
    static constexpr std::string_view Watched = "watched";
    static constexpr std::string_view BannerId = "banner_id";
    static constexpr std::string_view BannerType = "banner_type";
    // This value and the next two drop "banner", but BannerId and BannerType keep it. Without the
    // word, BannerType would be "type", the value that Type and RewardType already share.
    static constexpr std::string_view BannerPriority = "priority";
    static constexpr std::string_view BannerOfferTime = "offer_time";
    static constexpr std::string_view BannerRemainingOfferTime = "remaining_offer_time";
    static constexpr std::string_view DeepLinkId = "deep_link_id";
    static constexpr std::string_view DeepLinkLink = "deep_link_link";
    // Singular here, against the plural in the name. The next two shorten further, to
    // "push_enabled" and "push_error", so no single prefix longer than "push_" covers all three.
    static constexpr std::string_view PushNotificationsId = "push_notification_id";
    static constexpr std::string_view PushNotificationsEnabled = "push_enabled";
    static constexpr std::string_view PushNotificationsError = "push_error";
    static constexpr std::string_view EventName = "event_name";
    static constexpr std::string_view EventStage = "event_stage";
    static constexpr std::string_view EventTargetType = "event_target_type";
    static constexpr std::string_view EventTarget = "event_target";
    // The four PostFtue constants drop that prefix from their values. PostFtueIsShowNow also loses
    // its last word and becomes "is_show".
    static constexpr std::string_view PostFtueStepShown = "step_shown";
    static constexpr std::string_view PostFtueIsShowNow = "is_show";
    static constexpr std::string_view PostFtueLiveShow = "live_show";
    static constexpr std::string_view PostFtueNoShow = "no_show";
    // The same text as HostId, which is a mandatory context key too. An event with this key in its
    // data therefore also lists "host_id" among its context keys.
    static constexpr std::string_view HostModeHostId = "host_id";
    static constexpr std::string_view CalledNewcomerId = "called_newcomer_id";
    static constexpr std::string_view InternetReachability = "internet_reachability";
    static constexpr std::string_view DeviceId = "device_id";
    // Not interchangeable with OperatingSystem: "os" is added to the context keys of an event
    // automatically, "platform" is not.
    static constexpr std::string_view Platform = "platform";
    // The Leaderboard constants drop their first word. For LeaderboardPlacement that gives
    // "placement", the value of Placement.
    static constexpr std::string_view LeaderboardScorePointsAmount = "score_points_amount";
    static constexpr std::string_view LeaderboardPlacement = "placement";
    static constexpr std::string_view LeaderboardLeague = "league";
    static constexpr std::string_view Type = "type";
    static constexpr std::string_view LogInLocation = "log_in_location";
    static constexpr std::string_view LogOut = "log_out";
    static constexpr std::string_view Delay = "delay";
    static constexpr std::string_view SlotGameId = "slot_game_id";
    static constexpr std::string_view BetSize = "bet_size";
    static constexpr std::string_view TotalBetSize = "total_bet_size";
    static constexpr std::string_view CoinsWon = "coins_won";
    static constexpr std::string_view SlotReelMatrix = "slot_reel_matrix";
    static constexpr std::string_view JackpotType = "jackpot_type";
    // The value says win where the name says fanfare, so a search for "fanfare" among sent keys
    // finds nothing.
    static constexpr std::string_view FanfareType = "win_type";
    // Cut to "is_auto", and separate from AutoPlay, whose value is "autoplay".
    static constexpr std::string_view IsAutoPlay = "is_auto";
    static constexpr std::string_view Status = "status";
    static constexpr std::string_view FullyWatched = "fully_watched";
    static constexpr std::string_view PartiallyWatched = "partially_watched";
    static constexpr std::string_view Closed = "closed";
    // FreeSpinsCount and FreeSpinsResult have the singular "free_spin" in their values.
    static constexpr std::string_view FreeSpinsCount = "free_spin_count";
    static constexpr std::string_view FreeSpinsResult = "free_spin_result";
    // Only the last two words of the name are kept.
    static constexpr std::string_view LeaguesUnlockStepType = "step_type";
    // The plural of the name becomes singular in this value and the next. CollectionItemType is
    // singular already and follows the rule.
    static constexpr std::string_view CollectionsItem = "collection_item";
    static constexpr std::string_view CollectionsSet = "collection_set";
    static constexpr std::string_view CollectionItemType = "collection_item_type";
    static constexpr std::string_view CreditsSpent = "credits_spent";
    static constexpr std::string_view IsNewbieRoom = "is_newbie_room";
    // AnalyticsEvent::SendLimited fills in this key itself, through its own constant with the same
    // text, and throws if the caller's data already holds it. Leave it out of data passed there.
    static constexpr std::string_view ActionCount = "action_count";
    static constexpr std::string_view Card = "card";
    static constexpr std::string_view DaubCount = "daub_count";
    static constexpr std::string_view ClosedMethod = "closed_method";
    static constexpr std::string_view NoButton = "no_button";
    static constexpr std::string_view CrossButton = "cross_button";
    static constexpr std::string_view DynamicPopupId = "dynamic_popup_id";
    static constexpr std::string_view PopupName = "popup_name";
    static constexpr std::string_view PopupId = "popup_id";
    // The value adds "crm", which the name does not have, while PopupName and PopupId follow the
    // rule.
    static constexpr std::string_view PopupType = "crm_popup_type";
    static constexpr std::string_view ValueOnWheel = "value_on_wheel";
    static constexpr std::string_view ButtonName = "buton_name";
    // The words are swapped as well as spelled with one t: the rule would give "button_credits".
    // The next value also joins "giftcard" into one word.
    static constexpr std::string_view ButtonCredits = "credits_buton";
    static constexpr std::string_view ButtonGiftCard = "giftcard_buton";
    // Spelled "inital" here and "initial" in the next value. Keys are matched letter by letter, so
    // use the constant and do not type the text.
    static constexpr std::string_view InitialRequiredTime = "inital_required_time";
    static constexpr std::string_view InitialRequiredCredits = "initial_required_credits";
    static constexpr std::string_view TimeSpent = "time_spent";
    static constexpr std::string_view EggRarity = "egg_rarity";
    static constexpr std::string_view Trigger = "trigger";
    static constexpr std::string_view ConvertedTokenAmount = "converted_token_amount";
    // One word here and in AutoBuy, while AutoSpins and AutoDaubBoosterAmount keep the underscore
    // after "auto".
    static constexpr std::string_view AutoPlay = "autoplay";
    // A constant added after this one also needs a row in All and a size of 235. With the size
    // left at 234 an extra row does not compile; with 235 and no new row, the last pair holds two
    // empty views; with neither, the code compiles but All lacks the key.
    static constexpr std::string_view AutoBuy = "autobuy";

    // Every key with its constant's name, in declaration order.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 234> All{{
        {"InviteFriendOpenAction", InviteFriendOpenAction},
        {"InviteFriendCloseAction", InviteFriendCloseAction},
        {"InviteButtonType", InviteButtonType},
        {"FriendsCount", FriendsCount},
        {"FriendId", FriendId},
        {"FriendSource", FriendSource},
        {"RetentionDay", RetentionDay},
        {"DayClaimed", DayClaimed},
        {"ReferralCode", ReferralCode},
        {"ReferrerId", ReferrerId},
        {"InviteeId", InviteeId},
        {"InviterUserId", InviterUserId},
        {"InviteesAmount", InviteesAmount},
        {"UserFlag", UserFlag},
        {"PlayerId", PlayerId},
        {"FacebookId", FacebookId},
        {"GoogleSignInId", GoogleSignInId},
        {"HostId", HostId},
        {"HostIds", HostIds},
        {"Action", Action},
        {"Value", Value},
        {"ClientVersion", ClientVersion},
        {"OperatingSystem", OperatingSystem},
        {"SessionTime", SessionTime},
        {"RoomName", RoomName},
        {"StepNumber", StepNumber},
        {"CoinsAmount", CoinsAmount},
        {"CreditsAmount", CreditsAmount},
        {"DiveVodedAmount", DiveVodedAmount},
        {"LuckyCoinsAmount", LuckyCoinsAmount},
        {"GoldenBallsAmount", GoldenBallsAmount},
        {"AutoDaubBoosterAmount", AutoDaubBoosterAmount},
        {"CoinBoosterAmount", CoinBoosterAmount},
        {"DoubleDaubBoosterAmount", DoubleDaubBoosterAmount},
        {"InstantWinBoosterAmount", InstantWinBoosterAmount},
        {"SingleDaubBoosterAmount", SingleDaubBoosterAmount},
        {"TripleDaubBoosterAmount", TripleDaubBoosterAmount},
        {"PlayerXpAmount", PlayerXpAmount},
        {"UnlockedItem", UnlockedItem},
        {"BoosterType", BoosterType},
        {"PlainEggsAmount", PlainEggsAmount},
        {"SilverEggsAmount", SilverEggsAmount},
        {"GoldEggsAmount", GoldEggsAmount},
        {"PlainPreEggsAmount", PlainPreEggsAmount},
        {"SilverPreEggsAmount", SilverPreEggsAmount},
        {"GoldPreEggsAmount", GoldPreEggsAmount},
        {"PlainWildEggsAmount", PlainWildEggsAmount},
        {"SilverWildEggsAmount", SilverWildEggsAmount},
        {"GoldWildEggsAmount", GoldWildEggsAmount},
        {"MomentsPackIds", MomentsPackIds},
        {"MomentsAlbumId", MomentsAlbumId},
        {"MomentsSetId", MomentsSetId},
        {"MomentsPackId", MomentsPackId},
        {"MomentsPackStars", MomentsPackStars},
        {"MomentsPackType", MomentsPackType},
        {"MomentsPacksAmount", MomentsPacksAmount},
        {"MomentsTransactionId", MomentsTransactionId},
        {"MomentsCardIds", MomentsCardIds},
        {"MomentsCardStars", MomentsCardStars},
        {"MomentsCardTypes", MomentsCardTypes},
        {"MomentsCardAmounts", MomentsCardAmounts},
        {"MomentsCardsAmount", MomentsCardsAmount},
        {"MomentsMaxStars", MomentsMaxStars},
        {"MomentsCardsSets", MomentsCardsSets},
        {"MomentsAction", MomentsAction},
        {"CoinsBalance", CoinsBalance},
        {"CoinsPreviousBalance", CoinsPreviousBalance},
        {"CreditsBalance", CreditsBalance},
        {"CreditsPreviousBalance", CreditsPreviousBalance},
        {"BucksBalance", BucksBalance},
        {"BucksPreviousBalance", BucksPreviousBalance},
        {"LuckyCoinsBalance", LuckyCoinsBalance},
        {"LuckyCoinsPreviousBalance", LuckyCoinsPreviousBalance},
        {"BoostersBalance", BoostersBalance},
        {"DaubHintBalance", DaubHintBalance},
        {"CoinsSpent", CoinsSpent},
        {"Gift", Gift},
        {"LogInType", LogInType},
        {"GooglePlayGames", GooglePlayGames},
        {"Google", Google},
        {"Apple", Apple},
        {"Facebook", Facebook},
        {"Guest", Guest},
        {"PlayerLevel", PlayerLevel},
        {"PlayerXp", PlayerXp},
        {"PlayerOldName", PlayerOldName},
        {"PlayerNewName", PlayerNewName},
        {"PlayerName", PlayerName},
        {"Email", Email},
        {"BingoMultiplier", BingoMultiplier},
        {"Multiplier", Multiplier},
        {"XpMultiplier", XpMultiplier},
        {"BingoLost", BingoLost},
        {"BingoWon", BingoWon},
        {"BingoBallsLeft", BingoBallsLeft},
        {"BingoBadPrevented", BingoBadPrevented},
        {"BingoWonInDaubs", BingoWonInDaubs},
        {"BingoPlace", BingoPlace},
        {"CardPrefix", CardPrefix},
        {"CardsAmount", CardsAmount},
        {"CardsPlayed", CardsPlayed},
        {"BallsCalled", BallsCalled},
        {"RoundId", RoundId},
        {"RoundJoin", RoundJoin},
        {"RoundWait", RoundWait},
        {"RoundRule", RoundRule},
        {"BuddysCards", BuddysCards},
        {"BuddyCard", BuddyCard},
        {"BuddyWon", BuddyWon},
        {"State", State},
        {"Rating", Rating},
        {"ScreenTime", ScreenTime},
        {"Mode", Mode},
        {"CameFrom", CameFrom},
        {"SpeedBingo", SpeedBingo},
        {"Normal", Normal},
        {"Slot", Slot},
        {"Basic", Basic},
        {"Blackout", Blackout},
        {"Reel1Result", Reel1Result},
        {"Reel2Amount", Reel2Amount},
        {"Reel2Result", Reel2Result},
        {"AutoSpins", AutoSpins},
        {"GamePlace", GamePlace},
        {"Placement", Placement},
        {"RewardType", RewardType},
        {"EventId", EventId},
        {"CurrentTokenBalance", CurrentTokenBalance},
        {"PullTabTokensPreviousBalance", PullTabTokensPreviousBalance},
        {"CurrentTokenBalanceSource", CurrentTokenBalanceSource},
        {"PartnerTokenAmount", PartnerTokenAmount},
        {"TokenSpent", TokenSpent},
        {"ScoreEarned", ScoreEarned},
        {"UserTotalScore", UserTotalScore},
        {"CombinedScore", CombinedScore},
        {"PartnersHubClicked", PartnersHubClicked},
        {"SlotNumber", SlotNumber},
        {"StorePurchase", StorePurchase},
        {"StorePurchaseCompleted", StorePurchaseCompleted},
        {"StoreExit", StoreExit},
        {"StorePurchaseTypeRegular", StorePurchaseTypeRegular},
        {"StorePurchaseTypePending", StorePurchaseTypePending},
        {"CatalogId", CatalogId},
        {"ShopItemId", ShopItemId},
        {"ShopTransactionId", ShopTransactionId},
        {"ShopItemPrice", ShopItemPrice},
        {"ShopItemUsdPrice", ShopItemUsdPrice},
        {"ShopItemCurrency", ShopItemCurrency},
        {"ShopPurchaseType", ShopPurchaseType},
        {"ShopPurchaseLimit", ShopPurchaseLimit},
        {"ShopRemainingPurchaseLimit", ShopRemainingPurchaseLimit},
        {"ShopResolution", ShopResolution},
        {"ShopRestoreStatus", ShopRestoreStatus},
        {"BundleId", BundleId},
        {"StoreItemId", StoreItemId},
        {"BingoHallId", BingoHallId},
        {"BingoHallCode", BingoHallCode},
        {"BingoHallReward", BingoHallReward},
        {"Popup", Popup},
        {"Time", Time},
        {"Location", Location},
        {"Watched", Watched},
        {"BannerId", BannerId},
        {"BannerType", BannerType},
        {"BannerPriority", BannerPriority},
        {"BannerOfferTime", BannerOfferTime},
        {"BannerRemainingOfferTime", BannerRemainingOfferTime},
        {"DeepLinkId", DeepLinkId},
        {"DeepLinkLink", DeepLinkLink},
        {"PushNotificationsId", PushNotificationsId},
        {"PushNotificationsEnabled", PushNotificationsEnabled},
        {"PushNotificationsError", PushNotificationsError},
        {"EventName", EventName},
        {"EventStage", EventStage},
        {"EventTargetType", EventTargetType},
        {"EventTarget", EventTarget},
        {"PostFtueStepShown", PostFtueStepShown},
        {"PostFtueIsShowNow", PostFtueIsShowNow},
        {"PostFtueLiveShow", PostFtueLiveShow},
        {"PostFtueNoShow", PostFtueNoShow},
        {"HostModeHostId", HostModeHostId},
        {"CalledNewcomerId", CalledNewcomerId},
        {"InternetReachability", InternetReachability},
        {"DeviceId", DeviceId},
        {"Platform", Platform},
        {"LeaderboardScorePointsAmount", LeaderboardScorePointsAmount},
        {"LeaderboardPlacement", LeaderboardPlacement},
        {"LeaderboardLeague", LeaderboardLeague},
        {"Type", Type},
        {"LogInLocation", LogInLocation},
        {"LogOut", LogOut},
        {"Delay", Delay},
        {"SlotGameId", SlotGameId},
        {"BetSize", BetSize},
        {"TotalBetSize", TotalBetSize},
        {"CoinsWon", CoinsWon},
        {"SlotReelMatrix", SlotReelMatrix},
        {"JackpotType", JackpotType},
        {"FanfareType", FanfareType},
        {"IsAutoPlay", IsAutoPlay},
        {"Status", Status},
        {"FullyWatched", FullyWatched},
        {"PartiallyWatched", PartiallyWatched},
        {"Closed", Closed},
        {"FreeSpinsCount", FreeSpinsCount},
        {"FreeSpinsResult", FreeSpinsResult},
        {"LeaguesUnlockStepType", LeaguesUnlockStepType},
        {"CollectionsItem", CollectionsItem},
        {"CollectionsSet", CollectionsSet},
        {"CollectionItemType", CollectionItemType},
        {"CreditsSpent", CreditsSpent},
        {"IsNewbieRoom", IsNewbieRoom},
        {"ActionCount", ActionCount},
        {"Card", Card},
        {"DaubCount", DaubCount},
        {"ClosedMethod", ClosedMethod},
        {"NoButton", NoButton},
        {"CrossButton", CrossButton},
        {"DynamicPopupId", DynamicPopupId},
        {"PopupName", PopupName},
        {"PopupId", PopupId},
        {"PopupType", PopupType},
        {"ValueOnWheel", ValueOnWheel},
        {"ButtonName", ButtonName},
        {"ButtonCredits", ButtonCredits},
        {"ButtonGiftCard", ButtonGiftCard},
        {"InitialRequiredTime", InitialRequiredTime},
        {"InitialRequiredCredits", InitialRequiredCredits},
        {"TimeSpent", TimeSpent},
        {"EggRarity", EggRarity},
        {"Trigger", Trigger},
        {"ConvertedTokenAmount", ConvertedTokenAmount},
        {"AutoPlay", AutoPlay},
        {"AutoBuy", AutoBuy},
    }};
};

}  // namespace Tovak::Framework
