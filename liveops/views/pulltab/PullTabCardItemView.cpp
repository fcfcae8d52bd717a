/*
 * Spreads a card's rows over a fixed set of row slots and decides when their effects are cleared.
 * Bind sorts the rows, fills or hides the slots and subscribes to each bound row through BindRow.
 * A completed card leads through a timer to ResetOnceOffShow, which clears the effects or waits
 * until no row shows. All these subscriptions, the pending timer and wait included, sit in
 * rowSubscriptions_, so binding another card cancels what the last one left running.
 */
#include "liveops/views/pulltab/PullTabCardItemView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "framework/logging/Log.h"
#include "liveops/contracts/IPullTabPartyViewModel.h"
#include "liveops/views/pulltab/PullTabRowItemView.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"
#include "protocol/common/PullTabRow.pb.h"

namespace Tovak::Views {
namespace {

// The pause before a won card's row effects are reset, so the win shows.
constexpr Core::TimeSpan WinResetDelay = Core::TimeSpan(10'000'000);

}  // namespace

// The slots hold plain pointers that are not deleted here; the row views and objects must outlive
// their use by this card.
PullTabCardItemView::PullTabCardItemView(std::string name,
                                         std::shared_ptr<Application::IPullTabPartyViewModel> viewModel,
                                         std::vector<RowSlot> rows)
    : name_(std::move(name)), _pullTabPartyViewModel(std::move(viewModel)), _rowItems(std::move(rows)) {}

PullTabCardItemView::~PullTabCardItemView() {
    rowSubscriptions_.Dispose();
}

void PullTabCardItemView::Bind(const std::string& cardId, const Api::PullTabCard& card) {
    // The flag is needed beside the id, as _cardId starts empty and could equal the id of the
    // first card.
    if (bound_ && cardId == _cardId) {
        return;
    }
    bound_ = true;
    _cardId = cardId;
    _card = card;
    if (_pullTabPartyViewModel == nullptr) {
        Framework::Log::Warn(
            fmt::format("[PullTab Party] Cannot bind card {0} without a view model in {1}.", cardId, name_));
        return;
    }
    // A row view bound again is heard once, for its new card.
    rowSubscriptions_.Clear();
    std::vector<Api::PullTabRow> rows(card.rows().begin(), card.rows().end());
    // Slots are filled by position, not by the index itself: rows with indexes 5 and 3 go to slot
    // 1 and slot 0. Rows with equal indexes keep the card's order.
    std::stable_sort(rows.begin(), rows.end(), [](const Api::PullTabRow& left, const Api::PullTabRow& right) {
        return left.row_index() < right.row_index();
    });
    const int total = _pullTabPartyViewModel->GetTotalRowsByRarity(card.card_rarity());
    // A negative total is raised to 0 before the cast, which would otherwise make it huge. A total
    // of 5 with 3 slots shows 3.
    const std::size_t shown = std::min(static_cast<std::size_t>(std::max(total, 0)), _rowItems.size());
    for (std::size_t index = 0; index < shown; ++index) {
        const RowSlot& slot = _rowItems[index];
        if (slot.row == nullptr) {
            Framework::Log::Error(
                fmt::format("[PullTab Party] No row view at UI index {0} in {1}.", index, name_));
            // The data row at this index is passed over too, so the later rows keep their places.
            continue;
        }
        if (slot.object != nullptr) {
            slot.object->SetActive(true);
        }
        // The rows have no gaps by position, so once they run out no later slot would find one;
        // the loop ends after a single error.
        if (index >= rows.size()) {
            const int highest = rows.empty() ? 0 : rows.back().row_index();
            Framework::Log::Error(
                fmt::format("[PullTab Party] No corresponding card row found for UI index {0}. "
                            "Max existing row index: {1}, Total rows in card: {2} ({3}, {4})",
                            index, highest, rows.size(), cardId, name_));
            break;
        }
        BindRow(slot, rows[index]);
    }
    for (std::size_t index = shown; index < _rowItems.size(); ++index) {
        if (_rowItems[index].object != nullptr) {
            _rowItems[index].object->SetActive(false);
        }
    }
    // Done after the binding, so effects from the previous card do not stay on the reused row
    // views.
    ResetAllRowVfx();
}

// The slot's row must not be null; Bind checks it before the call.
void PullTabCardItemView::BindRow(const RowSlot& slot, const Api::PullTabRow& data) {
    PullTabRowItemView& row = *slot.row;
    row.Bind(_cardId, data);
    const Core::LivenessToken alive = alive_.Token();
    if (slot.drawSymbols) {
        slot.drawSymbols(data);
        rowSubscriptions_.Add(
            row.Revealed().Subscribe([draw = slot.drawSymbols, alive](const Api::PullTabRow& opened) {
                if (alive.IsAlive()) {
                    draw(opened);
                }
            }));
    }
    // Goes through the subscriptions like the rest, so a card bound within the one-second pause is
    // not reset by the old card's timer.
    rowSubscriptions_.Add(row.CardCompletedWithWin().Subscribe([this, alive](bool won) {
        if (!alive.IsAlive()) {
            return;
        }
        rowSubscriptions_.Add(Rx::Observable<>::Timer(won ? WinResetDelay : Core::TimeSpan(0))
                                  .Subscribe([this, alive](std::int64_t) {
                                      if (alive.IsAlive()) {
                                          ResetOnceOffShow();
                                      }
                                  }));
    }));
}

// Looks at the whole hierarchy, so a hidden parent counts as off show even while the row's own
// object is active.
bool PullTabCardItemView::OnShow() const {
    return std::any_of(_rowItems.begin(), _rowItems.end(), [](const RowSlot& slot) {
        return slot.object != nullptr && slot.object->ActiveInHierarchy();
    });
}

void PullTabCardItemView::ResetOnceOffShow() {
    if (!OnShow()) {
        ResetAllRowVfx();
        return;
    }
    // The finished card stays until the pop-up moves on (its cards' change comes after this pause): its won
    // rows keep their lines and checks until then.
    const Core::LivenessToken alive = alive_.Token();
    // Checked on each update until the first one with no row showing, then the wait ends by
    // itself.
    rowSubscriptions_.Add(Rx::Observable<>::EveryUpdate()
                              .First([this, alive](std::int64_t) { return !alive.IsAlive() || !OnShow(); })
                              .Subscribe([this, alive](std::int64_t) {
                                  if (alive.IsAlive()) {
                                      ResetAllRowVfx();
                                  }
                              }));
}

void PullTabCardItemView::ResetAllRowVfx() {
    for (const RowSlot& slot : _rowItems) {
        if (slot.row != nullptr) {
            slot.row->ResetCompleteVfx();
        }
    }
}

}  // namespace Tovak::Views
