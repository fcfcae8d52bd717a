/*
 * Pays credits for watched videos out of an allowance kept in the shared player state: the
 * constructor fills it, the route uses it up one at a time, and the accessors script and read it
 * under the state's lock.
 */
#include "backend/areas/RewardedVideoArea.h"

#include <mutex>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "protocol/api/ApplyRewardForVideoResponse.pb.h"

namespace Tovak::Backend {

namespace {

constexpr int ValidationErrorCode = 22;

}  // namespace

RewardedVideoArea::RewardedVideoArea(BackendState& state) : state_(state) {
    std::lock_guard lock(state_.mutex);
    state_.player.rewardedVideosLeft = VideosPerRun;
}

void RewardedVideoArea::Install(BackendRoutes& routes) {
    // The handler takes no lock itself, since a route's handler already runs under the state's
    // lock.
    routes.Answer("/rewarded-videos/show", [this](const BackendRequest&) {
        int& left = state_.player.rewardedVideosLeft;
        if (left <= 0) {
            return Error(400, ValidationErrorCode, "validation_error");
        }
        // Allowance, claim count and credits change together after the check, so a refused claim
        // alters none of them; with 5 left, the reply says 4.
        --left;
        ++claims_;
        state_.player.Grant(Api::BingoCredits, CreditsPerVideo);
        Api::ApplyRewardForVideoResponse reply;
        Api::RewardItem& paid = *reply.add_payout();
        paid.set_item_id(Api::BingoCredits);
        paid.set_amount(CreditsPerVideo);
        reply.set_rewarded_video_left(left);
        return Reply(reply);
    });
}

void RewardedVideoArea::SetVideosLeft(int left) {
    std::lock_guard lock(state_.mutex);
    state_.player.rewardedVideosLeft = left;
}

int RewardedVideoArea::Claims() const {
    std::lock_guard lock(state_.mutex);
    return claims_;
}

}  // namespace Tovak::Backend
