/*
 * Checks the queue that holds daubs between being made and being written. A daub is waiting, then
 * in flight once TakeBatch has handed it out, and leaves for good through Written or TakeAll;
 * NotWritten puts a batch back.
 */
#include <gtest/gtest.h>

#include "net/DaubQueue.h"
#include "protocol/api/DaubCellRequest.pb.h"

namespace Tovak::Net {
namespace {

DaubCellCacheData Daub(const std::string& cardId, int cell) {
    auto request = std::make_shared<Api::DaubCellRequest>();
    request->set_card_id(cardId);
    request->set_cell_index(cell);
    return DaubCellCacheData{request, std::nullopt};
}

std::vector<std::string> Cells(const std::vector<DaubCellCacheData>& daubs) {
    std::vector<std::string> cells;
    for (const DaubCellCacheData& daub : daubs) {
        cells.push_back(daub.Request->card_id() + ":" + std::to_string(daub.Request->cell_index()));
    }
    return cells;
}

TEST(DaubQueueTest, AnUnwrittenBatchGoesBackToTheHeadInItsOrder) {
    DaubQueue queue;
    EXPECT_TRUE(queue.Add(Daub("c1", 1)));
    EXPECT_TRUE(queue.Add(Daub("c1", 2)));
    auto batch = queue.TakeBatch();
    EXPECT_TRUE(queue.Empty());
    // Waiting or in flight, a card and cell is queued once.
    EXPECT_FALSE(queue.Add(Daub("c1", 1)));
    EXPECT_TRUE(queue.Add(Daub("c2", 5)));

    // c2:5 was added while the batch was out, yet the returned cells go ahead of it, which keeps
    // the order in which they were made.
    queue.NotWritten(std::move(batch));
    EXPECT_EQ(Cells(queue.TakeBatch()), (std::vector<std::string>{"c1:1", "c1:2", "c2:5"}));
}

TEST(DaubQueueTest, AWrittenBatchFreesItsCellsAndTakeAllEmptiesEverything) {
    DaubQueue queue;
    queue.Add(Daub("c1", 1));
    auto written = queue.TakeBatch();
    queue.Add(Daub("c1", 2));
    auto inFlight = queue.TakeBatch();
    queue.Add(Daub("c1", 3));
    // Frees c1:1 alone; c1:2 is still in flight and c1:3 still waits.
    queue.Written(written);
    EXPECT_TRUE(queue.Add(Daub("c1", 1)));

    // The batch in flight comes first, then the waiting daubs in the order they were added, with
    // the re-added c1:1 last.
    EXPECT_EQ(Cells(queue.TakeAll()), (std::vector<std::string>{"c1:2", "c1:3", "c1:1"}));
    // An outcome that comes after everything was given up brings nothing back.
    queue.NotWritten(std::move(inFlight));
    EXPECT_TRUE(queue.Empty());
    // An empty list takes the plural form.
    EXPECT_EQ(DescribeDaubs({}), "0 daubs not sent");
}

}  // namespace
}  // namespace Tovak::Net
