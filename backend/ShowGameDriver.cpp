/*
 * Alternates trivia and wheel games in the breaks between rounds, driven by a handler at the end
 * of each frame. Each tick first notes what it sees of balls, pending rewards and event listings,
 * then sends the running game's due steps, and only then considers a new game. BreakHasRoomFor
 * judges the noted times against the scheduled round start, and StartGame fills the step list that
 * later ticks work through.
 */
#include "backend/ShowGameDriver.h"

#include <optional>

#include "backend/areas/EventArea.h"
#include "backend/areas/RewardArea.h"
#include "backend/areas/RoomArea.h"
#include "backend/areas/ShowGameArea.h"
#include "platform/core/FrameLoop.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Backend {

ShowGameDriver::ShowGameDriver(RoomArea& room, ShowGameArea& games, Core::FrameLoop& loop,
                               const RewardArea* rewards, const EventArea* events)
    : room_(room),
      games_(games),
      loop_(loop),
      rewards_(rewards),
      events_(events),
      nowMilliseconds_(
          std::make_shared<std::atomic<std::int64_t>>(loop.Clock().UtcNow().ToUnixTimeMilliseconds())) {
    // The lambda shares ownership of the atomic, so the area's clock stays readable after the
    // driver is gone, frozen at the last sample.
    games.SetClock([now = nowMilliseconds_] { return now->load(); });
    // Read at each frame's start, the frame's time for the area all through the frame, on any thread.
    sample_ = loop_.AddPhaseHandler(Core::FramePhase::QueueDrain, [this] {
        *nowMilliseconds_ = loop_.Clock().UtcNow().ToUnixTimeMilliseconds();
    });
    tick_ = loop_.AddPhaseHandler(Core::FramePhase::LateUpdate, [this] { Tick(); });
}

ShowGameDriver::~ShowGameDriver() {
    loop_.RemovePhaseHandler(Core::FramePhase::QueueDrain, sample_);
    loop_.RemovePhaseHandler(Core::FramePhase::LateUpdate, tick_);
}

bool ShowGameDriver::BreakHasRoomFor(double seconds, Core::DateTime now) const {
    // The two times start out long past, so before any round or step they hold nothing back.
    if (!room_.BallsCalled().empty() || (now - ballsSeenAt_).TotalSeconds() < AfterRoundEnd ||
        (now - roundEndStepAt_).TotalSeconds() < AfterRoundEndSteps || !listedSinceBalls_) {
        return false;
    }
    const std::optional<Core::DateTime> start = Core::DateTime::TryParseIso(room_.RoundStartIso());
    // A trivia game needs 18 + 15 = 33 seconds before the start. A start that cannot be parsed
    // counts as no room.
    return start.has_value() && (*start - now).TotalSeconds() >= seconds + BreakMargin;
}

void ShowGameDriver::StartGame(Core::DateTime now) {
    // The count of games started picks the kind and the number: 0 is trivia 1, 1 is wheel 1, 2 is
    // trivia 2.
    const std::size_t game = started_.size();
    const std::string number = std::to_string(game / 2 + 1);
    gameStart_ = now;
    gameLength_ = game % 2 == 0 ? TriviaLength : WheelLength;
    next_ = 0;
    if (game % 2 == 0) {
        ShowGameArea::Trivia trivia;
        trivia.gameId = "trivia-" + number;
        trivia.roundId = "question-" + number;
        trivia.rule = Api::all_players;
        trivia.startAnswer = 1;
        trivia.finish = 8.5;
        // The steps run in later frames, so the message is captured by copy. The winners go out at
        // 13 and are given the remaining 5 seconds, which ends the game at TriviaLength.
        steps_ = {
            {0, [this, trivia] { games_.SendTrivia(trivia); }},
            {9, [this] { games_.SendTriviaResult(3.5); }},
            {13, [this] { games_.SendTriviaWinners(0, TriviaLength - 13); }},
        };
        started_.push_back("trivia " + trivia.roundId);
    } else {
        ShowGameArea::Wheel wheel;
        wheel.gameId = "wheel-" + number;
        wheel.roundId = "spin-" + number;
        wheel.finish = 9;
        steps_ = {
            {0, [this, wheel] { games_.SendWheel(wheel); }},
            {10, [this] { games_.SendWheelWinners(0, WheelLength - 10); }},
        };
        started_.push_back("wheel " + wheel.roundId);
    }
}

void ShowGameDriver::Tick() {
    const Core::DateTime now = loop_.Clock().UtcNow();
    if (!room_.BallsCalled().empty()) {
        ballsSeenAt_ = now;
        // With events, each frame with balls demands a fresh listing; without them the flag stays
        // true.
        listedSinceBalls_ = events_ == nullptr;
    }
    // A reward still pending counts as a step until its collection, so the game comes a moment after that.
    if (rewards_ != nullptr && rewards_->RoundEndRewardPending()) {
        // Renewed every frame while the reward is pending, so the wait runs from the last such
        // frame.
        roundEndStepAt_ = now;
    }
    if (events_ != nullptr) {
        const std::size_t listings = events_->ListingsServed();
        if (listings != listings_) {
            listings_ = listings;
            roundEndStepAt_ = now;
            // A listing served while balls are still out does not count as the one after the
            // round.
            listedSinceBalls_ = listedSinceBalls_ || room_.BallsCalled().empty();
        }
    }
    if (!joined_) {
        joined_ = !room_.JoinedWithDaubs().empty();
        // Moves forward each frame until the join is seen, then stays at that frame's time.
        joinedAt_ = now;
        return;
    }
    // A late frame sends every step already due, in order.
    while (next_ < steps_.size() && (now - gameStart_).TotalSeconds() >= steps_[next_].afterStart) {
        steps_[next_++].send();
        ++stepsSent_;
    }
    if (next_ < steps_.size() || (now - joinedAt_).TotalSeconds() < FirstGameAfterJoin) {
        return;
    }
    // The last step is the game's winners: the next game waits until the client has taken them away.
    if (!steps_.empty() && (now - gameStart_).TotalSeconds() < gameLength_ + BetweenGames) {
        return;
    }
    // Uses the same even-or-odd test as StartGame, so the length checked is that of the game
    // started. Its first step goes out on the next tick, as this tick's sending loop has already
    // run.
    const double length = started_.size() % 2 == 0 ? TriviaLength : WheelLength;
    if (BreakHasRoomFor(length, now)) {
        StartGame(now);
    }
}

}  // namespace Tovak::Backend
