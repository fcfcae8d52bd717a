#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/analytics/AnalyticsData.h"

namespace Tovak::Api {
class DaubCellRequest;
}  // namespace Tovak::Api

namespace Tovak::Net {

// One daub waiting to be sent, with the data of the analytics event that goes with it, if any.
struct DaubCellCacheData {
    std::shared_ptr<const Api::DaubCellRequest> Request;
    std::optional<Framework::AnalyticsData> Analytics;
};

// The daubs on their way to the server, first in first out. A batch taken out is in flight until its
// frame's outcome is known: written, it is done; not written, it goes back to the head in its order. A card
// and cell waiting or in flight is not queued twice. Main thread only.
class DaubQueue {
public:
    // False when the daub's card and cell are already waiting or in flight (nothing is queued then).
    bool Add(DaubCellCacheData daub);
    bool Empty() const { return waiting_.empty(); }
    std::size_t Size() const { return waiting_.size(); }

    // Every waiting daub, in queue order, now in flight.
    std::vector<DaubCellCacheData> TakeBatch();
    // The batch's frame was written.
    void Written(const std::vector<DaubCellCacheData>& batch);
    // The batch's frame was not written: back to the head, before anything queued since.
    void NotWritten(std::vector<DaubCellCacheData> batch);
    // Every daub waiting or in flight, in queue order (the in-flight ones first), taken out for good.
    std::vector<DaubCellCacheData> TakeAll();

private:
    using Key = std::pair<std::string, int>;
    static Key KeyOf(const DaubCellCacheData& daub);

    std::deque<DaubCellCacheData> waiting_;
    std::vector<DaubCellCacheData> inFlight_;
    std::set<Key> keys_;
};

// "3 daubs not sent: card c1 cells 4, 7; card c2 cell 1": how many, and the cells of each card in order.
std::string DescribeDaubs(const std::vector<DaubCellCacheData>& daubs);

}  // namespace Tovak::Net
