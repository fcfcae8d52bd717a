#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "framework/Config.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/images/IImageService.h"
#include "liveops/contracts/testing/FakeLiveOpsImages.h"
#include "liveops/contracts/testing/FakeLiveOpsPopUps.h"
#include "liveops/events/EventService.h"
#include "net/testing/FakeApplicationApiService.h"
#include "onboarding/contracts/testing/FakeFeaturesUnlockService.h"
#include "platform/core/TestDriver.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"
#include "protocol/api/EventsResponse.pb.h"
#include "protocol/api/SingleStageEventResponse.pb.h"
#include "protocol/common/ClientConfig.pb.h"

namespace Tovak::Application::Testing {

// The events' endpoints answered from what the test lists as the server's events, each fetch recorded as
// its path ("events/", "events/e-1", "events/get-single-stage e-1 2"); while `failure` is set every fetch
// fails with it.
class EventsApi final : public Net::Testing::FakeApplicationApiService {
public:
    Net::ApiReply<Api::EventsResponse> UpdateEventsData() override {
        fetches.emplace_back("events/");
        if (failure) {
            return Rx::Observable<>::Throw<std::shared_ptr<Api::EventsResponse>>(failure);
        }
        auto reply = std::make_shared<Api::EventsResponse>();
        for (const Api::TovakEvent& event : server) {
            *reply->add_events() = event;
        }
        return Rx::Observable<>::Return(reply);
    }
    Net::ApiReply<Api::EventsResponse> UpdateEventData(const std::string& eventId) override {
        fetches.push_back("events/" + eventId);
        if (failure) {
            return Rx::Observable<>::Throw<std::shared_ptr<Api::EventsResponse>>(failure);
        }
        auto reply = std::make_shared<Api::EventsResponse>();
        for (const Api::TovakEvent& event : server) {
            if (event.event_id() == eventId) {
                *reply->add_events() = event;
            }
        }
        return Rx::Observable<>::Return(reply);
    }
    Net::ApiReply<Api::SingleStageEventResponse> GetStageEventData(const std::string& eventId,
                                                                   std::int32_t stage) override {
        fetches.push_back("events/get-single-stage " + eventId + " " + std::to_string(stage));
        if (failure) {
            return Rx::Observable<>::Throw<std::shared_ptr<Api::SingleStageEventResponse>>(failure);
        }
        auto reply = std::make_shared<Api::SingleStageEventResponse>();
        reply->set_event_id(eventId);
        reply->mutable_staged_data()->set_stage_number(stage);
        reply->mutable_staged_data()->mutable_event_data()->set_target_count(stage * 10);
        return Rx::Observable<>::Return(reply);
    }

    Api::TovakEvent* Find(const std::string& eventId) {
        for (Api::TovakEvent& event : server) {
            if (event.event_id() == eventId) {
                return &event;
            }
        }
        return nullptr;
    }

    std::vector<Api::TovakEvent> server;
    std::vector<std::string> fetches;
    std::exception_ptr failure;
};

using EventImages = FakeLiveOpsImages;

// Events as the server lists them.
Api::TovakEvent BasicEvent(const std::string& id, Api::PlayerEvent task, int collected, int target);
Api::TovakEvent StagedEvent(const std::string& id, Api::PlayerEvent task, int stage, int stages,
                            int collected);
Api::TovakEvent CollectableEvent(const std::string& id, Api::EventType type, int stage, int collected);

// The event service over a scripted server, pictures that arrive at once, recording pop-ups and unlock steps,
// on a manual clock; the events unlock at level 5 and the player is at level 10. The service starts (and
// fetches the server's events) when the test calls Start.
struct EventServiceFixture {
    EventServiceFixture();
    ~EventServiceFixture();
    EventServiceFixture(const EventServiceFixture&) = delete;
    EventServiceFixture& operator=(const EventServiceFixture&) = delete;

    void Start();
    void Advance(double seconds) { driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }
    // Subscribes to the stream, which the fakes end at once; its failure fails the test.
    void Await(const Rx::Observable<Rx::Unit>& stream);
    std::vector<std::string> ActiveIds();
    // The pop-ups opened, as "Event(e-1)", "ItemCollectionEvent(e-4)".
    std::vector<std::string> PopUps() const;

    Core::TestDriver driver;
    AppLogCapture log{&driver.Clock()};
    Api::ClientConfig config;
    std::shared_ptr<EventsApi> api = std::make_shared<EventsApi>();
    std::shared_ptr<FakeLiveOpsPopUps> popUps = std::make_shared<FakeLiveOpsPopUps>();
    std::shared_ptr<EventImages> images = std::make_shared<EventImages>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<FakeFeaturesUnlockService> unlocks = std::make_shared<FakeFeaturesUnlockService>();
    std::shared_ptr<Framework::FakeTransparentLoadingScreenService> loading =
        std::make_shared<Framework::FakeTransparentLoadingScreenService>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> errors =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<EventService> service =
        std::make_shared<EventService>(api, popUps, images, inventory, unlocks, loading);
};

}  // namespace Tovak::Application::Testing
