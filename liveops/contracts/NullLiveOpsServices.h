#pragma once

#include "liveops/contracts/IBingoHallViewModel.h"
#include "liveops/contracts/IEventService.h"
#include "liveops/contracts/IGoldenBallDropRewardViewModel.h"
#include "liveops/contracts/IGoldenBallDropViewModel.h"
#include "liveops/contracts/IPullTabPartyViewModel.h"

namespace Tovak::Application {

// Bound where no event service is: no events, streams complete at once, questions answer false or 0.
class NullEventService final : public IEventService {
public:
    Core::Event<>& IconsRefreshed() override { return iconsRefreshed_; }
    Core::Event<>& PopUpOpened() override { return popUpOpened_; }
    Core::Event<const std::string&>& EventRewarded() override { return eventRewarded_; }
    Core::Event<const std::string&>& ResourcesLoaded() override { return resourcesLoaded_; }
    Core::Event<>& PopupOpenStarted() override { return popupOpenStarted_; }
    Core::Event<const std::string&, int>& OnEventItemCollected() override { return onEventItemCollected_; }
    std::optional<Api::TovakEvent> GetActiveEvent(const std::string& eventId) override;
    std::vector<Api::TovakEvent> GetActiveEvents() override;
    void RemoveEvent(const std::string&) override {}
    Rx::Observable<Rx::Unit> RefreshActiveEvents() override { return Rx::Observable<>::ReturnUnit(); }
    Rx::Observable<Rx::Unit> RefreshEventData(const std::string&) override {
        return Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<Api::StagedEventData> GetEventDataForStage(const std::string& eventId,
                                                              int stageIndex) override;
    void CompleteEventProgress(const Api::EventCompletedNotification&) override {}
    Rx::Observable<Rx::Unit> ShowActiveEvents() override { return Rx::Observable<>::ReturnUnit(); }
    bool AreAllResourcesLoaded(const std::string&) override { return false; }
    void TrackOpenedPopup(const std::string&) override {}
    void TrackClosedPopup(const std::string&) override {}
    void TrackPlayerEvent(Api::PlayerEvent) override {}
    int GetPendingEventRewardsCount(const std::string&) override { return 0; }
    int GetLastProgress(const std::string&) override { return 0; }
    Rx::Observable<Rx::Unit> ShowEventPopup(const std::string&) override {
        return Rx::Observable<>::ReturnUnit();
    }
    void UpdateEventsIcons() override {}
    void DecreasePendingStages(const std::string&) override {}
    void CollectEventItem(const std::string&, int) override {}
    Rx::Observable<Rx::Unit> ShowAllNeededEventPopUps() override { return Rx::Observable<>::ReturnUnit(); }

private:
    Core::Event<> iconsRefreshed_;
    Core::Event<> popUpOpened_;
    Core::Event<const std::string&> eventRewarded_;
    Core::Event<const std::string&> resourcesLoaded_;
    Core::Event<> popupOpenStarted_;
    Core::Event<const std::string&, int> onEventItemCollected_;
};

class NullGoldenBallDropViewModel final : public IGoldenBallDropViewModel {
public:
    void ClaimCardPrize(const std::string&, const Api::CellPrize&) override {}
    Core::Event<const std::string&, int, int>& OnCardPrizeClaimed() override { return onCardPrizeClaimed_; }
    Rx::Observable<Rx::Unit> GetEventConfig() override { return Rx::Observable<>::ReturnUnit(); }
    bool IsEnabled() const override { return false; }
    bool IsActive() const override { return false; }
    bool IsIntroSeen() const override { return false; }
    bool IsPopUpOpened() const override { return false; }
    void TrySendCachedResult() override {}
    Rx::Observable<Rx::Unit> ShowPopUp() override { return Rx::Observable<>::ReturnUnit(); }

private:
    Core::Event<const std::string&, int, int> onCardPrizeClaimed_;
};

class NullPullTabPartyViewModel final : public IPullTabPartyViewModel {
public:
    Rx::Observable<Rx::Unit> GetEventConfig() override { return Rx::Observable<>::ReturnUnit(); }
    bool IsActive() const override { return false; }
    bool IsEnabled() const override { return false; }
    bool IsIntroSeen() const override { return false; }
    Rx::Observable<Rx::Unit> ShowPopUp() override { return Rx::Observable<>::ReturnUnit(); }
    int GetTokensAmountForMultiplier(int) const override { return 0; }
};

class NullBingoHallViewModel final : public IBingoHallViewModel {
public:
    Rx::Observable<Rx::Unit> LinkBingoHall() override { return Rx::Observable<>::ReturnUnit(); }
    bool Enabled() const override { return false; }
};

class NullGoldenBallDropRewardViewModel final : public IGoldenBallDropRewardViewModel {};

}  // namespace Tovak::Application
