#pragma once

#include <string>
#include <string_view>

#include <boost/url/url_view.hpp>

// OpenSSL's context and connection, without their header.
struct ssl_ctx_st;
struct ssl_st;

namespace Tovak::Net {

// The server a client's URL names, as its connection needs it: where to connect, whose certificate to
// expect, and what the request line and Host header carry.
struct ServerAddress {
    bool hostIsIp = false;
    std::string host;
    std::string port;
    // Path and query, as the request line sends them.
    std::string target;
    // "host:port" as the address names it, for the Host header.
    std::string hostHeader;
};

// The server of a URL whose scheme and host the caller has checked; the port is defaultPort when the URL
// names none.
ServerAddress ServerAddressOf(const boost::urls::url_view& url, std::string_view defaultPort);

// A client context speaks TLS 1.2 or later and verifies the peer's certificate (against the store the
// caller sets).
void ConfigureClientTls(ssl_ctx_st* context);

// The connection asks for the server by name (SNI) and accepts only a certificate for that name, or for
// that address when the server is named by its IP address.
void ExpectServer(ssl_st* connection, const ServerAddress& server);

}  // namespace Tovak::Net
