/*
 * Sends web-shop token requests through an HTTPS poster and opens shop pages through the system's
 * URL opener. RequestToken gives out its own ids and maps them to the poster's in `inFlight_`; an
 * entry there means that the callback is still owed. The answer, Cancel and the destructor all
 * work from that map.
 */
#include "platform/webshop/LocalWebShopSdk.h"

#include <utility>

#include "platform/core/Console.h"
#include "platform/native/IUrlOpener.h"

namespace Tovak::WebShop {

namespace {

// Removes every slash at the end, so a setting written with or without one joins to a path that
// starts with "/" without doubling it.
std::string WithoutTrailingSlash(std::string url) {
    while (!url.empty() && url.back() == '/') {
        url.pop_back();
    }
    return url;
}

WebShopReply ReplyOf(const WebPostOutcome& outcome) {
    WebShopReply reply;
    reply.statusCode = outcome.statusCode;
    reply.body = outcome.body;
    // Checked before the status: with no reply the status is normally 0, which the next branch
    // would report as a ProtocolError.
    if (outcome.transportFailed) {
        reply.result = WebRequestResult::ConnectionError;
        reply.error =
            outcome.errorText.empty() ? std::string("Cannot connect to destination host") : outcome.errorText;
    } else if (outcome.statusCode < 200 || outcome.statusCode > 299) {
        reply.result = WebRequestResult::ProtocolError;
        reply.error = "HTTP/1.1 " + std::to_string(outcome.statusCode);
    } else {
        reply.result = WebRequestResult::Success;
    }
    return reply;
}

}  // namespace

LocalWebShopSdk::LocalWebShopSdk(WebShopSettings settings, std::shared_ptr<IWebPoster> poster,
                                 std::shared_ptr<Native::IUrlOpener> urlOpener)
    : settings_(std::move(settings)), poster_(std::move(poster)), urlOpener_(std::move(urlOpener)) {}

LocalWebShopSdk::~LocalWebShopSdk() {
    // Without a poster no entry is ever made, so the pointer is not used when it is null.
    for (const auto& [id, post] : inFlight_) {
        poster_->Cancel(post);
    }
}

IWebShopSdk::RequestId LocalWebShopSdk::RequestToken(std::string jsonBody,
                                                     std::function<void(WebShopReply)> onDone) {
    const RequestId id = nextId_++;
    if (settings_.tokenServiceUrl.empty() || poster_ == nullptr) {
        WebShopReply reply;
        reply.error = NoTokenServiceError;
        if (onDone) {
            onDone(std::move(reply));
        }
        return id;
    }
    WebPost post;
    post.url = WithoutTrailingSlash(settings_.tokenServiceUrl) + TokenPath;
    post.headers = {"Content-Type: application/json", "Accept: */*"};
    post.body = std::move(jsonBody);
    // Entered before the post starts: a poster may answer inside Post.
    inFlight_[id] = 0;
    const IWebPoster::PostId postId =
        poster_->Post(std::move(post), [this, id, onDone = std::move(onDone)](WebPostOutcome outcome) {
            // Erasing first settles the request: a cancelled one finds no entry and stays silent,
            // and a Cancel from inside `onDone` finds nothing left to drop.
            if (inFlight_.erase(id) == 0) {
                return;
            }
            if (onDone) {
                onDone(ReplyOf(outcome));
            }
        });
    // If the poster answered inside Post, the entry is already gone and must not be put back, or a
    // finished request would look in flight.
    if (const auto found = inFlight_.find(id); found != inFlight_.end()) {
        found->second = postId;
    }
    return id;
}

// Unknown, finished and already cancelled ids are ignored.
void LocalWebShopSdk::Cancel(RequestId id) {
    const auto found = inFlight_.find(id);
    if (found == inFlight_.end()) {
        return;
    }
    const IWebPoster::PostId post = found->second;
    inFlight_.erase(found);
    poster_->Cancel(post);
}

bool LocalWebShopSdk::OpenPage(std::string_view query, std::function<void(bool opened)> opened) {
    if (settings_.siteUrl.empty()) {
        Core::Console::Error(NoSiteError);
        return false;
    }
    if (urlOpener_ == nullptr) {
        return false;
    }
    // The liveness token ties the report to this object, so `opened` is not run once the shop is
    // gone.
    return urlOpener_->OpenUrlAndReport(PageUrl(settings_.siteUrl, query), alive_.Token(), std::move(opened));
}

std::string LocalWebShopSdk::PageUrl(const std::string& siteUrl, std::string_view query) {
    return WithoutTrailingSlash(siteUrl) + "/?" + std::string(query);
}

}  // namespace Tovak::WebShop
