/*
 * Replaces the CRM, reward and special-offer view models in tests with objects whose state is
 * public fields. A test sets the fields, runs the code under test, then reads the lines in calls.
 * A line is written when the method is called, not when the returned stream is subscribed to, so
 * calls shows the order of invocation. Plain queries answer from fields or fixed values and leave
 * no line. Pointing the calls of several fakes at one vector gives a single order across them;
 * that has to happen before the calls of interest, as lines already written stay in the old
 * vector.
 */
#pragma once

#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/contracts/ICrmViewModel.h"
#include "economy/contracts/IRewardViewModel.h"
#include "economy/contracts/ISpecialOfferViewModel.h"

namespace Tovak::Application {

// Each records its calls as lines ("TriggerCrmPopup(6)", "SetRoundStartTime(2024-01-01T00:00:30.000Z)",
// "ShowPendingRoundRewards", "CardPackagePurchased") in calls, which a test may share with other fakes.
// Streams complete at once with their one value; questions answer what the test set.
class FakeCrmViewModel final : public ICrmViewModel {
public:
    Core::Event<>& PushOptIn() override { return pushOptIn; }
    Core::Event<>& PushFirstOptIn() override { return pushFirstOptIn; }
    Core::Event<>& DataUpdated() override { return dataUpdated; }
    MulticastPredicate<Api::CRMPopup>& PopupInvalidated() override { return popupInvalidated; }
    Core::DateTime RoundStartTime() const override { return roundStartTime; }
    void SetRoundStartTime(Core::DateTime start) override;
    // Returned by value, so a caller keeps the list as it was at the call; banners the test adds
    // later show up only in the next call.
    std::vector<Popup> Banners() const override { return banners; }
    // No value and an empty list are different answers here: endlessOffers starts without a value,
    // and a test that wants "loaded, but none" assigns an empty vector.
    std::optional<std::vector<ChainOffer>> EndlessOffers() const override { return endlessOffers; }
    std::optional<std::vector<Popup>> CrmOffers() const override { return crmOffers; }
    void PurchaseDefaultBanner() override { calls->emplace_back("PurchaseDefaultBanner"); }
    std::vector<std::string> GetRateShowCampaignIds() const override { return rateShowCampaignIds; }
    bool AnyPopupTriggeredInLocation(Api::GameLocation location) const override;
    void TriggerCrmPopup(Api::CRMPopupTrigger trigger) override;
    // Only the call is recorded: the popup id is not kept for TriggerDeepLinkCrmPopup, whose own
    // line carries no id.
    void ActivateDeepLinkCrmPopup(std::string popupId) override {
        calls->push_back("ActivateDeepLinkCrmPopup(" + popupId + ")");
    }
    void TriggerDeepLinkCrmPopup() override { calls->emplace_back("TriggerDeepLinkCrmPopup"); }
    Rx::Observable<Rx::Unit> UpdateCrmPopupsData() override {
        calls->emplace_back("UpdateCrmPopupsData");
        // The line is written before the outcome is chosen, so a failing update is recorded too.
        // The failure is not used up: each call fails with the same exception until the test
        // resets the pointer to null.
        return updateCrmPopupsDataFailure ? Rx::Observable<>::Throw(updateCrmPopupsDataFailure)
                                          : Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<Rx::Unit> ShowCrmPopup(Api::GameLocation location) override;
    // The overloads share one name in calls and differ only in the brackets: this one writes the
    // banner id, the location overload writes a number, and the popup overload writes the popup id
    // and the placement. Banner id "7" and location 7 therefore give the same line.
    Rx::Observable<Rx::Unit> ShowCrmPopup(const std::string& bannerId) override {
        calls->push_back("ShowCrmPopup(" + bannerId + ")");
        return Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<Rx::Unit> ShowCrmPopup(const Api::CRMPopup& popup, const std::string& placement) override;
    Rx::Observable<Rx::Unit> ShowCrmPopupWithoutNotifying(const Api::CRMPopup& popup) override;

    Core::Event<> pushFirstOptIn;
    Core::Event<> pushOptIn;
    // The banners, offers and chain offers the test sets; it raises dataUpdated itself.
    std::vector<Popup> banners;
    std::optional<std::vector<Popup>> crmOffers;
    std::optional<std::vector<ChainOffer>> endlessOffers;
    Core::Event<> dataUpdated;
    MulticastPredicate<Api::CRMPopup> popupInvalidated;
    // One answer for all locations.
    bool anyPopupTriggered = false;
    // Set, UpdateCrmPopupsData fails with it.
    std::exception_ptr updateCrmPopupsDataFailure;
    std::vector<std::string> rateShowCampaignIds;
    Core::DateTime roundStartTime;
    // Never null by default, and the methods dereference it without a check, so a test may replace
    // it only with another live vector. The shared ownership lets the lines outlive the fake.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

// The operations that return a stream all pass through Record, which writes the line and picks the
// answer. The state questions read the fields below, and the two groups are not linked: showing or
// collecting a reward changes no count and removes nothing from the maps.
class FakeRewardViewModel final : public IRewardViewModel {
public:
    bool IsFacebookRewardAvailable() const override { return facebookRewardAvailable; }
    bool HasMomentsPackPurchaseReward() const override { return false; }
    int GetPendingLevelUpCount() const override { return pendingLevelUpCount; }
    int GetPendingCollectionRewardsCount() const override { return 0; }
    Reward GetPendingSlotRoomBonusRoundReward() const override { return nullptr; }
    // The test drives this count by assigning pendingRewardsCount; FetchRewards does not touch it.
    Rx::ReadOnlyReactiveProperty<int> PendingRewardsCount() const override { return pendingRewardsCount; }
    Rx::Observable<Rx::Unit> FetchRewards() override { return Record("FetchRewards"); }
    Rx::Observable<Rx::Unit> ShowPendingRoundRewards() override { return Record("ShowPendingRoundRewards"); }
    Rx::Observable<Rx::Unit> ShowPendingLevelUpRewards() override {
        return Record("ShowPendingLevelUpRewards");
    }
    Rx::Observable<Rx::Unit> ShowPendingLogInRewards() override { return Record("ShowPendingLogInRewards"); }
    Rx::Observable<Rx::Unit> ShowPendingLogInBonusRewards() override {
        return Record("ShowPendingLogInBonusRewards");
    }
    Rx::Observable<Rx::Unit> ShowPendingGenericRewards() override {
        return Record("ShowPendingGenericRewards");
    }
    Rx::Observable<Rx::Unit> ShowPendingDeepLinkRewards() override {
        return Record("ShowPendingDeepLinkRewards");
    }
    Rx::Observable<Rx::Unit> ShowNextPendingFriendInviteReward() override {
        return Record("ShowNextPendingFriendInviteReward");
    }
    Rx::Observable<Rx::Unit> ShowPendingEventRewards(bool moveToInbox) override {
        // The flag is part of the text, so it is also part of the key in replies: an answer
        // scripted under "ShowPendingEventRewards(true)" is not used for a call with false, and
        // the bare name matches neither.
        return Record(moveToInbox ? "ShowPendingEventRewards(true)" : "ShowPendingEventRewards(false)");
    }
    Rx::Observable<Rx::Unit> ShowPendingCalendarRewards(bool prioritize) override {
        // Keyed with its flag as well, so the two variants can be scripted separately.
        return Record(prioritize ? "ShowPendingCalendarRewards(true)" : "ShowPendingCalendarRewards(false)");
    }
    Rx::Observable<Rx::Unit> ShowPendingWheelGameRewards() override {
        return Record("ShowPendingWheelGameRewards");
    }
    Rx::Observable<Rx::Unit> ShowPendingLeagueChangeRewards() override {
        return Record("ShowPendingLeagueChangeRewards");
    }
    Rx::Observable<Rx::Unit> ShowPendingLeagueCompleteRewards() override {
        return Record("ShowPendingLeagueCompleteRewards");
    }
    Rx::Observable<Rx::Unit> ShowPendingReferralLoginRewards() override {
        return Record("ShowPendingReferralLoginRewards");
    }
    Reward GetBonusRewardByRewardId(const std::string& rewardId) const override {
        auto found = bonusRewardsById.find(rewardId);
        // An unknown id answers null, the same as an entry that holds null.
        return found != bonusRewardsById.end() ? found->second : nullptr;
    }
    std::vector<Reward> GetBonusRewardsByType(Api::BonusRewardType type) const override {
        // The enum is cast to int because the map is keyed by the number; a test has to fill the
        // map with the same cast. A type without an entry gives an empty list.
        auto found = bonusRewardsByType.find(static_cast<int>(type));
        return found != bonusRewardsByType.end() ? found->second : std::vector<Reward>{};
    }
    // "CollectBonusReward <reward id>".
    Rx::Observable<Rx::Unit> CollectBonusReward(const Reward& reward,
                                                const Api::CollectRewardsRequest*) override;
    Rx::Observable<Rx::Unit> ShowPendingCollectionRewards() override {
        return Record("ShowPendingCollectionRewards");
    }
    Rx::Observable<Rx::Unit> ShowSoftUpdateReward() override { return Record("ShowSoftUpdateReward"); }
    Rx::Observable<Rx::Unit> ShowPendingMomentsPackPurchased() override {
        return Record("ShowPendingMomentsPackPurchased");
    }
    Rx::Observable<Rx::Unit> ShowPendingStudioRewards() override {
        return Record("ShowPendingStudioRewards");
    }
    Rx::Observable<Rx::Unit> ShowPendingEggOpenedReward() override {
        return Record("ShowPendingEggOpenedReward");
    }
    Rx::Observable<Rx::Unit> ShowPendingWildEggReward() override {
        return Record("ShowPendingWildEggReward");
    }
    Rx::Observable<Rx::Unit> ShowPendingWildEggOpenedReward() override {
        return Record("ShowPendingWildEggOpenedReward");
    }
    Rx::Observable<Rx::Unit> ShowPendingBingoHallMilestoneRewards() override {
        return Record("ShowPendingBingoHallMilestoneRewards");
    }
    Rx::Observable<Rx::Unit> ShowPendingBingoHallPullTabRewards() override {
        return Record("ShowPendingBingoHallPullTabRewards");
    }
    Rx::Observable<Rx::Unit> ShowPartnersTokensConvertReward() override {
        return Record("ShowPartnersTokensConvertReward");
    }
    Rx::Observable<Rx::Unit> ShowPendingSlotRoomBonusRoundReward() override {
        return Record("ShowPendingSlotRoomBonusRoundReward");
    }
    Rx::Observable<Rx::Unit> ShowPendingGoldenBallEventFinishReward() override {
        return Record("ShowPendingGoldenBallEventFinishReward");
    }
    Rx::Observable<Rx::Unit> ShowPendingPremiumDailyBonusMegaReward() override {
        return Record("ShowPendingPremiumDailyBonusMegaReward");
    }

    // Independent of pendingLevelUpCount and of the reward maps: a test that needs them to agree
    // sets each one.
    Rx::ReactiveProperty<int> pendingRewardsCount{0};
    // What GetBonusRewardByRewardId finds.
    std::map<std::string, Reward> bonusRewardsById;
    // What GetBonusRewardsByType finds, by the type's value.
    std::map<int, std::vector<Reward>> bonusRewardsByType;
    int pendingLevelUpCount = 0;
    bool facebookRewardAvailable = false;
    // Answers a test scripts per operation ("FetchRewards"), used once each in order; an operation with
    // none left yields once at once.
    std::map<std::string, std::deque<Rx::Observable<Rx::Unit>>> replies;
    // Holds the same text that Record uses as the key into replies, so a line seen here can be
    // copied as a key.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();

private:
    // The line serves both as the record and as the lookup key, so whatever arguments a caller
    // puts in it must appear in the key too. The text is copied into calls, which is why
    // CollectBonusReward may pass the buffer of a local string.
    Rx::Observable<Rx::Unit> Record(const char* line) {
        calls->emplace_back(line);
        const auto scripted = replies.find(line);
        // The second test matters once a script has run out: the entry stays in the map with an
        // empty queue, and front() on an empty deque is undefined. With two replies under
        // "FetchRewards", the first two calls get them in order and the third gets the plain
        // single value.
        if (scripted == replies.end() || scripted->second.empty()) {
            return Rx::Observable<>::ReturnUnit();
        }
        // Copied out before the pop, since pop_front destroys the element that front() refers to.
        Rx::Observable<Rx::Unit> reply = scripted->second.front();
        scripted->second.pop_front();
        return reply;
    }
};

// Commands write to calls, and the two questions return one flag each whatever offer is asked
// about. No command changes those flags.
class FakeSpecialOfferViewModel final : public ISpecialOfferViewModel {
public:
    Core::Event<const std::string&>& OfferPurchased() override { return offerPurchased; }
    void SetOffer(std::string offerId) override { calls->push_back("SetOffer(" + offerId + ")"); }
    // Records the id and value only; IsOfferPurchased keeps answering from its field, so a test
    // that wants the purchase to show sets isOfferPurchased itself.
    void SetOfferPurchased(const std::string& offerId, int value) override {
        calls->push_back("SetOfferPurchased(" + offerId + ", " + std::to_string(value) + ")");
    }
    bool IsOfferReady(const std::string&) override { return isOfferReady; }
    bool IsOfferPurchased(const std::string&) const override { return isOfferPurchased; }
    void CardPackagePurchased() override { calls->emplace_back("CardPackagePurchased"); }
    Rx::Observable<Rx::Unit> ApplyOfferPurchase(const std::string& offerId) override {
        calls->push_back("ApplyOfferPurchase(" + offerId + ")");
        // Raised inside the call, after the line is written and before the stream is returned. A
        // listener that logs to the same calls vector thus comes after "ApplyOfferPurchase(...)",
        // and it has run before the caller can subscribe to the result.
        if (raiseOnApply) {
            offerPurchased.Raise(offerId);
        }
        return Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<Rx::Unit> OpenPopup(const std::string& offerId) override {
        calls->push_back("OpenPopup(" + offerId + ")");
        return Rx::Observable<>::ReturnUnit();
    }

    // Public, so a test can also raise it directly to imitate a purchase that did not come through
    // ApplyOfferPurchase.
    Core::Event<const std::string&> offerPurchased;
    bool isOfferReady = false;
    bool isOfferPurchased = false;
    // As the service does for a registered offer: ApplyOfferPurchase raises OfferPurchased.
    bool raiseOnApply = false;
    // Must stay non-null, because the commands write through it unchecked.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

}  // namespace Tovak::Application
