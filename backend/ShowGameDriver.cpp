#include "backend/ShowGameDriver.h"

#include "backend/areas/RoomArea.h"
#include "backend/areas/ShowGameArea.h"
#include "platform/core/FrameLoop.h"
#include "protocol/common.pb.h"

namespace Tovak::Backend {

ShowGameDriver::ShowGameDriver(RoomArea& room, ShowGameArea& games, Core::FrameLoop& loop)
    : room_(room), loop_(loop) {
    games.SetClock([&loop] {
        return static_cast<std::int64_t>((loop.Clock().UtcNow() - Core::DateTime::UnixEpoch()).TotalMilliseconds());
    });
    ShowGameArea::Trivia trivia;
    trivia.rule = Api::all_players;
    trivia.startAnswer = 2;
    trivia.finish = 14;
    steps_ = {
        {8, [&games, trivia] { games.SendTrivia(trivia); }},
        {23, [&games] { games.SendTriviaResult(7); }},
        {31, [&games] { games.SendTriviaWinners(0, 7); }},
        {40, [&games] { games.SendWheel(ShowGameArea::Wheel{}); }},
        {54, [&games] { games.SendWheelWinners(0, 7); }},
    };
    tick_ = loop_.AddPhaseHandler(Core::FramePhase::LateUpdate, [this] { Tick(); });
}

ShowGameDriver::~ShowGameDriver() { loop_.RemovePhaseHandler(Core::FramePhase::LateUpdate, tick_); }

void ShowGameDriver::Tick() {
    const Core::DateTime now = loop_.Clock().UtcNow();
    if (!joined_) {
        joined_ = !room_.JoinedWithDaubs().empty();
        joinedAt_ = now;
        return;
    }
    while (next_ < steps_.size() && (now - joinedAt_).TotalSeconds() >= steps_[next_].afterJoin) {
        steps_[next_++].send();
    }
}

}  // namespace Tovak::Backend
