#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tovak::Application::Views {

// The wheel's figures from the server's game config: the bet kept between visits, the wedges' values and
// labels, the cost check and the angle a spin turns to. Pure, apart from the logged faults of server data.
namespace PartnersWheelRules {

// A full turn and the two extra ones every spin makes.
inline constexpr float ExtraTurns = 720;

// The stored bet index taken modulo the bets; 0 (logged) when there are none, so nothing divides by zero.
int BetIndex(int stored, int betCount);
// Below 10,000 the whole number with separators, up to 999,999 "{0}K", then "{0}M", truncated; a value
// above 100,000 logs that the wheel was laid out for smaller ones.
std::string WedgeLabel(int value);

struct Wedge {
    // None (shown empty) for a wedge the server sent no value for.
    std::optional<int> value;
    bool highest = false;
};
// Each wedge's value at the bet, the highest marked; fewer PossibleWins than wedges is logged.
std::vector<Wedge> Wedges(const std::vector<int>& possibleWins, int bet, int wedgeCount);

// The spin's cost is the server's; the check only saves a request that would be refused.
bool CanAfford(int tokens, int bet, int tokensForBet);

// The absolute angle (degrees about z) the wheel turns to so that wedge winField stops under the pointer,
// j (-1, 0 or 1) thirds of a wedge off its centre line; none (logged) for a field outside the wedges.
std::optional<float> StopAngle(int wedgeCount, int winField, int j);
// The wedge under the pointer at a wheel angle; wedge k sits k wedges counter-clockwise of it at 0.
int WedgeUnderPointer(float angle, int wedgeCount);

// The pointer's ticks: the first after half a stop (a third of a wedge), then one every stop.
class PointerTicker {
public:
    explicit PointerTicker(int wedgeCount);
    // The wheel turned by delta degrees; true when the pointer ticks.
    bool Advance(float delta);

private:
    float stop_;
    float progress_;
};

}  // namespace PartnersWheelRules
}  // namespace Tovak::Application::Views
