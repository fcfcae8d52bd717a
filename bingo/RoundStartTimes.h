#pragma once

#include <map>
#include <memory>
#include <string>

#include "bingo/BingoRoundState.h"
#include "platform/core/DateTime.h"

namespace Tovak::Api {
class RoundStartTimeChanged;
}  // namespace Tovak::Api

namespace Tovak::Application {
class ICrmViewModel;
class IVideoBreakViewModel;
}  // namespace Tovak::Application

namespace Tovak::BingoClient {

class RoundBallCalls;

// What the round's start-time part works with. None may be null.
struct RoundStartTimesDependencies {
    std::shared_ptr<Application::ICrmViewModel> Crm;
    std::shared_ptr<Application::IVideoBreakViewModel> VideoBreak;
};

// Each round's start as the server announced it, and its changes: a change of the current round's start
// moves the ball watchdog, the offers' and the video break's clocks. Main thread only.
class RoundStartTimes {
public:
    RoundStartTimes(BingoRoundState& state, RoundBallCalls& balls, RoundStartTimesDependencies dependencies);

    // Records the round's start time (now + the fallback delay for an empty or unreadable text).
    void SetRoundStartTimer(const std::string& roundId, const std::string& roundStart);
    // The round's recorded start, now + the fallback delay for a round not recorded.
    Core::DateTime GetRoundStartTimer(const std::string& roundId) const;
    void OnRoundStartTimeChanged(const std::shared_ptr<Api::RoundStartTimeChanged>& change);

private:
    BingoRoundState& state_;
    RoundBallCalls& balls_;
    RoundStartTimesDependencies services_;
    std::map<std::string, Core::DateTime> roundStartTimeMap_;
};

}  // namespace Tovak::BingoClient
