// The economy's reward pop-ups: what each puts on its view before it opens.
#include <utility>
#include <vector>

#include "app/contracts/IPlayerViewModel.h"
#include "economy/contracts/popups/BonusRewardPopUpView.h"
#include "economy/contracts/popups/EconomyPopUpAddresses.h"
#include "economy/contracts/popups/RewardPopUpViews.h"
#include "economy/popups/EconomyPopUpService.h"
#include "framework/Config.h"
#include "framework/assets/AssetCollections.h"
#include "framework/popups/PopUpFilling.h"
#include "framework/popups/PopUpIconView.h"
#include "platform/engine/ui/RichText.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/PayRules.pb.h"
#include "protocol/common/RoundReward.pb.h"
#include "protocol/common/UnlockableContentItem.pb.h"

namespace Tovak::Application {
namespace {

namespace Addresses = EconomyPopUpAddresses;
using Framework::SystemIcon;
using Payout = std::vector<Api::RewardItem>;
using Framework::PopUpFilling::PayoutOf;

// The name passes through RichText::Escape because InviterTitle sets it between size and bold
// tags, where a tag inside a player's name would otherwise count as markup. A friend with no
// display name reads "Anonymous".
std::string DisplayNameOrAnonymous(const Api::Friend& person) {
    return person.display_name().empty() ? std::string("Anonymous")
                                         : Engine::RichText::Escape(person.display_name());
}

}  // namespace

// Shared path of the pop-ups built on BonusRewardPopUpView: the address picks which one opens, and
// the fill is the same for all of them. A pop-up that needs something special on the view passes
// it in more instead of building its own fill.
Rx::Observable<Rx::Unit> EconomyPopUpService::ShowRewardList(std::string_view address,
                                                             const Api::BonusReward& bonusReward,
                                                             CollectAction doOnCollect,
                                                             std::optional<std::string> title,
                                                             std::optional<std::string> description,
                                                             std::function<void(Generic&)> more) {
    // The payout is taken out of the message here, and the lambda holds its own copy of it and of
    // the texts, so the fill does not need bonusReward to exist any longer. Callers that pass a
    // reward built on their own stack rely on this.
    const Payout payout = PayoutOf(bonusReward);
    return Show<BonusRewardPopUpView>(
        address, Framework::PopUpFilling::Collecting<BonusRewardPopUpView>(
                     std::move(doOnCollect), [payout, title, description, more](BonusRewardPopUpView& view) {
                         Framework::PopUpFilling::SetTexts(view, title, description);
                         // An empty std::function throws when called, so a caller without an extra
                         // step must be told apart here. The step runs with the texts already set
                         // and the payout not yet set.
                         if (more) {
                             more(view);
                         }
                         view.SetPayout(payout);
                     }));
}

// Joins and counts the names in one pass, then picks singular or plural from the count. Invitees
// Ann and Bob give "Your friends" with "Ann, Bob", and one invitee gives "Your friend". With no
// inviter data or an empty list the count stays 0 and the single name is "Anonymous".
std::string EconomyPopUpService::InviterTitle(const Api::BonusReward& bonusReward) {
    std::string names;
    int count = 0;
    if (bonusReward.has_ref_code_inviter_reward_data()) {
        for (const Api::Friend& invitee : bonusReward.ref_code_inviter_reward_data().invitees()) {
            // The test reads count before the increment, so the first name gets no separator and
            // count still ends as the number of invitees, unnamed ones included.
            names += (count++ == 0 ? "" : ", ") + DisplayNameOrAnonymous(invitee);
        }
    }
    if (count == 0) {
        names = "Anonymous";
    }
    return std::string(count >= 2 ? "Your friends" : "Your friend") + " <size=120%><b>" + names +
           "</b><size=100%> joined the game!";
}

Rx::Observable<Rx::Unit> EconomyPopUpService::ShowRoundRewardPopUp(const Api::RoundReward& roundReward,
                                                                   CollectAction doOnCollect) {
    return Show<RoundRewardPopupView>(
        Addresses::RoundRewardPopUp,
        Framework::PopUpFilling::Collecting<RoundRewardPopupView>(
            std::move(doOnCollect), [roundReward](auto& view) { view.SetRoundReward(roundReward); }));
}

Rx::Observable<Rx::Unit> EconomyPopUpService::ShowLevelUpPopUp(const Api::BonusReward& bonusReward,
                                                               CollectAction doOnCollect) {
    // A reward without its level data reads level 0, as the message's default.
    const int level = bonusReward.level_up_reward_data().level();
    const Payout payout = PayoutOf(bonusReward);
    // The items are looked up when the pop-up is asked for, not when it opens, so the fill needs
    // neither the view model nor the reward.
    const auto unlocked = playerViewModel_->GetItemsUnlockedByLevel(level);
    return Show<LevelUpPopupView>(Addresses::LevelUpPopUp,
                                  Framework::PopUpFilling::Collecting<LevelUpPopupView>(
                                      std::move(doOnCollect), [level, payout, unlocked](auto& view) {
                                          // The reward names the level reached, so level 12 is
                                          // shown as a step from 11 to 12.
                                          view.SetLevelFromTo(level - 1, level);
                                          view.SetPayout(payout, unlocked);
                                      }));
}

Rx::Observable<Rx::Unit> EconomyPopUpService::ShowLogInRewardPopUp(const Api::BonusReward& bonusReward,
                                                                   CollectAction doOnCollect) {
    // icon has no value until the switch gives it one. Each case that goes on to the pop-up sets
    // it and the default returns, so a new case must set it too, or the fill would read an
    // uninitialized icon.
    SystemIcon icon;
    std::string description;
    switch (bonusReward.type()) {
        case Api::BonusRewardType::facebook:
            icon = SystemIcon::FacebookRounded;
            description = "Facebook sign in reward";
            break;
        case Api::BonusRewardType::google:
            icon = SystemIcon::GoogleRounded;
            description = "Google sign in reward";
            break;
        case Api::BonusRewardType::apple:
            icon = SystemIcon::AppleRounded;
            description = "Apple sign in reward";
            break;
        default:
            // A reward of any other type opens nothing: the stream completes at once and
            // doOnCollect is dropped without running.
            return Rx::Observable<>::ReturnUnit();
    }
    return ShowRewardList(Addresses::LogInRewardPopUp, bonusReward, std::move(doOnCollect), std::nullopt,
                          description, [this, icon](Generic& view) {
                              // The icon slot can be empty; the texts and the payout are still put
                              // on the view, and only the icon is skipped. The lambda holds this
                              // as a bare pointer, which does not keep the service alive.
                              if (Framework::PopUpIconView* icons = view.Icon.Get()) {
                                  icons->SetIcon(SystemIconOrNone(icon));
                              }
                          });
}

Rx::Observable<Rx::Unit> EconomyPopUpService::ShowCalendarBonusPopUp(const Api::BonusReward& dayReward,
                                                                     CollectAction doOnCollect) {
    // The calendars' pay rules come with the log-in's configuration.
    std::vector<Api::SevenDaysPayRule> sevenDays;
    std::vector<Api::CalendarRewardPayRule> thirtyDays;
    // Without pay rules both lists stay empty and the pop-up is still asked for with the day's
    // reward. The rules are copied into vectors so that the fill does not point into the
    // configuration.
    if (const Api::PayRules* rules = Framework::Config::PayRules()) {
        sevenDays.assign(rules->seven_days().begin(), rules->seven_days().end());
        thirtyDays.assign(rules->calendar_reward().begin(), rules->calendar_reward().end());
    }
    return Show<LogInBonusPopUpView>(
        Addresses::LogInBonusPopUp,
        Framework::PopUpFilling::Collecting<LogInBonusPopUpView>(
            std::move(doOnCollect), [dayReward, sevenDays, thirtyDays](auto& view) {
                view.SetPayout(dayReward.seven_days_reward_data(), sevenDays, thirtyDays);
            }));
}

// Serves the calendar_reward type, while ShowCalendarBonusPopUp serves seven_days. This one hands
// the view the whole reward and looks up no pay rules.
Rx::Observable<Rx::Unit> EconomyPopUpService::ShowCalendarBonusRewardPopUp(
    const Api::BonusReward& bonusReward, CollectAction doOnCollect) {
    return Show<LogInBonusRewardPopUpView>(
        Addresses::LogInBonusRewardPopUp,
        Framework::PopUpFilling::Collecting<LogInBonusRewardPopUpView>(
            std::move(doOnCollect), [bonusReward](auto& view) { view.SetData(bonusReward); }));
}

Rx::Observable<Rx::Unit> EconomyPopUpService::ShowAutoDaubUnlockedPopUp(CollectAction doOnCollect) {
    // The caller passes no reward, so one is built with a single AutoDaubBooster to go down the
    // ShowRewardList path. It can live on the stack because ShowRewardList copies the payout
    // before it returns.
    Api::BonusReward reward;
    Api::RewardItem& booster = *reward.add_payout();
    booster.set_item_id(Api::ItemId::AutoDaubBooster);
    booster.set_amount(1);
    return ShowRewardList(Addresses::AutoDaubUnlockedPopUp, reward, std::move(doOnCollect));
}

Rx::Observable<Rx::Unit> EconomyPopUpService::ShowDailyBonusRewardPopUp(const RewardItems& items,
                                                                        CollectAction doOnCollect) {
    // Wraps the plain item list in a reward for ShowRewardList, keeping the items in order. An
    // empty list is not filtered out: the pop-up is still asked for, with an empty payout.
    Api::BonusReward reward;
    for (const Api::RewardItem& item : items) {
        *reward.add_payout() = item;
    }
    return ShowRewardList(Addresses::DailyBonusRewardPopUp, reward, std::move(doOnCollect));
}

// Opens the deep link pop-up's address with the texts of generic_reward_data. The dispatch uses it
// for wheel_game, round_refund, dungeon_reward and referral_login_bonus.
Rx::Observable<Rx::Unit> EconomyPopUpService::ShowGenericRewardPopUp(const Api::BonusReward& bonusReward,
                                                                     CollectAction doOnCollect) {
    // An unset message would read as empty strings, which still count as given once they are in an
    // optional. The early return keeps "no text" apart from "empty text"; the deep link and web
    // store pop-ups below do the same.
    if (!bonusReward.has_generic_reward_data()) {
        return ShowRewardList(Addresses::DeepLinkRewardPopUp, bonusReward, std::move(doOnCollect));
    }
    const auto& data = bonusReward.generic_reward_data();
    return ShowRewardList(Addresses::DeepLinkRewardPopUp, bonusReward, std::move(doOnCollect), data.title(),
                          data.message());
}

// The dispatch also sends a partial_wheel_game_gift here when its second part is not pending, so a
// reward can arrive without deep link data and then gets no texts from this method.
Rx::Observable<Rx::Unit> EconomyPopUpService::ShowDeepLinkRewardPopUp(const Api::BonusReward& bonusReward,
                                                                      CollectAction doOnCollect) {
    if (!bonusReward.has_deeplink_reward_data()) {
        return ShowRewardList(Addresses::DeepLinkRewardPopUp, bonusReward, std::move(doOnCollect));
    }
    const auto& data = bonusReward.deeplink_reward_data();
    return ShowRewardList(Addresses::DeepLinkRewardPopUp, bonusReward, std::move(doOnCollect), data.title(),
                          data.message());
}

Rx::Observable<Rx::Unit> EconomyPopUpService::ShowWebStoreCongratsPopUp(const Api::BonusReward& bonusReward,
                                                                        CollectAction doOnCollect) {
    if (!bonusReward.has_web_store_reward_data()) {
        return ShowRewardList(Addresses::WebStoreCongratsPopUp, bonusReward, std::move(doOnCollect));
    }
    const auto& data = bonusReward.web_store_reward_data();
    return ShowRewardList(Addresses::WebStoreCongratsPopUp, bonusReward, std::move(doOnCollect), data.title(),
                          data.message());
}

Rx::Observable<Rx::Unit> EconomyPopUpService::ShowSlotRoomBonusRoundRewardPopUp(
    const Api::BonusReward& bonusReward, CollectAction doOnCollect) {
    // Borrows the deep link pop-up's address with a fixed description and no title; only the
    // payout is read from the reward.
    return ShowRewardList(Addresses::DeepLinkRewardPopUp, bonusReward, std::move(doOnCollect), std::nullopt,
                          "Here's your Slot Bonus Game reward:");
}

Rx::Observable<Rx::Unit> EconomyPopUpService::ShowSoftUpdateRewardPopUp(const Api::BonusReward& bonusReward,
                                                                        CollectAction doOnCollect) {
    return ShowRewardList(Addresses::SoftUpdateRewardPopUp, bonusReward, std::move(doOnCollect));
}

Rx::Observable<Rx::Unit> EconomyPopUpService::ShowFriendInviterRewardPopUp(
    const Api::BonusReward& bonusReward, CollectAction doOnCollect) {
    return ShowRewardList(Addresses::FriendInviterRewardPopUp, bonusReward, std::move(doOnCollect),
                          InviterTitle(bonusReward));
}

Rx::Observable<Rx::Unit> EconomyPopUpService::ShowFriendInviteeRewardPopUp(
    const Api::BonusReward& bonusReward, CollectAction doOnCollect) {
    // The inviter sits inside the invitee data, so both levels are checked before it is read. The
    // title is just the name, and it is "Anonymous" both without an inviter and for an inviter
    // with no display name.
    const bool hasInviter = bonusReward.has_ref_code_invitee_reward_data() &&
                            bonusReward.ref_code_invitee_reward_data().has_inviter();
    const std::string title =
        hasInviter ? DisplayNameOrAnonymous(bonusReward.ref_code_invitee_reward_data().inviter())
                   : "Anonymous";
    return ShowRewardList(Addresses::FriendInviteeRewardPopUp, bonusReward, std::move(doOnCollect), title);
}

Rx::Observable<Rx::Unit> EconomyPopUpService::ShowEmailVerificationRewardPopUp(
    const Api::BonusReward& bonusReward, CollectAction doOnCollect) {
    // Shares its address and view with ShowEggReceivedPopup, but passes the whole reward through
    // SetData where the egg passes only items through SetPayout. A change to this view has to hold
    // for both ways of filling it.
    return Show<GenericRewardPopUpView>(
        Addresses::GenericRewardPopUp,
        Framework::PopUpFilling::Collecting<GenericRewardPopUpView>(
            std::move(doOnCollect), [bonusReward](auto& view) { view.SetData(bonusReward); }));
}

Rx::Observable<Rx::Unit> EconomyPopUpService::ShowEggReceivedPopup(const Api::BonusReward& bonusReward,
                                                                   CollectAction doOnCollect) {
    const Payout payout = PayoutOf(bonusReward);
    return Show<GenericRewardPopUpView>(
        Addresses::GenericRewardPopUp,
        Framework::PopUpFilling::Collecting<GenericRewardPopUpView>(
            std::move(doOnCollect), [payout](auto& view) { view.SetPayout(payout); }));
}

Rx::Observable<Rx::Unit> EconomyPopUpService::ShowStudioGameRewardPopUp(const Api::BonusReward& bonusReward,
                                                                        CollectAction doOnCollect) {
    const Payout payout = PayoutOf(bonusReward);
    return Show<ShowGameRewardPopUpView>(
        Addresses::StudioGameRewardPopUp,
        Framework::PopUpFilling::Collecting<ShowGameRewardPopUpView>(
            std::move(doOnCollect), [payout](auto& view) { view.SetPayout(payout); }));
}

// func can be empty: the dispatch passes {} for a partial wheel gift whose second part is still
// pending.
Rx::Observable<Rx::Unit> EconomyPopUpService::ShowWheelGameRewardPopUp(const Api::BonusReward& bonusReward,
                                                                       CollectAction func) {
    return Show<WheelRewardPopUpView>(
        Addresses::WheelRewardPopUp,
        Framework::PopUpFilling::Collecting<WheelRewardPopUpView>(
            std::move(func), [bonusReward](auto& view) { view.SetData(bonusReward); }));
}

Rx::Observable<Rx::Unit> EconomyPopUpService::ShowPremiumDailyBonusMegaRewardPopup(
    const Api::BonusReward& bonusReward, CollectAction doOnCollect) {
    return Show<PremiumBoostRewardPopupView>(
        Addresses::PremiumBoostRewardPopUp,
        Framework::PopUpFilling::Collecting<PremiumBoostRewardPopupView>(
            std::move(doOnCollect), [bonusReward](auto& view) { view.SetData(bonusReward); }),
        true);
}

Rx::Observable<Rx::Unit> EconomyPopUpService::ShowWelcomeBonusPopUp() {
    // No reward and no collect action are involved, so Show gets the address alone and no fill.
    return Show<WelcomeBonusPopupView>(Addresses::WelcomeBonusPopUp);
}

}  // namespace Tovak::Application
