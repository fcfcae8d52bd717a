/*
 * Holds the wheel's arithmetic apart from its views: choosing the bet, pricing and labelling
 * wedges, and turning a win field into an angle. StopAngle and WedgeUnderPointer share one layout,
 * with wedge 0 centred at angle 0 and higher fields reached by turning negative. PointerTicker
 * keeps its own progress between calls, so each spin needs a new one.
 */
#include "partners/views/wheel/PartnersWheelRules.h"

#include <algorithm>
#include <cmath>

#include "framework/logging/Log.h"
#include "framework/utils/NumericUtils.h"

namespace Tovak::Application::Views::PartnersWheelRules {

using Framework::Log;

int BetIndex(int stored, int betCount) {
    if (betCount <= 0) {
        Log::Error("The partners wheel has no bets; the first is taken");
        return 0;
    }
    // Wraps a stored index into the current list: with 3 bets, 7 becomes 1 and -1 becomes 2.
    const int index = stored % betCount;
    return index < 0 ? index + betCount : index;
}

std::string WedgeLabel(int value) {
    if (value > 100000) {
        Log::Warn(
            "Design was prepared for sub 100K numbers, but you never know what product will setup.\n"
            "If you see this, please check if new values fits the wheel.");
    }
    if (value < 10000) {
        return Framework::NumericUtils::CreditFormat(static_cast<float>(value));
    }
    if (value < 1000000) {
        // Whole-number division drops the rest: 12999 reads 12K, and below, 1500000 reads 1M.
        return std::to_string(value / 1000) + "K";
    }
    return std::to_string(value / 1000000) + "M";
}

std::vector<Wedge> Wedges(const std::vector<int>& possibleWins, int bet, int wedgeCount) {
    std::vector<Wedge> wedges(static_cast<std::size_t>(std::max(wedgeCount, 0)));
    if (static_cast<int>(possibleWins.size()) < wedgeCount) {
        Log::Error("The partners wheel has " + std::to_string(wedgeCount) + " wedges but " +
                   std::to_string(possibleWins.size()) + " values; the rest show nothing");
    }
    // Must come before max_element, whose result can't be read for an empty list.
    if (possibleWins.empty()) {
        return wedges;
    }
    const int highest = bet * *std::max_element(possibleWins.begin(), possibleWins.end());
    for (std::size_t i = 0; i < wedges.size() && i < possibleWins.size(); ++i) {
        wedges[i].value = bet * possibleWins[i];
        // Equal top values are all marked: bet 2 with wins 10, 50 and 50 gives 20, 100 and 100,
        // the last two highest.
        wedges[i].highest = *wedges[i].value == highest;
    }
    return wedges;
}

bool CanAfford(int tokens, int bet, int tokensForBet) {
    // An exact balance is enough: 30 tokens pay for bet 3 at 10 each.
    return tokens >= bet * tokensForBet;
}

std::optional<float> StopAngle(int wedgeCount, int winField, int j) {
    if (wedgeCount <= 0 || winField < 0 || winField >= wedgeCount) {
        Log::Error("The partners wheel's WinField " + std::to_string(winField) + " is outside its " +
                   std::to_string(wedgeCount) + " wedges");
        return std::nullopt;
    }
    const float wedge = 360.0f / static_cast<float>(wedgeCount);
    // A third of a wedge. For j from -1 to 1 the stop stays within the wedge, whose edge is one
    // and a half thirds from its centre. With 8 wedges, field 2 and j 1 give 15 - 90 = -75 before
    // the extra turns.
    const float stop = wedge / 3;
    return stop * static_cast<float>(j) - (wedge * static_cast<float>(winField) + ExtraTurns);
}

int WedgeUnderPointer(float angle, int wedgeCount) {
    const float wedge = 360.0f / static_cast<float>(wedgeCount);
    // Rounds to the nearest wedge centre: with 8 wedges, -75 / 45 rounds to 2 steps. The count
    // must be above zero.
    const int steps = static_cast<int>(std::lround(-angle / wedge));
    return ((steps % wedgeCount) + wedgeCount) % wedgeCount;
}

// Ticks come three to a wedge, and starting half a step in brings the first one early: 8 wedges
// tick every 15 degrees, the first after 7.5. The max avoids dividing by zero.
PointerTicker::PointerTicker(int wedgeCount)
    : stop_(360.0f / static_cast<float>(std::max(wedgeCount, 1)) / 3), progress_(stop_ / 2) {}

bool PointerTicker::Advance(float delta) {
    // Direction doesn't matter, only the distance turned. One call reports at most one tick, and
    // any distance past the step is dropped by the reset.
    progress_ += std::abs(delta);
    if (progress_ < stop_) {
        return false;
    }
    progress_ = 0;
    return true;
}

}  // namespace Tovak::Application::Views::PartnersWheelRules
