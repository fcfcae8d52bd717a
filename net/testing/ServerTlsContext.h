#pragma once

#include <boost/asio/buffer.hpp>
#include <boost/asio/ssl/context.hpp>

#include "net/testing/TestCertificate.h"

namespace Tovak::Net::Testing {

// A loopback server's TLS: TLS 1.2 and later only, presenting the test certificate with its key.
inline void UseServerCertificate(boost::asio::ssl::context& context, const TestCertificate& certificate) {
    namespace ssl = boost::asio::ssl;
    context.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                        ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
    context.use_certificate_chain(boost::asio::buffer(certificate.certificatePem));
    context.use_private_key(boost::asio::buffer(certificate.privateKeyPem), ssl::context::pem);
}

}  // namespace Tovak::Net::Testing
