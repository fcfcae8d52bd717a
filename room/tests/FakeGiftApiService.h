#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/IGiftApiService.h"
#include "platform/rx/Subject.h"
#include "protocol/api/GiftNotification.pb.h"
#include "protocol/api/GiftResponse.pb.h"

namespace Tovak::Application::Testing {

// The room's gift transport as a test drives it: each send is kept ("ThumbUpGift free=false") and waits for
// the test to answer it (Answer, Fail); the test raises received.
class FakeGiftApiService final : public Net::IGiftApiService {
public:
    Core::Event<const std::shared_ptr<Api::GiftNotification>&>& GiftReceived() override { return received; }
    Net::ApiReply<Api::GiftResponse> SendGift(Api::ItemId gift, bool freeGift) override {
        sent.push_back(Api::ItemId_Name(gift) + (freeGift ? " free=true" : " free=false"));
        replies.emplace_back();
        return replies.back();
    }

    void Answer(std::size_t index) const { replies.at(index).EmitAndComplete(std::make_shared<Api::GiftResponse>()); }
    void Fail(std::size_t index) const {
        replies.at(index).OnError(std::make_exception_ptr(std::runtime_error("code 10: not enough coins")));
    }

    Core::Event<const std::shared_ptr<Api::GiftNotification>&> received;
    std::vector<std::string> sent;
    std::vector<Rx::Subject<std::shared_ptr<Api::GiftResponse>>> replies;
};

}  // namespace Tovak::Application::Testing
