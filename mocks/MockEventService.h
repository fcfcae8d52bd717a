#pragma once

#include <string>
#include <vector>

#include "framework/AService.h"
#include "liveops/contracts/IEventService.h"
#include "platform/core/CallerName.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// The timed events of a composition without an events server: two canned staged events, "EventId-2" ending
// a minute after the start and "EventId-3" a day after, each a purchase_card task of 2 with 10 bingo credits,
// at stage 1 and nothing collected. Nothing is ever pending, loaded, removed or shown; every stream completes
// at once with one value (a stage asked for is an empty record), and the operations that act log their
// caller. Their pictures are drawn by the program ("resources://"), never fetched.
class MockEventService final : public Framework::AService, public Application::IEventService {
public:
    static constexpr Core::ClassTag CallerClass{"MockEventService"};
    using Interfaces = Di::Interfaces<Application::IEventService>;

    MockEventService();
    ~MockEventService() override;

    void Initialize() override;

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
    bool AreAllResourcesLoaded(const std::string&) override { return false; }
    void TrackOpenedPopup(const std::string& eventId) override;
    void TrackClosedPopup(const std::string& eventId) override;
    void TrackPlayerEvent(Api::PlayerEvent playerEvent) override;
    int GetPendingEventRewardsCount(const std::string&) override { return 0; }
    int GetLastProgress(const std::string&) override { return 0; }
    Rx::Observable<Rx::Unit> ShowEventPopup(const std::string& eventId) override;
    void UpdateEventsIcons() override;
    void DecreasePendingStages(const std::string& eventId) override;
    void CollectEventItem(const std::string&, int) override {}
    Rx::Observable<Rx::Unit> ShowAllNeededEventPopUps() override;

private:
    std::vector<Api::TovakEvent> activeEvents_;
    Core::Event<> iconsRefreshed_;
    Core::Event<> popUpOpened_;
    Core::Event<const std::string&> eventRewarded_;
    Core::Event<const std::string&> resourcesLoaded_;
    Core::Event<> popupOpenStarted_;
    Core::Event<const std::string&, int> onEventItemCollected_;
};

}  // namespace Tovak::Mock
