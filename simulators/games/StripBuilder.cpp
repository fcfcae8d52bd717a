/*
 * Fills a circular strip by depth-first search with backtracking. BuildStrip checks the plan and
 * turns its codes into indexes into the counts; Fill then walks the entries from 0 upwards, trying
 * the codes that fit and undoing a choice that leads to a dead end. The recursion changes one
 * shared Search in place, so a failed branch must put back exactly what it took. As the counts sum
 * to the length and no code is used beyond its count, a full strip holds each count exactly.
 */
#include "simulators/games/StripBuilder.h"

#include <algorithm>
#include <stdexcept>

namespace Tovak::Simulators {

namespace {

constexpr int Block = 3;

// Refers to the plan without copying it, so the plan must outlive it. BuildStrip fills the vectors
// before calling Fill: fixed and placed are indexed by position, the others by code.
struct Search {
    explicit Search(const StripPlan& plan) : plan(plan), length(plan.length) {}

    const StripPlan& plan;
    int length;
    // Code indexes: fixed ones, then what is placed (-1 while open).
    std::vector<int> fixed;
    std::vector<int> placed;
    // Of each code: singles still to place, or blocks still to place, and its fixed entries not yet covered.
    std::vector<int> left;
    std::vector<int> uncovered;
    std::vector<bool> rare;
    std::vector<bool> block;
    long steps = 0;

    // A limit on calls of Fill. Once it is passed, further calls fail at once and the recursion
    // unwinds, so BuildStrip reports it just as it does a plan no strip meets.
    static constexpr long MaxSteps = 2'000'000;

    // The first remainder can be negative, hence the added length: with length 131, position -1
    // gives 130 and 131 gives 0.
    std::size_t Wrap(int position) const {
        return static_cast<std::size_t>(((position % length) + length) % length);
    }
    // The code at a position: placed, else fixed, else -1.
    int Code(int position) const {
        const std::size_t at = Wrap(position);
        return placed[at] >= 0 ? placed[at] : fixed[at];
    }
    // Entries the code still has to place beyond its fixed ones, so that blocks and singles
    // compare in one unit: two blocks left with one fixed entry uncovered weigh 2 x 3 - 1 = 5.
    int Weight(int code) const {
        const auto at = static_cast<std::size_t>(code);
        return block[at] ? left[at] * Block - uncovered[at] : left[at];
    }

    bool KeepsRareApart(int position, int code) const {
        if (!rare[static_cast<std::size_t>(code)]) {
            return true;
        }
        for (int offset = -2; offset <= 2; ++offset) {
            const int other = Code(position + offset);
            if (offset != 0 && other >= 0 && rare[static_cast<std::size_t>(other)]) {
                return false;
            }
        }
        return true;
    }
    // Code also sees fixed entries ahead and wraps, so a single keeps clear of a fixed neighbour
    // not yet reached, and the last entry is tested against entry 0.
    bool SingleFits(int position, int code) const {
        return left[static_cast<std::size_t>(code)] > 0 && Code(position - 1) != code &&
               Code(position + 1) != code && KeepsRareApart(position, code);
    }
    bool BlockFits(int position, int code) const {
        if (left[static_cast<std::size_t>(code)] == 0 || position + Block > length) {
            return false;
        }
        for (int at = position; at < position + Block; ++at) {
            const std::size_t index = Wrap(at);
            if (placed[index] >= 0 || (fixed[index] >= 0 && fixed[index] != code) ||
                !KeepsRareApart(at, code)) {
                return false;
            }
        }
        return true;
    }
    // Sign 1 places the block and -1 takes it back through the same steps, which returns left and
    // uncovered to their former values.
    void PlaceBlock(int position, int code, int sign) {
        left[static_cast<std::size_t>(code)] -= sign;
        for (int at = position; at < position + Block; ++at) {
            const std::size_t index = Wrap(at);
            placed[index] = sign > 0 ? code : -1;
            if (fixed[index] == code) {
                uncovered[static_cast<std::size_t>(code)] -= sign;
            }
        }
    }

