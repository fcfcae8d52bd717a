/*
 * Runs one client connection from name lookup to close as a chain of asynchronous steps: Start,
 * Connect, Secure for TLS, Upgrade, then Read again after each message. Every handler holds a
 * shared pointer to the session, which keeps it alive while an operation is pending. Texts wait in
 * writes_ and go out one after another, while open_ and closing_ tell Write, Close and Fail how
 * far the connection has come. Fail and Closed settle the queued writes before they report the
 * close through impl_. No member takes a lock, so calls and handlers must not overlap.
 */
#pragma once

// The websocket session's members, for the units that compile them. Each member is compiled for a stream
// type in one unit (WebSocket<Plain|Tls><Part>.cpp instantiates it); the declarations at the end keep every
// other unit from compiling it again, so that a unit holds only its part of Beast's handshakes, reads and
// writes (both sessions in one unit took nearly four minutes and over 3 GB under the sanitizers).

#include "net/WebSocketConnectionImpl.h"

namespace Tovak::Net {

// The session must already be owned by a shared_ptr, since shared_from_this() throws otherwise;
// this also rules out a call from its constructor. A Drop during the lookup cancels it, and the
// handler then reaches Fail with operation_aborted, which is not posted as an error.
template <class Stream>
void WebSocketConnection::Impl::Session<Stream>::Start() {
    auto self = this->shared_from_this();
    resolver_.async_resolve(impl_.address_.host, impl_.address_.port,
                            [self](beast::error_code error, tcp::resolver::results_type results) {
                                if (error) {
                                    return self->Fail("resolve", error);
                                }
                                self->Connect(results);
                            });
}

// Accepts a text only between the upgrade and the start of a close. Outside that span the text is
// not kept for later: its id is reported as unsent at once, so the caller still gets an answer for
// it.
template <class Stream>
void WebSocketConnection::Impl::Session<Stream>::Write(std::string text, std::uint64_t id) {
    if (!open_ || closing_) {
        impl_.PostSent(id, false);
        return;
    }
    writes_.emplace_back(std::move(text), id);
    // A size of one means the queue was empty, so no earlier write will go on to this text. With
    // a, b and c written in a row, a starts at size 1, while b and c wait at sizes 2 and 3 for the
    // handler in WriteFront. Starting them here would overlap writes, which Beast forbids.
    if (writes_.size() == 1) {
        WriteFront();
    }
}

// The first call wins: a later one returns early and its code is dropped. An open connection goes
// through the closing handshake and reports the code and reason the server gave. Before the
// upgrade there is no websocket to close, so the socket is dropped and an abnormal close is posted
// at once.
template <class Stream>
void WebSocketConnection::Impl::Session<Stream>::Close(std::uint16_t code) {
    if (closing_) {
        return;
    }
    closing_ = true;
    // Kept even when the connection is not open yet, because the handler in Upgrade may still need
    // it.
    closeCode_ = code;
    if (!open_) {
        Drop();
        impl_.PostClose(WebSocketCloseEvent{kAbnormalClosure, {}, false});
        return;
    }
    ws_.async_close(static_cast<websocket::close_code>(closeCode_),
                    [self = this->shared_from_this()](beast::error_code error) {
                        // Texts still queued can no longer go out, so their ids are settled before
                        // the close is posted.
                        self->FailWrites();
                        if (error) {
                            self->Drop();
                            return self->impl_.PostClose(WebSocketCloseEvent{kAbnormalClosure, {}, false});
                        }
                        const websocket::close_reason& reason = self->ws_.reason();
                        self->impl_.PostClose(WebSocketCloseEvent{
                            static_cast<std::uint16_t>(reason.code),
                            std::string(reason.reason.data(), reason.reason.size()), true});
                    });
}

// Tries the resolved endpoints in turn and fails only when none accepts: with two addresses, a
// refusal by the first still leaves the second. The next step is chosen at compile time.
template <class Stream>
void WebSocketConnection::Impl::Session<Stream>::Connect(const tcp::resolver::results_type& results) {
    beast::get_lowest_layer(ws_).async_connect(
        results, [self = this->shared_from_this()](beast::error_code error, const tcp::endpoint&) {
            if (error) {
                return self->Fail("connect", error);
            }
            if constexpr (kSecure) {
                self->Secure();
            } else {
                self->Upgrade();
            }
        });
}

// The test on kSecure is repeated here because explicit instantiation compiles this member for the
// plain stream too, whose next layer has no TLS handle or handshake. Without it that unit would
// not compile.
template <class Stream>
void WebSocketConnection::Impl::Session<Stream>::Secure() {
    if constexpr (kSecure) {
        ExpectServer(ws_.next_layer().native_handle(), impl_.address_);
        ws_.next_layer().async_handshake(ssl::stream_base::client,
                                         [self = this->shared_from_this()](beast::error_code error) {
                                             if (error) {
                                                 return self->Fail("TLS handshake", error);
                                             }
                                             self->Upgrade();
                                         });
    }
}

// Sends the HTTP upgrade and sorts its outcome three ways: a declining reply goes to Refused with
// its details, another error goes to Fail, and success opens the session and starts the read loop.
// The reply is a member because Beast fills it in after this call has returned.
template <class Stream>
void WebSocketConnection::Impl::Session<Stream>::Upgrade() {
    // Beast's own time-outs are only a distant safety net: the callers time the connect themselves.
    beast::get_lowest_layer(ws_).expires_never();
    // For a client, the suggested settings limit the opening and closing handshakes but set no
    // idle limit, so a quiet connection is not ended by them.
    ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
    ws_.async_handshake(
        upgradeReply_, impl_.address_.hostHeader, impl_.address_.target,
        [self = this->shared_from_this()](beast::error_code error) {
            // A 403 reply, for example, goes to Refused with its status and body, while a
            // connection lost before any reply goes to Fail.
            if (error == websocket::error::upgrade_declined && self->upgradeReply_.result_int() != 101) {
                return self->Refused();
            }
            if (error) {
                return self->Fail("upgrade", error);
            }
            self->open_ = true;
            self->impl_.PostOpen();
            // Close may have been called while a finished handshake's handler was still waiting to
            // run. The flag is cleared first, since Close returns at once when it is set; the
            // second call then takes the open path with the stored code.
            if (self->closing_) {
                self->closing_ = false;
                self->Close(self->closeCode_);
            }
            self->Read();
        });
}

// Reads one whole message, posts it and starts the next read from the handler, so the calls do not
// nest on the stack. Text and binary messages are posted alike. The order of the error tests
// matters: each special case must come before the general Fail, which would report an abnormal
// close instead.
template <class Stream>
void WebSocketConnection::Impl::Session<Stream>::Read() {
    ws_.async_read(buffer_, [self = this->shared_from_this()](beast::error_code error, std::size_t) {
        if (error == websocket::error::closed) {
            const websocket::close_reason& reason = self->ws_.reason();
            self->FailWrites();
            return self->impl_.PostClose(
                WebSocketCloseEvent{static_cast<std::uint16_t>(reason.code),
                                    std::string(reason.reason.data(), reason.reason.size()), true});
        }
        if (error && self->closing_) {
            // Our own closing handshake is under way: its end reports the close.
            return;
        }
        if (error == websocket::error::message_too_big) {
            // The stream answered the frame with a close 1009 of its own.
            return self->Closed(WebSocketCloseEvent{kMessageTooBig, {}, false});
        }
        // If the server sends 1001 and the connection then breaks, the event carries 1001 with a
        // false last field. Without a close frame the code is none, and Fail reports the loss.
        if (error && self->ws_.reason().code != websocket::close_code::none) {
            // The server's close frame came first; its echo or the teardown failed. The close code is
            // still the server's.
            const websocket::close_reason& reason = self->ws_.reason();
            return self->Closed(WebSocketCloseEvent{static_cast<std::uint16_t>(reason.code),
                                                    std::string(reason.reason.data(), reason.reason.size()),
                                                    false});
        }
        if (error) {
            return self->Fail("read", error);
        }
        // Pings and pongs are answered inside the stream and never reach here: only data frames.
        self->impl_.PostMessage(beast::buffers_to_string(self->buffer_.data()));
        // Beast appends to the buffer, so it must be emptied here: otherwise "ab" followed by "cd"
        // would be posted as "ab" and then "abcd".
        self->buffer_.consume(self->buffer_.size());
        self->Read();
    });
}

// Writes the oldest queued text as one message. asio::buffer only points at the string, which is
// why the text is written from the queue and not from a local copy.
template <class Stream>
void WebSocketConnection::Impl::Session<Stream>::WriteFront() {
    ws_.text(true);
    ws_.async_write(asio::buffer(writes_.front().first),
                    [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                        const std::uint64_t id = self->writes_.front().second;
                        self->writes_.pop_front();
                        self->impl_.PostSent(id, !error);
                        // A failed write gives up the texts behind it as well, but posts no close;
                        // that is left to the read or the closing handshake.
                        if (error) {
                            return self->FailWrites();
                        }
                        if (!self->writes_.empty()) {
                            self->WriteFront();
                        }
                    });
}

// Answers each queued id with false and empties the queue, so a second call finds nothing and does
// not answer an id twice.
template <class Stream>
void WebSocketConnection::Impl::Session<Stream>::FailWrites() {
    for (const auto& [text, id] : writes_) {
        impl_.PostSent(id, false);
    }
    writes_.clear();
}

// Ends the session after a failed step: unsent ids first, then the error, then the close. The
// error is left out when an open connection is already closing, as the failure then belongs to the
// close, and when the operation was cancelled, as Drop does that itself. The abnormal close is
// posted either way.
template <class Stream>
void WebSocketConnection::Impl::Session<Stream>::Fail(const char* what, const beast::error_code& error) {
    FailWrites();
    if (!closing_ || !open_) {
        if (error != asio::error::operation_aborted) {
            impl_.PostError(what, error);
        }
    }
    Drop();
    impl_.PostClose(WebSocketCloseEvent{kAbnormalClosure, {}, false});
}

// Ends the session with an event the caller has worked out, without posting an error; Fail is the
// counterpart for endings that have only an error code.
template <class Stream>
void WebSocketConnection::Impl::Session<Stream>::Closed(WebSocketCloseEvent event) {
    FailWrites();
    Drop();
    impl_.PostClose(std::move(event));
}

// Posts the server's answer before the close, so the listener knows the reason when the close
// arrives. A reply without a content type gives an empty string there.
template <class Stream>
void WebSocketConnection::Impl::Session<Stream>::Refused() {
    WebSocketRefusal refusal;
    refusal.status = static_cast<int>(upgradeReply_.result_int());
    refusal.contentType = std::string(upgradeReply_[beast::http::field::content_type]);
    refusal.body = upgradeReply_.body();
    impl_.PostRefused(std::move(refusal));
    Closed(WebSocketCloseEvent{kAbnormalClosure, {}, false});
}

// Cuts the TCP connection at the lowest layer, with no websocket close frame or TLS shutdown.
// Pending operations end with an error, so their handlers still run. Errors are ignored because
// the socket may never have connected or may already be closed, as when Close drops it and an
// aborted step then comes through Fail.
template <class Stream>
void WebSocketConnection::Impl::Session<Stream>::Drop() {
    beast::error_code ignored;
    resolver_.cancel();
    beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
    beast::get_lowest_layer(ws_).socket().close(ignored);
}

// Over TCP: every member in WebSocketPlainSession.cpp.
extern template void WebSocketConnection::Impl::Session<PlainWebSocket>::Start();
extern template void WebSocketConnection::Impl::Session<PlainWebSocket>::Write(std::string, std::uint64_t);
extern template void WebSocketConnection::Impl::Session<PlainWebSocket>::Close(std::uint16_t);
extern template void WebSocketConnection::Impl::Session<PlainWebSocket>::Connect(
    const tcp::resolver::results_type&);
extern template void WebSocketConnection::Impl::Session<PlainWebSocket>::Secure();
extern template void WebSocketConnection::Impl::Session<PlainWebSocket>::Upgrade();
extern template void WebSocketConnection::Impl::Session<PlainWebSocket>::Read();
extern template void WebSocketConnection::Impl::Session<PlainWebSocket>::WriteFront();
extern template void WebSocketConnection::Impl::Session<PlainWebSocket>::FailWrites();
extern template void WebSocketConnection::Impl::Session<PlainWebSocket>::Fail(const char*,
                                                                              const beast::error_code&);
extern template void WebSocketConnection::Impl::Session<PlainWebSocket>::Closed(WebSocketCloseEvent);
extern template void WebSocketConnection::Impl::Session<PlainWebSocket>::Refused();
extern template void WebSocketConnection::Impl::Session<PlainWebSocket>::Drop();
// Over TLS: the connection, the handshakes and the endings in WebSocketTlsSession.cpp, the frames both ways
// and the closing handshake in WebSocketTlsTraffic.cpp.
extern template void WebSocketConnection::Impl::Session<TlsWebSocket>::Start();
extern template void WebSocketConnection::Impl::Session<TlsWebSocket>::Connect(
    const tcp::resolver::results_type&);
extern template void WebSocketConnection::Impl::Session<TlsWebSocket>::Secure();
extern template void WebSocketConnection::Impl::Session<TlsWebSocket>::Upgrade();
extern template void WebSocketConnection::Impl::Session<TlsWebSocket>::FailWrites();
extern template void WebSocketConnection::Impl::Session<TlsWebSocket>::Fail(const char*,
                                                                            const beast::error_code&);
extern template void WebSocketConnection::Impl::Session<TlsWebSocket>::Closed(WebSocketCloseEvent);
extern template void WebSocketConnection::Impl::Session<TlsWebSocket>::Refused();
extern template void WebSocketConnection::Impl::Session<TlsWebSocket>::Drop();
extern template void WebSocketConnection::Impl::Session<TlsWebSocket>::Write(std::string, std::uint64_t);
extern template void WebSocketConnection::Impl::Session<TlsWebSocket>::Close(std::uint16_t);
extern template void WebSocketConnection::Impl::Session<TlsWebSocket>::Read();
extern template void WebSocketConnection::Impl::Session<TlsWebSocket>::WriteFront();

}  // namespace Tovak::Net
