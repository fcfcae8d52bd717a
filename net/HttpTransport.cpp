#include "net/HttpTransport.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "framework/logging/Log.h"
#include "net/CurlLibrary.h"
#include "net/TrustStore.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/IoActivity.h"
#include "platform/core/Liveness.h"

namespace Tovak::Net {

namespace {

// libcurl's own time-out, far beyond the system's own time-outs on the frame clock: only a safety net for
// a transfer that nothing else ends.
constexpr long kSafetyNetTimeoutSeconds = 600;
constexpr long kConnectSafetyNetSeconds = 120;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
        text.remove_suffix(1);
    }
    return text;
}

// One transfer, owned by the network thread once added.
struct Transfer {
    HttpTransport::TransferId id = 0;
    const CurlLibrary::Functions* curl = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::optional<std::string> body;
    std::string url;
    std::string method;
    std::vector<std::string> headerLines;
    HttpTransferOutcome outcome;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy != nullptr) {
            curl->easy_cleanup(easy);
        }
        if (headers != nullptr) {
            curl->slist_free_all(headers);
        }
    }
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    transfer->outcome.body.append(data, size * count);
    return size * count;
}

size_t ReadHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::string_view line(data, size * count);
    if (StartsWithNoCase(line, "HTTP/")) {
        // A new reply (after an interim one): its headers replace those before.
        transfer->outcome.contentType.clear();
    } else if (StartsWithNoCase(line, "content-type:")) {
        transfer->outcome.contentType = std::string(Trim(line.substr(13)));
    }
    return size * count;
}

// Hands the connection's context the shared store: curl, told to load no bundle, leaves it empty.
CURLcode UseTrustStore(CURL* /*easy*/, void* sslContext, void* user) {
    SSL_CTX_set1_cert_store(static_cast<SSL_CTX*>(sslContext), static_cast<X509_STORE*>(user));
    return CURLE_OK;
}

}  // namespace

struct HttpTransport::Impl {
    explicit Impl(HttpTransportOptions options)
        : trusted(options.extraTrustedCertificatePem.empty()
                      ? nullptr
                      : TrustStore::For(options.extraTrustedCertificatePem)),
          refuseEveryRequest(options.refuseEveryRequest) {}

    ~Impl() {
        alive.Kill();
        if (!thread.joinable()) {
            return;
        }
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        curl->multi_wakeup(multi);
        thread.join();
        curl->multi_cleanup(multi);
    }

    // Loads libcurl and starts the network thread at the first transfer; false, with the reason in
    // startError, when libcurl cannot be had.
    bool EnsureStarted() {
        if (multi != nullptr) {
            return true;
        }
        if (!startError.empty()) {
            return false;
        }
        curl = CurlLibrary::Load(startError);
        if (curl == nullptr) {
            return false;
        }
        multi = curl->multi_init();
        if (multi == nullptr) {
            startError = "libcurl could not make a transfer set";
            return false;
        }
        thread = std::thread([this] { Run(); });
        return true;
    }

    // --- Main thread -----------------------------------------------------------------------------
    TransferId Start(HttpTransferRequest request, Callback onDone) {
        auto transfer = std::make_unique<Transfer>();
        transfer->id = ++lastId;
        transfer->url = std::move(request.url);
        transfer->method = std::move(request.method);
        transfer->headerLines = std::move(request.headers);
        transfer->body = std::move(request.body);
        const TransferId id = transfer->id;
        callbacks.emplace(id, std::move(onDone));
        Core::IoActivity::Begin();
        if (refuseEveryRequest) {
            // The address without its query, which may carry a token.
            const std::string address = transfer->url.substr(0, transfer->url.find('?'));
            Framework::Log::Error("No network: " + transfer->method + " " + address + " was refused");
            HttpTransferOutcome outcome;
            outcome.transportFailed = true;
            outcome.errorText = "requests are refused: no network";
            Post(id, std::move(outcome));
            return id;
        }
        if (!EnsureStarted()) {
            HttpTransferOutcome outcome;
            outcome.transportFailed = true;
            outcome.errorText = startError;
            Post(id, std::move(outcome));
            return id;
        }
        transfer->curl = curl;
        {
            std::lock_guard lock(mutex);
            toAdd.push_back(std::move(transfer));
        }
        curl->multi_wakeup(multi);
        return id;
    }

