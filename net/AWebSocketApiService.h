#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "net/AApiService.h"
#include "net/WebSocketConnection.h"
#include "platform/core/Liveness.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace google::protobuf {
class Message;
}  // namespace google::protobuf

namespace Tovak::Api {
enum WebsocketNotificationTypes : int;
}  // namespace Tovak::Api

namespace Tovak::Net {

// The base of every room API service: one websocket to the room at a time, its events on the main thread,
// the JSON frames with their base64 payloads decoded and handed to ParseMessage, and the client's own
// frames encoded and sent. Main thread only.
class AWebSocketApiService : public AApiService {
public:
    // How long CloseSocketAsync waits for the close before it drops the connection (unscaled time).
    static constexpr double CloseWaitSeconds = 5;

    ~AWebSocketApiService() override;

    Rx::Observable<Rx::Unit> OnOpen() const { return onOpen_; }
    Rx::Observable<WebSocketCloseEvent> OnClose() const { return onClose_; }
    Rx::Observable<std::string> OnMessage() const { return onMessage_; }
    Rx::Observable<WebSocketErrorEvent> OnError() const { return onError_; }

    // A socket exists and is connecting or open.
    bool IsAlive() const;
    // A socket exists and is open: what it is given is written.
    bool IsOpen() const;

    void Initialize() override;
    void Dispose() override;

    // Closes the current connection if it is alive and waits for its close, at most CloseWaitSeconds: then
    // the connection is dropped and a close 1006, not clean, is published. Yields one value and completes.
    virtual Rx::Observable<Rx::Unit> CloseSocketAsync();

protected:
    // The class name starts the error log lines ("BingoApiService OnError: …").
    explicit AWebSocketApiService(std::string className, WebSocketOptions options = {});

    // Closes the previous connection, then opens one to the address with "&token=" (the session token,
    // percent-encoded) and "&source=client" appended; the address must already carry a query. Yields when
    // the socket opens; fails with NetworkErrorException when it closes or errs first. Disposing the
    // subscription before it opens drops the attempt.
    Rx::Observable<Rx::Unit> Connect(std::string uri);

    // Sends one frame of the type with the message as its payload. The outcome (written or not) comes to
    // onWritten on the main thread; a frame given to a socket that is not open is not sent.
    void Send(std::string_view type, const google::protobuf::Message& message,
              std::function<void(bool written)> onWritten = {});

    // Decodes and acts on one notification; true when the subclass handled the type. Throwing drops the
    // frame with an error line.
    virtual bool ParseMessage(Api::WebsocketNotificationTypes type, const std::string& payload) = 0;

    const std::string& ClassName() const { return className_; }

private:
    void OnFrame(const std::string& text);
    // Forgets the current connection: its events stop reaching the streams.
    void Unregister();

    std::string className_;
    WebSocketOptions options_;
    std::unique_ptr<WebSocketConnection> webSocket_;
    Rx::Subject<Rx::Unit> onOpen_;
    Rx::Subject<WebSocketCloseEvent> onClose_;
    Rx::Subject<std::string> onMessage_;
    Rx::Subject<WebSocketErrorEvent> onError_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Net
