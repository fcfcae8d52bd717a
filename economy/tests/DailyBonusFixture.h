/*
 * Scripts the server's side of the daily bonus and wires the real bonus service and its
 * notification service to fakes. A test queues answers on the api, calls the service, and reads
 * the results from the fakes, the log and the recorder. Time moves only through the driver, whose
 * clock also dates the answers, so countdowns and delays can be compared with exact numbers. The
 * notification service watches the bonus service, which is why it is started after it and disposed
 * before it.
 */
#pragma once

#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/contracts/testing/FakePlayerViewModel.h"
#include "app/testing/FakeEventStatusService.h"
#include "economy/contracts/testing/FakeCrmTriggerService.h"
#include "economy/contracts/testing/FakeEconomyPopUps.h"
#include "economy/offers/DailyBonusNotificationService.h"
#include "economy/offers/DailyBonusService.h"
#include "economy/tests/EconomyTestSupport.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeNotificationServices.h"
#include "framework/time/DateTimeUtils.h"
#include "net/testing/FakeApplicationApiService.h"
#include "platform/core/TestDriver.h"
#include "platform/rx/testing/Recorder.h"
#include "protocol/api/DailyBonusResponse.pb.h"

namespace Tovak::Application::Testing {

// The daily-bonus endpoints as a test scripts them: each fetch and collection answers the front of its
// queue (a failure when the entry holds none), the default answer when the queue is empty.
class DailyBonusApi final : public Net::Testing::FakeApplicationApiService {
public:
    using Answer = std::optional<Api::DailyBonusResponse>;

    // The request is counted before its answer is chosen, so failed requests count too.
    Net::ApiReply<Api::DailyBonusResponse> GetDailyBonusInfo() override {
        ++fetches;
        return Next(fetchAnswers);
    }
    Net::ApiReply<Api::DailyBonusResponse> CollectDailyBonus() override {
        ++collections;
        return Next(collectAnswers);
    }

    std::deque<Answer> fetchAnswers;
    std::deque<Answer> collectAnswers;
    int fetches = 0;
    int collections = 0;

private:
    // Each call uses up one entry. With two entries queued, the third call gets the default: an
    // empty response without reward or next time.
    static Net::ApiReply<Api::DailyBonusResponse> Next(std::deque<Answer>& answers) {
        Answer answer = Api::DailyBonusResponse();
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        // An entry without a value is a scripted failure. It differs from an empty queue, which
        // still answers with success.
        if (!answer) {
            return Rx::Observable<>::Throw<std::shared_ptr<Api::DailyBonusResponse>>(
                std::runtime_error("daily bonus unreachable"));
        }
        // Every reply holds a new copy, so a caller that changes or keeps its response does not
        // affect another.
        return Rx::Observable<>::Return(std::make_shared<Api::DailyBonusResponse>(*answer));
    }
};

// The daily bonus and its notification over recording fakes, on a manual clock.
struct DailyBonusFixture {
    // The error pop-up must be injected before the service starts. The name set last is the one
    // that appears in the notification's title.
    DailyBonusFixture() {
        service->Inject(errors);
        service->Initialize();
        notification->Initialize();
        player->name = "Ana";
    }
    ~DailyBonusFixture() {
        notification->Dispose();
        service->Dispose();
    }

    // A state whose next time lies the seconds from now (no time for nullopt), paying the coins.
    Api::DailyBonusResponse Answer(bool canCollect, std::optional<double> nextInSeconds, int coins = 100,
                                   int credits = 0) {
        Api::DailyBonusResponse answer;
        answer.set_can_collect(canCollect);
        // The time is absolute and fixed when the answer is built. An answer made for 3600 seconds
        // and served one second later is only 3599 seconds ahead.
        if (nextInSeconds) {
            answer.set_next_reward_time(Framework::DateTimeUtils::GetIsoFromDateTime(
                driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(*nextInSeconds)));
        }
        AddItem(answer, Api::Coins, coins);
        AddItem(answer, Api::BingoCredits, credits);
        return answer;
    }
    static void AddItem(Api::DailyBonusResponse& answer, Api::ItemId item, int amount) {
        // An amount of zero adds no item, so an answer with 0 coins and 0 credits carries an empty
        // reward.
        if (amount > 0) {
            Api::RewardItem& added = *answer.add_reward();
            added.set_item_id(item);
            added.set_amount(amount);
        }
    }

    // A fetch as the loading starts it; its stream's values land in `fetched`.
    void Fetch() { fetched.Watch(service->GetDailyBonusInfo(0)); }

    // Reads the current value without subscribing, so it shows the last tick and not the exact
    // time left on the clock.
    double CountdownSeconds() const { return service->DailyBonusTimeToCollect().Value().TotalSeconds(); }

    // The order of the members matters, since they are initialized from top to bottom: the log
    // takes the driver's clock, the service takes the fakes, and the notification takes the
    // service. Moving one above what it uses would hand over an object that is not yet
    // constructed.
    Core::TestDriver driver;
    LogCapture log{driver.Clock()};
    std::shared_ptr<DailyBonusApi> api = std::make_shared<DailyBonusApi>();
    std::shared_ptr<FakeEconomyPopUps> popUps = std::make_shared<FakeEconomyPopUps>();
    std::shared_ptr<FakeCrmTriggerService> crm = std::make_shared<FakeCrmTriggerService>();
    std::shared_ptr<FakeEventStatusService> eventStatus = std::make_shared<FakeEventStatusService>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> errors =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<Framework::FakeLocalNotificationService> notifications =
        std::make_shared<Framework::FakeLocalNotificationService>();
    std::shared_ptr<FakePlayerViewModel> player = std::make_shared<FakePlayerViewModel>();
    std::shared_ptr<DailyBonusService> service =
        std::make_shared<DailyBonusService>(popUps, api, crm, eventStatus, inventory);
    std::shared_ptr<DailyBonusNotificationService> notification =
        std::make_shared<DailyBonusNotificationService>(notifications, service, player);
    // Shared by all calls of Fetch on this fixture, so values from several fetches add up here.
    Rx::Testing::Recorder<Rx::Unit> fetched;
};

}  // namespace Tovak::Application::Testing