    void Remove(TransferId id, bool report) {
        if (!report) {
            callbacks.erase(id);
        }
        if (multi == nullptr) {
            return;  // nothing was added: a transfer that failed to start has its outcome on its way
        }
        {
            std::lock_guard lock(mutex);
            toRemove.emplace_back(id, report);
        }
        curl->multi_wakeup(multi);
    }

    void Deliver(TransferId id, HttpTransferOutcome outcome) {
        auto found = callbacks.find(id);
        if (found == callbacks.end()) {
            return;
        }
        Callback callback = std::move(found->second);
        callbacks.erase(found);
        callback(std::move(outcome));
    }

    // --- Network thread --------------------------------------------------------------------------
    void Run() {
        while (true) {
            std::vector<std::unique_ptr<Transfer>> adds;
            std::vector<std::pair<TransferId, bool>> removes;
            bool stop = false;
            {
                std::lock_guard lock(mutex);
                adds.swap(toAdd);
                removes.swap(toRemove);
                stop = stopping;
            }
            if (stop) {
                for (auto& transfer : adds) {
                    (void)transfer;
                    Core::IoActivity::End();
                }
                for (auto& [id, transfer] : active) {
                    curl->multi_remove_handle(multi, transfer->easy);
                    Core::IoActivity::End();
                }
                active.clear();
                return;
            }
            for (auto& transfer : adds) {
                Add(std::move(transfer));
            }
            for (const auto& [id, report] : removes) {
                Drop(id, report);
            }
            int running = 0;
            curl->multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* message = curl->multi_info_read(multi, &left)) {
                if (message->msg == CURLMSG_DONE) {
                    Finish(message->easy_handle, message->data.result);
                }
            }
            curl->multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
    }

