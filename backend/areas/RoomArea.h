#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "backend/BackendArea.h"
#include "backend/BackendState.h"

namespace Tovak::Api {
class Card;
class RoundState;
}  // namespace Tovak::Api

namespace Tovak::Net::Testing {
struct ScriptStep;
}  // namespace Tovak::Net::Testing

namespace google::protobuf {
class Message;
}  // namespace google::protobuf

namespace Tovak::Backend {

struct BackendRequest;

// One daub as a client frame carried it.
struct HeldDaub {
    std::string cardId;
    int cellIndex = 0;

    auto operator<=>(const HeldDaub&) const = default;
};

// "card-1:4", for test messages.
inline void PrintTo(const HeldDaub& daub, std::ostream* out) {
    *out << daub.cardId << ":" << daub.cellIndex;
}

// One winner of a finished round, as the script names it.
struct ScriptedWinner {
    std::string displayName;
    int place = 0;
    int amount = 0;
    int level = 1;
};

// One bingo of the current round, the player's or another's, in place order.
struct RoundBingo {
    std::string displayName;
    int place = 0;
    int level = 1;
    bool player = false;
    // The balls called when the bingo was accepted.
    int ballCall = 0;
};

// The room and its round (the show area lists it as the main room): its join (the round's state,
// with every daub held so far in each card's "card_daubs", and the next round, which is on sale too as the
// room runs rounds without end), card purchases for either round (cards dealt from the seed,
// paid from the player's credits; the reply holds all the player's cards of the round) and bingo calls
// (checked against the card's numbers and the balls called, answered with the next place; one for a round
// that has ended, or whose bingos are all won, is refused with code 3); on the room
// socket, the round's frames and the client's daubs.
//
// Scripted by events: the next ball, others' bingos, the round's end with its winners and the next round,
// chat lines, raw frames; and faults: a socket dropped after the n-th daub frame (with balls called
// meanwhile), a held join, a refused or failing bingo, a bingo or purchase reply held past the time-out,
// purchases and joins answered with a status alone, a close frame followed by a reset, a frame over the
// client's limit, refused upgrades.
class RoomArea : public BackendArea {
public:
    // Bingos a round has before the first is called.
    static constexpr int BingosPerRound = 30;
    // The join's video fields: the viewer's token and user in the room's channel (the break clips come
    // from the video area).
    static constexpr const char* ViewerToken = "viewer-token-1";
    static constexpr std::uint32_t ViewerUid = 1001;

    explicit RoomArea(BackendState& state);
    ~RoomArea() override;
    void Install(BackendRoutes& routes) override;

    // --- The round, by events
    // The current round's start time (ISO 8601, UTC), sent by the next join and purchase.
    void ScheduleRound(const std::string& startTimeIso);
    std::string RoundStartIso() const;
    std::string RoundId() const;
    // Calls the ball in the current round (with the last five balls and the bingos left).
    void CallBall(int number);
    std::vector<int> BallsCalled() const;
    // Another player's bingo, at the next place, in a batched frame; none once the round's bingos are gone.
    void CallOthersBingo(const std::string& displayName, int level = 10);
    // The current round's bingos still to be won: its pool less the bingos called.
    int BingosLeft() const;
    // The current round's bingos so far, in place order.
    std::vector<RoundBingo> RoundBingos() const;
    // Ends the round with the winners: the next round (its id "round-<n>") starts at the time given. A winner
    // at a place the player's bingo took carries the player's id, and its credits reach the player's wallet.
    void FinishRound(const std::vector<ScriptedWinner>& winners, const std::string& nextRoundStartIso);
    void SendChatLine(const std::string& displayName, const std::string& text);
    // A raw text frame.
    void SendRaw(const std::string& text);

    // --- Faults
    // Drops the socket (no close frame) when the client's n-th daub frame from now arrives (it is held), and
    // calls the balls given at that moment: they reach the client only through its next join.
    void DropSocketAfterDaubFrames(int count, std::vector<int> ballsWhileAway = {});
    // Keeps the next REST join unanswered; it is never answered (the client gives up and retries).
    void HoldNextJoin();
    // Refuses the next bingo call: not a bingo, the card locked until the time given.
    void RefuseNextBingo(const std::string& lockEndIso);
    // Answers the next bingo call with the status and the error code.
    void FailNextBingo(int status, int code);
    // Applies the next bingo call as usual (its place counted, the room told) and holds its reply, past the
    // client's time-out.
    void DelayNextBingoReply();
    // Applies the next card purchase as usual (paid, cards dealt) and holds its reply, past the time-out.
    void DelayNextPurchaseReply();
    // Answers the next card purchases, one status each in order, and does nothing else (503, 429).
    void FailNextPurchases(std::vector<int> statuses);
    // Answers the next REST joins, one status each in order, and does nothing else.
    void FailNextJoins(std::vector<int> statuses);
    // Sends a close frame with the code, then resets the connection, so the client's echo fails.
    void CloseSocketThenDrop(int code);
    // Sends a frame header announcing more than the client takes (2^62 bytes).
    void SendFrameOverLimit();
    // Refuses the next socket upgrades (count of them) with the status and the server's JSON error body of
    // the code, as "application/json; charset=utf-8"; later upgrades are accepted.
    void RefuseUpgrades(int count, int status, int code);

    // --- Records
    // The daubs each join reply acknowledged in its cards' "card_daubs", one list per join.
    std::vector<std::vector<HeldDaub>> JoinedWithDaubs() const;
    // The cards dealt so far, in order.
    std::vector<Api::Card> Cards() const;
    // Card purchases paid for, of every round.
    int PurchasesPaid() const;
    // Every daub held, in order of arrival; a daub the client sent twice is held once.
    std::vector<HeldDaub> HeldDaubs() const;
    // How many times each daub arrived.
    std::map<HeldDaub, int> DaubArrivals() const;
    std::size_t DaubFrameCount() const;
    // The codes of the client's close frames on the room socket, in order.
    std::vector<std::uint16_t> ClientCloseCodes() const;
    // The winners of each finished round, in order.
    std::vector<std::vector<ScriptedWinner>> FinishedRounds() const;

private:
    struct Round;
    // Under the state's lock.
    Api::RoundState CurrentRoundState() const;
    // Server thread: the join of the room of that id.
    Net::Testing::ScriptStep Join(Round& r, const std::string& gameId, const BackendRequest& request);
    // Server thread: a client frame; true when the socket is to drop.
    bool OnClientFrame(const std::string& text);
    // Under the state's lock: the room the socket of the upgrade's target is in: the bingo room while its
    // bearer's last join was not the slot room's and it names no other room; the slot room after a join of
    // the slot room while it names that room or none.
    std::optional<BackendState::Room> RoomOf(const std::string& socketTarget) const;

    BackendState& state_;
    std::unique_ptr<Round> round_;
};

}  // namespace Tovak::Backend
