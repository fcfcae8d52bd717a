/*
 * Checks CrashlyticsService against a fake reporter, a fake dependency check and an in-memory log.
 * Initialize starts the check, and its answer takes effect on a later step of the driver, so the
 * tests step the driver before they look at the outcome. They cover an available status, an
 * unavailable one, and an answer that comes after Dispose.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/crash/CrashlyticsService.h"
#include "framework/tests/LogFixture.h"
#include "platform/analytics/testing/FakeDependencyCheck.h"
#include "platform/core/TestDriver.h"
#include "platform/crash/testing/FakeCrashReporter.h"

namespace Tovak::Application {
namespace {

using ::testing::ElementsAre;

class CrashlyticsServiceTests : public Framework::Testing::LogTest {
protected:
    void SetUp() override {
        LogTest::SetUp();
        log = ConfigureMemory();
    }

    // Members are built in this order and destroyed in reverse, so the driver exists before the
    // service and outlives it.
    Core::TestDriver driver;
    std::shared_ptr<Logging::MemoryAppender> log;
    std::shared_ptr<Crash::FakeCrashReporter> reporter = std::make_shared<Crash::FakeCrashReporter>();
    std::shared_ptr<Analytics::FakeDependencyCheck> check =
        std::make_shared<Analytics::FakeDependencyCheck>();
    // The same fake fills both reporter parameters, so keys, user ids and the error user are read
    // back from one object.
    CrashlyticsService service{reporter, reporter, check};
};

TEST_F(CrashlyticsServiceTests, AnAvailableCheckKeepsTheAppUntilDisposal) {
    service.Initialize();
    EXPECT_FALSE(service.HasDefaultApp());
    driver.Step();
    EXPECT_TRUE(service.HasDefaultApp());
    EXPECT_THAT(log->Texts(), ElementsAre("INFO|default|Firebase initialized"));
    service.Dispose();
    EXPECT_FALSE(service.HasDefaultApp());
}

TEST_F(CrashlyticsServiceTests, AFailedCheckIsLoggedAndTheCallsStillWork) {
    check->SetStatus(Analytics::DependencyStatus::UnavailableMissing);
    service.Initialize();
    driver.Step();
    EXPECT_FALSE(service.HasDefaultApp());
    EXPECT_THAT(log->Texts(),
                ElementsAre("ERROR|default|Could not resolve all Firebase dependencies: UnavailableMissing"));

    // Without an app the calls still reach the reporter, and the second mode replaces the first
    // under its key.
    service.SetGameMode("Lobby");
    service.SetGameMode("Game");
    service.SetPlayerId("p-17");
    service.SetScopeUser("p-17", "Mira");
    EXPECT_EQ(reporter->CustomKeys().at("game-mode"), "Game");
    EXPECT_THAT(reporter->UserIds(), ElementsAre("p-17"));
    EXPECT_EQ(reporter->User(), (Crash::ErrorUser{"p-17", "Mira"}));
    service.Dispose();
}

TEST_F(CrashlyticsServiceTests, ACheckEndingAfterDisposalIsDropped) {
    // A deferred check answers at Complete(), which here follows Dispose().
    check->SetDeferred(true);
    service.Initialize();
    service.Dispose();
    check->Complete();
    driver.Step();
    EXPECT_FALSE(service.HasDefaultApp());
    EXPECT_TRUE(log->Texts().empty());
}

}  // namespace
}  // namespace Tovak::Application