    void Add(std::unique_ptr<Transfer> transfer) {
        Transfer& t = *transfer;
        t.easy = curl->easy_init();
        if (t.easy == nullptr) {
            t.outcome.transportFailed = true;
            t.outcome.errorText = "The transfer could not be made";
            Post(t.id, std::move(t.outcome));
            return;
        }
        CURL* easy = t.easy;
        curl->easy_setopt(easy, CURLOPT_URL, t.url.c_str());
        curl->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
        curl->easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl->easy_setopt(easy, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
        curl->easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl->easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (trusted != nullptr) {
            // With a context function curl keeps no cache of the bundle: it would read it again for every
            // connection. The store built once stands in for it.
            curl->easy_setopt(easy, CURLOPT_CAINFO, nullptr);
            curl->easy_setopt(easy, CURLOPT_CAPATH, nullptr);
            curl->easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &UseTrustStore);
            curl->easy_setopt(easy, CURLOPT_SSL_CTX_DATA, trusted);
        }
        curl->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl->easy_setopt(easy, CURLOPT_TIMEOUT, kSafetyNetTimeoutSeconds);
        curl->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectSafetyNetSeconds);
        curl->easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorBuffer);
        curl->easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
        curl->easy_setopt(easy, CURLOPT_WRITEDATA, &t);
        curl->easy_setopt(easy, CURLOPT_HEADERFUNCTION, &ReadHeader);
        curl->easy_setopt(easy, CURLOPT_HEADERDATA, &t);
        curl->easy_setopt(easy, CURLOPT_PRIVATE, &t);
        if (t.body) {
            curl->easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body->size()));
            curl->easy_setopt(easy, CURLOPT_POSTFIELDS, t.body->data());
            // The verb is the caller's: a GET may carry a body.
            curl->easy_setopt(easy, CURLOPT_CUSTOMREQUEST, t.method.c_str());
        } else if (t.method == "GET") {
            curl->easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        } else {
            curl->easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0));
            curl->easy_setopt(easy, CURLOPT_POSTFIELDS, "");
            curl->easy_setopt(easy, CURLOPT_CUSTOMREQUEST, t.method.c_str());
        }
        for (const std::string& line : t.headerLines) {
            t.headers = curl->slist_append(t.headers, line.c_str());
        }
        if (!t.body) {
            // libcurl would name a form type for a bodiless POST.
            t.headers = curl->slist_append(t.headers, "Content-Type:");
        }
        // Sent at once, without waiting for an interim reply.
        t.headers = curl->slist_append(t.headers, "Expect:");
        curl->easy_setopt(easy, CURLOPT_HTTPHEADER, t.headers);
        if (curl->multi_add_handle(multi, easy) != CURLM_OK) {
            t.outcome.transportFailed = true;
            t.outcome.errorText = "The transfer could not be started";
            Post(t.id, std::move(t.outcome));
            return;
        }
        active.emplace(t.id, std::move(transfer));
    }

    void Drop(TransferId id, bool report) {
        auto found = active.find(id);
        if (found == active.end()) {
            return;  // already finished, its outcome on its way (or not added: it failed at once)
        }
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        active.erase(found);
        transfer->outcome.delivered = Delivered(*transfer);
        curl->multi_remove_handle(multi, transfer->easy);
        if (report) {
            HttpTransferOutcome outcome;
            outcome.transportFailed = true;
            outcome.delivered = transfer->outcome.delivered;
            outcome.errorText = curl->easy_strerror(CURLE_OPERATION_TIMEDOUT);
            Post(id, std::move(outcome));
        } else {
            Core::IoActivity::End();
        }
    }

    void Finish(CURL* easy, CURLcode result) {
        Transfer* raw = nullptr;
        curl->easy_getinfo(easy, CURLINFO_PRIVATE, &raw);
        auto found = active.find(raw->id);
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        active.erase(found);
        HttpTransferOutcome& outcome = transfer->outcome;
        outcome.delivered = Delivered(*transfer);
        if (result != CURLE_OK) {
            outcome.transportFailed = true;
            outcome.errorText = transfer->errorBuffer[0] != '\0' ? std::string(transfer->errorBuffer)
                                                                 : curl->easy_strerror(result);
            outcome.contentType.clear();
            outcome.body.clear();
        } else {
            curl->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &outcome.statusCode);
        }
        curl->multi_remove_handle(multi, easy);
        Post(transfer->id, std::move(outcome));
    }

    static bool Delivered(Transfer& transfer) {
        long requestSize = 0;
        transfer.curl->easy_getinfo(transfer.easy, CURLINFO_REQUEST_SIZE, &requestSize);
        return requestSize > 0;
    }

    // Posts the outcome, then ends the transfer's I/O, so that a wait for I/O sees the posted work.
    void Post(TransferId id, HttpTransferOutcome outcome) {
        Core::PostToMainThread(alive.Token(), [this, id, outcome = std::move(outcome)]() mutable {
            Deliver(id, std::move(outcome));
        });
        Core::IoActivity::End();
    }

    // Shared, built once per process; null without an extra certificate (curl's own cached bundle).
    X509_STORE* const trusted;
    const bool refuseEveryRequest;
    // Set by the first transfer on the main thread, before the network thread starts.
    const CurlLibrary::Functions* curl = nullptr;
    CURLM* multi = nullptr;
    std::string startError;
    std::thread thread;
    Core::Liveness alive;

    // Main thread only.
    TransferId lastId = 0;
    std::unordered_map<TransferId, Callback> callbacks;

    // Shared, under the mutex.
    std::mutex mutex;
    bool stopping = false;
    std::vector<std::unique_ptr<Transfer>> toAdd;
    std::vector<std::pair<TransferId, bool>> toRemove;

    // Network thread only.
    std::map<TransferId, std::unique_ptr<Transfer>> active;
};

HttpTransport::HttpTransport(HttpTransportOptions options)
    : impl_(std::make_unique<Impl>(std::move(options))) {}

HttpTransport::~HttpTransport() = default;

HttpTransport::TransferId HttpTransport::Start(HttpTransferRequest request, Callback onDone) {
    return impl_->Start(std::move(request), std::move(onDone));
}

void HttpTransport::Cancel(TransferId id) {
    impl_->Remove(id, false);
}

void HttpTransport::TimeOut(TransferId id) {
    impl_->Remove(id, true);
}

}  // namespace Tovak::Net
