/*
 * Deals multipliers to the card's cells in random order, turns or daubs the cells one by one on a
 * timer, and colours a daubed cell by the third of the sorted multipliers its value falls in. Both
 * SetNumbers overloads call Place first, because GetMultiplierCategory reads the sorted list and
 * group size that Place leaves behind. The paced sequences do nothing until subscribed to; each
 * subscription deals the card again and then emits cell indices. Clicks on the cells are passed on
 * as the card's own event.
 */
#include "slots/orchard/views/OrchardBonusScratchCardView.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/core/Random.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "slots/orchard/views/OrchardBonusScratchDauberView.h"
#include "slots/orchard/views/OrchardBonusView.h"

namespace Tovak::SlotClient {

namespace {

Core::TimeSpan Seconds(double seconds) {
    return Core::TimeSpan::FromSeconds(seconds);
}

// One tick per cell of the list: the first after `due`, then one every `step`; completes after the last.
Rx::Observable<std::size_t> Paced(std::size_t count, double due, double step) {
    // An empty list completes at once, without starting a timer.
    if (count == 0) {
        return Rx::Observable<>::Empty<std::size_t>();
    }
    // The tick number doubles as the position in the caller's list: with count 3, due 1 and step
    // 0.5, positions 0, 1 and 2 come at 1, 1.5 and 2 seconds.
    return Rx::Observable<>::Timer(Seconds(due), Seconds(step), static_cast<int>(count))
        .Select([](std::int64_t tick) { return static_cast<std::size_t>(tick); });
}

}  // namespace

void OrchardBonusScratchCardView::OnStart() {
    ADisposableView::OnStart();
    Engine::Ref<OrchardBonusScratchCardView> self(this);
    for (const Engine::Ref<OrchardBonusScratchCardCellView>& cell : _cardCells) {
        if (cell) {
            Rx::Observable<>::FromEvent(cell->OnClick())
                .Subscribe([self](int index) {
                    if (self) {
                        self->_onClick->Raise(index);
                    }
                })
                .AddTo(DisposeOnDestroy());
        }
    }
}

OrchardBonusScratchCardCellView* OrchardBonusScratchCardView::Cell(int cell) const {
    // The range is tested before the cast, since -1 as a size_t would be a huge index. A bad index
    // and an empty slot both give null, so callers have one case to check.
    return cell >= 0 && cell < CellsCount() ? _cardCells[static_cast<std::size_t>(cell)].Get() : nullptr;
}

Engine::Vector3 OrchardBonusScratchCardView::GetCardCellPosition(int cell) const {
    const OrchardBonusScratchCardCellView* view = Cell(cell);
    // Without a cell the card's own position stands in, so callers always get a usable point.
    return view != nullptr ? view->Object().Transform().Position() : Object().Transform().Position();
}

// Needs Place to have run with the list the multiplier comes from, as the match is by exact float
// value. With 15 multipliers the group size is 5: sorted positions 0 to 4 are LevelOne, 5 to 9
// LevelTwo and 10 to 14 LevelThree. Equal multipliers share one colour, because the search stops
// at the first of them. A value not in the list falls back to LevelOne.
OrchardBonusScratchCardView::CellState OrchardBonusScratchCardView::GetMultiplierCategory(
    float multiplier) const {
    const auto found = std::find(_sortedMultipliers.begin(), _sortedMultipliers.end(), multiplier);
    if (found == _sortedMultipliers.end()) {
        return CellState::LevelOne;
    }
    const auto position = static_cast<int>(found - _sortedMultipliers.begin());
    if (position < _groupSize) {
        return CellState::LevelOne;
    }
    return position >= 2 * _groupSize ? CellState::LevelThree : CellState::LevelTwo;
}

void OrchardBonusScratchCardView::Place(const std::vector<float>& multipliers) {
    _sortedMultipliers = multipliers;
    std::sort(_sortedMultipliers.begin(), _sortedMultipliers.end());
    // The division rounds down and the remainder lands in the top group: 14 multipliers give
    // groups of 4, 4 and 6. With fewer than three the size is 0 and every listed value is
    // LevelThree.
    _groupSize = static_cast<int>(multipliers.size()) / 3;
}

std::vector<int> OrchardBonusScratchCardView::ShuffledCells(const std::vector<int>& cells) const {
    // One random key per cell, the cells taken in the keys' order.
    Core::Random& random = OrchardBonusView::Randomizer();
    std::vector<std::pair<double, int>> keyed;
    keyed.reserve(cells.size());
    for (const int cell : cells) {
        keyed.emplace_back(random.NextDouble(), cell);
    }
    // Only the keys are compared, so equal keys keep the order of the input. Cells 4, 7, 9 with
    // keys 0.8, 0.1, 0.5 come out as 7, 9, 4.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& left, const auto& right) { return left.first < right.first; });
    std::vector<int> order;
    order.reserve(keyed.size());
    for (const auto& [key, cell] : keyed) {
        order.push_back(cell);
    }
    return order;
}

// Deals over the whole card: multiplier k goes to the k-th cell of a random order, so its place in
// the list says nothing about where it shows. When the counts differ the deal stops at the shorter
// one, and the cells left over keep their old text.
void OrchardBonusScratchCardView::SetNumbers(const std::vector<float>& multipliers) {
    Place(multipliers);
    std::vector<int> cells(_cardCells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i] = static_cast<int>(i);
    }
    const std::vector<int> order = ShuffledCells(cells);
    for (std::size_t k = 0; k < order.size() && k < multipliers.size(); ++k) {
        if (OrchardBonusScratchCardCellView* cell = Cell(order[k])) {
            cell->SetIsInteractable(_isInteractable);
            cell->SetNumber(multipliers[k]);
        }
    }
    // The first deal sends no Reset trigger, as cells start out in that state. Both overloads
    // share the flag, so whichever runs first uses it up.
    if (_isFirstAppearing) {
        _isFirstAppearing = false;
        return;
    }
    for (const int index : cells) {
        if (OrchardBonusScratchCardCellView* cell = Cell(index)) {
            cell->SetState(CellState::Reset);
        }
    }
}

