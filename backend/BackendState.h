#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "backend/BackendPlayer.h"

namespace google::protobuf {
class Message;
}  // namespace google::protobuf

namespace Tovak::Api {
class Card;
class ClientConfig;
class JoinGameNotificationV2;
class RoundRules;
}  // namespace Tovak::Api

namespace Tovak::Net::Testing {
class LoopbackWebSocketServer;
struct KeyPair;
}  // namespace Tovak::Net::Testing

namespace Tovak::Backend {

// The wall clock's Unix seconds: an area's clock until its script sets one.
inline std::int64_t WallClockSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

struct LocalBackendOptions {
    // Seeds every canned answer that is dealt at random (cards, the round driver's balls).
    std::uint64_t seed = 7;
    // The one room the games list holds and the player joins.
    std::string gameId = "room-1";
    std::string gameName = "Loopback Hall";
    std::string firstRoundId = "round-1";
    // A second room of the games list that asks for a room code: its token is the code's MD5 digest in
    // Base64, as the server sends it. The room is listed only; it has no round.
    std::string codedGameId = "room-coded";
    std::string codedGameName = "Members Hall";
    std::string codedRoomCode = "1234";
    // The folder of the break clips the video area serves (the assets' "Video/Breaks"); empty serves none.
    std::filesystem::path clipsFolder;
    // The token the log-in hands out.
    std::string sessionToken = "session-token-4f1c";
};

// A place the player's bingo took in a finished round: the room records it, the rewards keep it as the
// round's reward until it is collected.
struct RoundWin {
    std::string roundId;
    int place = 0;
    int ballCall = 0;
    std::int32_t credits = 0;
    // The multiplier of the player's cards in that round; 1 without one.
    int multiplier = 1;
    // Moments packs won with the place, each a pack reward of the place's line.
    int packs = 0;
};

// What the areas of the back end share: its lock, its seeded randomness, its key pair, the player and the
// room socket. Every route handler runs under the lock; an area's script members take it themselves.
class BackendState {
public:
    BackendState(LocalBackendOptions options, Net::Testing::LoopbackWebSocketServer& socket);
    ~BackendState();
    BackendState(const BackendState&) = delete;
    BackendState& operator=(const BackendState&) = delete;

    mutable std::mutex mutex;
    const LocalBackendOptions options;
    std::mt19937_64 random;
    BackendPlayer player;
    // The player's wins not yet taken into a round reward, in order.
    std::vector<RoundWin> roundWins;

    // The server's RSA public key in the XML key-value form the client's configuration takes.
    std::string PublicKeyXml() const;
    // A device token the client sealed with the public key, opened; throws std::runtime_error when it is
    // not one.
    std::string OpenDeviceToken(const std::string& base64) const;

    // The room socket's address ("ws://127.0.0.1:<port>/socket"), as the log-in reply carries it.
    std::string SocketUrl() const;
    // A frame of the type with the message as its payload, to every open room socket.
    void Send(const std::string& type, const google::protobuf::Message& message) const;
    // A frame of the type with the message as its payload, to each open room socket of the numbers.
    void SendTo(const std::vector<std::uint64_t>& sockets, const std::string& type,
                const google::protobuf::Message& message) const;
    // A raw text frame to every open room socket.
    void SendRaw(const std::string& text) const;
    // The rooms whose frames a socket hears: the bingo room's (its round, chat, show games, video breaks) or
    // the slot room's.
    enum class Room { Bingo, Slots };
    // Which room the socket of an upgrade's target is in, or none: the room area sets it at install.
    using RoomRule = std::function<std::optional<Room>(const std::string& socketTarget)>;
    void SetRoomRule(RoomRule rule) { roomRule_ = std::move(rule); }
    // The bearer token the socket of an upgrade's target names; the player's when it names none, as a
    // test's or the tour's bare socket is.
    std::string SocketBearer(const std::string& socketTarget) const;
    // Under the lock: a frame of the room to the open sockets in it, as a server routes its frames by room;
    // to every socket while no rule is set.
    void SendToRoom(const std::string& type, const google::protobuf::Message& message,
                    Room room = Room::Bingo) const;
    // Under the lock: the same to the player's own sockets in the room, for what is the player's alone (a
    // mute).
    void SendToPlayerInRoom(const std::string& type, const google::protobuf::Message& message,
                            Room room = Room::Bingo) const;
    Net::Testing::LoopbackWebSocketServer& Socket() const { return socket_; }

    // What other areas add to the room's join reply and how they take the client's room frames of a type
    // (the room area owns the join and the socket and hands these on). Registered at install; run on the
    // server's thread under the lock.
    using JoinPart = std::function<void(Api::JoinGameNotificationV2&)>;
    // What other areas add to the log-in reply's client configuration.
    using LogInPart = std::function<void(Api::ClientConfig&)>;
    void AddLogInPart(LogInPart part) { logInParts_.push_back(std::move(part)); }
    void FillLogIn(Api::ClientConfig& configs) const;
    using FrameHandler = std::function<void(const std::string& payload)>;
    void AddJoinPart(JoinPart part) { joinParts_.push_back(std::move(part)); }
    void FillJoin(Api::JoinGameNotificationV2& reply) const;
    void HandleClientFrames(const std::string& type, FrameHandler handler) {
        frameHandlers_[type] = std::move(handler);
    }
    // False when no area takes frames of the type.
    bool DispatchClientFrame(const std::string& type, const std::string& payload) const;
    // What other areas add to each round's rules and each card dealt (its cell prizes), and how they hear
    // of the player's daubs (each daub once, with the balls called so far). Registered at install; run
    // under the lock.
    using RoundPart = std::function<void(const std::string& roundId, Api::RoundRules& rules)>;
    using CardPart = std::function<void(Api::Card& card)>;
    using DaubPart =
        std::function<void(const Api::Card& card, int cellIndex, const std::vector<int>& called)>;
    void AddRoundPart(RoundPart rules, CardPart card, DaubPart daub) {
        roundParts_.push_back(RoundParts{std::move(rules), std::move(card), std::move(daub)});
    }
    void FillRules(const std::string& roundId, Api::RoundRules& rules) const;
    void FillCard(Api::Card& card) const;
    void TellDaub(const Api::Card& card, int cellIndex, const std::vector<int>& called) const;
    // What other areas do when the room ends a round: its id and whether the player held cards in it.
    // Registered at install; run under the lock.
    using RoundEndPart = std::function<void(const std::string& roundId, bool playerPlayed)>;
    void AddRoundEndPart(RoundEndPart part) { roundEndParts_.push_back(std::move(part)); }
    void TellRoundEnd(const std::string& roundId, bool playerPlayed) const;

private:
    // A frame to the open sockets whose targets the test takes; to every socket while no room rule is set.
    void SendWhere(const std::string& type, const google::protobuf::Message& message,
                   const std::function<bool(const std::string& socketTarget)>& heard) const;

    Net::Testing::LoopbackWebSocketServer& socket_;
    std::unique_ptr<Net::Testing::KeyPair> key_;
    std::vector<JoinPart> joinParts_;
    std::vector<LogInPart> logInParts_;
    std::map<std::string, FrameHandler> frameHandlers_;
    struct RoundParts {
        RoundPart rules;
        CardPart card;
        DaubPart daub;
    };
    std::vector<RoundParts> roundParts_;
    std::vector<RoundEndPart> roundEndParts_;
    RoomRule roomRule_;
};

}  // namespace Tovak::Backend
