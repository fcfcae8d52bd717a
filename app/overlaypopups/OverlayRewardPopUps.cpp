// The reward operations of the overlay pop-ups: what each puts on its view before it opens.
#include <utility>
#include <vector>

#include "app/contracts/IPlayerViewModel.h"
#include "app/overlaypopups/OverlayPopUpService.h"
#include "collections/contracts/IMomentsShadowService.h"
#include "collections/contracts/popups/CollectionsPopUpViews.h"
#include "economy/contracts/popups/RewardPopUpViews.h"
#include "framework/Config.h"
#include "framework/assets/AssetCollections.h"
#include "framework/popups/PopUpIconView.h"
#include "liveops/contracts/popups/LiveOpsPopUpViews.h"
#include "partners/contracts/popups/PartnersPopUpViews.h"
#include "platform/engine/ui/RichText.h"
#include "protocol/common.pb.h"
#include "room/contracts/popups/RoomPopUpViews.h"

namespace Tovak::Application {
namespace {

using Framework::SystemIcon;
using Payout = std::vector<Api::RewardItem>;

// Copies the message's repeated field into a plain vector, so a callback can own the items without
// depending on the caller's message.
Payout PayoutOf(const Api::BonusReward& reward) {
    return {reward.payout().begin(), reward.payout().end()};
}

// Puts the collect action on a reward view and runs the rest of the preparation.
template <class T, class F>
std::function<void(T&)> Collecting(Framework::IOverlayPopUpViewModel::CollectAction doOnCollect, F prepare) {
    // The collect action is set first, then the pop-up's own preparation runs. The lambda isn't
    // mutable, so its captures are const when it runs: the action is copied into the view, not
    // moved, and a second run would still find it. For the same reason prepare has to be callable
    // as const. Naming T explicitly at the call lets the callers write their lambdas with auto&.
    return [doOnCollect = std::move(doOnCollect), prepare = std::move(prepare)](T& view) {
        view.SetDoOnCollect(doOnCollect);
        prepare(view);
    };
}

// Player names go into rich text, so they are escaped to keep tags in a name from changing the
// styling. Callers must not escape the result again.
std::string DisplayNameOrAnonymous(const Api::Friend& person) {
    return person.display_name().empty() ? std::string("Anonymous")
                                         : Engine::RichText::Escape(person.display_name());
}

}  // namespace

// Builds the title from the invitees' names, in the message's order. Invitees named "Ann" and ""
// give "Your friends <size=120%><b>Ann, Anonymous</b><size=100%> joined the game!", while a single
// invitee gives "Your friend".
std::string OverlayPopUpService::InviterTitle(const Api::BonusReward& bonusReward) {
    std::string names;
    int count = 0;
    if (bonusReward.has_ref_code_inviter_reward_data()) {
        for (const Api::Friend& invitee : bonusReward.ref_code_inviter_reward_data().invitees()) {
            // The count is tested before it is raised, so the first name gets no comma and each
            // later one is preceded by ", ".
            names += (count++ == 0 ? "" : ", ") + DisplayNameOrAnonymous(invitee);
        }
    }
    // Covers both a reward without inviter data and one whose invitee list is empty. The count
    // stays 0, so the wording below remains singular.
    if (count == 0) {
        names = "Anonymous";
    }
    return std::string(count >= 2 ? "Your friends" : "Your friend") + " <size=120%><b>" + names +
           "</b><size=100%> joined the game!";
}

// Common path of the rewards shown as a plain list of items. The view gets the collect action,
// then the texts, then the optional extra step, and the payout last. The extra step takes the
// generic view, so it can reach only what all generic pop-ups have, such as the icon.
Rx::Observable<Rx::Unit> OverlayPopUpService::ShowRewardList(const Reference& reference,
                                                             const Api::BonusReward& bonusReward,
                                                             CollectAction doOnCollect,
                                                             std::optional<std::string> title,
                                                             std::optional<std::string> description,
                                                             std::function<void(Generic&)> more) {
    // Copied before anything is shown, because the message may be a local of the caller, as in
    // ShowAutoDaubUnlockedPopUp and ShowDailyBonusRewardPopUp.
    const Payout payout = PayoutOf(bonusReward);
    return Show<BonusRewardPopUpView>(
        reference,
        Collecting<BonusRewardPopUpView>(std::move(doOnCollect),
                                         [payout, title, description, more](BonusRewardPopUpView& view) {
                                             SetTexts(view, title, description);
                                             // Callers with nothing to add leave this function
                                             // empty, and calling an empty std::function would
                                             // throw.
                                             if (more) {
                                                 more(view);
                                             }
                                             view.SetPayout(payout);
                                         }));
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowRoundRewardPopUp(const Api::RoundReward& roundReward,
                                                                   CollectAction doOnCollect) {
    // The round reward is captured by value, since the caller's reference need not last until the
    // view is prepared.
    return Show<RoundRewardPopupView>(
        _roundRewardPopUp,
        Collecting<RoundRewardPopupView>(std::move(doOnCollect),
                                         [roundReward](auto& view) { view.SetRoundReward(roundReward); }));
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowLevelUpPopUp(const Api::BonusReward& bonusReward,
                                                               CollectAction doOnCollect) {
    // A reward without its level data reads level 0, as the message's default.
    const int level = bonusReward.level_up_reward_data().level();
    const Payout payout = PayoutOf(bonusReward);
    // The unlocked items are looked up at the time of the call, not when the pop-up opens, and the
    // callback keeps its own copy. A pop-up waiting in the queue therefore shows what was found
    // when it was requested.
    const auto unlocked = _playerViewModel->GetItemsUnlockedByLevel(level);
    return Show<LevelUpPopupView>(
        _levelUpPopUp,
        Collecting<LevelUpPopupView>(std::move(doOnCollect), [level, payout, unlocked](auto& view) {
            // The message carries only the level reached, so the starting level is taken as one
            // below it: level 7 is shown as going from 6 to 7.
            view.SetLevelFromTo(level - 1, level);
            view.SetPayout(payout, unlocked);
        }));
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowLogInRewardPopUp(const Api::BonusReward& bonusReward,
                                                                   CollectAction doOnCollect) {
    // Needs no starting value: each named case sets it, and the default case returns before it is
    // read.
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
            // A reward of another type opens no pop-up. The caller gets a stream that just
            // delivers a unit, and the collect action isn't called on this path.
            return Rx::Observable<>::ReturnUnit();
    }
    // No title is passed, only the description chosen above. The icon is set in the extra step
    // because ShowRewardList itself knows nothing about icons.
    return ShowRewardList(_logInRewardPopUp, bonusReward, std::move(doOnCollect), std::nullopt, description,
                          [this, icon](Generic& view) {
                              if (Framework::PopUpIconView* icons = view.Icon.Get()) {
                                  icons->SetIcon(SystemIconOrNone(icon));
                              }
                          });
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowCalendarBonusPopUp(const Api::BonusReward& dayReward,
                                                                     CollectAction doOnCollect) {
    // The calendars' pay rules come with the log-in's configuration.
    std::vector<Api::SevenDaysPayRule> sevenDays;
    std::vector<Api::CalendarRewardPayRule> thirtyDays;
    // Without pay rules both lists stay empty and the pop-up is still shown. The rules are copied
    // out of the configuration, so the callback doesn't hold on to this pointer.
    if (const Api::PayRules* rules = Framework::Config::PayRules()) {
        sevenDays.assign(rules->seven_days().begin(), rules->seven_days().end());
        thirtyDays.assign(rules->calendar_reward().begin(), rules->calendar_reward().end());
    }
    return Show<LogInBonusPopUpView>(
        _logInBonusPopUp, Collecting<LogInBonusPopUpView>(std::move(doOnCollect), [dayReward, sevenDays,
                                                                                    thirtyDays](auto& view) {
            // If the reward has no seven-day data, the protobuf accessor returns a default message
            // rather than failing, so the view then receives empty values.
            view.SetPayout(dayReward.seven_days_reward_data(), sevenDays, thirtyDays);
        }));
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowCalendarBonusRewardPopUp(
    const Api::BonusReward& bonusReward, CollectAction doOnCollect) {
    // The whole message is copied into the callback, and the view picks out what it needs in
    // SetData.
    return Show<LogInBonusRewardPopUpView>(
        _logInBonusRewardPopUp,
        Collecting<LogInBonusRewardPopUpView>(std::move(doOnCollect),
                                              [bonusReward](auto& view) { view.SetData(bonusReward); }));
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowAutoDaubUnlockedPopUp(CollectAction doOnCollect) {
    // This pop-up has no server reward behind it, so a message with one booster is put together
    // here to fit ShowRewardList. The message is gone when this method returns, which works
    // because ShowRewardList copies the payout first.
    Api::BonusReward reward;
    Api::RewardItem& booster = *reward.add_payout();
    booster.set_item_id(Api::ItemId::AutoDaubBooster);
    booster.set_amount(1);
    return ShowRewardList(_autoDaubUnlockedPopUpView, reward, std::move(doOnCollect));
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowDailyBonusRewardPopUp(const RewardItems& items,
                                                                        CollectAction doOnCollect) {
    // Wraps the bare items in a reward message so that the common list path can be used. The order
    // of the items is kept, and an empty list leads to an empty payout.
    Api::BonusReward reward;
    for (const Api::RewardItem& item : items) {
        *reward.add_payout() = item;
    }
    return ShowRewardList(_dailyBonusRewardPopUp, reward, std::move(doOnCollect));
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowGenericRewardPopUp(const Api::BonusReward& bonusReward,
                                                                     CollectAction doOnCollect) {
    // Tests for the data itself, not for empty texts. Without the data no title or description is
    // passed at all; with it, even an empty title is passed on as a given string.
    if (!bonusReward.has_generic_reward_data()) {
        return ShowRewardList(_deepLinkRewardPopUp, bonusReward, std::move(doOnCollect));
    }
    // Refers into the caller's message, which is enough here: the title and message are copied
    // into the optional parameters during the call.
    const auto& data = bonusReward.generic_reward_data();
    return ShowRewardList(_deepLinkRewardPopUp, bonusReward, std::move(doOnCollect), data.title(),
                          data.message());
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowDeepLinkRewardPopUp(const Api::BonusReward& bonusReward,
                                                                      CollectAction doOnCollect) {
    // Opens the same pop-up as ShowGenericRewardPopUp and differs only in the part of the message
    // that supplies the texts.
    if (!bonusReward.has_deeplink_reward_data()) {
        return ShowRewardList(_deepLinkRewardPopUp, bonusReward, std::move(doOnCollect));
    }
    const auto& data = bonusReward.deeplink_reward_data();
    return ShowRewardList(_deepLinkRewardPopUp, bonusReward, std::move(doOnCollect), data.title(),
                          data.message());
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowWebStoreCongratsPopUp(const Api::BonusReward& bonusReward,
                                                                        CollectAction doOnCollect) {
    // Follows the same rule as the deep link reward, with texts only when the data is present, but
    // opens the web store's own pop-up.
    if (!bonusReward.has_web_store_reward_data()) {
        return ShowRewardList(_webStoreCongratsPopUp, bonusReward, std::move(doOnCollect));
    }
    const auto& data = bonusReward.web_store_reward_data();
    return ShowRewardList(_webStoreCongratsPopUp, bonusReward, std::move(doOnCollect), data.title(),
                          data.message());
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowSlotRoomBonusRoundRewardPopUp(
    const Api::BonusReward& bonusReward, CollectAction doOnCollect) {
    // Reuses the deep link reward's pop-up with a fixed description. The empty optional holds the
    // title's place, since the description comes after it in the parameter list.
    return ShowRewardList(_deepLinkRewardPopUp, bonusReward, std::move(doOnCollect), std::nullopt,
                          "Here's your Slot Bonus Game reward:");
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowSoftUpdateRewardPopUp(const Api::BonusReward& bonusReward,
                                                                        CollectAction doOnCollect) {
    return ShowRewardList(_softUpdateRewardPopUp, bonusReward, std::move(doOnCollect));
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowFriendInviterRewardPopUp(
    const Api::BonusReward& bonusReward, CollectAction doOnCollect) {
    // The title already contains size and bold tags, and the names inside it are already escaped,
    // so it has to reach the view unchanged.
    return ShowRewardList(_friendInviterRewardPopUp, bonusReward, std::move(doOnCollect),
                          InviterTitle(bonusReward));
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowFriendInviteeRewardPopUp(
    const Api::BonusReward& bonusReward, CollectAction doOnCollect) {
    // The invitee data is tested before the inviter inside it. Missing data, a missing inviter and
    // an inviter with an empty name all give "Anonymous": the first two through this flag, the
    // last through DisplayNameOrAnonymous.
    const bool hasInviter = bonusReward.has_ref_code_invitee_reward_data() &&
                            bonusReward.ref_code_invitee_reward_data().has_inviter();
    const std::string title =
        hasInviter ? DisplayNameOrAnonymous(bonusReward.ref_code_invitee_reward_data().inviter())
                   : "Anonymous";
    return ShowRewardList(_friendInviteeRewardPopUp, bonusReward, std::move(doOnCollect), title);
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowEmailVerificationRewardPopUp(
    const Api::BonusReward& bonusReward, CollectAction doOnCollect) {
    // Gives the view the whole reward through SetData. ShowEggReceivedPopup opens the same pop-up
    // but hands over only the payout, so a change to this view affects both.
    return Show<GenericRewardPopUpView>(
        _genericRewardPopUpView,
        Collecting<GenericRewardPopUpView>(std::move(doOnCollect),
                                           [bonusReward](auto& view) { view.SetData(bonusReward); }));
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowEggReceivedPopup(const Api::BonusReward& bonusReward,
                                                                   CollectAction doOnCollect) {
    const Payout payout = PayoutOf(bonusReward);
    // Only the items are passed, so the view learns nothing else about the reward, such as its
    // type.
    return Show<GenericRewardPopUpView>(
        _genericRewardPopUpView,
        Collecting<GenericRewardPopUpView>(std::move(doOnCollect),
                                           [payout](auto& view) { view.SetPayout(payout); }));
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowStudioGameRewardPopUp(const Api::BonusReward& bonusReward,
                                                                        CollectAction doOnCollect) {
    const Payout payout = PayoutOf(bonusReward);
    // The names cross over here: ShowGameRewardPopUpView belongs to the studio game's pop-up,
    // while _showGameRewardPopUp is opened by ShowWheelGameRewardPopUp with another view class.
    // Keep each reference paired with its view type.
    return Show<ShowGameRewardPopUpView>(
        _studioGameRewardPopUp,
        Collecting<ShowGameRewardPopUpView>(std::move(doOnCollect),
                                            [payout](auto& view) { view.SetPayout(payout); }));
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowWheelGameRewardPopUp(const Api::BonusReward& bonusReward,
                                                                       CollectAction func) {
    // Passes the complete reward rather than just its payout, unlike the studio game's pop-up
    // above.
    return Show<WheelRewardPopUpView>(
        _showGameRewardPopUp, Collecting<WheelRewardPopUpView>(
                                  std::move(func), [bonusReward](auto& view) { view.SetData(bonusReward); }));
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowEventRewardPopup(const Api::BonusReward& bonusReward,
                                                                   CollectAction doOnCollect) {
    return Show<EventRewardPopUpView>(
        _eventBonusRewardPopUpView,
        Collecting<EventRewardPopUpView>(std::move(doOnCollect),
                                         [bonusReward](auto& view) { view.SetData(bonusReward); }));
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowLeaderboardRewardPopUp(const Api::BonusReward& bonusReward,
                                                                         CollectAction doOnCollect) {
    const Payout payout = PayoutOf(bonusReward);
    std::vector<Api::UnlockableContentItem> unlocked;
    // The league is looked up only when the data is there. Otherwise the accessor would return a
    // default message, and the lookup would run for a league that nobody reached. Without the data
    // the list of unlocked items stays empty.
    if (bonusReward.has_leaderboard_reward_data()) {
        unlocked = _playerViewModel->GetItemsUnlockedByLeague(bonusReward.leaderboard_reward_data().league());
    }
    return Show<LeaderboardRewardPopUpView>(
        _leaderboardRewardPopUp, Collecting<LeaderboardRewardPopUpView>(
                                     std::move(doOnCollect), [bonusReward, payout, unlocked](auto& view) {
                                         // A reward without leaderboard data still shows its
                                         // items, since SetPayout runs in either case. When the
                                         // data is present, SetPayout comes after SetData,
                                         // although SetData has received the payout too.
                                         if (bonusReward.has_leaderboard_reward_data()) {
                                             view.SetData(bonusReward.leaderboard_reward_data(),
                                                          bonusReward.type(), payout, unlocked);
                                         }
                                         view.SetPayout(payout);
                                     }));
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowCollectionsRewardPopUp(const Api::BonusReward& bonusReward,
                                                                         CollectAction doOnCollect) {
    const Payout payout = PayoutOf(bonusReward);
    return Show<CollectionsRewardPopUpView>(
        _collectionsRewardPopUpView,
        Collecting<CollectionsRewardPopUpView>(std::move(doOnCollect), [bonusReward, payout](auto& view) {
            // The argument's type picks the SetData overload, one for a collection and one for a
            // single item of it. The two tests are independent, so if both parts were present the
            // item's data would be applied last. The payout follows in every case.
            if (bonusReward.has_collection_reward_data()) {
                view.SetData(bonusReward.collection_reward_data());
            }
            if (bonusReward.has_collection_item_reward_data()) {
                view.SetData(bonusReward.collection_item_reward_data());
            }
            view.SetPayout(payout);
        }));
}

// Takes the place of a Moments pop-up in shadow mode: nothing is opened, and the collect action
// runs at once, during this call. Its stream is returned, so the caller can wait for the
// collecting just as it would for the pop-up. An empty action gives a stream that delivers a unit.
Rx::Observable<Rx::Unit> OverlayPopUpService::ShowMomentsShadow(CollectAction doOnCollect) const {
    return doOnCollect ? doOnCollect() : Rx::Observable<>::ReturnUnit();
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowMomentsIntroPopUp(const Api::BonusReward&,
                                                                    CollectAction doOnCollect) {
    // The mode is read on each call, and the intro is logged before the collect action runs.
    // Nothing reaches the pop-up queue on this path.
    if (Framework::Config::MomentsShadowMode()) {
        _momentsShadowService->LogIntroPackShow();
        return ShowMomentsShadow(std::move(doOnCollect));
    }
    // The view needs no data from the reward, so the preparation is an empty lambda and only the
    // collect action is set.
    return Show<MomentsIntroPopUpView>(
        _momentsIntroPopUp, Collecting<MomentsIntroPopUpView>(std::move(doOnCollect), [](auto&) {}));
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowMomentsPackRewardPopUp(
    const Api::PackReward& packReward, const Api::MomentsPackPurchaseRewardData* purchaseRewardData,
    bool isWelcomePack, bool isLast, CollectAction doOnCollect) {
    if (Framework::Config::MomentsShadowMode()) {
        // The caller's pointer can be passed straight on here because the call happens
        // immediately. On the path below it is copied first.
        _momentsShadowService->LogShadowPackShownAndOpened(packReward, purchaseRewardData, isWelcomePack);
        return ShowMomentsShadow(std::move(doOnCollect));
    }
    // The purchase data is copied: the caller's may be gone by the time the pop-up opens.
    std::shared_ptr<const Api::MomentsPackPurchaseRewardData> purchase =
        purchaseRewardData != nullptr
            ? std::make_shared<Api::MomentsPackPurchaseRewardData>(*purchaseRewardData)
            : nullptr;
    // The purchase data is held by a shared pointer because std::function requires a copyable
    // callback, and copies of the callback then share one message.
    return Show<MomentsPackRewardPopup>(
        _momentsPackRewardPopUp,
        Collecting<MomentsPackRewardPopup>(
            std::move(doOnCollect), [packReward, purchase, isWelcomePack, isLast](auto& view) {
                // The view receives null when the pack came without purchase data. Otherwise the
                // pointer is valid only while the callback is kept, so a view that needs the data
                // for longer has to copy it.
                view.SetData(packReward, purchase.get(), isWelcomePack, isLast);
            }));
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowMomentsSetCompletedRewardPopUp(
    const Api::BonusReward& bonusReward, CollectAction doOnCollect) {
    // Shadow mode only collects here; unlike the intro and the packs, a completed set isn't logged
    // by this method.
    if (Framework::Config::MomentsShadowMode()) {
        return ShowMomentsShadow(std::move(doOnCollect));
    }
    // A reward without its set data reads empty ids, as the message's defaults.
    const auto& data = bonusReward.moments_set_reward_data();
    const Payout payout = PayoutOf(bonusReward);
    // Only the two ids and the items are captured, each by value, because data is a reference into
    // the caller's message.
    return Show<MomentsSetCompletePopup>(
        _momentsSetCompletedRewardPopUp,
        Collecting<MomentsSetCompletePopup>(
            std::move(doOnCollect), [setId = data.set_id(), albumId = data.album_id(), payout](auto& view) {
                view.SetData(setId, albumId, payout);
            }));
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowMomentsAlbumCompletedRewardPopUp(
    const Api::BonusReward& bonusReward, CollectAction doOnCollect) {
    // As with a completed set, shadow mode goes straight to collecting and logs nothing here.
    if (Framework::Config::MomentsShadowMode()) {
        return ShowMomentsShadow(std::move(doOnCollect));
    }
    const Payout payout = PayoutOf(bonusReward);
    return Show<MomentsAlbumCompletePopup>(
        _momentsAlbumCompletedRewardPopUp,
        Collecting<MomentsAlbumCompletePopup>(std::move(doOnCollect), [bonusReward, payout](auto& view) {
            // The album id is set only when the message carries one. Without it the view still
            // gets its items, but SetData isn't called.
            if (bonusReward.has_moments_album_reward_data()) {
                view.SetData(bonusReward.moments_album_reward_data().album_id());
            }
            view.SetPayout(payout);
        }));
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowEggOpenPopup(const Api::BonusReward& bonusReward,
                                                               CollectAction doOnCollect) {
    const Payout payout = PayoutOf(bonusReward);
    // The final true is the onTop argument, which defaults to false for most of the rewards here.
    // The view gets the full reward first and the items separately after it.
    return Show<EggsOpeningPopUpView>(_eggOpeningPopUp,
                                      Collecting<EggsOpeningPopUpView>(std::move(doOnCollect),
                                                                       [bonusReward, payout](auto& view) {
                                                                           view.SetData(bonusReward);
                                                                           view.SetPayout(payout);
                                                                       }),
                                      true);
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowBingoHallRewardPopUp(const Api::BonusReward& bonusReward,
                                                                       CollectAction doOnCollect) {
    // Only the unclaimed reward part is handed over. If the message lacks it, the accessor returns
    // an empty default and SetData is still called.
    return Show<BingoHallRewardPopUpView>(
        _bingoHallRewardPopUp,
        Collecting<BingoHallRewardPopUpView>(std::move(doOnCollect), [bonusReward](auto& view) {
            view.SetData(bonusReward.bingo_hall_unclaimed_reward_data());
        }));
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowBingoHallRewardClaimedPopUp(const Api::BonusReward&,
                                                                              CollectAction doOnCollect) {
    // The reward parameter is unnamed because nothing from it reaches the view. SetData is still
    // called, without arguments, as part of preparing the view.
    return Show<BingoHallRewardClaimedPopUpView>(
        _bingoHallRewardClaimedPopUp, Collecting<BingoHallRewardClaimedPopUpView>(
                                          std::move(doOnCollect), [](auto& view) { view.SetData(); }));
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowPartnersEventFinishedPopUp(
    const Api::BonusReward& bonusReward, CollectAction doOnCollect) {
    // The partners event, like the golden ball event below, leaves the reading of the reward to
    // its view and passes a full copy of the message.
    return Show<PartnersEventFinishedPopupView>(
        _partnersEventEndedPopup,
        Collecting<PartnersEventFinishedPopupView>(std::move(doOnCollect),
                                                   [bonusReward](auto& view) { view.SetData(bonusReward); }));
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowGoldenBallEventFinishedPopUp(
    const Api::BonusReward& rewardData, CollectAction doOnCollect) {
    return Show<GoldenBallEventFinishedPopupView>(
        _goldenBallEventFinishedPopup,
        Collecting<GoldenBallEventFinishedPopupView>(std::move(doOnCollect),
                                                     [rewardData](auto& view) { view.SetData(rewardData); }));
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowPremiumDailyBonusMegaRewardPopup(
    const Api::BonusReward& bonusReward, CollectAction doOnCollect) {
    // Asks to be shown on top, as ShowEggOpenPopup does, through the last argument. The reward is
    // copied whole, so the callback doesn't depend on the caller's message.
    return Show<PremiumBoostRewardPopupView>(
        _premiumDailyBonusMegaRewardPopup,
        Collecting<PremiumBoostRewardPopupView>(std::move(doOnCollect),
                                                [bonusReward](auto& view) { view.SetData(bonusReward); }),
        true);
}

}  // namespace Tovak::Application
