// The e-mail verification endpoints of the local back end over HTTPS, as the client's transport reaches them.
#include <gtest/gtest.h>

#include <string>

#include "backend/LocalBackend.h"
#include "backend/areas/OnboardingArea.h"
#include "backend/areas/RewardArea.h"
#include "backend/tests/BackendPost.h"
#include "net/HttpTransport.h"
#include "platform/core/TestDriver.h"
#include "protocol/api/AddEmailRequest.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/api/VerifyEmailRequest.pb.h"

namespace Tovak::Backend {
namespace {

using Testing::PostTo;

class OnboardingAreaTest : public ::testing::Test {
protected:
    int Verify(int code) {
        Api::VerifyEmailRequest verify;
        verify.set_email("p1@example.com");
        verify.set_verification_code(code);
        return PostTo(driver, transport, backend, "profile/verify-email-address", verify.SerializeAsString())
            .statusCode;
    }
    int Rewards() const {
        int found = 0;
        const Api::RewardsListResponse pending = backend.Area<RewardArea>().Pending();
        for (const Api::BonusReward& reward : pending.bonus_rewards()) {
            found += reward.type() == Api::email_verification_reward ? 1 : 0;
        }
        return found;
    }

    Core::TestDriver driver;
    LocalBackend backend;
    Net::HttpTransport transport{Net::HttpTransportOptions{backend.CertificatePem()}};
};

// A right code for the address asked pays once, pending for the client to show; a wrong one pays nothing.
TEST_F(OnboardingAreaTest, TheFirstVerifiedAddressLeavesItsRewardPending) {
    Api::AddEmailRequest asked;
    asked.set_email("p1@example.com");
    ASSERT_EQ(PostTo(driver, transport, backend, "profile/request-email-verification", asked.SerializeAsString())
                  .statusCode,
              200);
    EXPECT_EQ(Verify(OnboardingArea::VerificationCode + 1), 400);
    EXPECT_EQ(Rewards(), 0);
    EXPECT_EQ(Verify(OnboardingArea::VerificationCode), 200);
    EXPECT_EQ(Rewards(), 1);
    EXPECT_EQ(Verify(OnboardingArea::VerificationCode), 200);
    EXPECT_EQ(Rewards(), 1) << "paid once";
}

}  // namespace
}  // namespace Tovak::Backend
