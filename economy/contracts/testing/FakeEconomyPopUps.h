/*
 * Replaces the real pop-ups with entries in a record, so that a test can check which were asked
 * for. Pop-ups with a collect action go through Collected, which receives that action, and the
 * rest through Shown; both come from the base class and supply the stream to return. Three pop-ups
 * can be given another answer through the public fields at the end. Reward contents are ignored,
 * so the record tells which pop-up was asked for but not what it held.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "economy/contracts/popups/IEconomyPopUps.h"
#include "framework/contracts/testing/FakePopUpRecord.h"

namespace Tovak::Application {

// Records each economy pop-up asked for in its record (FakePopUpRecord), by name.
class FakeEconomyPopUps final : public Framework::FakePopUps, public IEconomyPopUps {
public:
    using Action = IEconomyPopUps::Action;
    using CollectAction = IEconomyPopUps::CollectAction;
    using Stream = IEconomyPopUps::Stream;

    // Sets the pattern for the methods below: the recorded name is the method's without "Show" and
    // the pop-up ending, and the collect action is moved on because it arrives by value.
    Stream ShowRoundRewardPopUp(const Api::RoundReward&, CollectAction collect) override {
        return Collected("RoundReward", std::move(collect));
    }
    Stream ShowLevelUpPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("LevelUp", std::move(collect));
    }
    Stream ShowLogInRewardPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("LogInReward", std::move(collect));
    }
    // Recorded as "CalendarBonus", while the next method records "CalendarBonusReward"; a test
    // must match the whole name to tell them apart.
    Stream ShowCalendarBonusPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("CalendarBonus", std::move(collect));
    }
    Stream ShowCalendarBonusRewardPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("CalendarBonusReward", std::move(collect));
    }
    Stream ShowAutoDaubUnlockedPopUp(CollectAction collect) override {
        return Collected("AutoDaubUnlocked", std::move(collect));
    }
    // Takes a list of reward items where its neighbours take a bonus reward; the record does not
    // show the difference.
    Stream ShowDailyBonusRewardPopUp(const RewardItems&, CollectAction collect) override {
        return Collected("DailyBonusReward", std::move(collect));
    }
    Stream ShowGenericRewardPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("GenericReward", std::move(collect));
    }
    Stream ShowDeepLinkRewardPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("DeepLinkReward", std::move(collect));
    }
    Stream ShowFriendInviterRewardPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("FriendInviterReward", std::move(collect));
    }
    Stream ShowFriendInviteeRewardPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("FriendInviteeReward", std::move(collect));
    }
    Stream ShowEmailVerificationRewardPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("EmailVerificationReward", std::move(collect));
    }
    Stream ShowCrmPopUp(const Api::CRMPopup& popup, Action confirm, Action dualConfirm,
                        Action close) override {
        // Recorded before the handler is consulted, so the pop-up is in the record even when the
        // test supplies the answer. The stream made here is then dropped in favour of the
        // handler's.
        Stream shownNow = Shown("Crm");
        // The actions are moved only when a handler is set. Without one they are discarded
        // uncalled, so a test that needs a confirm or close must set the handler.
        return onCrmPopUp ? onCrmPopUp(popup, std::move(confirm), std::move(dualConfirm), std::move(close))
                          : shownNow;
    }
    // Has no collect action, hence Shown. The store type, item and purchase result are not kept.
    Stream ShowStoreCongratsPopUp(Framework::StoreType, std::shared_ptr<const IStoreItem<IStoreCustomData>>,
                                  std::shared_ptr<const IPurchaseResult>) override {
        return Shown("StoreCongrats");
    }
    Stream ShowWebStoreCongratsPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("WebStoreCongrats", std::move(collect));
    }
    Stream ShowSlotRoomBonusRoundRewardPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("SlotRoomBonusRoundReward", std::move(collect));
    }
    Stream ShowSpecialOfferPopUp(const std::string&) override { return Shown("SpecialOffer"); }
    Stream ShowSoftUpdateRewardPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("SoftUpdateReward", std::move(collect));
    }
    // The set reply is copied out, so it serves repeated calls; the pop-up is recorded either way.
    Stream ShowWelcomeBonusPopUp() override {
        Stream shownNow = Shown("WelcomeBonus");
        return welcomeBonusReply ? *welcomeBonusReply : shownNow;
    }
    Stream ShowStudioGameRewardPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("StudioGameReward", std::move(collect));
    }
    Stream ShowWheelGameRewardPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("WheelGameReward", std::move(collect));
    }
    Stream ShowEggReceivedPopup(const Api::BonusReward&, CollectAction collect) override {
        return Collected("EggReceived", std::move(collect));
    }
    // Neither the currency nor the amount is recorded, only that the pop-up was asked for.
    Stream ShowNotEnoughFundsPopUp(Api::ItemId, std::int64_t) override { return Shown("NotEnoughFunds"); }
    // Works as the CRM pop-up does, but with two actions, confirm and then close.
    Stream ShowChainOfferPopup(const Api::PopupChainOffer& offer, Action confirm, Action close) override {
        Stream shownNow = Shown("ChainOffer");
        return onChainOfferPopUp ? onChainOfferPopUp(offer, std::move(confirm), std::move(close)) : shownNow;
    }
    Stream ShowPremiumDailyBonusMegaRewardPopup(const Api::BonusReward&, CollectAction collect) override {
        return Collected("PremiumDailyBonusMegaReward", std::move(collect));
    }

    // When set, each CRM or chain-offer pop-up is handed to it with its actions; its stream is the answer.
    std::function<Stream(const Api::CRMPopup&, Action, Action, Action)> onCrmPopUp;
    // Receives the offer itself, which makes it the way for a test to inspect what was passed.
    // Left empty, it is skipped and the base class's stream is returned.
    std::function<Stream(const Api::PopupChainOffer&, Action, Action)> onChainOfferPopUp;
    // Unlike the two handlers it is a fixed stream, since the welcome pop-up has no arguments or
    // actions to pass on.
    std::optional<Stream> welcomeBonusReply;
};

}  // namespace Tovak::Application
