/*
 * Counts simulated balls in and out and turns the finished batch into a logged report. Drop raises
 * the batch total and the in-flight balance, TriggerHit lowers the balance and stores the landing,
 * and at a balance of zero ReportAndReset logs the report, clears the batch and raises
 * OnGameReset. A ball must therefore be dropped before its hit is reported, or the balance never
 * meets zero at the right landing. TriggerBumper runs beside this count and remembers which
 * bumpers need their counters cleared.
 */
#include "mocks/scenes/goldenball/GoldenBallDropSimulationService.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "framework/logging/Log.h"
#include "mocks/NotSupportedException.h"
#include "protocol/common/CellPrize.pb.h"
#include "protocol/common/GoldenBallBumper.pb.h"
#include "protocol/common/GoldenBallMilestone.pb.h"

namespace Tovak::Mock {
namespace {

using Framework::Log;

// The sums of one group of landed balls.
struct GoldenBallDropSimulationData {
    int Points = 0;
    int BumpersHits = 0;
    int Balls = 0;
};

}  // namespace

std::vector<Api::GoldenBallMilestone> GoldenBallDropSimulationService::Milestones() const {
    return {Api::GoldenBallMilestone()};
}

Core::DateTime GoldenBallDropSimulationService::GetEndTime() const {
    throw NotSupportedException("GoldenBallDropSimulationService::GetEndTime");
}

void GoldenBallDropSimulationService::SetIntroSeen() {
    throw NotSupportedException("GoldenBallDropSimulationService::SetIntroSeen");
}

void GoldenBallDropSimulationService::ClaimCardPrize(const std::string&, const Api::CellPrize&) {
    throw NotSupportedException("GoldenBallDropSimulationService::ClaimCardPrize");
}

void GoldenBallDropSimulationService::TrySendCachedResult() {
    throw NotSupportedException("GoldenBallDropSimulationService::TrySendCachedResult");
}

int GoldenBallDropSimulationService::TriggerBumper(Api::GoldenBallBumper& bumper) {
    const int sum = bumper.points() + 1;
    bumper.set_points(sum);
    // With 10 points required and 9 held, the hit makes 10: the bumper goes back to 0, its counter
    // rises by one, and the method still returns 10, because the result is taken from the sum and
    // not from the emptied bumper.
    if (sum >= bumper.required_points()) {
        bumper.set_points(0);
        bumper.set_completed_counter(bumper.completed_counter() + 1);
        Log::Debug(fmt::format("GoldenBallDropSimulationService::TriggerBumper({0}): {1} / {2}, {3}",
                               bumper.index(), bumper.points(), bumper.required_points(),
                               bumper.completed_counter()));
    }
    for (const Bumper& held : EventBumpers()) {
        // Compared by address, so a copy of a board bumper is not recorded; emplace leaves an
        // index that is already there as it was.
        if (held.get() == &bumper) {
            _activeBumpers.emplace(bumper.index(), held);
        }
    }
    return std::clamp(sum, 0, bumper.required_points());
}

Rx::Observable<bool> GoldenBallDropSimulationService::Drop() {
    // Counted when Drop is called, not when the returned stream is subscribed to.
    ++_simulatedBallsTotal;
    ++_simulatedBallsBalance;
    if (_simulatedBallsTotal % 10000 == 0) {
        Log::Warn(fmt::format("- Balls = {0}", _simulatedBallsTotal));
    }
    return Rx::Observable<>::Return(true);
}

void GoldenBallDropSimulationService::TriggerHit(int tubeIndex, int basketIndex, int points,
                                                 int bumpersHits) {
    --_simulatedBallsBalance;
    // The record's fields run basket, tube, hits, points, which is not the parameter order;
    // swapping the first two would compile and mix up the report's groups.
    _simulatedBalls.push_back({basketIndex, tubeIndex, bumpersHits, points});
    points_ += points;
    // Tested after the ball is stored, so the report includes the last landing. Three drops
    // followed by three landings give one report of three balls.
    if (_simulatedBallsBalance == 0) {
        ReportAndReset();
    }
}

std::string GoldenBallDropSimulationService::Report() const {
    std::map<int, GoldenBallDropSimulationData> tubes;
    std::map<int, GoldenBallDropSimulationData> baskets;
    for (const GoldenBallSimulationData& ball : _simulatedBalls) {
        for (auto* group : {&tubes[ball.TubeIndex], &baskets[ball.BasketIndex]}) {
            group->Points += ball.Points;
            group->BumpersHits += ball.BumpersHits;
            ++group->Balls;
        }
    }
    std::string report;
    for (const auto& [tube, data] : tubes) {
        // Tubes print from 1, baskets from 0. A group exists once a ball has been added to it, so
        // the divisor is at least 1.
        report +=
            fmt::format("- Tube[{0}]: Balls = {1}, Points = {2}, AverageBumpersHits = {3:.2f}\n", tube + 1,
                        data.Balls, data.Points, static_cast<double>(data.BumpersHits) / data.Balls);
    }
    report += "\n";
    for (const auto& [basket, data] : baskets) {
        // The share is of balls dropped, not landed: 3 landings out of 12 drops give 25.00%, and
        // while balls are in flight the shares add up to less than 100.
        const double chance =
            _simulatedBallsTotal > 0 ? static_cast<double>(data.Balls) / _simulatedBallsTotal * 100 : 0;
        report += fmt::format("- Basket[{0}]: Balls = {1}, Points = {2}, Chance = {3:.2f}%\n", basket,
                              data.Balls, data.Points, chance);
    }
    report += "\n";
    report += fmt::format("- Total Balls = {0}, Total Points = {1}", _simulatedBallsTotal, points_);
    return report;
}

void GoldenBallDropSimulationService::ReportAndReset() {
    Log::Warn(fmt::format("Simulation Results:\n{0}", Report()));
    // Must follow the report. Completion counters go back to 0, while a bumper's partial charge
    // carries over into the next batch.
    for (auto& [index, bumper] : _activeBumpers) {
        bumper->set_completed_counter(0);
    }
    _activeBumpers.clear();
    _simulatedBalls.clear();
    _simulatedBallsTotal = 0;
    _simulatedBallsBalance = 0;
    points_ = 0;
    // Raised last, so that handlers find the batch already empty.
    OnGameReset().Raise(false);
}

}  // namespace Tovak::Mock
