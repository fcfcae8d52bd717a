#pragma once

// The loopback websocket session's members, for the units that compile them. Each member is compiled for a
// stream type in one unit (LoopbackWebSocket<Plain|Tls><Part>.cpp instantiates it); the declarations at the
// end keep every other unit from compiling it again, so that a unit holds only its part of Beast's
// handshakes, reads and writes (all of the TLS session in one unit took over four minutes and 3 GB under the
// sanitizers).

#include "net/testing/LoopbackWebSocketServerImpl.h"

namespace Tovak::Net::Testing {

template <class Stream>
void LoopbackWebSocketServer::Impl::Session<Stream>::Start() {
    if constexpr (kSecure) {
        ws_.next_layer().async_handshake(ssl::stream_base::server,
                                         [self = this->shared_from_this()](beast::error_code error) {
                                             if (!error) {
                                                 self->ReadUpgrade();
                                             }
                                         });
    } else {
        ReadUpgrade();
    }
}

template <class Stream>
void LoopbackWebSocketServer::Impl::Session<Stream>::Accept() {
    ws_.async_accept(request_, [self = this->shared_from_this()](beast::error_code error) {
        if (error) {
            return self->Drop();
        }
        // A client's close code is recorded as its frame arrives, before the echo goes back: once the
        // client has seen its close end, the server has the code.
        self->ws_.control_callback([session = self.get()](websocket::frame_type kind, beast::string_view) {
            if (kind == websocket::frame_type::close) {
                std::lock_guard lock(session->server_.mutex);
                session->server_.closeCodes.push_back(static_cast<std::uint16_t>(session->ws_.reason().code));
            }
        });
        self->server_.Opened(self, std::string(self->request_.target()));
        Core::WakeMainThread();
        if (!self->server_.options.deaf) {
            self->Read();
        }
    });
}

template <class Stream>
void LoopbackWebSocketServer::Impl::Session<Stream>::Send(std::string text) {
    writes_.push_back(std::move(text));
    if (writes_.size() == 1) {
        WriteFront();
    }
}

template <class Stream>
void LoopbackWebSocketServer::Impl::Session<Stream>::Close(websocket::close_reason reason) {
    ws_.async_close(reason, [self = this->shared_from_this()](beast::error_code) {
        self->server_.Ended(self.get());
        Core::WakeMainThread();
    });
}

template <class Stream>
void LoopbackWebSocketServer::Impl::Session<Stream>::WriteRaw(std::string bytes, bool reset) {
    auto data = std::make_shared<std::string>(std::move(bytes));
    asio::async_write(ws_.next_layer(), asio::buffer(*data),
                      [self = this->shared_from_this(), data, reset](beast::error_code error, std::size_t) {
                          if (!error && reset) {
                              self->Reset();
                          }
                      });
}

template <class Stream>
void LoopbackWebSocketServer::Impl::Session<Stream>::Drop() {
    beast::error_code ignored;
    beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
    beast::get_lowest_layer(ws_).socket().close(ignored);
    server_.Ended(this);
    Core::WakeMainThread();
}

// Resets the connection (no FIN): what was written before still reaches the client, and whatever the client
// sends next fails.
template <class Stream>
void LoopbackWebSocketServer::Impl::Session<Stream>::Reset() {
    beast::error_code ignored;
    auto& socket = beast::get_lowest_layer(ws_).socket();
    socket.set_option(asio::socket_base::linger(true, 0), ignored);
    socket.close(ignored);
    server_.Ended(this);
    Core::WakeMainThread();
}

template <class Stream>
void LoopbackWebSocketServer::Impl::Session<Stream>::ReadUpgrade() {
    http::async_read(ws_.next_layer(), buffer_, request_,
                     [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                         if (error) {
                             return;
                         }
                         self->Upgrade();
                     });
}

template <class Stream>
void LoopbackWebSocketServer::Impl::Session<Stream>::Upgrade() {
    switch (server_.Decide(std::string(request_.target()))) {
        case UpgradeStep::Accept:
            return Accept();
        case UpgradeStep::Hold: {
            std::lock_guard lock(server_.mutex);
            server_.held.push_back(this->shared_from_this());
            return;
        }
        case UpgradeStep::Refuse: {
            auto response = std::make_shared<http::response<http::string_body>>();
            {
                std::lock_guard lock(server_.mutex);
                response->result(static_cast<unsigned>(server_.refusalStatus));
                response->set(http::field::content_type, server_.refusalContentType);
                response->body() = server_.refusalBody;
            }
            response->version(11);
            response->prepare_payload();
            http::async_write(ws_.next_layer(), *response,
                              [self = this->shared_from_this(), response](beast::error_code, std::size_t) {
                                  self->Drop();
                              });
            return;
        }
    }
}

template <class Stream>
void LoopbackWebSocketServer::Impl::Session<Stream>::Read() {
    ws_.async_read(frame_, [self = this->shared_from_this()](beast::error_code error, std::size_t) {
        if (error) {
            self->server_.Ended(self.get());
            Core::WakeMainThread();
            return;
        }
        const std::string text = beast::buffers_to_string(self->frame_.data());
        self->frame_.consume(self->frame_.size());
        if (self->server_.Record(text)) {
            return self->Drop();
        }
        self->Read();
    });
}

template <class Stream>
void LoopbackWebSocketServer::Impl::Session<Stream>::WriteFront() {
    ws_.text(true);
    ws_.async_write(asio::buffer(writes_.front()),
                    [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                        self->writes_.pop_front();
                        if (!error && !self->writes_.empty()) {
                            self->WriteFront();
                        }
                    });
}

// Over TCP: the handshake in LoopbackWebSocketPlainSession.cpp, the frames both ways in
// LoopbackWebSocketPlainTraffic.cpp.
extern template void LoopbackWebSocketServer::Impl::Session<PlainStream>::Start();
extern template void LoopbackWebSocketServer::Impl::Session<PlainStream>::Drop();
extern template void LoopbackWebSocketServer::Impl::Session<PlainStream>::Reset();
extern template void LoopbackWebSocketServer::Impl::Session<PlainStream>::ReadUpgrade();
extern template void LoopbackWebSocketServer::Impl::Session<PlainStream>::Upgrade();
extern template void LoopbackWebSocketServer::Impl::Session<PlainStream>::Accept();
extern template void LoopbackWebSocketServer::Impl::Session<PlainStream>::Read();
extern template void LoopbackWebSocketServer::Impl::Session<PlainStream>::Send(std::string);
extern template void LoopbackWebSocketServer::Impl::Session<PlainStream>::WriteFront();
extern template void LoopbackWebSocketServer::Impl::Session<PlainStream>::Close(websocket::close_reason);
extern template void LoopbackWebSocketServer::Impl::Session<PlainStream>::WriteRaw(std::string, bool);
// Over TLS: the TLS handshake and the upgrade's read in LoopbackWebSocketTlsSession.cpp, the upgrade's
// refusal in LoopbackWebSocketTlsUpgrade.cpp, its acceptance in LoopbackWebSocketTlsAccept.cpp and the
// frames both ways in LoopbackWebSocketTlsTraffic.cpp.
extern template void LoopbackWebSocketServer::Impl::Session<TlsStream>::Start();
extern template void LoopbackWebSocketServer::Impl::Session<TlsStream>::Drop();
extern template void LoopbackWebSocketServer::Impl::Session<TlsStream>::Reset();
extern template void LoopbackWebSocketServer::Impl::Session<TlsStream>::ReadUpgrade();
extern template void LoopbackWebSocketServer::Impl::Session<TlsStream>::Upgrade();
extern template void LoopbackWebSocketServer::Impl::Session<TlsStream>::Accept();
extern template void LoopbackWebSocketServer::Impl::Session<TlsStream>::Read();
extern template void LoopbackWebSocketServer::Impl::Session<TlsStream>::Send(std::string);
extern template void LoopbackWebSocketServer::Impl::Session<TlsStream>::WriteFront();
extern template void LoopbackWebSocketServer::Impl::Session<TlsStream>::Close(websocket::close_reason);
extern template void LoopbackWebSocketServer::Impl::Session<TlsStream>::WriteRaw(std::string, bool);

}  // namespace Tovak::Net::Testing
