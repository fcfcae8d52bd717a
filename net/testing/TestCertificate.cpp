/*
 * Builds a self-signed certificate in memory and returns it with its key as PEM text. Make fills
 * the certificate field by field, signs it last and then writes both PEM texts through memory
 * buffers. The OpenSSL objects sit in unique_ptr owners, so a throw from Check frees what was
 * already made.
 */
#include "net/testing/TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cctype>
#include <memory>
#include <stdexcept>

namespace Tovak::Net::Testing {

namespace {

template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* value) const { Free(value); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertificatePtr = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;
using ExtensionPtr = std::unique_ptr<X509_EXTENSION, Deleter<X509_EXTENSION, X509_EXTENSION_free>>;

void Check(bool ok, const char* what) {
    if (!ok) {
        throw std::runtime_error(std::string("The test certificate could not be made: ") + what);
    }
}

bool IsAddress(const std::string& host) {
    for (char c : host) {
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != ':') {
            return false;
        }
    }
    return !host.empty();
}

std::string ToText(BIO* bio) {
    char* data = nullptr;
    // The pointer leads into the BIO's own buffer, so the text has to be copied before the BIO is
    // freed.
    const long length = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<std::size_t>(length));
}

}  // namespace

TestCertificate TestCertificate::Make(const std::string& host) {
    KeyPtr key(EVP_EC_gen("P-256"));
    Check(key != nullptr, "key");
    CertificatePtr certificate(X509_new());
    Check(certificate != nullptr, "certificate");
    X509* cert = certificate.get();
    // X.509 versions count from zero: 2 means v3, the version that allows extensions.
    Check(X509_set_version(cert, 2) == 1, "version");
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
    Check(X509_set_pubkey(cert, key.get()) == 1, "public key");
    // The certificate keeps ownership of this name, so it is not freed here.
    X509_NAME* name = X509_get_subject_name(cert);
    Check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                     reinterpret_cast<const unsigned char*>(host.c_str()), -1, -1, 0) == 1,
          "subject");
    Check(X509_set_issuer_name(cert, name) == 1, "issuer");
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    const std::string alternative = (IsAddress(host) ? "IP:" : "DNS:") + host;
    ExtensionPtr san(X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, alternative.c_str()));
    Check(san != nullptr && X509_add_ext(cert, san.get(), -1) == 1, "alternative name");
    // X509_sign returns the signature's length, hence > 0. It has to follow the last field change,
    // since the signature covers those fields.
    Check(X509_sign(cert, key.get(), EVP_sha256()) > 0, "signature");

    BioPtr certificateText(BIO_new(BIO_s_mem()));
    BioPtr keyText(BIO_new(BIO_s_mem()));
    Check(certificateText && keyText, "text");
    Check(PEM_write_bio_X509(certificateText.get(), cert) == 1, "certificate text");
    Check(PEM_write_bio_PrivateKey(keyText.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1,
          "key text");
    return TestCertificate{ToText(certificateText.get()), ToText(keyText.get())};
}

}  // namespace Tovak::Net::Testing
