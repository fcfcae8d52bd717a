/*
 * Builds the five reel strips, fills the room's configuration from constant tables and answers two
 * scripted spins in turn. FirstStrip and SecondStrip describe the strips, BuildStrips runs them
 * through StripBuilder, and Strips keeps the result for later calls. JackpotSpin and WildSpin
 * write fixed stops, wins and balances without looking at the strips, so the reels show what the
 * spins claim only while the plans pin the entries of those windows. A change to a stop, a pinned
 * entry or a payline has to be carried through to the others.
 */
#include "simulators/games/OrchardmaniaGame.h"

#include <array>
#include <cstdint>
#include <set>
#include <utility>

#include "protocol/api/SlotRoomGameSpinResponse.pb.h"
#include "protocol/common/SlotRoomGameConfig.pb.h"
#include "simulators/games/StripBuilder.h"

namespace Tovak::SlotClient {

namespace {

using Counts = std::vector<std::pair<std::string, int>>;

// In both plans the counts of these codes equal the positions pinned for them, so the search has
// none left to place and the pinned positions alone decide their spacing.
const std::set<std::string> Rare{"Wild", "MinorJP", "MajorJP"};

// Strip 1 (and 3): the opening, the special symbols, and the canned windows' entries (strip 5 shares 0 to
// 127).
Simulators::StripPlan FirstStrip() {
    Simulators::StripPlan plan;
    plan.length = 131;
    // The counts include the pinned entries and have to sum to the length, here 131, or BuildStrip
    // throws.
    plan.counts = {{"H1", 9},  {"H2", 10}, {"H3", 11}, {"H4", 12},  {"H5", 12},     {"L1", 13},    {"L2", 14},
                   {"L3", 14}, {"L4", 14}, {"L5", 14}, {"Wild", 1}, {"MinorJP", 3}, {"MajorJP", 4}};
    plan.rare = Rare;
    const char* opening[] = {"H3", "L5", "H5", "L1", "H3", "L2", "L3", "H2", "L4", "H3", "L3", "H1"};
    for (int at = 0; at < 12; ++at) {
        plan.fixed[at] = opening[at];
    }
    // Also row 0 of the wild spin's reel 2, which stops at 46; entries 47 and 48 below fill its
    // other two rows.
    plan.fixed[46] = "Wild";
    for (const int at : {16, 62, 108}) {
        plan.fixed[at] = "MinorJP";
    }
    for (const int at : {30, 42, 76, 88}) {
        plan.fixed[at] = "MajorJP";
    }
    // The jackpot spin's windows (stops 30 and 106), the wild spin's (stops 47 on strip 1, 46 on strip 3 and
    // 92 on strip 5) and the end.
    const std::pair<int, const char*> windows[] = {
        {31, "L2"}, {32, "H3"},  {47, "L5"},  {48, "H5"},  {49, "L1"},  {92, "H4"},  {93, "L5"},
        {94, "H5"}, {106, "L4"}, {107, "L2"}, {128, "H1"}, {129, "L4"}, {130, "L1"},
    };
    for (const auto& [at, code] : windows) {
        plan.fixed[at] = code;
    }
    return plan;
}

// Strip 2 (and 4).
Simulators::StripPlan SecondStrip() {
    Simulators::StripPlan plan;
    plan.length = 132;
    plan.counts = {{"H1", 9},  {"H2", 9},  {"H3", 11}, {"H4", 12},  {"H5", 12},     {"L1", 13},    {"L2", 14},
                   {"L3", 14}, {"L4", 14}, {"L5", 14}, {"Wild", 2}, {"MinorJP", 3}, {"MajorJP", 5}};
    plan.rare = Rare;
    // The jackpot spin stops reels 1 and 3 at entry 3, so "MajorJP", "L5" and "H4" are the window
    // there.
    const char* opening[] = {"L1", "H1", "L4", "MajorJP", "L5", "H4", "L1", "H2", "L3", "H3", "L1", "H5"};
    for (int at = 0; at < 12; ++at) {
        plan.fixed[at] = opening[at];
    }
    for (const int at : {51, 97}) {
        plan.fixed[at] = "Wild";
    }
    for (const int at : {23, 69, 115}) {
        plan.fixed[at] = "MinorJP";
    }
    for (const int at : {43, 55, 89, 101}) {
        plan.fixed[at] = "MajorJP";
    }
    // The wild spin's windows: stop 105 on strip 2, 103 on strip 4.
    const std::pair<int, const char*> windows[] = {
        {103, "H5"}, {104, "L3"}, {105, "H1"}, {106, "L2"}, {107, "H3"}};
    for (const auto& [at, code] : windows) {
        plan.fixed[at] = code;
    }
    return plan;
}

std::vector<std::vector<std::string>> BuildStrips() {
    const std::vector<std::string> first = Simulators::BuildStrip(FirstStrip());
    const std::vector<std::string> second = Simulators::BuildStrip(SecondStrip());
    // Copied from the built strip rather than planned, so BuildStrip's rules are not applied where
    // the four added entries meet entries 127 and 0. The result has 132 entries.
    std::vector<std::string> fifth(first.begin(), first.begin() + 128);
    fifth.insert(fifth.end(), {"MajorJP", "L4", "H1", "L1"});
    return {first, second, first, second, fifth};
}

constexpr std::array<std::array<int, 5>, 35> Paylines{{
    {5, 6, 7, 8, 9},    {0, 1, 2, 3, 4},     {10, 11, 12, 13, 14}, {0, 6, 12, 8, 4},   {10, 6, 2, 8, 14},
    {5, 1, 7, 3, 9},    {5, 11, 7, 13, 9},   {0, 6, 2, 8, 4},      {10, 6, 12, 8, 14}, {5, 1, 2, 3, 9},
    {5, 11, 12, 13, 9}, {10, 11, 7, 13, 14}, {0, 1, 7, 3, 4},      {10, 6, 7, 8, 14},  {0, 6, 7, 8, 4},
    {0, 11, 2, 13, 4},  {10, 1, 12, 3, 14},  {5, 6, 2, 8, 9},      {5, 6, 12, 8, 9},   {10, 11, 2, 13, 14},
    {0, 1, 12, 3, 4},   {0, 1, 7, 13, 14},   {10, 11, 7, 3, 4},    {5, 1, 12, 3, 9},   {5, 11, 2, 13, 9},
    {5, 11, 7, 3, 4},   {5, 1, 7, 13, 14},   {0, 6, 12, 13, 14},   {10, 6, 2, 3, 4},   {0, 1, 2, 8, 14},
    {10, 11, 12, 8, 4}, {5, 1, 7, 13, 9},    {5, 11, 7, 3, 9},     {0, 6, 7, 8, 9},    {10, 6, 7, 8, 9},
}};

struct PayRule {
    const char* symbol;
    int five;
    int four;
    int three;
};
// Pays for five, four and three of a kind, in the member order of PayRule. The codes in Rare have
// no rule here.
constexpr PayRule PayRules[] = {
    {"H1", 105, 50, 25}, {"H2", 70, 35, 20}, {"H3", 50, 25, 15}, {"H4", 50, 25, 15}, {"H5", 50, 25, 15},
    {"L1", 35, 15, 10},  {"L2", 35, 15, 10}, {"L3", 15, 10, 5},  {"L4", 15, 10, 5},  {"L5", 15, 10, 5},
};

void AddBalance(google::protobuf::RepeatedPtrField<Api::SlotRoomJackpotBalance>& list,
                Api::SlotRoomJackpotType type, std::int64_t balance) {
    Api::SlotRoomJackpotBalance& added = *list.Add();
    added.set_type(type);
    added.set_current_balance(balance);
}

// The stops put "MajorJP" in row 0 of reels 0, 1, 3 and 4 (entries 30 and 3), while reel 2 shows
// entry 108, "MinorJP", in row 2.
void JackpotSpin(Api::SlotRoomGameSpinResponse& response) {
    for (const int stop : {30, 3, 106, 3, 30}) {
        response.add_reel_stops(stop);
    }
    // Nobody collects the mini jackpot here: its balance is the room's.
    AddBalance(*response.mutable_jackpot_updates(), Api::mini_jackpot,
               OrchardmaniaGame::JackpotStartBalance(Api::mini_jackpot));
    AddBalance(*response.mutable_jackpot_updates(), Api::minor_jackpot, 2660);
    AddBalance(*response.mutable_jackpot_updates(), Api::major_jackpot, 10675);
    AddBalance(*response.mutable_collected_jackpots(), Api::major_jackpot, 6405);
}

void WildSpin(Api::SlotRoomGameSpinResponse& response) {
    for (const int stop : {47, 105, 46, 103, 92}) {
        response.add_reel_stops(stop);
    }
    // These turn rows 0 and 2 of reel 0 wild, and reel 2 has the strip's own "Wild" (entry 46) in
    // row 0. Payline 1 runs along row 0, so it reads wild, "H1" (entry 105), "Wild", then "H5"
    // (entry 103), and ends at three cells.
    for (const auto& [reel, row] : {std::pair{0, 2}, std::pair{0, 0}, std::pair{3, 2}}) {
        Api::SlotRoomOutcomeSymbol& wild = *response.add_random_wilds();
        wild.set_reel(reel);
        wild.set_row(row);
    }
    // Multiplier and payline; each combination is the payline's first three cells.
    const std::pair<int, int> wins[] = {{5, 1}, {1, 4}, {1, 7}, {5, 15}, {5, 19}, {1, 28}, {5, 29}};
    for (const auto& [multiplier, index] : wins) {
        Api::SlotRoomOutcome& outcome = *response.add_outcomes();
        outcome.set_multiplier(multiplier);
        outcome.set_type(Api::regular);
        outcome.set_free_spins(0);
        Api::SlotRoomPayline& payline = *outcome.mutable_payline();
        payline.set_index(index);
        const std::vector<int> cells = OrchardmaniaGame::PaylineCells(index);
        for (std::size_t reel = 0; reel < cells.size(); ++reel) {
            Api::SlotRoomOutcomeSymbol& cell = *payline.add_coordinates();
            cell.set_reel(static_cast<int>(reel));
            // Integer division takes the row out of the cell index: payline 15 has cell 11 on reel
            // 1, and 11 / 5 is row 2.
            cell.set_row(cells[reel] / 5);
            if (reel < 3) {
                *outcome.add_combination() = cell;
            }
        }
    }
}

}  // namespace

const std::vector<std::vector<std::string>>& OrchardmaniaGame::Strips() {
    // Built on the first call, once even when several threads call together; if BuildStrip throws,
    // the next call tries again.
    static const std::vector<std::vector<std::string>> strips = BuildStrips();
    return strips;
}

std::vector<int> OrchardmaniaGame::BetsPerLine() {
    return {10, 50, 100, 250, 500, 1000, 1500, 3000};
}

int OrchardmaniaGame::JackpotEligibleBetPerLine(int jackpotType) {
    switch (jackpotType) {
        case Api::mini_jackpot:
            return 10;
        case Api::minor_jackpot:
            return 100;
        case Api::major_jackpot:
            return 500;
        // The grand jackpot lands here, so FillConfig sends it with a least bet of 0.
        default:
            return 0;
    }
}

std::int64_t OrchardmaniaGame::JackpotStartBalance(int jackpotType) {
    switch (jackpotType) {
        case Api::mini_jackpot:
            return 500;
        case Api::minor_jackpot:
            return 2000;
        case Api::major_jackpot:
            return 10000;
        case Api::grand_jackpot:
            return 50000;
        default:
            return 0;
    }
}

std::vector<int> OrchardmaniaGame::PaylineCells(int index) {
    // Tested before the cast, which would turn a negative index into a huge one.
    if (index < 0 || index >= PaylineCount) {
        return {};
    }
    const auto& cells = Paylines[static_cast<std::size_t>(index)];
    return {cells.begin(), cells.end()};
}

// Appends to the message's lists without clearing them, so it expects an empty config; a second
// call on the same one would double the reels, bets and paylines.
void OrchardmaniaGame::FillConfig(Api::SlotRoomGameConfig& config) {
    config.set_id(Api::orchardmania);
    for (const std::vector<std::string>& strip : Strips()) {
        Api::SlotRoomReel& reel = *config.add_reels();
        for (const std::string& code : strip) {
            reel.add_reel_symbols(code);
        }
    }
    for (const int bet : BetsPerLine()) {
        config.add_bets_per_line(bet);
    }
    for (int index = 0; index < PaylineCount; ++index) {
        Api::SlotRoomPayline& payline = *config.add_paylines();
        payline.set_index(index);
        const std::vector<int> cells = PaylineCells(index);
        for (std::size_t reel = 0; reel < cells.size(); ++reel) {
            Api::SlotRoomOutcomeSymbol& cell = *payline.add_coordinates();
            cell.set_reel(static_cast<int>(reel));
            // The whole cell index goes out here, 0 to 14, not the row as in WildSpin: payline 15
            // on reel 1 is 11 here and 2 there.
            cell.set_row(cells[reel]);
        }
    }
    for (const PayRule& rule : PayRules) {
        Api::SlotRoomPayRule& added = *config.add_pay_rules();
        added.set_symbol(rule.symbol);
        for (const auto& [count, value] :
             {std::pair{5, rule.five}, std::pair{4, rule.four}, std::pair{3, rule.three}}) {
            Api::SlotRoomMatchCountPay& pay = *added.add_match_count_pay();
            pay.set_match_count(count);
            pay.set_pay_value(value);
        }
    }
    for (const Api::SlotRoomJackpotType type :
         {Api::mini_jackpot, Api::minor_jackpot, Api::major_jackpot, Api::grand_jackpot}) {
        Api::SlotRoomJackpotConfig& jackpot = *config.add_jackpots_config();
        jackpot.set_type(type);
        jackpot.set_minimum_bet_per_line(JackpotEligibleBetPerLine(type));
    }
    config.mutable_bonus_round_config()->set_minimum_bet_per_line(BonusRoundEligibleBetPerLine);
}

void OrchardmaniaSpins::GenerateSpin(Api::SlotRoomGameSpinResponse& response) {
    // Both spins only append, so without this a reused response would carry the wild spin's
    // outcomes into the next jackpot spin.
    response.clear_reel_stops();
    response.clear_outcomes();
    response.clear_random_wilds();
    response.clear_jackpot_updates();
    response.clear_collected_jackpots();
    Api::SlotRoomFreeSpinsState& freeSpins = *response.mutable_free_spins_state();
    freeSpins.set_free_spins_left(0);
    freeSpins.set_free_spins_done(0);
    freeSpins.set_free_spins_winnings(0);
    // The counter belongs to the object, so each OrchardmaniaSpins starts with the jackpot spin at
    // 0 and gives the wild spin on odd counts.
    const int spin = _spinIndex++;
    if (spin % 2 == 0) {
        JackpotSpin(response);
    } else {
        WildSpin(response);
    }
}

}  // namespace Tovak::SlotClient
