/*
 * Gives a partners test a real PartnersService over fakes it can script, with the clock moved by
 * hand and the log lines kept in memory for checks. The fixture's constructor hands the fakes to
 * the service through Init, and Start initializes it later, so a test can set statuses and replies
 * in between. Refresh passes in a new status and Load a new event, which the builders here can
 * make. Member order counts: the clock comes before the log that reads it, and the service comes
 * last.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/testing/FakeEventStatusService.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "economy/contracts/testing/FakeStoreService.h"
#include "framework/Config.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/logging/LogScope.h"
#include "partners/PartnersService.h"
#include "partners/testing/FakePartnersApiService.h"
#include "platform/core/TestDriver.h"
#include "platform/logging/GlobalContext.h"
#include "platform/logging/MemoryAppender.h"
#include "platform/tasks/Task.h"
#include "protocol/api/EventsStatusResponse.pb.h"
#include "protocol/api/PartnersEventResponse.pb.h"

namespace Tovak::Application::Testing {

// Every log line and analytics event as "LEVEL|message".
class PartnersLog {
public:
    // Both loggers write to the one memory appender, so log lines and analytics events share a
    // single list. The clock is passed by pointer and must outlive this object.
    explicit PartnersLog(const Core::IClock& clock)
        : scope_(R"(<logging>
  <appender name="memory" type="MemoryAppender"><layout pattern="%level|%message"/></appender>
  <logger name="default" level="ALL"><appender-ref ref="memory"/></logger>
  <logger name="analytics" level="ANALYTICS"><appender-ref ref="memory"/></logger>
</logging>)",
                 nullptr, &clock),
          appender_(scope_.Appender<Logging::MemoryAppender>("memory")) {}

    std::vector<std::string> Lines() const { return appender_->Texts(); }
    // The lines that hold the text.
    std::vector<std::string> With(const std::string& text) const {
        std::vector<std::string> found;
        for (const std::string& line : Lines()) {
            // The match runs over the entire line, level included, so a text such as "ERROR|"
            // picks lines by level.
            if (line.find(text) != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }

private:
    // Declared before appender_, because the constructor looks the appender up in this scope.
    Framework::LogScope scope_;
    std::shared_ptr<Logging::MemoryAppender> appender_;
};

// A started PartnersService over scripted fakes, on the manual clock.
class PartnersFixture {
public:
    static constexpr const char* PlayerId = "player-1";

    PartnersFixture() {
        Framework::Config::SetPlayerId(PlayerId);
        service->Init(api, rewards, loading, storage, popUps, nullptr, status, store);
    }
    // The body runs before the members are destroyed, so the service shuts down while the clock
    // and the fakes still exist.
    ~PartnersFixture() { service->Dispose(); }
    // A copy would share the same service through its pointer, and the first of the two to go
    // would dispose it under the other.
    PartnersFixture(const PartnersFixture&) = delete;
    PartnersFixture& operator=(const PartnersFixture&) = delete;

    void Start() { service->Initialize(); }

    // A status whose partners event ends at `endTime`.
    static std::shared_ptr<Api::EventsStatusResponse> Status(const std::string& endTime,
                                                             bool showOnboarding = false) {
        auto status = std::make_shared<Api::EventsStatusResponse>();
        status->mutable_partners_event_status()->set_end_time(endTime);
        status->mutable_partners_event_status()->set_show_onboarding(showOnboarding);
        return status;
    }
    // The status of an event that ends in a day, with or without the onboarding.
    std::shared_ptr<Api::EventsStatusResponse> Running(bool showOnboarding = false) {
        // Counted from the manual clock, not the machine's, so the end time passes when a test has
        // moved that clock by a day.
        return Status((driver_.Clock().UtcNow() + Core::TimeSpan::FromDays(1)).ToIsoString(), showOnboarding);
    }
    // The cached status changes to `next`, as a refresh does.
    void Refresh(std::shared_ptr<Api::EventsStatusResponse> next) {
        // The cached value changes before the event is raised, so a handler that reads the status
        // again finds the new one. The new status must not be null, as it is dereferenced for the
        // event.
        status->status = next;
        status->changed.Raise(*next);
    }

    // An event of `collabs` collabs "c0" ... with partners "p0" ..., each on the milestones 100, 200 and 300;
    // 1000 tokens, a price of 20 a unit of bet, bets 1 and 5.
    static Api::PartnersEventResponse Event(int collabs = 4, std::string eventId = "event-1") {
        Api::PartnersEventResponse event;
        event.set_event_id(std::move(eventId));
        event.set_tokens_balance(1000);
        event.mutable_game_config()->set_play_tokens_price(20);
        for (int bet : {1, 5}) {
            event.mutable_game_config()->add_bets(bet);
        }
        for (int field : {10, 50, 300}) {
            event.mutable_game_config()->add_fields(field);
        }
        // Points and reward ids are left unset, so each collab starts at zero with no milestone
        // granted.
        for (int index = 0; index < collabs; ++index) {
            Api::PartnersCollab& collab = *event.add_collabs();
            collab.set_position_index(index);
            collab.set_collab_id("c" + std::to_string(index));
            collab.mutable_base_partner_info()->set_player_id("p" + std::to_string(index));
            for (int points : {100, 200, 300}) {
                collab.add_milestones()->set_required_points(points);
            }
        }
        return event;
    }

    // Loads the event; whether the load completed.
    bool Load(const Api::PartnersEventResponse& event) {
        // This sets the reply used when the queue is empty; a reply queued earlier for this
        // endpoint is answered first. The flag is read right after Subscribe, so the load counts
        // just when it completes within that call; an error or a pending reply gives false.
        api->eventData.reply = std::make_shared<Api::PartnersEventResponse>(event);
        bool done = false;
        const Rx::Disposable subscription = service->GetEventData().Subscribe(
            [](Rx::Unit) {}, [](std::exception_ptr) {}, [&done] { done = true; });
        return done;
    }

    // The collab of the loaded event.
    const Api::PartnersCollab& Collab(int index) const { return service->ActiveEvent()->collabs(index); }

    // Wrapped as an exception pointer, ready for an endpoint's Fail. Code and detail vary by test,
    // while the 400 stays fixed.
    static std::exception_ptr ServerError(int code, std::string detail = "detail") {
        Framework::ApiServerError error;
        error.code = code;
        error.detail = std::move(detail);
        return std::make_exception_ptr(Framework::HttpApiErrorException("request", 400, error));
    }

    Core::TestDriver driver_;
    PartnersLog log{driver_.Clock()};
    std::shared_ptr<FakePartnersApiService> api = std::make_shared<FakePartnersApiService>();
    std::shared_ptr<FakeRewardViewModel> rewards = std::make_shared<FakeRewardViewModel>();
    std::shared_ptr<Framework::FakeTransparentLoadingScreenViewModel> loading =
        std::make_shared<Framework::FakeTransparentLoadingScreenViewModel>();
    std::shared_ptr<Framework::FakeKeyValueStorage> storage =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> popUps =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<FakeEventStatusService> status = std::make_shared<FakeEventStatusService>();
    std::shared_ptr<FakeStoreService> store = std::make_shared<FakeStoreService>();
    std::shared_ptr<PartnersService> service = std::make_shared<PartnersService>();
};

}  // namespace Tovak::Application::Testing
