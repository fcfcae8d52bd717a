#pragma once

namespace Tovak::BingoClient {

// What a tap on the purchase panel's Play leads to: the round it buys for, or what comes instead.
enum class CardBuyRound {
    // The guided first round buys package 1 only: offer it and buy nothing.
    GuidedPackage,
    Current,
    Next,
    // A late entry the player confirms first (the late-join pop-up), then bought as confirmed.
    AskLateJoin,
    // A late entry without asking: the current round, reported as a late join.
    LateJoin,
    // The room has no next round to wait for: the player goes to the main room.
    MainRoom,
};

}  // namespace Tovak::BingoClient
