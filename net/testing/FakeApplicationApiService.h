#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "framework/contracts/IHttpApiRequestService.h"
#include "net/IApplicationApiService.h"

namespace Tovak::Net::Testing {

// A session that holds a token the test sets and records each guarded request; a request answers with the
// reply the test queued for its path (the reply type's default instance without one), or fails with the
// error queued instead. Log-ins succeed at once.
class FakeApplicationApiService : public IApplicationApiService {
public:
    struct Request {
        std::string path;
        std::shared_ptr<const google::protobuf::Message> body;
        Framework::HttpApiMethod method;
    };

    std::optional<std::string> token = std::string("token");
    std::vector<Request> requests;
    // Per request, in order; empty gives the reply type's default instance.
    std::vector<Rx::Observable<std::shared_ptr<google::protobuf::Message>>> replies;

    Core::Event<>& OnAPIAuthorized() override { return authorized_; }
    Core::Event<const Api::PlayerInventory&, const Api::PlayerUnlockables&>& InventoryUpdated() override {
        return inventoryUpdated_;
    }
    std::optional<LogInMethod> LoggedInWith() const override { return std::nullopt; }
    bool IsTutorialFinished() const override { return true; }
    int TutorialCheckpoint() const override { return 0; }
    bool WasAppReviewed() const override { return false; }
    bool StarterPackPurchased() const override { return false; }
    Framework::IAsyncEvent<>& DoOnLogInSuccess() override { return doOnLogInSuccess_; }
    Rx::ReadOnlyReactiveProperty<bool> IsLogInInProgress() const override { return logInInProgress_; }
    Rx::Observable<std::shared_ptr<google::protobuf::Message>> SendGuardedRequest(
        std::string path, std::shared_ptr<const google::protobuf::Message> body,
        Framework::HttpApiMethod method, const google::protobuf::Message& replyPrototype) override {
        requests.push_back(Request{path, body, method});
        if (!replies.empty()) {
            auto reply = replies.front();
            replies.erase(replies.begin());
            return reply;
        }
        std::shared_ptr<google::protobuf::Message> empty(replyPrototype.New());
        return Rx::Observable<>::Return(empty);
    }
    Rx::Observable<Rx::Unit> LogIn(std::optional<LogInMethod>, std::string) override {
        return Rx::Observable<>::ReturnUnit();
    }
    void LogOut() override {}
    void ClearTokenData() override { token.reset(); }
    std::optional<std::string> Token() const override { return token; }
    Rx::Observable<Rx::Unit> NotifyConnectionLostAndReload() override {
        return Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<DeviceConfigData> FetchDeviceConfig() override {
        return Rx::Observable<>::Return(DeviceConfigData{});
    }

private:
    Core::Event<> authorized_;
    Core::Event<const Api::PlayerInventory&, const Api::PlayerUnlockables&> inventoryUpdated_;
    Framework::AsyncEvent<> doOnLogInSuccess_;
    Rx::ReactiveProperty<bool> logInInProgress_{false};
};

}  // namespace Tovak::Net::Testing
