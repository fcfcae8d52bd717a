/*
 * Keeps daubs in two lists, those waiting and those in a frame whose outcome is open, with one set
 * of card and cell keys covering both. Add fills the first list, TakeBatch moves it to the second,
 * and Written or NotWritten settles the batch. A key must live exactly as long as its daub is in
 * either list: erased too late, it would block that cell from being queued again.
 */
#include "net/DaubQueue.h"

#include <algorithm>

#include "protocol/api/DaubCellRequest.pb.h"

namespace Tovak::Net {

DaubQueue::Key DaubQueue::KeyOf(const DaubCellCacheData& daub) {
    return {daub.Request->card_id(), daub.Request->cell_index()};
}

bool DaubQueue::Add(DaubCellCacheData daub) {
    if (!keys_.insert(KeyOf(daub)).second) {
        return false;
    }
    waiting_.push_back(std::move(daub));
    return true;
}

std::vector<DaubCellCacheData> DaubQueue::TakeBatch() {
    std::vector<DaubCellCacheData> batch(std::make_move_iterator(waiting_.begin()),
                                         std::make_move_iterator(waiting_.end()));
    waiting_.clear();
    // Copied, because the caller needs the batch for its frame. Both copies share one Request
    // pointer, by which the outcome finds them again.
    inFlight_.insert(inFlight_.end(), batch.begin(), batch.end());
    return batch;
}

void DaubQueue::Written(const std::vector<DaubCellCacheData>& batch) {
    for (const DaubCellCacheData& daub : batch) {
        // Matched by pointer, not by card and cell: after TakeAll the same cell may be queued
        // anew, and the old frame's outcome must not settle the new daub.
        const auto found =
            std::find_if(inFlight_.begin(), inFlight_.end(),
                         [&](const DaubCellCacheData& held) { return held.Request == daub.Request; });
        if (found != inFlight_.end()) {
            keys_.erase(KeyOf(*found));
            inFlight_.erase(found);
        }
    }
}

void DaubQueue::NotWritten(std::vector<DaubCellCacheData> batch) {
    // Only what is still in flight returns: a batch taken out for good meanwhile stays out.
    std::erase_if(batch, [&](const DaubCellCacheData& daub) {
        const auto found =
            std::find_if(inFlight_.begin(), inFlight_.end(),
                         [&](const DaubCellCacheData& held) { return held.Request == daub.Request; });
        if (found == inFlight_.end()) {
            return true;
        }
        inFlight_.erase(found);
        return false;
    });
    // With 1 and 2 returning while 3 waits, the queue becomes 1, 2, 3. Their keys were never
    // erased, so none are added here.
    waiting_.insert(waiting_.begin(), std::make_move_iterator(batch.begin()),
                    std::make_move_iterator(batch.end()));
}

std::vector<DaubCellCacheData> DaubQueue::TakeAll() {
    std::vector<DaubCellCacheData> all = std::move(inFlight_);
    // A moved-from vector has no guaranteed content, hence the explicit clear.
    inFlight_.clear();
    all.insert(all.end(), std::make_move_iterator(waiting_.begin()), std::make_move_iterator(waiting_.end()));
    waiting_.clear();
    keys_.clear();
    return all;
}

std::string DescribeDaubs(const std::vector<DaubCellCacheData>& daubs) {
    std::string text = std::to_string(daubs.size()) + (daubs.size() == 1 ? " daub" : " daubs") + " not sent";
    // cards[i] goes with cells[i], in order of first appearance: c1/4, c2/1, c1/7 gives c1 with 4,
    // 7 and then c2 with 1.
    std::vector<std::string> cards;
    std::vector<std::vector<int>> cells;
    for (const DaubCellCacheData& daub : daubs) {
        const auto found = std::find(cards.begin(), cards.end(), daub.Request->card_id());
        if (found == cards.end()) {
            cards.push_back(daub.Request->card_id());
            cells.push_back({daub.Request->cell_index()});
        } else {
            cells[static_cast<std::size_t>(found - cards.begin())].push_back(daub.Request->cell_index());
        }
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        text += (i == 0 ? ": card " : "; card ") + cards[i] + (cells[i].size() == 1 ? " cell " : " cells ");
        for (std::size_t j = 0; j < cells[i].size(); ++j) {
            text += (j == 0 ? "" : ", ") + std::to_string(cells[i][j]);
        }
    }
    return text;
}

}  // namespace Tovak::Net
