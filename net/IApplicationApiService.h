#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/contracts/IHttpApiRequestService.h"
#include "framework/rx/AsyncEvent.h"
#include "net/BaseClientConfig.h"
#include "net/IApplicationApiEndpoints.h"
#include "net/LogInMethod.h"
#include "net/TokenData.h"
#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"

namespace google::protobuf {
class Message;
}  // namespace google::protobuf

namespace Tovak::Api {
class PlayerInventory;
class PlayerUnlockables;
}  // namespace Tovak::Api

namespace Tovak::Net {

// The client's session with the REST API: it logs the player in, keeps the session token, and guards
// calls with a token check that waits for a running log-in and logs in again silently when the token has
// expired. Main thread only.
class IApplicationApiService : public IApplicationApiEndpoints {
public:
    ~IApplicationApiService() override = default;

    // Raised after each log-in replaced the base client configuration.
    virtual Core::Event<>& BaseClientConfigUpdated() = 0;
    virtual Core::Event<>& OnAPIAuthorized() = 0;
    virtual Core::Event<const Api::PlayerInventory&, const Api::PlayerUnlockables&>& InventoryUpdated() = 0;

    // The stored token's method; none without a token.
    virtual std::optional<LogInMethod> LoggedInWith() const = 0;
    // None until the first log-in completes; a reader may keep the record it got.
    virtual std::shared_ptr<const Net::BaseClientConfig> BaseClientConfig() const = 0;
    virtual bool IsTutorialFinished() const = 0;
    virtual int TutorialCheckpoint() const = 0;
    virtual bool WasAppReviewed() const = 0;
    virtual bool StarterPackPurchased() const = 0;
    // Handlers that each log-in waits for before it completes.
    virtual Framework::IAsyncEvent<>& DoOnLogInSuccess() = 0;
    // True while at least one log-in runs.
    virtual Rx::ReadOnlyReactiveProperty<bool> IsLogInInProgress() const = 0;

    // Sends after the token check, with the token held at that moment, time-out 10 s. Without a body and
    // without a token it completes empty (nothing sent); with a body it fails with LoggedOutException. Both
    // complete empty when a silent log-in inside the check fails (the reload pop-up shows).
    virtual Rx::Observable<std::shared_ptr<google::protobuf::Message>> SendGuardedRequest(
        std::string path, std::shared_ptr<const google::protobuf::Message> body,
        Framework::HttpApiMethod method, const google::protobuf::Message& replyPrototype) = 0;

    // The same for a composed request; the token is set when it goes.
    virtual Rx::Observable<std::shared_ptr<google::protobuf::Message>> SendGuardedRequest(
        Framework::ApiRequest request) = 0;

    template <class TReply>
    Rx::Observable<std::shared_ptr<TReply>> SendApiRequest(std::string path,
                                                           Framework::HttpApiMethod method) {
        return SendGuardedRequest(std::move(path), nullptr, method, TReply::default_instance())
            .Select([](const std::shared_ptr<google::protobuf::Message>& reply) {
                return std::static_pointer_cast<TReply>(reply);
            });
    }
    template <class TReply, class TRequest>
    Rx::Observable<std::shared_ptr<TReply>> SendApiRequest(std::string path, const TRequest& body,
                                                           Framework::HttpApiMethod method) {
        return SendGuardedRequest(std::move(path), std::make_shared<TRequest>(body), method,
                                  TReply::default_instance())
            .Select([](const std::shared_ptr<google::protobuf::Message>& reply) {
                return std::static_pointer_cast<TReply>(reply);
            });
    }

    // A POST that spends (a purchase, a booster, a spin): not sent again once it may have reached the server;
    // failures to connect still are. Without a body none is sent.
    template <class TReply>
    Rx::Observable<std::shared_ptr<TReply>> SendSpendingRequest(
        std::string path, std::shared_ptr<const google::protobuf::Message> body = nullptr) {
        Framework::ApiRequest request;
        request.address = std::move(path);
        request.method = Framework::HttpApiMethod::POST;
        request.body = std::move(body);
        request.retryAfterDelivery = false;
        request.replyPrototype = &TReply::default_instance();
        return SendGuardedRequest(std::move(request))
            .Select([](const std::shared_ptr<google::protobuf::Message>& reply) {
                return std::static_pointer_cast<TReply>(reply);
            });
    }

    // A method means an explicit log-in the player chose; none a silent log-in with the stored method.
    virtual Rx::Observable<Rx::Unit> LogIn(std::optional<LogInMethod> method, std::string referralCode) = 0;
    virtual void LogOut() = 0;
    virtual void ClearTokenData() = 0;
    // The stored token; none without one.
    virtual std::optional<std::string> Token() const = 0;
    virtual Rx::Observable<Rx::Unit> NotifyConnectionLostAndReload() = 0;
    // The server's switches for this device; never fails (the held configuration on a failure).
    virtual Rx::Observable<DeviceConfigData> FetchDeviceConfig() = 0;
};

}  // namespace Tovak::Net
