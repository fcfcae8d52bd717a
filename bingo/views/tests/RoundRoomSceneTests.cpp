// The room scene the round's frame-time benchmark plays loads through the scene loader with the whole round
// screen and plays, drawn and not, with nothing thrown, so that the benchmark keeps drawing what the game
// draws as the screen grows.
#include <gtest/gtest.h>

#include "bingo/views/tests/RoundRoomScene.h"
#include "framework/logging/testing/LogCapture.h"

namespace Tovak::BingoClient {
namespace {

TEST(RoundRoomSceneTests, TheBenchmarksRoomSceneLoadsAndPlaysTheRoundsFirstBallDrawnAndNot) {
    for (const bool draw : {false, true}) {
        Framework::LogCapture console;
        Testing::RoundFrames room(draw);
        room.Open();
        // Drawn frames are slow under the sanitizers: the countdown's last frames and the first ball's daub.
        const int frames = Testing::RoundFrames::CountdownFrames + Testing::RoundFrames::DaubDelayFrames + 1;
        const Testing::RoundFrames::Frames played = room.Play(frames);
        EXPECT_EQ(played.ms.size(), static_cast<std::size_t>(frames)) << draw;
        EXPECT_EQ(room.CardsBought(), 4u) << draw;
        EXPECT_TRUE(played.daubed.back()) << draw;
        EXPECT_EQ(room.chat->received, (frames + 2) / 3) << draw;
        if (draw) {
            ASSERT_EQ(played.copies.size(), played.ms.size());
            EXPECT_GT(played.copies.back(), 100u);
            EXPECT_GT(played.pixels.back(), 1000000u);
        } else {
            EXPECT_TRUE(played.copies.empty());
        }
        room.Close();
        for (const Framework::LoggedLine& line : console.Lines()) {
            EXPECT_LT(line.level, Framework::ConsoleLevel::Error) << draw << ": " << line.text;
        }
    }
}

}  // namespace
}  // namespace Tovak::BingoClient
