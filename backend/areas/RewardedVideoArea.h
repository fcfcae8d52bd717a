#pragma once

#include "backend/BackendArea.h"

namespace Tovak::Backend {

class BackendState;

// The lobby's free credits for watching a rewarded video: the log-in tells how many videos the player may
// still watch (`BackendPlayer::rewardedVideosLeft`, VideosPerRun at start), and POST "rewarded-videos/show"
// pays one watched video's credits and answers the count left; with none left it is refused (400, code 22),
// and pays nothing.
class RewardedVideoArea : public BackendArea {
public:
    static constexpr int VideosPerRun = 5;
    static constexpr int CreditsPerVideo = 1;

    explicit RewardedVideoArea(BackendState& state);
    void Install(BackendRoutes& routes) override;

    // The videos the player may still watch, as the next log-in and claims see it.
    void SetVideosLeft(int left);
    // The videos paid for so far.
    int Claims() const;

private:
    BackendState& state_;
    // Under the state's lock.
    int claims_ = 0;
};

}  // namespace Tovak::Backend
