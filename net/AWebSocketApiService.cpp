#include "net/AWebSocketApiService.h"

#include <google/protobuf/message.h>

#include <utility>

#include "framework/api/HttpApiErrorException.h"
#include "framework/api/NetworkErrorException.h"
#include "framework/logging/Log.h"
#include "net/ApiErrorReply.h"
#include "net/SocketFrame.h"
#include "platform/core/Base64.h"
#include "platform/core/FrameLoop.h"
#include "platform/rx/Exceptions.h"
#include "platform/url/UrlText.h"
#include "protocol/WebsocketNotificationTypesExtensions.h"
#include "protocol/WireEncoding.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Net {

namespace {

constexpr std::uint16_t kAbnormalClosure = 1006;
// An upgrade refused with it: the server did nothing and may be asked again.
constexpr int kServiceUnavailable = 503;

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

AWebSocketApiService::AWebSocketApiService(std::string className, WebSocketOptions options)
    : className_(std::move(className)), options_(std::move(options)) {}

AWebSocketApiService::~AWebSocketApiService() = default;

bool AWebSocketApiService::IsAlive() const {
    if (!webSocket_) {
        return false;
    }
    const auto state = webSocket_->GetState();
    return state == WebSocketConnection::State::Connecting || state == WebSocketConnection::State::Open;
}

bool AWebSocketApiService::IsOpen() const {
    return webSocket_ && webSocket_->GetState() == WebSocketConnection::State::Open;
}

void AWebSocketApiService::Initialize() {
    AApiService::Initialize();
    onMessage_.Subscribe([this](const std::string& text) { OnFrame(text); }).AddTo(*DisposeWithService);
    DisposeWithService->Add(Rx::Disposable::Create([this] {
        // Leaving the room: an open socket gets a normal close, finished in the background, so that the
        // server sees the leave as a leave; disposal never waits on the network.
        WebSocketConnection::CloseInBackground(std::move(webSocket_), CloseWaitSeconds);
        onOpen_.OnCompleted();
        onClose_.OnCompleted();
        onMessage_.OnCompleted();
        onError_.OnCompleted();
    }));
}

void AWebSocketApiService::Dispose() {
    alive_.Kill();
    AApiService::Dispose();
}

void AWebSocketApiService::Unregister() {
    webSocket_.reset();
}

Rx::Observable<Rx::Unit> AWebSocketApiService::CloseSocketAsync() {
    return Rx::Observable<>::Defer([this]() -> Rx::Observable<Rx::Unit> {
        if (!IsAlive()) {
            Unregister();
            return Rx::Observable<>::ReturnUnit();
        }
        WebSocketConnection* closing = webSocket_.get();
        closing->Close();
        auto forget = [this, closing] {
            if (webSocket_.get() == closing) {
                Unregister();
            }
        };
        return onClose_.Take(1)
            .AsUnitObservable()
            .Timeout(Core::TimeSpan::FromSeconds(CloseWaitSeconds), Core::TimeKind::Unscaled)
            .template Catch<Rx::TimeoutException>([this, closing](const Rx::TimeoutException&) {
                if (webSocket_.get() == closing) {
                    Unregister();
                    onClose_.OnNext(WebSocketCloseEvent{kAbnormalClosure, {}, false});
                }
                return Rx::Observable<>::ReturnUnit();
            })
            .Do(forget);
    });
}

Rx::Observable<Rx::Unit> AWebSocketApiService::Connect(std::string uri) {
    auto open = Rx::Observable<>::Create<Rx::Unit>([this, uri](const Rx::Observer<Rx::Unit>& observer) {
        Unregister();
        const std::optional<std::string> token =
            ApplicationApiService() ? ApplicationApiService()->Token() : std::nullopt;
        const std::string address =
            uri + "&token=" + Url::UrlText::EscapeDataString(token.value_or("")) + "&source=client";

        auto waits = std::make_shared<Rx::CompositeDisposable>();
        auto settled = std::make_shared<bool>(false);
        auto settle = [waits, settled] {
            *settled = true;
            waits->Dispose();
        };
        onOpen_.Take(1)
            .Subscribe([observer, settle](const Rx::Unit&) {
                settle();
                observer.OnNext(Rx::UnitValue);
                observer.OnCompleted();
            })
            .AddTo(*waits);
        onClose_.Take(1)
            .Subscribe([observer, settle](const WebSocketCloseEvent& close) {
                settle();
                observer.OnError(std::make_exception_ptr(Framework::NetworkErrorException(
                    "Web socket closed during join operation: reason=" + close.reason +
                    ", code=" + std::to_string(close.code) + ", wasClean=" + BoolText(close.wasClean))));
            })
            .AddTo(*waits);
        onError_.Take(1)
            .Subscribe([observer, settle](const WebSocketErrorEvent& error) {
                settle();
                // A refused upgrade fails as the server's answer, like a refused REST call, or as the network
                // error it makes of it.
                if (Rx::IsError<Framework::HttpApiErrorException>(error.exception) ||
                    Rx::IsError<Framework::NetworkErrorException>(error.exception)) {
                    observer.OnError(error.exception);
                    return;
                }
                observer.OnError(std::make_exception_ptr(
                    Framework::NetworkErrorException(error.message, error.exception)));
            })
            .AddTo(*waits);

        WebSocketHandlers handlers;
        handlers.onOpen = [this] { onOpen_.OnNext(Rx::UnitValue); };
        handlers.onClose = [this](const WebSocketCloseEvent& close) { onClose_.OnNext(close); };
        handlers.onMessage = [this](const std::string& text) { onMessage_.OnNext(text); };
        handlers.onError = [this](const std::string& message) {
            Framework::Log::Error(className_ + " OnError: " + message);
            onError_.OnNext(WebSocketErrorEvent{message, nullptr});
        };
        handlers.onRefused = [this, described =
                                        WebSocketConnection::Describe(uri)](const WebSocketRefusal& refusal) {
            const std::string message =
                "WebSocket " + described + " upgrade refused: HTTP/1.1 " + std::to_string(refusal.status);
            Framework::Log::Error(className_ + " OnError: " + message);
            // With the server's error in its body the refusal is the server's answer; without, a network
            // error as any failed upgrade. A 503 says the server did nothing and may be asked again: a
            // network error holding its answer, tried again as REST tries a request after one.
            Framework::HttpApiErrorException answer =
                HttpApiErrorFromReply(message, refusal.status, refusal.contentType, refusal.body);
            std::exception_ptr exception;
            if (answer.ApiServerError()) {
                exception = std::make_exception_ptr(std::move(answer));
                if (refusal.status == kServiceUnavailable) {
                    exception = std::make_exception_ptr(Framework::NetworkErrorException(message, exception));
                }
            }
            onError_.OnNext(WebSocketErrorEvent{message, exception});
        };
        webSocket_ = std::make_unique<WebSocketConnection>(address, std::move(handlers), options_);

        // Given up before it settled (a time limit): the attempt is dropped.
        return Rx::Disposable::Create([this, waits, settled, attempt = webSocket_.get()] {
            waits->Dispose();
            if (!*settled && webSocket_.get() == attempt) {
                Unregister();
            }
        });
    });
    return CloseSocketAsync().ContinueWith(open);
}

void AWebSocketApiService::Send(std::string_view type, const google::protobuf::Message& message,
                                std::function<void(bool written)> onWritten) {
    SocketFrame frame;
    frame.type = std::string(type);
    frame.payload = Core::Base64::Encode(Api::Encode(message));
    if (!webSocket_) {
        if (onWritten) {
            Core::PostToMainThread(alive_.Token(), [onWritten = std::move(onWritten)] { onWritten(false); });
        }
        return;
    }
    webSocket_->Send(frame.ToJson(), std::move(onWritten));
}

void AWebSocketApiService::OnFrame(const std::string& text) {
    std::string reason;
    const std::optional<SocketFrame> frame = SocketFrame::Parse(text, &reason);
    if (!frame) {
        Framework::Log::Error(className_ + " dropped a frame that is not a socket frame: " + reason);
        return;
    }
    const std::optional<std::string> payload = Core::Base64::Decode(frame->payload);
    if (!payload) {
        Framework::Log::Error(className_ + " dropped a " + frame->type +
                              " frame whose payload is not base64");
        return;
    }
    const auto type = Api::WebsocketNotificationTypesExtensions::TryParseWireName(frame->type);
    if (!type) {
        Framework::Log::Error("Unknown notification type " + frame->type);
        return;
    }
    try {
        ParseMessage(*type, *payload);
    } catch (...) {
        Framework::Log::Error(std::current_exception());
    }
}

}  // namespace Tovak::Net
