/*
 * Plays a spin's wins by swapping symbol views for pooled animation views. Start fills _pairs with
 * each symbol view once and _outcomePairs with indexes into it, then launches Run, which plays
 * everything together and afterwards, if cycling, win by win through Animate. Stop is the way
 * back: it cancels the task, restores the symbols, returns the pooled views and empties the lists,
 * and Start calls it before building new ones.
 */
#include "slots/solo/SoloOutcomeAnimation.h"

#include <algorithm>
#include <utility>

#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/OperationCanceledException.h"
#include "platform/tasks/ToTask.h"
#include "platform/tasks/WhenAll.h"
#include "slots/solo/ISoloLinesView.h"
#include "slots/solo/ISoloReelView.h"
#include "slots/solo/SymbolCache.h"
#include "slots/solo/SymbolTable.h"
#include "slots/solo/SymbolView.h"

namespace Tovak::Slots {

void SoloOutcomeAnimation::Start(const SymbolTable& symbols, const std::vector<ISoloReelView*>& reels,
                                 ISoloLinesView* lines, Outcomes outcomes, bool cycle) {
    Stop();
    _lines = lines;
    _outcomes = std::move(outcomes);
    _muteSound = false;
    for (const std::shared_ptr<const ISlotOutcome>& outcome : _outcomes) {
        // Added even for a null outcome, so that _outcomePairs and _outcomes keep matching
        // indexes.
        std::vector<std::size_t>& taken = _outcomePairs.emplace_back();
        if (outcome == nullptr) {
            continue;
        }
        for (const SlotCell& cell : outcome->Combination()) {
            if (cell.Reel < 0 || cell.Reel >= static_cast<int>(reels.size())) {
                continue;
            }
            SymbolView* symbol =
                reels[static_cast<std::size_t>(cell.Reel)]->GetSymbolForVisiblePosition(cell.Row);
            if (symbol == nullptr) {
                continue;
            }
            // Matched by view, not by cell, because a tall symbol gives the same view for each of
            // its cells. If wins A and B share a view at index 0, A may hold {0, 1, 2} and B {0,
            // 3, 4}; the second test keeps one win from listing, and so playing, a view twice.
            const auto same = std::find_if(_pairs.begin(), _pairs.end(),
                                           [symbol](const Pair& pair) { return pair.symbol == symbol; });
            if (same != _pairs.end()) {
                const auto index = static_cast<std::size_t>(same - _pairs.begin());
                if (std::find(taken.begin(), taken.end(), index) == taken.end()) {
                    taken.push_back(index);
                }
                continue;
            }
            SymbolCache* cache = symbols.Cache(symbol->SymbolHash());
            SymbolView* animation = cache != nullptr ? cache->SpawnSymbolAnimation() : nullptr;
            if (animation == nullptr) {
                continue;
            }
            animation->AdjustToSymbol(*symbol);
            // The animation view stays hidden until Animate shows it, so the symbol itself remains
            // visible meanwhile.
            animation->SetSymbolViewActive(false);
            taken.push_back(_pairs.size());
            _pairs.push_back({symbol, animation, cache});
        }
    }
    if (_lines != nullptr) {
        for (const std::shared_ptr<const ISlotOutcome>& outcome : _outcomes) {
            if (outcome != nullptr) {
                DrawLine(*outcome);
            }
        }
    }
    _cancel = std::make_unique<Tasks::CancellationTokenSource>();
    _task = Run(cycle, _cancel->Token());
}

void SoloOutcomeAnimation::Stop() {
    if (_cancel != nullptr) {
        // Cancelled before the lists are cleared, since Run and Animate index into them.
        _cancel->Cancel();
    }
    _task = Tasks::Task<>();
    _cancel.reset();
    if (_lines != nullptr && !_outcomes.empty()) {
        _lines->RemoveAllLines();
    }
    for (const Pair& pair : _pairs) {
        // Done for every pair whatever was playing: a cancelled Animate does not reach its own
        // swap back.
        pair.symbol->SetSymbolViewActive(true);
        pair.cache->DespawnSymbolAnimation(pair.animation);
    }
    _pairs.clear();
    _outcomePairs.clear();
    _outcomes.clear();
}

void SoloOutcomeAnimation::DrawLine(const ISlotOutcome& outcome) const {
    if (outcome.SlotOutcomeType() == SlotOutcomeType::Regular && outcome.Payline() &&
        !outcome.Payline()->empty()) {
        _lines->DrawLine(outcome.PaylineIndex(), *outcome.Payline());
    }
}

// The indexes are taken by value so that they live in the coroutine's frame while it is suspended.
Tasks::Task<> SoloOutcomeAnimation::Animate(std::vector<std::size_t> pairs, Tasks::CancellationToken token) {
    std::vector<Tasks::Task<>> playing;
    for (const std::size_t index : pairs) {
        const Pair& pair = _pairs[index];
        pair.symbol->SetSymbolViewActive(false);
        pair.animation->SetSymbolViewActive(true);
        playing.push_back(Tasks::ToTask(pair.animation->Animate(_muteSound), token));
    }
    // Waits for the longest animation, so shorter ones stay swapped until all have ended.
    co_await Tasks::WhenAll(std::move(playing));
    for (const std::size_t index : pairs) {
        _pairs[index].animation->SetSymbolViewActive(false);
        _pairs[index].symbol->SetSymbolViewActive(true);
    }
}

Tasks::Task<> SoloOutcomeAnimation::Run(bool cycle, Tasks::CancellationToken token) {
    try {
        std::vector<std::size_t> all(_pairs.size());
        for (std::size_t index = 0; index < all.size(); ++index) {
            all[index] = index;
        }
        co_await Animate(std::move(all), token);
        co_await Tasks::NextFrame(token);
        while (cycle) {
            for (std::size_t outcome = 0; outcome < _outcomes.size(); ++outcome) {
                if (_lines != nullptr) {
                    _lines->RemoveAllLines();
                    if (_outcomes[outcome] != nullptr) {
                        DrawLine(*_outcomes[outcome]);
                    }
                }
                co_await Animate(_outcomePairs[outcome], token);
                co_await Tasks::NextFrame(token);
                // Set after the first single win. With wins A and B, the joint play and A's first
                // turn have sound, then B and all later turns are muted.
                _muteSound = true;
            }
            // Without outcomes the inner loop never suspends, so the outer one would run forever
            // on the calling thread.
            if (_outcomes.empty()) {
                break;
            }
        }
    } catch (const Tasks::OperationCanceledException&) {
        // Stopped by the next spin, or with the game: Stop has put the symbols back.
    }
}

}  // namespace Tovak::Slots
