#pragma once

#include <memory>
#include <vector>

#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"
#include "slots/contracts/solo/ISlotOutcome.h"

namespace Tovak::Slots {

class ISoloLinesView;
class ISoloReelView;
class SymbolCache;
class SymbolTable;
class SymbolView;

// A solo spin's wins shown on the reels: each winning cell's symbol view is swapped for a view of its
// symbol's animation pool laid exactly over it, which plays its win. All wins play together with every
// regular payline drawn; then, when cycling, each win in turn with its own line, for as long as it runs, the
// sound heard only in the first two rounds. Stop puts every symbol back and returns the animation views.
class SoloOutcomeAnimation {
public:
    using Outcomes = std::vector<std::shared_ptr<const ISlotOutcome>>;

    SoloOutcomeAnimation() = default;
    // Drops a running animation without touching the views, which may be gone with the game.
    ~SoloOutcomeAnimation() = default;
    SoloOutcomeAnimation(const SoloOutcomeAnimation&) = delete;
    SoloOutcomeAnimation& operator=(const SoloOutcomeAnimation&) = delete;

    // Stops the previous one first. A cell without a symbol view, or whose symbol has no animation view, is
    // left out; a cell in several wins is animated once when all play.
    void Start(const SymbolTable& symbols, const std::vector<ISoloReelView*>& reels, ISoloLinesView* lines,
               Outcomes outcomes, bool cycle);
    void Stop();
    bool IsRunning() const { return _task.IsValid() && !_task.IsCompleted(); }
    // The cells taken, each with its symbol view and its animation view.
    int AnimatedCells() const { return static_cast<int>(_pairs.size()); }

private:
    struct Pair {
        SymbolView* symbol = nullptr;
        SymbolView* animation = nullptr;
        SymbolCache* cache = nullptr;
    };

    Tasks::Task<> Run(bool cycle, Tasks::CancellationToken token);
    Tasks::Task<> Animate(std::vector<std::size_t> pairs, Tasks::CancellationToken token);
    // An outcome without payline cells (a canned win) draws no line rather than an empty one.
    void DrawLine(const ISlotOutcome& outcome) const;

    ISoloLinesView* _lines = nullptr;
    Outcomes _outcomes;
    std::vector<Pair> _pairs;
    // The pairs of each outcome, in the outcomes' order.
    std::vector<std::vector<std::size_t>> _outcomePairs;
    bool _muteSound = false;
    std::unique_ptr<Tasks::CancellationTokenSource> _cancel;
    Tasks::Task<> _task;
};

}  // namespace Tovak::Slots
