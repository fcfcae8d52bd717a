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

#include "framework/Config.h"
#include "net/testing/LoopbackHttpsServer.h"
#include "net/testing/LoopbackWebSocketServer.h"

namespace Tovak::Api {
class Card;
class RewardWinner;
}  // namespace Tovak::Api

namespace Tovak::RoundLoopback {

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

// A bingo back end on 127.0.0.1 for a whole round, on the loopback HTTPS server (its certificate made when it
// starts) and the loopback websocket server (plain "ws", which the client speaks to a loopback address only).
// It speaks the wire protocol as the server does: "application/protobuf" bodies, JSON error bodies, the room
// socket's frames with base64 payloads. It answers the calls of the device-guest log-in (the device token is
// decrypted with the back end's own key pair, whose public half Environment() carries), of the loading phase,
// and of the room: the join (the room's state, with every daub held so far in each card's "card_daubs"), card
// purchases (cards dealt from the seed), and bingo calls (checked against the card's numbers and the balls
// called, answered with the next place). A path it does not know is answered 404 and listed by
// UnknownRequests(), so a test keeps the calls explicit.
//
// Scripted by events, never by delays: the test calls the next ball, others' bingos, the round's end with its
// winners and the next round, chat lines, and arms the faults (a socket dropped after a daub frame, a held
// join reply, corrupt frames, a refused or failing bingo). Handlers run on the servers' threads; the script's
// members are safe from any thread.
class RoundLoopbackBackend {
public:
    struct Options {
        std::uint64_t seed = 7;
        std::string gameId = "room-1";
        std::string firstRoundId = "round-1";
        // The token the log-in hands out.
        std::string sessionToken = "session-token-4f1c";
    };

    RoundLoopbackBackend();
    explicit RoundLoopbackBackend(Options options);
    ~RoundLoopbackBackend();
    RoundLoopbackBackend(const RoundLoopbackBackend&) = delete;
    RoundLoopbackBackend& operator=(const RoundLoopbackBackend&) = delete;

    // The named test environment of the configuration that points the client at this back end.
    Framework::TestEnvironment Environment(const std::string& name = "RoundLoopback") const;
    // The certificate both servers present, for the client's HTTP layer and socket.
    const std::string& CertificatePem() const;
    // The room's address: the socket address comes from the client configuration of the log-in reply.
    const std::string& GameId() const;
    const std::string& SessionToken() const;
    // The "game_websocket_url" the log-in reply carries.
    std::string SocketUrl() const;

    // --- The round, by events
    // The current round's start time (ISO 8601, UTC), sent by the next join and purchase.
    void ScheduleRound(const std::string& startTimeIso);
    const std::string& RoundId() const;
    // Calls the ball in the current round (with the last five balls and the bingos left).
    void CallBall(int number);
    std::vector<int> BallsCalled() const;
    // Another player's bingo, at the next place, in a batched frame.
    void CallOthersBingo(const std::string& displayName, int level = 10);
    // Ends the round with the winners: the next round (its id "round-<n>") starts at the time given. A winner
    // at a place the player's bingo took carries the player's id.
    void FinishRound(const std::vector<ScriptedWinner>& winners, const std::string& nextRoundStartIso);
    void SendChatLine(const std::string& displayName, const std::string& text);
    // A raw text frame.
    void SendRaw(const std::string& text);

    // --- Faults
    // Drops the socket (no close frame) when the client's n-th daub frame from now arrives (it is held), and
    // calls the balls given at that moment: they reach the client only through its next join.
    void DropSocketAfterDaubFrames(int count, std::vector<int> ballsWhileAway = {});
    // Requests the servers hold unanswered.
    std::size_t HeldRequests() const;
    // Keeps the next REST join unanswered; it is never answered (the client gives up and retries).
    void HoldNextJoin();
    std::size_t HeldJoins() const;
    // Answers the held requests (404) once the client has given them up, so none counts as in flight.
    void ForgetHeldRequests();
    // Refuses the next bingo call: not a bingo, the card locked until the time given.
    void RefuseNextBingo(const std::string& lockEndIso);
    // Answers the next bingo call with the status and the error code.
    void FailNextBingo(int status, int code);

    // --- Records
    // The device secrets the guest log-ins proved, decrypted.
    std::vector<std::string> DeviceSecrets() const;
    // The daubs each join reply acknowledged in its cards' "card_daubs", one list per join.
    std::vector<std::vector<HeldDaub>> JoinedWithDaubs() const;
    // The cards dealt so far, in order.
    std::vector<Api::Card> Cards() const;
    // Every daub held, in order of arrival; a daub the client sent twice is held once.
    std::vector<HeldDaub> HeldDaubs() const;
    // How many times each daub arrived.
    std::map<HeldDaub, int> DaubArrivals() const;
    std::size_t DaubFrameCount() const;
    // The requests of one path, in order ("/games/room-1/join").
    std::vector<Net::Testing::RecordedRequest> RequestsTo(const std::string& path) const;
    std::vector<Net::Testing::RecordedRequest> Requests() const;
    std::size_t RequestCount() const;
    // Requests to paths the back end does not answer.
    std::vector<std::string> UnknownRequests() const;
    // The socket upgrades' targets, and the client's frames.
    std::vector<std::string> UpgradeTargets() const;
    std::vector<std::string> Frames() const;
    std::size_t OpenSockets() const;

private:
    struct State;
    void Install();
    // Handles the path and counts it among the paths the back end answers.
    void Answer(const std::string& path, Net::Testing::LoopbackHttpsServer::Handler handler);

    Options options_;
    std::unique_ptr<State> state_;
    std::unique_ptr<Net::Testing::LoopbackHttpsServer> https_;
    std::unique_ptr<Net::Testing::LoopbackWebSocketServer> socket_;
    // Written before the servers take requests, read only after.
    std::set<std::string> answered_;
};

}  // namespace Tovak::RoundLoopback
