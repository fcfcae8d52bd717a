#include <gtest/gtest.h>

#include <string>

#include "protocol/JoinGameExtensions.h"
#include "protocol/WireEncoding.h"
#include "protocol/api.pb.h"
#include "protocol/tests/Hex.h"

namespace Tovak::Api {
namespace {

TEST(JoinGameExtensionsTests, EachRoomReadsOnlyItsOwnStateFromTheReply) {
    JoinGameNotificationV2 reply;
    EXPECT_EQ(JoinGameExtensions::GetRoundState(reply), nullptr) << "neither state";
    EXPECT_EQ(JoinGameExtensions::GetSlotRoomState(reply), nullptr);

    reply.mutable_round_state()->set_bingo_left(12);
    ASSERT_NE(JoinGameExtensions::GetRoundState(reply), nullptr);
    EXPECT_EQ(JoinGameExtensions::GetRoundState(reply)->bingo_left(), 12);
    EXPECT_EQ(JoinGameExtensions::GetSlotRoomState(reply), nullptr) << "a slot room finds no state";

    reply.mutable_slot_room_state();
    EXPECT_EQ(JoinGameExtensions::GetRoundState(reply), nullptr) << "setting the other member drops it";
    EXPECT_NE(JoinGameExtensions::GetSlotRoomState(reply), nullptr);

    // Field 100 (a round state with bingo_left 3) and field 101 (an empty slot room state), in
    // either order: the member read last wins.
    ASSERT_TRUE(Parse(Testing::FromHex("A2 06 02 28 03 AA 06 00"), reply));
    EXPECT_EQ(JoinGameExtensions::GetRoundState(reply), nullptr);
    EXPECT_NE(JoinGameExtensions::GetSlotRoomState(reply), nullptr);
    ASSERT_TRUE(Parse(Testing::FromHex("AA 06 00 A2 06 02 28 03"), reply));
    ASSERT_NE(JoinGameExtensions::GetRoundState(reply), nullptr);
    EXPECT_EQ(JoinGameExtensions::GetRoundState(reply)->bingo_left(), 3);
    EXPECT_EQ(JoinGameExtensions::GetSlotRoomState(reply), nullptr);

    // The earlier join reply carries its round state in field 1, which the new form does not know.
    JoinGameNotification earlier;
    earlier.mutable_round_state()->set_bingo_left(3);
    ASSERT_TRUE(Parse(Encode(earlier), reply));
    EXPECT_EQ(JoinGameExtensions::GetRoundState(reply), nullptr);
    EXPECT_EQ(JoinGameExtensions::GetSlotRoomState(reply), nullptr);
}

}  // namespace
}  // namespace Tovak::Api
