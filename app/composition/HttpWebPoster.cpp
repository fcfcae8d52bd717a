/*
 * Turns a web shop post into an HTTP transfer and the transfer's outcome back into the shop's own
 * type. The id that Post returns comes from the transport, and Cancel hands it to that same
 * transport, which is kept once made.
 */
#include "app/composition/HttpWebPoster.h"

#include <utility>

namespace Tovak::Application {

HttpWebPoster::HttpWebPoster(Net::HttpTransportOptions options) : options_(std::move(options)) {}

HttpWebPoster::~HttpWebPoster() = default;

WebShop::IWebPoster::PostId HttpWebPoster::Post(WebShop::WebPost post,
                                                std::function<void(WebShop::WebPostOutcome)> onDone) {
    if (transport_ == nullptr) {
        transport_ = std::make_unique<Net::HttpTransport>(options_);
    }
    Net::HttpTransferRequest request;
    request.url = std::move(post.url);
    request.method = "POST";
    request.headers = std::move(post.headers);
    request.body = std::move(post.body);
    // A post of the web shop asks for a fresh token: a repeat on a new connection is harmless.
    request.resend = Net::HttpResend::Allowed;
    // The callback captures only onDone, not this object, so it touches no member of the poster
    // when it runs.
    return transport_->Start(std::move(request),
                             [onDone = std::move(onDone)](Net::HttpTransferOutcome outcome) {
                                 WebShop::WebPostOutcome done;
                                 done.transportFailed = outcome.transportFailed;
                                 done.errorText = std::move(outcome.errorText);
                                 done.statusCode = outcome.statusCode;
                                 done.body = std::move(outcome.body);
                                 // Calling an empty std::function throws std::bad_function_call,
                                 // so a post without a callback drops its outcome.
                                 if (onDone) {
                                     onDone(std::move(done));
                                 }
                             });
}

void HttpWebPoster::Cancel(PostId id) {
    // Without a transport no post has started, so there is nothing to cancel.
    if (transport_ != nullptr) {
        transport_->Cancel(id);
    }
}

}  // namespace Tovak::Application
