#pragma once

#include <string>

namespace Tovak::Net::Testing {

// A self-signed certificate and its private key (both PEM), made with OpenSSL when asked: an EC P-256 key,
// valid from an hour ago for a day, naming the address or host it is made for as subject and as its only
// subject alternative name.
struct TestCertificate {
    std::string certificatePem;
    std::string privateKeyPem;

    // For an IP address ("127.0.0.1") or a DNS name ("wrong.invalid"). Throws std::runtime_error when
    // OpenSSL fails.
    static TestCertificate Make(const std::string& host = "127.0.0.1");
};

}  // namespace Tovak::Net::Testing
