/*
 * Gives the eggs tests their common ground: a scripted server, an egg builder, recording fakes and
 * a fixture that joins them on a manual clock. A test fills the server's lists, calls Start so
 * that the service reads them, acts on the service, and then inspects the recorded requests,
 * calls, pop-ups and log. The fakes form a struct of their own so that another fixture can put the
 * same service over a different server.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "collections/contracts/testing/FakeCollectionsPopUps.h"
#include "collections/eggs/EggsService.h"
#include "economy/contracts/testing/FakeEconomyPopUps.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/logging/Log.h"
#include "framework/logging/LogScope.h"
#include "framework/time/DateTimeUtils.h"
#include "net/IEggsApiService.h"
#include "platform/core/TestDriver.h"
#include "platform/logging/MemoryAppender.h"
#include "platform/rx/Subject.h"
#include "protocol/api/EggFeatureConfig.pb.h"
#include "protocol/api/EggIncubationResponse.pb.h"
#include "protocol/api/PlayerEggsResponse.pb.h"

namespace Tovak::Application::Testing {

// The eggs' endpoints as a scripted server: it answers from what it holds (config, lists) at once and
// records each request as "<path> <egg id>". A path in `failing` fails; a start answers `endTime`.
class FakeEggsApiService final : public Net::IEggsApiService {
public:
    Net::ApiReply<Api::EggFeatureConfig> GetConfig() override {
        return Reply<Api::EggFeatureConfig>("/eggs/get_config", "", config);
    }
    Net::ApiReply<Api::PlayerEggsResponse> GetEggs() override {
        return Reply<Api::PlayerEggsResponse>("/eggs/list", "", lists);
    }
    Net::ApiReply<Api::EggIncubationResponse> OpenEgg(const std::string& eggId) override {
        return Reply<Api::EggIncubationResponse>("/eggs/open", eggId, Answer(eggId));
    }
    Net::ApiReply<Api::EggIncubationResponse> StartIncubating(const std::string& eggId) override {
        // The end time goes into the answer only, not into `lists`. A test that reads the lists
        // after a start has to set the end time there as well, or the egg comes back as not
        // started.
        Api::EggIncubationResponse answer = Answer(eggId);
        answer.set_end_time(endTime);
        return Reply<Api::EggIncubationResponse>("/eggs/start_incubation", eggId, answer);
    }
    Net::ApiReply<Api::EggIncubationResponse> InstantOpenEgg(const std::string& eggId) override {
        return Reply<Api::EggIncubationResponse>("/eggs/instant_open", eggId, Answer(eggId));
    }
    Rx::Observable<Rx::Unit> DismissEgg(const std::string& eggId) override {
        // Taken through Reply like the others, so a dismissal is recorded and can be made to fail,
        // and only then reduced to a unit.
        return Reply<Api::EggIncubationResponse>("/eggs/dismiss_unallocated_egg", eggId, Answer(eggId))
            .Select([](const std::shared_ptr<Api::EggIncubationResponse>&) { return Rx::Unit(); });
    }

    Api::EggFeatureConfig config;
    Api::PlayerEggsResponse lists;
    std::string endTime;
    // Holds bare paths without an egg id, so an entry fails that request for every egg until it is
    // removed.
    std::vector<std::string> failing;
    std::vector<std::string> requests;

private:
    // Echoes the id, even one that `lists` does not hold. No request changes `lists`: an egg
    // opened or dismissed comes back on the next read unless the test takes it out.
    static Api::EggIncubationResponse Answer(const std::string& eggId) {
        Api::EggIncubationResponse answer;
        answer.set_egg_id(eggId);
        return answer;
    }
    template <class T>
    Net::ApiReply<T> Reply(const std::string& path, const std::string& eggId, const T& answer) {
        // Recorded before the failure check, so a refused request shows up too, for example as
        // "/eggs/open a".
        requests.push_back(eggId.empty() ? path : path + " " + eggId);
        for (const std::string& failed : failing) {
            if (failed == path) {
                // The failure arrives through the stream and is not thrown from the call. Tests
                // compare its text, for example "500 from /eggs/open".
                return Rx::Observable<>::Throw<std::shared_ptr<T>>(std::runtime_error("500 from " + path));
            }
        }
        // The answer is copied at the moment of the call. Changes the service makes to its eggs do
        // not reach the server's lists, and later changes to the lists are seen only by the next
        // read.
        return Rx::Observable<>::Return(std::make_shared<T>(answer));
    }
};

// The defaults describe a silver egg of one hour that costs 100 and has not been started, which
// the empty end time stands for. The duration is in minutes, while the analytics events report
// seconds.
inline Api::Egg MakeEgg(const std::string& id, Api::ItemId kind = Api::EggsSilver, int minutes = 60,
                        int cost = 100, const std::string& endTime = "") {
    Api::Egg egg;
    egg.set_egg_id(id);
    egg.set_rarity_type(kind);
    egg.set_incubation_time(minutes);
    egg.set_instant_opening_cost(cost);
    egg.set_incubation_end_time(endTime);
    return egg;
}

// What the eggs service stands on but its server: recording fakes.
struct EggsServiceFakes {
    // The service over the server given, its generic pop-ups injected.
    std::shared_ptr<EggsService> MakeService(std::shared_ptr<Net::IEggsApiService> server) {
        auto made = std::make_shared<EggsService>(std::move(server), collectionsPopUps, economyPopUps,
                                                  inventory, loader, application, storage);
        // The generic pop-ups come in through Inject and not through the constructor, so a service
        // built without this step would lack them.
        made->Inject(generic);
        return made;
    }

    // As members of a base class these exist before the members of a fixture, which is why a
    // fixture can call MakeService in the initializer of its own service member.
    std::shared_ptr<FakeCollectionsPopUps> collectionsPopUps = std::make_shared<FakeCollectionsPopUps>();
    std::shared_ptr<FakeEconomyPopUps> economyPopUps = std::make_shared<FakeEconomyPopUps>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<Framework::FakeTransparentLoadingScreenViewModel> loader =
        std::make_shared<Framework::FakeTransparentLoadingScreenViewModel>();
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<Framework::FakeKeyValueStorage> storage =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> generic =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
};

// The eggs service over the scripted server and recording fakes, on a manual clock, its log and analytics
// in memory. The service starts on the first Start().
class EggsFixture : public ::testing::Test, protected EggsServiceFakes {
protected:
    EggsFixture() {
        // Analytics events go to the same appender as ordinary lines, so Analytics has to pick
        // them out by the type of their message.
        logScope.emplace(R"(<logging>
  <appender name="memory" type="MemoryAppender"><layout pattern="%level|%message"/></appender>
  <logger name="default" level="ALL"><appender-ref ref="memory"/></logger>
  <logger name="analytics" level="ANALYTICS"><appender-ref ref="memory"/></logger>
</logging>)",
                         &driver.Loop(), &driver.Clock());
        log = logScope->Appender<Logging::MemoryAppender>("memory");
        api->config.set_enabled(true);
        api->config.set_unlock_level(5);
        // The two pop-up fakes share one record, and the inventory and the loader share one list
        // of calls. That way a test can check the order of calls across fakes, such as the loading
        // screen going off before the inventory is updated.
        collectionsPopUps->record = economyPopUps->record;
        inventory->calls = calls;
        loader->calls = calls;
    }
    ~EggsFixture() override {
        // Only a started service is disposed here. A test that disposes it itself sets `started`
        // back to false first. The log scope closes last, so that the shutdown can still be
        // logged.
        if (started) {
            service->Dispose();
        }
        logScope.reset();
    }

    void Start() {
        // The scripted server answers at once, so the configuration and the lists have been read
        // when this returns.
        service->Initialize();
        started = true;
    }

    // The time text `offset` from now on the manual clock.
    std::string In(Core::TimeSpan offset) {
        // Counted from the clock at the time of the call. The text is fixed after that, so running
        // the driver brings the end nearer.
        return Framework::DateTimeUtils::GetIsoFromDateTime(driver.Clock().UtcNow() + offset);
    }

    std::vector<std::string> Analytics(Framework::AnalyticsHook hook) const {
        std::vector<std::string> sent;
        for (const auto& entry : log->Entries()) {
            // The message is null under this type for ordinary log lines, which are skipped. The
            // hook then selects one kind of event.
            const auto* event = entry.event.message.As<Framework::AnalyticsEvent>();
            if (event != nullptr && event->Hook == hook) {
                sent.push_back(event->ToString());
            }
        }
        return sent;
    }
    bool Logged(const std::string& text) const {
        for (const std::string& line : log->Texts()) {
            // Matches any part of a line, so the level in front and the words around the text do
            // not matter.
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::string> Ids(const std::shared_ptr<const IEggsViewModel::EggList>& list) const {
        std::vector<std::string> ids;
        // A null list and an empty one both give no ids. A test that has to tell them apart must
        // look at the pointer.
        if (list) {
            for (const auto& egg : *list) {
                ids.push_back(egg->egg_id());
            }
        }
        return ids;
    }

    // The driver comes first because the log scope is given pointers to its loop and clock, and
    // the service comes after the api it is built on. Destruction runs the other way round.
    Core::TestDriver driver;
    std::optional<Framework::LogScope> logScope;
    std::shared_ptr<Logging::MemoryAppender> log;
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<FakeEggsApiService> api = std::make_shared<FakeEggsApiService>();
    std::shared_ptr<EggsService> service = MakeService(api);
    bool started = false;
};

}  // namespace Tovak::Application::Testing
