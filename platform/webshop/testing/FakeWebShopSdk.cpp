/*
 * Stands in for the web shop without any network. Token requests pile up in requests_ and stay
 * there, flagged as answered or cancelled, and each scripted answer ends in the Reply that takes
 * an id, which runs the stored callback before it returns. Page queries are recorded as well, but
 * their outcome is posted to the main thread under the fake's liveness token and arrives later.
 */
#include "platform/webshop/testing/FakeWebShopSdk.h"

#include <algorithm>
#include <utility>

#include "platform/core/FrameLoop.h"

namespace Tovak::WebShop {

IWebShopSdk::RequestId FakeWebShopSdk::RequestToken(std::string jsonBody,
                                                    std::function<void(WebShopReply)> onDone) {
    Request request;
    request.id = nextId_++;
    request.body = std::move(jsonBody);
    request.onDone = std::move(onDone);
    requests_.push_back(std::move(request));
    return requests_.back().id;
}

void FakeWebShopSdk::Cancel(RequestId id) {
    for (Request& request : requests_) {
        // A request already answered keeps its record unchanged, and an unknown id does nothing.
        if (request.id == id && !request.answered) {
            request.cancelled = true;
        }
    }
}

bool FakeWebShopSdk::OpenPage(std::string_view query, std::function<void(bool opened)> opened) {
    // Recorded before the failure check, so Pages() also lists the queries that were refused.
    pages_.emplace_back(query);
    if (pagesFail_) {
        return false;
    }
    if (opened) {
        // The outcome is fixed at the call: a later SetPagesFailLater does not change a report
        // already posted.
        Core::PostToMainThread(alive_.Token(), [opened = std::move(opened), taken = !pagesFailLater_] { opened(taken); });
    }
    return true;
}

bool FakeWebShopSdk::Reply(WebShopReply reply) {
    const auto open = std::find_if(requests_.begin(), requests_.end(), [](const Request& request) {
        return !request.answered && !request.cancelled;
    });
    return open != requests_.end() && Reply(open->id, std::move(reply));
}

bool FakeWebShopSdk::Reply(RequestId id, WebShopReply reply) {
    for (Request& request : requests_) {
        if (request.id == id && !request.answered && !request.cancelled) {
            // Marked before the callback runs, so a Reply made inside it cannot answer the same
            // request twice.
            request.answered = true;
            // The handler may start the next request, which moves the list.
            const auto onDone = request.onDone;
            if (onDone) {
                onDone(std::move(reply));
            }
            // The callback may have moved the list, so neither the request nor the loop may be
            // used after it.
            return true;
        }
    }
    return false;
}

bool FakeWebShopSdk::ReplyToken(const std::string& token) {
    WebShopReply reply;
    reply.result = WebRequestResult::Success;
    reply.statusCode = 200;
    reply.body = "{\"token\":\"" + token + "\"}";
    return Reply(std::move(reply));
}

bool FakeWebShopSdk::Fail(long statusCode, std::string body) {
    WebShopReply reply;
    reply.result = WebRequestResult::ProtocolError;
    reply.statusCode = statusCode;
    reply.error = "HTTP/1.1 " + std::to_string(statusCode);
    reply.body = std::move(body);
    return Reply(std::move(reply));
}

int FakeWebShopSdk::OpenRequests() const {
    return static_cast<int>(std::count_if(requests_.begin(), requests_.end(), [](const Request& request) {
        return !request.answered && !request.cancelled;
    }));
}

}  // namespace Tovak::WebShop
