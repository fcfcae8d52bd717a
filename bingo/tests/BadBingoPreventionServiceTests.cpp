/*
 * Checks how many times a day a player is saved from a wrong bingo call, and how that count
 * survives leaving and entering rooms. Each Start() replaces the service but keeps the storage, so
 * a restarted service knows the past through the stored count and date alone. The clock is moved
 * by hand around local midnight, where the allowance comes back. The tests also fix what happens
 * to counts below zero and to a negative allowance.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "bingo/BadBingoPreventionService.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "net/testing/FakeApplicationApiService.h"
#include "platform/core/TestDriver.h"
#include "platform/core/TimeZone.h"

namespace Tovak::BingoClient {
namespace {

using Core::TimeSpan;
using ::testing::ElementsAre;

// Local time runs two hours ahead of UTC: the clock starts at 02:00 local on 2024-01-01.
class BadBingoPreventionServiceTest : public ::testing::Test {
protected:
    BadBingoPreventionServiceTest() {
        auto config = std::make_shared<Net::BaseClientConfig>();
        // An allowance of one, so that a single use empties it.
        config->BadBingoPreventionAttempts = 1;
        api->baseClientConfig = config;
    }
    ~BadBingoPreventionServiceTest() override {
        if (service) {
            service->Dispose();
        }
    }

    // A fresh start, as on entering a room.
    BadBingoPreventionService& Start() {
        // The old service is disposed first, so that it does not react to the clock or to config
        // updates alongside the new one.
        if (service) {
            service->Dispose();
        }
        service = std::make_shared<BadBingoPreventionService>(api, storage, popUps);
        service->Initialize();
        return *service;
    }

    Core::TestDriver driver;
    // With local time ahead, the local day changes at 22:00 UTC, so a date taken from UTC would
    // make the day tests fail.
    Core::ScopedLocalTimeZone zone{Core::TimeZone::FixedOffset(TimeSpan::FromHours(2))};
    std::shared_ptr<Net::Testing::FakeApplicationApiService> api =
        std::make_shared<Net::Testing::FakeApplicationApiService>();
    std::shared_ptr<Framework::FakeKeyValueStorage> storage =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> popUps =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<BadBingoPreventionService> service;
};

TEST_F(BadBingoPreventionServiceTest, ASaveADayStoredWithTheLocalDate) {
    EXPECT_EQ(Start().AvailablePreventionAttempts(), 1);
    EXPECT_TRUE(service->IsPreventionAllowed());

    service->UsePreventionAttempt();
    // The fallback of 99 differs from any expected count, so a 0 here proves that the value was
    // really stored.
    EXPECT_EQ(storage->GetInt("BadBingoAttempts", 99), 0);
    EXPECT_EQ(storage->LoadText("BadBingoAttemptsDate"), "2024-01-01");
    EXPECT_THAT(popUps->shown,
                ElementsAre("Info: Watch Out!, You nearly called a Bad Bingo. Calling Bingo too "
                            "early will result in Bad Bingo and card waste., OK"));

    // Same day, new service: the used-up count is read back from storage and not refilled.
    EXPECT_EQ(Start().AvailablePreventionAttempts(), 0);
    EXPECT_FALSE(service->IsPreventionAllowed());

    driver.Clock().Advance(TimeSpan::FromHours(22));  // 00:00 local on the next day
    EXPECT_EQ(Start().AvailablePreventionAttempts(), 1);
}

TEST_F(BadBingoPreventionServiceTest, SavesSpentWithNoneLeftGoBelowZero) {
    // Takes the count from 1 to 0; the next use goes on to -1, without a stop at zero.
    Start().UsePreventionAttempt();
    service->UsePreventionAttempt();
    EXPECT_EQ(service->AvailablePreventionAttempts(), -1);
    // -1 reads as no count for today: the allowance again.
    EXPECT_EQ(Start().AvailablePreventionAttempts(), 1);

    // Three uses after the refill: 1 to 0, to -1, to -2.
    service->UsePreventionAttempt();
    service->UsePreventionAttempt();
    service->UsePreventionAttempt();
    EXPECT_EQ(service->AvailablePreventionAttempts(), -2);
    // A config update does not refill the count either.
    api->BaseClientConfigUpdated().Raise();
    EXPECT_EQ(service->AvailablePreventionAttempts(), -2);
    // Unlike -1, the stored -2 is taken as a real count and survives the restart.
    EXPECT_EQ(Start().AvailablePreventionAttempts(), -2);
}

TEST_F(BadBingoPreventionServiceTest, AnOpenSceneGetsTheAllowanceAtTheDaysLastSecond) {
    Start().UsePreventionAttempt();
    // 02:00:00 plus 21:59:58 gives 23:59:58 local, one second before the reset is due.
    driver.Clock().Advance(TimeSpan::FromHours(21) + TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(58));
    // Moving the clock by hand does not run the loop; the step lets anything that is due run.
    driver.Step();
    EXPECT_EQ(service->AvailablePreventionAttempts(), 0);
    // Now 23:59:59, the last second of the day, and the open service refills itself without a
    // restart.
    driver.Clock().Advance(TimeSpan::FromSeconds(1));
    driver.Step();
    EXPECT_EQ(service->AvailablePreventionAttempts(), 1);
    // The stored count is left as it was.
    EXPECT_EQ(storage->GetInt("BadBingoAttempts", 99), 0);

    // Started after the last second, the reset comes at once: the stored 0 gives way to the allowance.
    driver.Clock().Advance(TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(Start().AvailablePreventionAttempts(), 1);
}

TEST_F(BadBingoPreventionServiceTest, ANegativeAllowanceIsRefused) {
    Start();
    // Caught by hand instead of with EXPECT_THROW, because the message is checked too.
    try {
        service->SetPreventionAttempts(-1);
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "attempts");
    }
    // The refused value has left the allowance from the config in place.
    EXPECT_EQ(service->AllowedPreventionAttempts(), 1);
}

}  // namespace
}  // namespace Tovak::BingoClient
