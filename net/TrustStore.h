#pragma once

#include <string>

// OpenSSL's certificate store, without its header.
struct x509_store_st;

namespace Tovak::Net {

// The certificates a TLS connection trusts: the system's authorities and, for tests and the play program,
// one more certificate (PEM). Reading the system bundle costs much, so each store is built once per
// process, on first use, and shared by every connection that trusts the same extra certificate. Safe from
// any thread.
class TrustStore {
public:
    // The shared store for the extra certificate (none when empty); the caller takes a reference
    // (X509_STORE_up_ref) when it keeps it. Throws std::invalid_argument when the PEM is not a certificate.
    static x509_store_st* For(const std::string& extraCertificatePem);
};

}  // namespace Tovak::Net
