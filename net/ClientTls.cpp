/*
 * Splits a URL into the parts a TLS connection needs and tells OpenSSL what to check the server
 * against. The version and verification settings belong to the context; the expected name or
 * address is set on each connection, before its handshake.
 */
#include "net/ClientTls.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

namespace Tovak::Net {

ServerAddress ServerAddressOf(const boost::urls::url_view& url, std::string_view defaultPort) {
    ServerAddress server;
    server.hostIsIp =
        url.host_type() == boost::urls::host_type::ipv4 || url.host_type() == boost::urls::host_type::ipv6;
    // An IPv6 address comes without its brackets here, the form the certificate check parses;
    // hostHeader keeps them.
    server.host = url.host_address();
    server.port = url.has_port() ? std::string(url.port()) : std::string(defaultPort);
    server.target = url.encoded_path().empty() ? "/" : std::string(url.encoded_path());
    if (url.has_query()) {
        server.target += "?" + std::string(url.encoded_query());
    }
    server.hostHeader = std::string(url.encoded_host_and_port());
    return server;
}

void ConfigureClientTls(SSL_CTX* context) {
    // The minimum version leaves out SSL 3, TLS 1.0 and 1.1.
    SSL_CTX_set_options(context, SSL_OP_ALL);
    SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
}

void ExpectServer(SSL* connection, const ServerAddress& server) {
    if (server.hostIsIp) {
        // SNI carries DNS names only, so none is sent for an address.
        X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(connection), server.host.c_str());
    } else {
        SSL_set_tlsext_host_name(connection, server.host.c_str());
        SSL_set1_host(connection, server.host.c_str());
    }
}

}  // namespace Tovak::Net
