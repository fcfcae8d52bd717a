#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/AService.h"
#include "liveops/contracts/IEventService.h"
#include "liveops/events/EventLocalData.h"
#include "platform/core/Liveness.h"
#include "platform/di/Declarations.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Framework {
class IImageService;
class IInventoryViewModel;
class ITransparentLoadingScreenService;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class IApplicationApiService;
}  // namespace Tovak::Net

namespace Tovak::Api {
class EventsResponse;
}  // namespace Tovak::Api

namespace Tovak::Application {

class IFeaturesUnlockService;
class ILiveOpsPopUps;

// The session's keeper of the server's timed events. It fetches them after log-in, when the lobby starts and
// after each round, keeps those this client supports, counts their pending stage rewards from the server's
// stages (never from its own counting), fetches the events whose task counts a player action again 5 s
// later and a collectable event up to four times after an item was collected on a card, loads each event's
// pictures and queues its pop-up as ready once they have, and opens the ready pop-ups when the events are
// first presented and the pop-ups of events that made progress after the round. Every chain it runs itself
// leaves its list when it ends, so reports after each batch of daubs do not pile up. Main thread only.
class EventService final : public Framework::AService, public IEventService {
public:
    using Interfaces = Di::Interfaces<IEventService>;
    using Dependencies =
        Di::Dependencies<Net::IApplicationApiService, ILiveOpsPopUps, Framework::IImageService,
                         Framework::IInventoryViewModel, IFeaturesUnlockService,
                         Framework::ITransparentLoadingScreenService>;
    // Seconds between a reported player action and the fetch of the events it concerns.
    static constexpr int TimeDelayBetweenRefreshEventOnPlayerEvent = 5;
    // The wait before the first presentation's fetch, and between two fetches after a collected item.
    static constexpr int EventsShowDelaySeconds = 2;
    static constexpr int CollectRetrySeconds = 1;
    // Fetches after the first one while a collected item has not changed the counts yet.
    static constexpr int CollectRetries = 3;

    EventService(std::shared_ptr<Net::IApplicationApiService> api, std::shared_ptr<ILiveOpsPopUps> popUps,
                 std::shared_ptr<Framework::IImageService> images,
                 std::shared_ptr<Framework::IInventoryViewModel> inventory,
                 std::shared_ptr<IFeaturesUnlockService> unlocks,
                 std::shared_ptr<Framework::ITransparentLoadingScreenService> loading);
    ~EventService() override;

    void Initialize() override;
    void Dispose() override;

    Core::Event<>& IconsRefreshed() override { return iconsRefreshed_; }
    Core::Event<>& PopUpOpened() override { return popUpOpened_; }
    Core::Event<const std::string&>& EventRewarded() override { return eventRewarded_; }
    Core::Event<const std::string&>& ResourcesLoaded() override { return resourcesLoaded_; }
    Core::Event<>& PopupOpenStarted() override { return popupOpenStarted_; }
    Core::Event<const std::string&, int>& OnEventItemCollected() override { return onEventItemCollected_; }
    std::optional<Api::TovakEvent> GetActiveEvent(const std::string& eventId) override;
    std::vector<Api::TovakEvent> GetActiveEvents() override;
    void RemoveEvent(const std::string& eventId) override;
    Rx::Observable<Rx::Unit> RefreshActiveEvents() override;
    Rx::Observable<Rx::Unit> RefreshEventData(const std::string& eventId) override;
    Rx::Observable<Api::StagedEventData> GetEventDataForStage(const std::string& eventId,
                                                              int stageIndex) override;
    void CompleteEventProgress(const Api::EventCompletedNotification& notification) override;
    Rx::Observable<Rx::Unit> ShowActiveEvents() override;
    bool AreAllResourcesLoaded(const std::string& eventId) override;
    void TrackOpenedPopup(const std::string& eventId) override;
    void TrackClosedPopup(const std::string& eventId) override;
    void TrackPlayerEvent(Api::PlayerEvent playerEvent) override;
    int GetPendingEventRewardsCount(const std::string& eventId) override;
    int GetLastProgress(const std::string& eventId) override;
    Rx::Observable<Rx::Unit> ShowEventPopup(const std::string& eventId) override;
    void UpdateEventsIcons() override;
    void DecreasePendingStages(const std::string& eventId) override;
    void CollectEventItem(const std::string& cardId, int cellIndex) override;
    Rx::Observable<Rx::Unit> ShowAllNeededEventPopUps() override;

    // Whether the event's pop-up has been shown this session.
    bool IsPopUpShown(const std::string& eventId) const;
    // The chains the service runs itself that have not ended yet (for tests).
    std::size_t RunningChains() const { return chains_.size(); }

private:
    Api::TovakEvent* FindHeld(const std::string& eventId);
    bool LevelAllowsEvents() const;
    void ProcessResponse(const Api::EventsResponse& reply);
    void UpdateHeld(Api::TovakEvent& held, const Api::TovakEvent& fresh);
    void CheckPopUpOnProgress(int freshCount, int heldCount, const std::string& eventId);
    void SetPendingStages(const std::string& eventId, int count);
    void LoadResources(const Api::TovakEvent& event);
    void OnResourceLoaded(const std::string& eventId, const std::string& url);
    Rx::Observable<Rx::Unit> ProcessedReply(Rx::Observable<std::shared_ptr<Api::EventsResponse>> reply);
    // Shows this event's pop-up: a fresh fetch first for the collectable kinds.
    Rx::Observable<Rx::Unit> ShowThisEventPopUp(const std::string& eventId);
    Rx::Observable<Rx::Unit> ShowInOrder(std::vector<std::string> eventIds);
    Rx::Observable<Rx::Unit> RefreshUntilUpdated(const std::string& eventId, int count, int stage, int tries);
    Rx::Observable<Rx::Unit> EventsShowChain();
    // Runs a chain until it ends (a failure logged with its name), then forgets it.
    void RunChain(const char* name, Rx::Observable<Rx::Unit> chain);
    void Track(Rx::Disposable subscription);

    std::shared_ptr<Net::IApplicationApiService> api_;
    std::shared_ptr<ILiveOpsPopUps> popUps_;
    std::shared_ptr<Framework::IImageService> images_;
    std::shared_ptr<Framework::IInventoryViewModel> inventory_;
    std::shared_ptr<IFeaturesUnlockService> unlocks_;
    std::shared_ptr<Framework::ITransparentLoadingScreenService> loading_;

    Core::Event<> iconsRefreshed_;
    Core::Event<> popUpOpened_;
    Core::Event<const std::string&> eventRewarded_;
    Core::Event<const std::string&> resourcesLoaded_;
    Core::Event<> popupOpenStarted_;
    Core::Event<const std::string&, int> onEventItemCollected_;

    // In the order they were stored.
    std::vector<Api::TovakEvent> activeEvents_;
    std::map<std::string, EventLocalData> activeEventsLocalData_;
    std::map<std::string, int> eventProgresses_;
    std::vector<std::string> pendingEventPopUps_;
    std::vector<std::string> needToShowEventPopUps_;
    std::vector<std::string> lockedEventPopUps_;
    std::vector<std::string> alreadyRemovedEvents_;
    // Events whose unreadable end time was logged.
    std::set<std::string> unreadableEndTimes_;

    std::map<int, Rx::Disposable> chains_;
    int nextChain_ = 0;
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
