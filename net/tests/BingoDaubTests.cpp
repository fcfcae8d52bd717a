/*
 * Checks how daubs handed to the service are queued, flushed in shared websocket frames, kept
 * across a lost socket and given up when no frame can carry them. Each test queues daubs through
 * DaubCell, moves the driver's clock past a flush tick and pumps I/O until the test server holds
 * the expected frame. Frame contents are then compared as card and cell strings, while log lines
 * and tracked events show what the client did once a write had ended. A ball call must have come
 * before the timed flush runs.
 */
#include <gtest/gtest.h>

#include "framework/api/HttpApiErrorException.h"
#include "net/tests/BingoApiTestSupport.h"
#include "protocol/api/DaubWebsocketNotification.pb.h"

namespace Tovak::Net::Testing {
namespace {

using Core::TimeSpan;

Api::DaubCellRequest Daub(const std::string& cardId, int cell) {
    Api::DaubCellRequest daub;
    daub.set_card_id(cardId);
    daub.set_cell_index(cell);
    // A fixed count; none of the checks here reads it back.
    daub.set_balls_called(3);
    return daub;
}

// card id and cell of each daub, "c1:4".
std::vector<std::string> Cells(const Api::DaubWebsocketNotification& frame) {
    std::vector<std::string> cells;
    for (const Api::DaubCellRequest& daub : frame.daubs()) {
        cells.push_back(daub.card_id() + ":" + std::to_string(daub.cell_index()));
    }
    return cells;
}

// The flush period is drawn per service, so the tests can't step by a fixed time: they ask the
// service for its period and go 0.05 s beyond it.
class BingoDaubTest : public BingoApiTest {
protected:
    // Past the next flush tick.
    void RunPastTick() { driver.RunFor(DaubFlushPeriod() + TimeSpan::FromSeconds(0.05)); }
    TimeSpan DaubFlushPeriod() const { return service->DaubFlushPeriod(); }
    std::vector<Api::DaubWebsocketNotification> DaubFrames() const {
        return ClientFrames<Api::DaubWebsocketNotification>("daub");
    }
    // Waits until the frame count's outcome is known: each written frame reports one cell_daub.
    void WaitForWrites(std::size_t frames) {
        // The count runs from the start of the test, not from the last call, so the wait for a
        // second frame passes 2. A failed ASSERT leaves only this helper; the calling test goes
        // on.
        ASSERT_TRUE(driver.PumpIoUntil([&] { return trackedEvents.size() >= frames; }));
    }
};

TEST_F(BingoDaubTest, TheFlushPeriodIsDrawnWithinItsRange) {
    Make();
    EXPECT_GE(DaubFlushPeriod(), TimeSpan::Zero());
    EXPECT_LE(DaubFlushPeriod(), TimeSpan::FromSeconds(BingoApiService::MaxDaubFlushSeconds));
}

TEST_F(BingoDaubTest, DaubsBetweenTwoTicksLeaveInOneFrameInTheirOrder) {
    Make();
    Join();
    // Before the first ball call no timer runs: the daub waits.
    EXPECT_TRUE(service->DaubCell(Daub("c1", 4), std::nullopt, false));
    driver.RunFor(TimeSpan::FromSeconds(2));
    SendAndWait({Frame("ball_call", Ball(1)), Frame("ball_call", Ball(2)), Frame("ball_call", Ball(3))});
    EXPECT_TRUE(service->DaubCell(Daub("c2", 7), Framework::AnalyticsData{{"ball", 7}}, false));
    EXPECT_TRUE(service->DaubCell(Daub("c1", 9), Framework::AnalyticsData{{"ball", 9}}, false));
    RunPastTick();
    ASSERT_TRUE(driver.PumpIoUntil([&] { return server.Frames().size() == 1; }));
    // The frame reaching the server doesn't prove that the client has handled the outcome of its
    // write, and the log and event checks below depend on that outcome.
    WaitForWrites(1);

    const auto frames = DaubFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_TRUE(frames[0].add_xp());
    EXPECT_EQ(Cells(frames[0]), (std::vector<std::string>{"c1:4", "c2:7", "c1:9"}));
    // Three cells left, but c1:4 was queued without analytics data, so only c2:7 and c1:9 give a
    // line.
    EXPECT_EQ(CountLines("number_daubed"), 2u);
    // The event counts frames, not cells: three daubs in one frame make one cell_daub.
    EXPECT_EQ(trackedEvents, std::vector<Api::PlayerEvent>{Api::PlayerEvent::cell_daub});
    EXPECT_EQ(CountLines("DEBUG|#collection card.Daub='7', card.CardId='c2', force=False"), 1u);

    // Later ticks with nothing queued send nothing; a forced daub takes what waits with it, at once.
    RunPastTick();
    EXPECT_TRUE(service->DaubCell(Daub("c3", 1), std::nullopt, false));
    EXPECT_TRUE(service->DaubCell(Daub("c3", 2), std::nullopt, true));
    ASSERT_TRUE(driver.PumpIoUntil([&] { return server.Frames().size() == 2; }));
    WaitForWrites(2);
    EXPECT_EQ(Cells(DaubFrames().at(1)), (std::vector<std::string>{"c3:1", "c3:2"}));
}

TEST_F(BingoDaubTest, DaubsWaitWhileTheSocketIsDownAndLeaveOnceAfterTheRejoin) {
    Make();
    Join();
    SendAndWait({Frame("ball_call", Ball(1))});
    service->DaubCell(Daub("c1", 3), Framework::AnalyticsData{{"ball", 1}}, false);
    service->DaubCell(Daub("c1", 4), std::nullopt, false);
    // The socket goes down with both daubs still queued. The two ticks that follow must neither
    // write them nor lose them, and must log nothing as daubed.
    server.Drop();
    ASSERT_TRUE(driver.PumpIoUntil([&] { return !service->IsSocketAlive(); }));
    RunPastTick();
    RunPastTick();
    EXPECT_TRUE(server.Frames().empty());
    EXPECT_EQ(CountLines("number_daubed"), 0u);
    EXPECT_TRUE(trackedEvents.empty());

    Join();
    // The round engine re-sends its saved daubs after the join: those already waiting are not queued again.
    service->DaubCell(Daub("c1", 3), Framework::AnalyticsData{{"ball", 1}}, false);
    service->DaubCell(Daub("c1", 5), std::nullopt, false);
    // No new ball call follows the rejoin, so this flush must come without one.
    RunPastTick();
    ASSERT_TRUE(driver.PumpIoUntil([&] { return server.Frames().size() == 1; }));
    WaitForWrites(1);
    // One more tick, so that a daub wrongly left in the queue would show up as a second frame.
    RunPastTick();
    EXPECT_EQ(Cells(DaubFrames().at(0)), (std::vector<std::string>{"c1:3", "c1:4", "c1:5"}));
    EXPECT_EQ(server.Frames().size(), 1u);
    // c1:3 was handed over twice with analytics data, yet it is reported once, because the second
    // call found it waiting.
    EXPECT_EQ(CountLines("number_daubed"), 1u);
}

TEST_F(BingoDaubTest, DaubsWaitingAtDisposalAreRaisedAsNotSent) {
    Make();
    Join();
    std::vector<std::string> lost;
    auto c = service->DaubsNotSent().Connect([&](const std::vector<DaubCellCacheData>& daubs) {
        for (const DaubCellCacheData& daub : daubs) {
            lost.push_back(daub.Request->card_id() + ":" + std::to_string(daub.Request->cell_index()));
        }
    });
    service->DaubCell(Daub("c1", 3), std::nullopt, false);
    service->DaubCell(Daub("c2", 8), std::nullopt, false);
    service->DaubCell(Daub("c1", 4), std::nullopt, false);
    // No ball call has come, so all three daubs are still queued. The handler must run inside
    // Dispose, as the list is checked straight after it.
    service->Dispose();
    EXPECT_EQ(lost, (std::vector<std::string>{"c1:3", "c2:8", "c1:4"}));
    // The event keeps the queue order, c1:3, c2:8, c1:4, while the log line gathers cells by card,
    // so cell 4 moves up beside cell 3.
    EXPECT_EQ(CountLines("ERROR|3 daubs not sent: card c1 cells 3, 4; card c2 cell 8"), 1u);
    service.reset();
}

TEST_F(BingoDaubTest, AJoinThatFailsForGoodGivesUpTheWaitingDaubs) {
    Make();
    Join();
    std::size_t lost = 0;
    auto c = service->DaubsNotSent().Connect(
        [&](const std::vector<DaubCellCacheData>& daubs) { lost = daubs.size(); });
    service->DaubCell(Daub("c1", 3), std::nullopt, false);
    // Serves the second join; the first one has already succeeded. A 403 is not retried, so the
    // join ends and the waiting daub has no socket left to wait for.
    session->replies.push_back(
        Rx::Observable<>::Throw<Message>(Framework::HttpApiErrorException("Forbidden", 403, std::nullopt)));
    StartJoin();
    ASSERT_TRUE(driver.PumpIoUntil([&] { return join.Ended(); }));
    EXPECT_EQ(lost, 1u);
    // A single daub takes the singular wording, "1 daub" and "cell", where several give "3 daubs"
    // and "cells".
    EXPECT_EQ(CountLines("1 daub not sent: card c1 cell 3"), 1u);
}

}  // namespace
}  // namespace Tovak::Net::Testing
