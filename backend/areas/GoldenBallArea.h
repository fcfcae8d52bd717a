#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/BackendArea.h"

namespace Tovak::Api {
class GoldenBallEventResponse;
}  // namespace Tovak::Api

namespace Tovak::Backend {

class BackendState;
class RewardArea;
class StoreArea;

// The golden ball drop, answered by the area on its own, as a server would: the event drawn from the back
// end's seed (multipliers 1, 2, 3, 5, 10 and 25, baskets worth 1, 2, 3, 4, 3, 2 and 1, three bumpers, five
// milestones, 3 balls a drop, a week to run on the area's clock). GET "/golden-ball/event-data"; POST
// "golden-ball/drop" refuses a multiplier not offered (22), another event (22) and a balance short of balls
// times multiplier (10), then takes the cost and grants a transaction id; POST "golden-ball/drop-result"
// takes each granted transaction once (a repeat is answered as the first; an unknown one is refused with 22),
// refuses a report of another multiplier, more landings than balls or a basket value that is no basket's
// points times the multiplier (22), and adds the landings' own sum (score times count), never the client's
// total. Each bumper completion the report brings queues a `golden_ball_bumper` reward, each milestone the
// points reach a `golden_ball_milestone` reward, in the reward area. "events/status-and-balances" carries
// the event's status and balance. While the event runs, each card dealt carries a golden ball (`GoldenBall`
// with `GoldenBallTokens`) on cell 3, whose daub once its number is called adds the tokens. Ending the
// event converts its points into a `golden_ball_event_finish_reward`. The store's golden ball tokens' bundle
// (`StoreArea::GoldenBallBundle`), once its purchase is validated, adds its tokens to the event's balance. No
// event runs until a test or the play program starts one. Without one the event's paths answer code 22.
class GoldenBallArea : public BackendArea {
public:
    static constexpr int StartTokens = 120;
    static constexpr int BallsPerDrop = 3;
    static constexpr int CardPrizeCell = 3;
    static constexpr int CardPrizeTokens = 5;
    // Coins paid for each point when the event ends.
    static constexpr int CoinsPerPoint = 2;
    static constexpr std::int64_t Week = 7 * 24 * 60 * 60;
    static constexpr const char* EventId = "golden-ball-1";

    GoldenBallArea(BackendState& state, RewardArea& rewards, StoreArea& store);
    ~GoldenBallArea() override;
    void Install(BackendRoutes& routes) override;

    // The area's clock in Unix seconds (the system's unless a test sets one).
    void SetClock(std::function<std::int64_t()> nowUnixSeconds);
    // A new event from the seed, ending the seconds from now, with the balance.
    void StartEvent(std::int64_t secondsLeft = Week, int tokens = StartTokens);
    // Ends the event a second ago; its points are converted into a `golden_ball_event_finish_reward`.
    void EndEvent();
    void SetTokens(int tokens);
    // The running event's baskets' base points, and its multipliers.
    void SetHolesPoints(const std::vector<int>& points);
    void SetMultipliers(const std::vector<int>& multipliers);
    // The next drops answer these statuses (503, 429, ...) and take nothing.
    void FailNextDrops(std::vector<int> statuses);
    // The next drop is taken (charged, granted) and its reply held.
    void HoldNextDropReply();
    // The next results answer these statuses and take nothing; 0 holds the reply of one not taken.
    void FailNextResults(std::vector<int> statuses);
    // The next result is taken and its reply held.
    void HoldNextResultReply();

    // The event as the area holds it; empty before any start.
    Api::GoldenBallEventResponse Event() const;
    int Tokens() const;
    int Points() const;
    // The drops granted and the results taken (a repeat not counted).
    int Drops() const;
    int Results() const;

private:
    struct Held;

    BackendState& state_;
    RewardArea& rewards_;
    std::unique_ptr<Held> held_;
};

}  // namespace Tovak::Backend