// Deals around the daubs: a daubed cell shows the multiplier at its own index, and the rest are
// shuffled over the free cells. On a card of four cells with multipliers 2, 3, 5, 8 and cell 1
// daubed, cell 1 shows 3 while 2, 5 and 8 land on cells 0, 2 and 3 in random order. No cell that
// gets a number here can be clicked.
void OrchardBonusScratchCardView::SetNumbers(const std::vector<float>& multipliers,
                                             const std::vector<int>& daubed) {
    Place(multipliers);
    const auto isDaubed = [&daubed](int index) {
        return std::find(daubed.begin(), daubed.end(), index) != daubed.end();
    };
    std::vector<int> freeCells;
    for (int i = 0; i < CellsCount(); ++i) {
        OrchardBonusScratchCardCellView* cell = Cell(i);
        if (!isDaubed(i)) {
            freeCells.push_back(i);
        } else if (cell != nullptr && static_cast<std::size_t>(i) < multipliers.size()) {
            cell->SetNumber(multipliers[static_cast<std::size_t>(i)]);
            cell->SetIsInteractable(false);
        }
    }
    const std::vector<int> order = ShuffledCells(freeCells);
    std::size_t next = 0;
    // The two indices move apart: i skips the daubed multipliers, while next advances once for
    // each multiplier dealt.
    for (std::size_t i = 0; i < multipliers.size() && next < order.size(); ++i) {
        if (isDaubed(static_cast<int>(i))) {
            continue;
        }
        if (OrchardBonusScratchCardCellView* cell = Cell(order[next++])) {
            cell->SetNumber(multipliers[i]);
            cell->SetIsInteractable(false);
        }
    }
    if (_isFirstAppearing) {
        _isFirstAppearing = false;
        return;
    }
    // Only the free cells are covered again; the daubed ones keep their state.
    for (const int index : freeCells) {
        if (OrchardBonusScratchCardCellView* cell = Cell(index)) {
            cell->SetState(CellState::Reset);
        }
    }
}

