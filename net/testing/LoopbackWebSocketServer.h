#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/testing/TestCertificate.h"

namespace Tovak::Net::Testing {

// What the server does with one upgrade request.
enum class UpgradeStep {
    Accept,
    // Answers the refusal (403 "Forbidden" unless SetRefusal says otherwise): the handshake is declined.
    Refuse,
    // Keeps the request unanswered until ReleaseUpgrades (or until the client gives up).
    Hold,
};

// A websocket server on 127.0.0.1 at a free port (Boost.Beast), plain "ws" or, with tls, "wss" under a
// certificate made when it starts. Scripted by events, never by delays: upgrades follow a script (one step
// per upgrade request in order, the last step repeating; Accept without one), a client frame may drop the
// connection, and the test sends frames, closes and drops when it chooses. Every upgrade request and every
// client frame is recorded and wakes the main thread, so a test waits for it with
// TestDriver::PumpIoUntil([&] { return server.Frames().size() >= n; }). Safe from any thread.
class LoopbackWebSocketServer {
public:
    struct Options {
        bool tls = false;
        // Stops reading once a connection is open: client frames are not recorded and a close is never
        // answered.
        bool deaf = false;
    };

    LoopbackWebSocketServer();
    explicit LoopbackWebSocketServer(Options options);
    ~LoopbackWebSocketServer();
    LoopbackWebSocketServer(const LoopbackWebSocketServer&) = delete;
    LoopbackWebSocketServer& operator=(const LoopbackWebSocketServer&) = delete;

    // "ws://127.0.0.1:<port>/" or "wss://127.0.0.1:<port>/".
    std::string BaseUrl() const;
    // Empty without tls.
    const std::string& CertificatePem() const { return certificate_.certificatePem; }

    void ScriptUpgrades(std::vector<UpgradeStep> steps);
    // Accepts every held upgrade.
    void ReleaseUpgrades();
    std::size_t HeldCount() const;
    // Drops the connection, without a close frame, when a client frame matches (it is recorded first).
    void DropOnClientFrame(std::function<bool(const std::string&)> matches);

    // An open connection: its number (from 1, in the order the connections opened) and its upgrade's
    // target (path and query), by which a test or the back end tells whose it is.
    struct Connection {
        std::uint64_t id = 0;
        std::string target;
    };

    // A text frame to every open connection.
    void Send(const std::string& text);
    // A text frame to the connection of the number, if it is still open.
    void SendTo(std::uint64_t id, const std::string& text);
    // A text frame to each open connection of the numbers; frames to one connection keep their order
    // whichever of the sends carried them.
    void SendTo(const std::vector<std::uint64_t>& ids, const std::string& text);
    // A close frame with the code and reason to every open connection.
    void Close(std::uint16_t code, const std::string& reason);
    // Drops every connection without a close frame.
    void Drop();
    // A close frame with the code and reason to every open connection, then a reset: the client's echo of
    // the close fails.
    void CloseThenReset(std::uint16_t code, const std::string& reason);
    // A text frame header announcing 2^62 bytes to every open connection, and nothing after it.
    void SendOversizedFrameHeader();
    // What a refused upgrade is answered with.
    void SetRefusal(int status, const std::string& contentType, const std::string& body);

    // The targets (path and query) of the upgrade requests, in order.
    std::vector<std::string> UpgradeTargets() const;
    // The connections open now, and all that have been opened.
    std::size_t OpenCount() const;
    std::size_t OpenedCount() const;
    std::vector<Connection> OpenConnections() const;
    // The client's text frames, in arrival order.
    std::vector<std::string> Frames() const;
    // The codes of the client's close frames, in arrival order (0 for a close without a code).
    std::vector<std::uint16_t> ClientCloseCodes() const;

private:
    struct Impl;
    TestCertificate certificate_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Tovak::Net::Testing
