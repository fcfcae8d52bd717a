/*
 * Builds OpenSSL certificate stores and keeps them until the process exits, one for each distinct
 * PEM text. One mutex covers both lookup and building, so two threads asking for the same text
 * read the system bundle once.
 */
#include "net/TrustStore.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace Tovak::Net {

namespace {

struct StoreDeleter {
    void operator()(X509_STORE* store) const { X509_STORE_free(store); }
};
using StorePtr = std::unique_ptr<X509_STORE, StoreDeleter>;

StorePtr Build(const std::string& extraCertificatePem) {
    StorePtr store(X509_STORE_new());
    if (!store || X509_STORE_set_default_paths(store.get()) != 1) {
        throw std::runtime_error("The system's certificate authorities could not be read");
    }
    if (extraCertificatePem.empty()) {
        return store;
    }
    BIO* bio = BIO_new_mem_buf(extraCertificatePem.data(), static_cast<int>(extraCertificatePem.size()));
    if (bio == nullptr) {
        throw std::runtime_error("The trusted certificate could not be read");
    }
    // Reads the first certificate in the text; further ones are ignored.
    X509* certificate = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (certificate == nullptr) {
        // OpenSSL's error queue belongs to the thread, so an entry left here could be blamed on a
        // later, unrelated TLS call.
        ERR_clear_error();
        throw std::invalid_argument("The trusted certificate is not a PEM certificate");
    }
    const int added = X509_STORE_add_cert(store.get(), certificate);
    // The store holds its own reference, so ours is released whatever the outcome.
    X509_free(certificate);
    if (added != 1) {
        ERR_clear_error();
    }
    return store;
}

}  // namespace

X509_STORE* TrustStore::For(const std::string& extraCertificatePem) {
    static std::mutex mutex;
    static std::map<std::string, StorePtr> stores;
    std::lock_guard lock(mutex);
    auto found = stores.find(extraCertificatePem);
    if (found == stores.end()) {
        // Build runs before the insertion: when it throws, nothing is kept and the next call tries
        // again.
        found = stores.emplace(extraCertificatePem, Build(extraCertificatePem)).first;
    }
    return found->second.get();
}

}  // namespace Tovak::Net
