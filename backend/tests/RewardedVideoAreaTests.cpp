// The rewarded videos' endpoint of the local back end over HTTPS.
#include <gtest/gtest.h>

#include <mutex>
#include <string>

#include "backend/BackendState.h"
#include "backend/LocalBackend.h"
#include "backend/areas/RewardedVideoArea.h"
#include "backend/tests/BackendPost.h"
#include "net/HttpTransport.h"
#include "platform/core/TestDriver.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/ApplyRewardForVideoResponse.pb.h"

namespace Tovak::Backend {
namespace {

// Drives the reward endpoint through a real HTTPS client and checks both what each reply says and
// what the back end's own state holds. The replies alone could promise a payout that never reached
// the player, so the balance is read before the first claim and again after the last.
TEST(RewardedVideoAreaTest, EachClaimPaysOneCreditUntilNoneIsLeft) {
    Core::TestDriver driver;
    LocalBackend backend;
    Net::HttpTransport transport{Net::HttpTransportOptions{backend.CertificatePem()}};
    const auto credits = [&backend] {
        std::lock_guard lock(backend.State().mutex);
        return backend.State().player.Amount(Api::BingoCredits);
    };
    {
        // Scoped so that the mutex is released before credits() locks it again below.
        std::lock_guard lock(backend.State().mutex);
        EXPECT_EQ(backend.State().player.rewardedVideosLeft, RewardedVideoArea::VideosPerRun)
            << "the log-in offers a run's videos";
    }
    // With two videos left, the third request is the first to be refused, whatever VideosPerRun
    // is.
    backend.Area<RewardedVideoArea>().SetVideosLeft(2);
    const std::int64_t before = credits();
    // The reply's count is taken after the claim: 2 left gives 1, then 0.
    for (const int left : {1, 0}) {
        const Net::HttpTransferOutcome paid =
            Testing::PostTo(driver, transport, backend, "rewarded-videos/show", std::string());
        ASSERT_EQ(paid.statusCode, 200) << paid.body;
        Api::ApplyRewardForVideoResponse reply;
        ASSERT_TRUE(Api::Parse(paid.body, reply));
        EXPECT_EQ(reply.rewarded_video_left(), left);
        ASSERT_EQ(reply.payout_size(), 1);
        EXPECT_EQ(reply.payout(0).item_id(), Api::BingoCredits);
        EXPECT_EQ(reply.payout(0).amount(), RewardedVideoArea::CreditsPerVideo);
    }
    const Net::HttpTransferOutcome refused =
        Testing::PostTo(driver, transport, backend, "rewarded-videos/show", std::string());
    EXPECT_EQ(refused.statusCode, 400);
    // The code in the body tells this refusal from another 400.
    EXPECT_NE(refused.body.find("\"code\":22"), std::string::npos) << refused.body;
    EXPECT_EQ(credits(), before + 2 * RewardedVideoArea::CreditsPerVideo) << "the refused claim pays nothing";
    // Three requests were sent, but the refused one is not counted as a claim.
    EXPECT_EQ(backend.Area<RewardedVideoArea>().Claims(), 2);
    EXPECT_TRUE(backend.UnknownRequests().empty());
}

}  // namespace
}  // namespace Tovak::Backend
