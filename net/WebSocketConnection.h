#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Tovak::Net {

// Settings of a websocket connection that are fixed when it is made.
struct WebSocketOptions {
    // Tests only: one more certificate (PEM) trusted beside the system's authorities, for a loopback server.
    std::string extraTrustedCertificatePem;
};

// How a connection ended: the close code and reason of the first close frame received, and whether the
// closing handshake completed. A close frame received and then a failed echo keeps the frame's code, not
// clean; a frame over the size limit ends with 1009 (the code sent to the server), whatever the server
// writes after it; a connection that drops without a close frame ends with 1006 ("abnormal"), not clean.
struct WebSocketCloseEvent {
    std::uint16_t code = 0;
    std::string reason;
    bool wasClean = false;
};

// A socket error as the room API publishes it: a message (never the address's query) and, when there is
// one, the exception behind it.
struct WebSocketErrorEvent {
    std::string message;
    std::exception_ptr exception;
};

// An upgrade the server answered with an HTTP status instead of 101: the status, the reply's Content-Type
// and its body (a refusal often carries the server's JSON error).
struct WebSocketRefusal {
    int status = 0;
    std::string contentType;
    std::string body;
};

// What a connection reports, always on the main thread and in the order the socket thread saw it: at most
// one Open, data frames, errors, then exactly one Close (unless the connection is destroyed first).
struct WebSocketHandlers {
    std::function<void()> onOpen;
    std::function<void(const WebSocketCloseEvent&)> onClose;
    std::function<void(const std::string&)> onMessage;
    // A message without the address's query (the token): scheme, host and path only.
    std::function<void(const std::string&)> onError;
    // A refused upgrade, in place of onError; the close follows.
    std::function<void(const WebSocketRefusal&)> onRefused;
};

// One websocket client connection on Boost.Beast, with a socket thread of its own: "wss" with TLS 1.2 or
// newer, the peer's certificate and host verified against the system's authorities; plain "ws" only to a
// loopback address. Connecting starts at construction, without blocking. The socket thread never touches
// the caller's state: it posts every event to the main thread, bound to this object's life, so nothing
// arrives once it is destroyed. The connection is an IoActivity from construction until its close is posted.
// Main thread only.
class WebSocketConnection {
public:
    enum class State { Connecting, Open, Closing, Closed };
    // Whether the frame was written to the socket.
    using SendCallback = std::function<void(bool written)>;

    // Throws std::invalid_argument for an address that is not "wss", or "ws" to a loopback address.
    WebSocketConnection(const std::string& url, WebSocketHandlers handlers, const WebSocketOptions& options);
    // Drops the connection at once, without a closing handshake; no handler is called afterwards.
    ~WebSocketConnection();
    WebSocketConnection(const WebSocketConnection&) = delete;
    WebSocketConnection& operator=(const WebSocketConnection&) = delete;

    // As seen on the main thread: Open once onOpen ran, Closing from Close, Closed once onClose ran.
    State GetState() const { return state_; }

    // Queues one text frame on the socket thread; the callback gets its outcome on the main thread. A frame
    // given to a connection that is not open is not sent: the callback gets false on the next turn.
    void Send(std::string text, SendCallback done = {});
    // Starts the closing handshake (no status code unless one is given, no reason); onClose follows when it
    // ends.
    void Close(std::uint16_t code = 0);
    // Leaves the connection: an open one gets a normal close (1000) and lives on, without its handlers,
    // until the close ends or the bound passes on the unscaled clock, then it is dropped; any other is
    // dropped at once. Never waits.
    static void CloseInBackground(std::unique_ptr<WebSocketConnection> connection, double boundSeconds);
    // How many connections are closing in the background.
    static std::size_t ClosingInBackground();

    // The address as logs may show it: scheme, host, port and path, never the query.
    static std::string Describe(const std::string& url);

private:
    struct Impl;
    void Finish(std::uint64_t id, bool written);
    // Every send still waiting gets false: the connection ended before it was written.
    void FailPending();

    static void ForgetClosing(const WebSocketConnection* connection);

    // Shared so that a posted event keeps its handler while the handler destroys this connection.
    std::shared_ptr<const WebSocketHandlers> handlers_;
    State state_ = State::Connecting;
    std::uint64_t lastSendId_ = 0;
    std::map<std::uint64_t, SendCallback> pending_;
    std::shared_ptr<Impl> impl_;
};

}  // namespace Tovak::Net
