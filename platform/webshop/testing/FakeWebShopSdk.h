#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Liveness.h"
#include "platform/webshop/IWebShopSdk.h"

namespace Tovak::WebShop {

// A scripted web shop for tests: it records the token requests and the pages asked for; the test answers a
// request (Reply, ReplyToken, Fail), which is reported at once, during the scripting call.
class FakeWebShopSdk final : public IWebShopSdk {
public:
    struct Request {
        RequestId id = 0;
        std::string body;
        std::function<void(WebShopReply)> onDone;
        bool cancelled = false;
        bool answered = false;
    };

    RequestId RequestToken(std::string jsonBody, std::function<void(WebShopReply)> onDone) override;
    void Cancel(RequestId id) override;
    bool OpenPage(std::string_view query, std::function<void(bool opened)> opened) override;

    // Answers the request (the oldest open one when none is named); false when there is none to answer.
    bool Reply(WebShopReply reply);
    bool Reply(RequestId id, WebShopReply reply);
    // A 200 whose body is {"token":"<token>"}.
    bool ReplyToken(const std::string& token);
    // A reply of the status with the body, as the vendor refuses.
    bool Fail(long statusCode, std::string body = {});

    // Every request, in order, answered or not.
    const std::vector<Request>& Requests() const { return requests_; }
    // The requests neither answered nor cancelled.
    int OpenRequests() const;
    // The queries of the pages opened, in order.
    const std::vector<std::string>& Pages() const { return pages_; }
    // Pages are not handed over.
    void SetPagesFail(bool fail) { pagesFail_ = fail; }
    // Pages are handed over and reported not opened in the next frame, as when no browser takes them.
    void SetPagesFailLater(bool fail) { pagesFailLater_ = fail; }

private:
    std::vector<Request> requests_;
    std::vector<std::string> pages_;
    RequestId nextId_ = 1;
    bool pagesFail_ = false;
    bool pagesFailLater_ = false;
    Core::Liveness alive_;
};

}  // namespace Tovak::WebShop
