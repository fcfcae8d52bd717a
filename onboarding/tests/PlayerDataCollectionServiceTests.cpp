/*
 * Checks when the email-sharing pop-up is offered and what a confirmation code leads to.
 * EmailFixture builds PlayerDataCollectionService over shared fakes after filling in the global
 * Framework::Config; the tests then steer it through round counts, the enabled and verified
 * switches and a queued API reply. Outcomes are read back from the same fakes: pop-ups shown,
 * reward calls made, requests sent. The configuration is process-wide, so the fixture resets it
 * when destroyed, and two fixtures must not be alive at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/contracts/testing/FakePlayerViewModel.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "framework/Config.h"
#include "framework/contracts/testing/FakePlayerService.h"
#include "net/testing/FakeApplicationApiService.h"
#include "onboarding/contracts/testing/FakeOnboardingPopUps.h"
#include "onboarding/email/PlayerDataCollectionService.h"
#include "onboarding/testing/OnboardingLog.h"
#include "onboarding/testing/TutorialClientConfig.h"
#include "platform/core/TestDriver.h"
#include "protocol/api/VerifyEmailRequest.pb.h"
#include "protocol/common/ClientConfig.pb.h"
#include "protocol/common/PlayerState.pb.h"

namespace Tovak::Application::Testing {
namespace {

struct EmailFixture {
    // Members are built in declaration order, so driver has to stay above log, which is
    // constructed from it.
    Core::TestDriver driver;
    OnboardingLog log{driver};
    std::shared_ptr<FakeOnboardingPopUps> popUps = std::make_shared<FakeOnboardingPopUps>();
    std::shared_ptr<Framework::FakePlayerService> player = std::make_shared<Framework::FakePlayerService>();
    std::shared_ptr<FakePlayerViewModel> playerView = std::make_shared<FakePlayerViewModel>();
    std::shared_ptr<Net::Testing::FakeApplicationApiService> api =
        std::make_shared<Net::Testing::FakeApplicationApiService>();
    std::shared_ptr<FakeRewardViewModel> rewards = std::make_shared<FakeRewardViewModel>();
    std::shared_ptr<PlayerDataCollectionService> service;

    explicit EmailFixture(bool enabled = true, bool verified = false) {
        Api::ClientConfig config = TutorialClientConfig();
        config.set_email_verification_enabled(enabled);
        // Both global switches are set before the service is built and initialised, so it cannot
        // start from values another test left behind.
        Framework::Config::SetClientConfig(&config);
        Framework::Config::VerifiedEmailAdded = verified;
        player->record.emplace();
        playerView->playerState = std::make_shared<Api::PlayerState>();
        service = std::make_shared<PlayerDataCollectionService>(popUps, player, playerView, api, rewards, nullptr);
        service->Initialize();
    }
    ~EmailFixture() {
        service->Dispose();
        // Static state outlives the fixture; a leftover true would reach whichever test runs next
        // in the process.
        Framework::Config::VerifiedEmailAdded = false;
        Framework::Config::ResetToDefaults();
    }
};

struct OfferCase {
    const char* name;
    // serverRounds goes into the player state and deviceRounds into the device record. The larger
    // one must lie between 6 and 10: 5 and 6 give 6, which is offered; 11 and 6 give 11, which is
    // not, although the device count alone would qualify.
    int serverRounds;
    int deviceRounds;
    bool enabled;
    bool verified;
    bool offered;
};

void PrintTo(const OfferCase& c, std::ostream* out) { *out << c.name; }

class EmailOffer : public ::testing::TestWithParam<OfferCase> {};

TEST_P(EmailOffer, IsOfferedOnceFromTheSixthToTheTenthRoundByTheLargerCount) {
    const OfferCase& c = GetParam();
    EmailFixture f(c.enabled, c.verified);
    f.playerView->playerState->set_round_played(c.serverRounds);
    f.player->record->BingoRoundsPlayed = c.deviceRounds;
    // Nothing awaits the task: over these fakes it has finished by the time the call returns, so
    // the results can be read straight away.
    Tasks::Task<> offer = f.service->TryShowEmailSharePopUp();
    EXPECT_TRUE(offer.IsCompletedSuccessfully());
    EXPECT_EQ(f.popUps->record->shown,
              c.offered ? std::vector<std::string>{"EmailShare"} : std::vector<std::string>{});
    EXPECT_EQ(f.player->record->IsEmailSharePopupShown, c.offered);
    // Round counts play no part here: in the row with 5 and 5 rounds collection is active although
    // nothing is offered.
    EXPECT_EQ(f.service->EmailCollectionActive(), c.enabled && !c.verified);
    // Never twice on one device record.
    Tasks::Task<> again = f.service->TryShowEmailSharePopUp();
    // At most one, not exactly one, because the rows without an offer leave the list empty.
    EXPECT_LE(f.popUps->record->shown.size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Cases, EmailOffer,
                         ::testing::Values(OfferCase{"ServerFiveDeviceSix", 5, 6, true, false, true},
                                           OfferCase{"ServerSixDeviceNone", 6, 0, true, false, true},
                                           OfferCase{"TenRounds", 0, 10, true, false, true},
                                           OfferCase{"FiveRounds", 5, 5, true, false, false},
                                           OfferCase{"ServerElevenDeviceSix", 11, 6, true, false, false},
                                           OfferCase{"DeviceEleven", 2, 11, true, false, false},
                                           OfferCase{"VerificationOff", 6, 6, false, false, false},
                                           OfferCase{"AlreadyVerified", 6, 6, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerDataCollectionService, AWrongCodeRaisesNothingAndAVerifiedOneFetchesThenShowsTheRewards) {
    EmailFixture f;
    int shared = 0;
    (void)f.service->EmailShared().Add([&shared] { ++shared; });
    // Only the first call is given a reply, an error; the second is expected to succeed without
    // one queued for it.
    f.api->replies.push_back(Rx::Observable<>::Throw<std::shared_ptr<google::protobuf::Message>>(
        std::make_exception_ptr(std::runtime_error("wrong code"))));
    Tasks::Task<> refused = f.service->SendConfirmationCode("ann@example.com", 1111);
    EXPECT_TRUE(refused.IsFaulted());
    EXPECT_EQ(shared, 0);
    // A refused code leaves collection open, so the player can send another.
    EXPECT_TRUE(f.service->EmailCollectionActive());
    EXPECT_TRUE(f.rewards->calls->empty());

    Tasks::Task<> verified = f.service->SendConfirmationCode("ann@example.com", 4242);
    EXPECT_TRUE(verified.IsCompleted());
    EXPECT_EQ(shared, 1);
    EXPECT_FALSE(f.service->EmailCollectionActive());
    EXPECT_EQ(*f.rewards->calls, (std::vector<std::string>{"FetchRewards", "ShowPendingGenericRewards"}));
    // The refused attempt was recorded too, hence two requests. ASSERT stops the test here if
    // there are fewer, before back() is read.
    ASSERT_EQ(f.api->requests.size(), 2U);
    EXPECT_EQ(f.api->requests.back().path, "profile/verify-email-address");
    // A cast to a reference throws std::bad_cast if the body is another message type, which fails
    // the test.
    const auto& sent = dynamic_cast<const Api::VerifyEmailRequest&>(*f.api->requests.back().body);
    EXPECT_EQ(sent.verification_code(), 4242);
    EXPECT_EQ(sent.email(), "ann@example.com");
}

}  // namespace
}  // namespace Tovak::Application::Testing
