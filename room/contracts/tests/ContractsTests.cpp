// Every contract, null object and fake compiles on its own include line; the null objects answer at once.
#include "room/contracts/IGiftService.h"
#include "room/contracts/IHostFollowViewModel.h"
#include "room/contracts/IShowApiService.h"
#include "room/contracts/IShowViewModel.h"
#include "room/contracts/IVideoBreakViewModel.h"
#include "room/contracts/IVideoViewModel.h"
#include "room/contracts/NullRoomServices.h"
#include "room/contracts/testing/FakeRoomServices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/common/RoundBreak.pb.h"

namespace Tovak::Application {
namespace {

// The values a stream gives at its subscription, and whether it completed then.
int ValuesAtOnce(const Rx::Observable<Rx::Unit>& stream, bool& completed) {
    // The callbacks hold `values` and `completed` by reference, so the subscription is disposed
    // before this function returns. A value that would come later is therefore not counted.
    int values = 0;
    // Reset on each call, so a test can reuse one flag for several streams without an earlier
    // completion showing through.
    completed = false;
    // The error callback is empty: a stream that fails at once shows up as `completed` staying
    // false, with the values given before the failure still counted.
    stream.Subscribe([&](Rx::Unit) { ++values; }, [](std::exception_ptr) {}, [&] { completed = true; })
        .Dispose();
    return values;
}

// Checks that code waiting on a null object goes on without a delay: each stream must give exactly
// one value and complete during Subscribe. The count matters as much as the completion, since a
// stream that only completed would return 0 and never run a caller's value handler.
TEST(RoomContractsTest, TheNullObjectsCompleteAtOnceAndAnswerFalse) {
    bool completed = false;
    NullShowViewModel show;
    EXPECT_EQ(ValuesAtOnce(show.JoinMainRoom(), completed), 1);
    EXPECT_TRUE(completed);
    NullShowApiService api;
    EXPECT_EQ(ValuesAtOnce(api.FetchTalkingPointsConfig("room-1"), completed), 1);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(NullGiftService().IsPanelOpen());
    NullHostFollowViewModel follows;
    EXPECT_EQ(ValuesAtOnce(follows.FetchHostFollowsList(), completed), 1);
    EXPECT_TRUE(completed);
    NullVideoViewModel video;
    // Joining on the null video must leave the remote video stopped, as no stream will ever
    // arrive.
    video.JoinChannel("room-1", "token", 7);
    EXPECT_EQ(video.RemoteVideoState(), RemoteVideoState::Stopped);
}

// Checks the order of calls across three fakes by having them write to one vector.
TEST(RoomContractsTest, TheFakesShareOneCallLog) {
    FakeShowViewModel show;
    FakeVideoBreakViewModel videoBreak;
    // Copies the shared pointer, not the lines, so both fakes now append to the same log. It has
    // to happen before the first call that the test expects to find there.
    videoBreak.calls = show.calls;
    bool completed = false;
    ValuesAtOnce(show.JoinMainRoom(), completed);
    videoBreak.ScheduleFailsafe(Core::DateTime(2024, 1, 1, Core::DateTimeKind::Utc), false);
    videoBreak.UpdateRoundBreakState(Api::RoundBreak(), Core::DateTime(2024, 1, 1, Core::DateTimeKind::Utc));
    show.SetHintRoomCloseActive(true);
    FakeVideoViewModel video;
    // The third fake may join late, because it has recorded nothing yet; its lines follow those
    // already in the log.
    video.calls = show.calls;
    video.JoinChannel("room-1", "token", 7);
    video.LeaveChannel();
    // ElementsAre wants exactly these six lines in this order, so an extra, missing or swapped
    // call fails the test. The round break itself is not part of its line, only the time is.
    EXPECT_THAT(*show.calls,
                ::testing::ElementsAre("JoinMainRoom", "ScheduleFailsafe(2024-01-01T00:00:00.000Z, false)",
                                       "UpdateRoundBreakState(2024-01-01T00:00:00.000Z)",
                                       "SetHintRoomCloseActive(true)", "JoinChannel(room-1, token, 7)",
                                       "LeaveChannel"));
}

}  // namespace
}  // namespace Tovak::Application
