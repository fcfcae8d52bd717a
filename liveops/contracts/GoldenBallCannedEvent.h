#pragma once

#include <functional>

namespace Tovak::Api {
class GoldenBallEventResponse;
}  // namespace Tovak::Api

namespace Tovak::Application::GoldenBallCannedEvent {

// A whole number from low to high, both included.
using Draw = std::function<int(int low, int high)>;

// The canned golden ball drop event that the local back end and the mock scenes both answer with: level
// design "main", multipliers 1, 2, 3, 5, 10, 25, hole points 1, 2, 3, 4, 3, 2, 1, three bumpers (10 points
// for coins, 25 with 5 already for credits, 25 for single daubs) and five milestones (100 to 1600 points),
// every payout's amount drawn in list order. The id, the balance, the balls per drop and the end are each
// one's own.
void Fill(Api::GoldenBallEventResponse& event, const Draw& draw);

}  // namespace Tovak::Application::GoldenBallCannedEvent