// The deal happens on subscription, then after _showNumbersSec the cells turn over one by one.
Rx::Observable<int> OrchardBonusScratchCardView::ShowNumbers(std::vector<float> multipliers) {
    Engine::Ref<OrchardBonusScratchCardView> self(this);
    return Rx::Observable<>::Defer([self, multipliers = std::move(multipliers)]() -> Rx::Observable<int> {
        if (!self) {
            return Rx::Observable<>::Empty<int>();
        }
        self->SetNumbers(multipliers);
        std::vector<int> cells(self->_cardCells.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            cells[i] = static_cast<int>(i);
        }
        // A second shuffle, independent of the deal, decides the order of turning. It is shared
        // because the callback reads it on later ticks, long after this function has returned.
        auto order = std::make_shared<const std::vector<int>>(self->ShuffledCells(cells));
        // The filter has to stay ahead of the Select, which uses self without a check of its own.
        return Paced(order->size(), self->_showNumbersSec, CellStepSeconds)
            .Where([self](std::size_t) { return static_cast<bool>(self); })
            .Select([self, order](std::size_t k) {
                const int index = (*order)[k];
                // A cell daubed meanwhile (the time-out's reveal) keeps its colour.
                OrchardBonusScratchCardCellView* cell = self->Cell(index);
                if (cell != nullptr && cell->CurrentState() != CellState::LevelOne &&
                    cell->CurrentState() != CellState::LevelTwo &&
                    cell->CurrentState() != CellState::LevelThree) {
                    cell->SetState(CellState::Replace);
                }
                // Emitted even when the cell kept its colour or is missing, so a subscriber sees
                // one index per cell.
                return index;
            });
    });
}

// Common body of RestoreNumbers and AnimateResultNumbers: aroundDaubs picks the deal and the
// timing, and show is the method called for each daubed cell, in the order of the list.
Rx::Observable<int> OrchardBonusScratchCardView::PaceDaubedCells(
    std::vector<float> multipliers, std::vector<int> daubed, bool aroundDaubs,
    void (OrchardBonusScratchCardView::*show)(int, float)) {
    Engine::Ref<OrchardBonusScratchCardView> self(this);
    auto values = std::make_shared<const std::vector<float>>(std::move(multipliers));
    auto cells = std::make_shared<const std::vector<int>>(std::move(daubed));
    return Rx::Observable<>::Defer([self, values, cells, aroundDaubs, show]() -> Rx::Observable<int> {
        if (!self) {
            return Rx::Observable<>::Empty<int>();
        }
        if (aroundDaubs) {
            self->SetNumbers(*values, *cells);
        } else {
            self->SetNumbers(*values);
        }
        const double due = aroundDaubs ? ResultDelaySeconds : 0;
        const double step = aroundDaubs ? self->_revealResultNumbersSec : CellStepSeconds;
        return Paced(cells->size(), due, step)
            .Where([self](std::size_t) { return static_cast<bool>(self); })
            .Select([self, values, cells, show](std::size_t k) {
                const int index = (*cells)[k];
                // Guards the read of values only; an index outside the list shows nothing but is
                // still emitted.
                if (index >= 0 && static_cast<std::size_t>(index) < values->size()) {
                    ((*self).*show)(index, (*values)[static_cast<std::size_t>(index)]);
                }
                return index;
            });
    });
}

Rx::Observable<int> OrchardBonusScratchCardView::RestoreNumbers(std::vector<float> multipliers,
                                                                std::vector<int> daubed) {
    // This deal ignores the daubs and covers the cells, so DaubNumber has to write each daubed
    // cell's own multiplier again as well as colour it.
    return PaceDaubedCells(std::move(multipliers), std::move(daubed), false,
                           &OrchardBonusScratchCardView::DaubNumber);
}

Rx::Observable<int> OrchardBonusScratchCardView::AnimateResultNumbers(std::vector<float> multipliers,
                                                                      std::vector<int> daubed) {
    // Reveal sets no text, relying on the deal around the daubs to have put each number in place
    // already.
    return PaceDaubedCells(std::move(multipliers), std::move(daubed), true,
                           &OrchardBonusScratchCardView::Reveal);
}

void OrchardBonusScratchCardView::Reveal(int cell, float multiplier) {
    if (OrchardBonusScratchCardCellView* view = Cell(cell)) {
        view->SetState(GetMultiplierCategory(multiplier));
        // Raised only for a cell that exists, with the cell's position rather than its index.
        _onMultiplierRevealed->Raise(GetCardCellPosition(cell));
    }
}

void OrchardBonusScratchCardView::DaubNumber(int cell, float multiplier) {
    if (OrchardBonusScratchCardCellView* view = Cell(cell)) {
        view->SetIsInteractable(false);
        view->SetNumber(multiplier);
        // A level state also makes a running ShowNumbers pass over this cell instead of sending it
        // Replace.
        view->SetState(GetMultiplierCategory(multiplier));
    }
}

void OrchardBonusScratchCardView::MoveDauber(int cell) {
    if (OrchardBonusScratchDauberView* dauber = _dauberView.Get()) {
        dauber->Daub(GetCardCellPosition(cell));
    }
}

}  // namespace Tovak::SlotClient