    bool Fill(int position) {
        if (++steps > MaxSteps) {
            return false;
        }
        while (position < length && placed[static_cast<std::size_t>(position)] >= 0) {
            ++position;
        }
        if (position == length) {
            return true;
        }
        const int pinned = fixed[static_cast<std::size_t>(position)];
        // A fixed single goes in without the fit tests and without touching left, since BuildStrip
        // has already counted it. This is how a plan can hold equal neighbours, such as Sunqueen's
        // "Low3" at 30 and 31.
        if (pinned >= 0 && !block[static_cast<std::size_t>(pinned)]) {
            placed[static_cast<std::size_t>(position)] = pinned;
            if (Fill(position + 1)) {
                return true;
            }
            placed[static_cast<std::size_t>(position)] = -1;
            return false;
        }
        std::vector<int> order;
        // A fixed block entry that is still uncovered has to start its block here, as the entries
        // before it are already settled.
        if (pinned >= 0) {
            order.push_back(pinned);
        } else {
            for (std::size_t code = 0; code < left.size(); ++code) {
                order.push_back(static_cast<int>(code));
            }
            // Stable, so equal weights stay in the counts' order; with std::sort the strip could
            // differ between standard libraries.
            std::stable_sort(order.begin(), order.end(),
                             [this](int a, int b) { return Weight(a) > Weight(b); });
        }
        for (const int code : order) {
            if (block[static_cast<std::size_t>(code)]) {
                if (!BlockFits(position, code)) {
                    continue;
                }
                PlaceBlock(position, code, 1);
                if (Fill(position + Block)) {
                    return true;
                }
                PlaceBlock(position, code, -1);
                continue;
            }
            if (!SingleFits(position, code)) {
                continue;
            }
            placed[static_cast<std::size_t>(position)] = code;
            --left[static_cast<std::size_t>(code)];
            if (Fill(position + 1)) {
                return true;
            }
            ++left[static_cast<std::size_t>(code)];
            placed[static_cast<std::size_t>(position)] = -1;
        }
        return false;
    }
};

}  // namespace

std::vector<std::string> BuildStrip(const StripPlan& plan) {
    if (plan.length <= 2) {
        throw std::invalid_argument("A strip is longer than two entries");
    }
    const auto size = static_cast<std::size_t>(plan.length);
    Search search(plan);
    search.fixed.assign(size, -1);
    search.placed.assign(size, -1);
    int total = 0;
    for (const auto& [code, count] : plan.counts) {
        const bool block = plan.blocks.contains(code);
        if (block && count % Block != 0) {
            throw std::invalid_argument("\"" + code + "\" stands in blocks of three but counts " +
                                        std::to_string(count));
        }
        search.left.push_back(block ? count / Block : count);
        search.uncovered.push_back(0);
        search.rare.push_back(plan.rare.contains(code));
        search.block.push_back(block);
        total += count;
    }
    if (total != plan.length) {
        throw std::invalid_argument("The counts of a strip of " + std::to_string(plan.length) + " sum to " +
                                    std::to_string(total));
    }
    for (const auto& [position, code] : plan.fixed) {
        const auto found = std::find_if(plan.counts.begin(), plan.counts.end(),
                                        [&code](const auto& entry) { return entry.first == code; });
        if (position < 0 || position >= plan.length || found == plan.counts.end()) {
            throw std::invalid_argument("The fixed entry " + std::to_string(position) + " \"" + code +
                                        "\" is not in the plan");
        }
        const auto index = static_cast<std::size_t>(found - plan.counts.begin());
        // A fixed single is taken off its count here, and the test reads the count before the
        // decrement, so a code with 0 left throws. A block code keeps its blocks and only notes
        // one more entry to cover.
        if (search.block[index]) {
            ++search.uncovered[index];
        } else if (search.left[index]-- == 0) {
            throw std::invalid_argument("More fixed \"" + code + "\" than the strip holds");
        }
        search.fixed[static_cast<std::size_t>(position)] = static_cast<int>(index);
    }
    if (!search.Fill(0)) {
        throw std::invalid_argument("No strip of " + std::to_string(plan.length) + " meets its plan");
    }
    std::vector<std::string> strip;
    strip.reserve(size);
    for (const int code : search.placed) {
        strip.push_back(plan.counts[static_cast<std::size_t>(code)].first);
    }
    return strip;
}

}  // namespace Tovak::Simulators
