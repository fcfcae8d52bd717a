#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "backend/BackendArea.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "framework/Config.h"
#include "net/testing/LoopbackHttpsServer.h"
#include "net/testing/LoopbackWebSocketServer.h"

namespace Tovak::Backend {

class LogInArea;
class RoomArea;

// The game's back end on 127.0.0.1, for tests and the play program: net_testing's HTTPS server (its
// certificate made at start) and room websocket server (plain "ws", which the client speaks to a loopback
// address only), answering as the server does: "application/protobuf" bodies, JSON error bodies, the room
// socket's frames with base64 payloads. Its RSA key pair is made at start too; Environment() hands the
// configuration's test environment the public half.
//
// What it answers comes from its areas, one file each under areas/ (BackendAreas.cpp lists them), each
// registering its routes and its canned, seeded data. A path no area knows is answered 404 and listed by
// UnknownRequests(), so that a test keeps the calls explicit.
//
// Scripted by events, never by delays: a test calls an area's script (Room().CallBall(5)); the play
// program runs rounds with RoundDriver. Handlers run on the servers' threads; every member is safe from
// any thread.
class LocalBackend {
public:
    using Options = LocalBackendOptions;

    LocalBackend();
    explicit LocalBackend(Options options);
    ~LocalBackend();
    LocalBackend(const LocalBackend&) = delete;
    LocalBackend& operator=(const LocalBackend&) = delete;

    // The named test environment of the configuration that points the client at this back end.
    Framework::TestEnvironment Environment(const std::string& name = "Local") const;
    // The certificate the HTTPS server presents, for the client's one extra trusted certificate.
    const std::string& CertificatePem() const;
    const std::string& GameId() const;
    // The room the lobby lists with a room code, and the code.
    const std::string& CodedGameId() const;
    const std::string& CodedRoomCode() const;
    const std::string& SessionToken() const;
    // The "game_websocket_url" the log-in reply carries.
    std::string SocketUrl() const;

    // --- Areas
    // Makes the area with the shared state (and the arguments given) and installs its routes; for
    // BackendAreas.cpp.
    template <class T, class... Args>
    T& AddArea(Args&&... args) {
        auto area = std::make_unique<T>(*state_, std::forward<Args>(args)...);
        T& added = *area;
        added.Install(routes_);
        areas_.push_back(std::move(area));
        return added;
    }
    // The area of the type; throws std::logic_error when the back end has none.
    template <class T>
    T& Area() const {
        for (const auto& area : areas_) {
            if (auto* found = dynamic_cast<T*>(area.get())) {
                return *found;
            }
        }
        throw std::logic_error("The local back end has no such area");
    }
    LogInArea& LogIn() const;
    RoomArea& Room() const;
    // The shared state: the player, the lock. Lock it to read the player.
    BackendState& State() const { return *state_; }

    // --- Faults
    // Revokes the session token at the n-th call from now that carries it (1 for the next): that call and
    // every later one with the token are answered 401 until the client logs in again.
    void RevokeTokenAtCall(int n);
    // Answers the next calls to the path ("/rounds/round-1/bingo-call") that carry the session token, the
    // count given, 401 as for a revoked token, whatever log-ins come between.
    void RefuseTokenOnPath(const std::string& path, int count);
    // The next request to the path is handled as usual, its effect applied, and its connection then closed
    // without the reply.
    void CloseAfterHandlingNext(const std::string& path);

    // --- Records
    // The calls answered 401 for a revoked token, as "POST /path", in order.
    std::vector<std::string> RefusedTokenCalls() const;
    // Requests the servers hold unanswered.
    std::size_t HeldRequests() const;
    // Answers the held requests (404) once the client has given them up, so none counts as in flight.
    void ForgetHeldRequests();
    // The requests of one path, in order ("/games/room-1/join").
    std::vector<Net::Testing::RecordedRequest> RequestsTo(const std::string& path) const;
    std::vector<Net::Testing::RecordedRequest> Requests() const;
    std::size_t RequestCount() const;
    // Requests to paths no area answers, as "GET /path", in order of arrival.
    std::vector<std::string> UnknownRequests() const;
    // The socket upgrades' targets, and the client's frames.
    std::vector<std::string> UpgradeTargets() const;
    std::vector<std::string> Frames() const;
    std::size_t OpenSockets() const;

private:
    Net::Testing::ScriptStep Route(const Net::Testing::RecordedRequest& request);

    std::unique_ptr<Net::Testing::LoopbackHttpsServer> https_;
    std::unique_ptr<Net::Testing::LoopbackWebSocketServer> socket_;
    std::unique_ptr<BackendState> state_;
    BackendRoutes routes_;
    std::vector<std::unique_ptr<BackendArea>> areas_;
    // Under the state's lock.
    std::vector<std::string> unknown_;
    int revokeAtCall_ = 0;
    bool tokenRevoked_ = false;
    std::string refusedPath_;
    int refusalsOnPath_ = 0;
    std::string closeAfterPath_;
    std::vector<std::string> refusedTokenCalls_;
};

}  // namespace Tovak::Backend
