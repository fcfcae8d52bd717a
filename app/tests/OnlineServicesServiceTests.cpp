/*
 * Runs the start of online services against a fake engine whose failure can be set, then against
 * the local engine, and records what the stream gives its subscriber. A failed start looks the
 * same to the subscriber as a good one, so the log is where the two differ.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/testing/FakeEngineOnlineServices.h"
#include "app/crash/LocalEngineOnlineServices.h"
#include "app/crash/OnlineServicesService.h"
#include "framework/tests/LogFixture.h"

namespace Tovak::Application {
namespace {

using ::testing::ElementsAre;

class OnlineServicesServiceTests : public Framework::Testing::LogTest {
protected:
    // "next", "error" and "completed" as the stream gives them.
    static std::vector<std::string> Run(IOnlineServicesService& service) {
        // The subscription is disposed as soon as it is made, so the list holds just what arrives
        // during Subscribe; a start that ended later would leave it empty.
        std::vector<std::string> events;
        service.InitializeOnlineServices()
            .Subscribe([&events](Rx::Unit) { events.emplace_back("next"); },
                       [&events](std::exception_ptr) { events.emplace_back("error"); },
                       [&events] { events.emplace_back("completed"); })
            .Dispose();
        return events;
    }
};

TEST_F(OnlineServicesServiceTests, TheStartUnderProductionEndsOnceWhetherItSucceedsOrFails) {
    auto log = ConfigureMemory();
    auto engine = std::make_shared<FakeEngineOnlineServices>();
    OnlineServicesService service(engine);
    EXPECT_THAT(Run(service), ElementsAre("next", "completed"));
    // The service holds this same fake, so the next Run meets the failure. The second "production"
    // below shows that the failed start also reached the engine.
    engine->failure = "no route to the services";
    EXPECT_THAT(Run(service), ElementsAre("next", "completed")) << "a failure goes no further";
    EXPECT_THAT(engine->environmentNames, ElementsAre("production", "production"));
    EXPECT_THAT(log->Texts(),
                ElementsAre("INFO|default|Online services initialized",
                            "ERROR|default|Online services failed to initialize: no route to the services"));

    OnlineServicesService local(std::make_shared<LocalEngineOnlineServices>());
    EXPECT_THAT(Run(local), ElementsAre("next", "completed"));
}

}  // namespace
}  // namespace Tovak::Application
