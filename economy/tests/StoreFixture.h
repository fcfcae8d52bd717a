/*
 * Builds a complete store session for tests: the real InAppService and StoreService run over a
 * fake platform SDK, a scripted server and files held in memory. A test normally calls LogIn, then
 * Buy, then Deliver, and lets the driver's clock run while the store journals, validates and
 * confirms the purchase. Time moves only when the driver is stepped, so a test can look at the
 * state between two steps. Replies are functions the test may swap at any moment, and Start
 * replaces just the two services, so that leftovers of one session can be met by the next.
 */
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/contracts/IPurchaseResult.h"
#include "economy/contracts/testing/FakeCrmTriggerService.h"
#include "economy/contracts/testing/FakePurchaseService.h"
#include "economy/store/InAppService.h"
#include "economy/store/StoreService.h"
#include "economy/tests/EconomyTestSupport.h"
#include "framework/Config.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/api/NetworkErrorException.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/contracts/testing/FakePlayerService.h"
#include "framework/storage/IFileStorage.h"
#include "framework/storage/JsonSerializer.h"
#include "net/IStoreApiService.h"
#include "platform/core/TestDriver.h"
#include "platform/purchasing/testing/FakePurchasingSdk.h"
#include "protocol/api/AndroidPurchaseRequest.pb.h"
#include "protocol/api/IOSPurchaseRequest.pb.h"
#include "protocol/api/PurchaseValidationResponse.pb.h"
#include "protocol/api/StoreResponse.pb.h"
#include "protocol/api/StoreTimedLimitsResponse.pb.h"
#include "protocol/api/SubscriptionReceiptValidationRequest.pb.h"
#include "protocol/api/SubscriptionReceiptValidationResponse.pb.h"
#include "protocol/api/VirtualCurrencyPurchaseRequest.pb.h"

namespace Tovak::Application::Testing {

// Files kept in memory, for as long as the test keeps the object: a restart over it finds them.
class MemoryFileStorage final : public Framework::IFileStorage {
public:
    // Public so that tests can read the journal or wipe it. The transparent comparator lets
    // LoadText search by string_view without building a string.
    std::map<std::string, std::string, std::less<>> files;

protected:
    const Framework::IJsonSerializer& Serializer() const override { return serializer_; }
    void StoreText(std::string_view name, std::string_view text) override { files[std::string(name)] = text; }
    // A name that was never stored gives nullopt, which differs from a stored empty text.
    std::optional<std::string> LoadText(std::string_view name) override {
        const auto found = files.find(name);
        return found == files.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    // The damaged text is dropped, so the next load finds no file; the exception is ignored.
    void SetAsideDamaged(std::string_view name, std::exception_ptr) override { files.erase(std::string(name)); }

private:
    Framework::JsonSerializer serializer_;
};

// The store endpoints, recording what they are sent; each reply is the test's, made anew on each subscription
// as the REST session's are.
class FakeStoreApi final : public Net::IStoreApiService {
public:
    // A function rather than a finished reply, so a test can replace it between two requests and
    // the next request picks up the new one.
    template <class T>
    using Reply = std::function<Net::ApiReply<T>()>;

    template <class T>
    static Net::ApiReply<T> Answer(T message) {
        // Defer builds a new message for each subscription, so a subscriber that alters its copy
        // cannot affect a later one.
        return Rx::Observable<>::Defer([message] { return Rx::Observable<>::Return(std::make_shared<T>(message)); });
    }
    template <class T>
    static Net::ApiReply<T> Fail(std::exception_ptr error) {
        // The error arrives through the observable on subscription; the request call itself does
        // not throw.
        return Rx::Observable<>::Throw<std::shared_ptr<T>>(error);
    }
    template <class T>
    static Net::ApiReply<T> Hold() {
        // Neither answers nor fails, which leaves the caller's own time limit as the only way out.
        return Rx::Observable<>::Never<std::shared_ptr<T>>();
    }

    // Recorded when the method is called, not when the reply is subscribed to, so the size of the
    // vector counts calls. The argument's type picks the overload, and both store kinds share the
    // one validation reply.
    Net::ApiReply<Api::PurchaseValidationResponse> RequestPurchaseValidation(
        const Api::AndroidPurchaseRequest& purchase) override {
        android.push_back(purchase);
        return validation();
    }
    Net::ApiReply<Api::PurchaseValidationResponse> RequestPurchaseValidation(
        const Api::IOSPurchaseRequest& purchase) override {
        ios.push_back(purchase);
        return validation();
    }
    Net::ApiReply<Api::SubscriptionReceiptValidationResponse> RequestPurchaseValidation(
        const Api::SubscriptionReceiptValidationRequest& receipt) override {
        subscriptions.push_back(receipt);
        return subscription();
    }
    Net::ApiReply<Api::PurchaseValidationResponse> RequestStorePurchaseItem(
        const Api::VirtualCurrencyPurchaseRequest& purchase) override {
        soft.push_back(purchase);
        return softReply();
    }
    Net::ApiReply<Api::StoreTimedLimitsResponse> RequestStoreOffersLimits(const std::string& catalogueId) override {
        limitPaths.push_back(catalogueId);
        return limits();
    }
    // Unlike the purchase requests, this one counts subscriptions: a reply that is built but not
    // subscribed to leaves the counter alone, and one subscribed to twice counts twice. The lambda
    // keeps a bare this, so the fake must outlive the observable.
    Net::ApiReply<Api::StoreResponse> RequestStoreCatalogItems() override {
        return Rx::Observable<>::Defer([this] {
            ++catalogRequests;
            return catalog();
        });
    }
    Net::ApiReply<Api::StoreResponse> RequestStoreData() override {
        return Rx::Observable<>::Defer([this] {
            ++storeDataRequests;
            return storeData();
        });
    }

    // By default every endpoint answers with success and an empty message, so a test scripts just
    // the replies it cares about.
    Reply<Api::PurchaseValidationResponse> validation = [] { return Answer(Api::PurchaseValidationResponse()); };
    Reply<Api::SubscriptionReceiptValidationResponse> subscription = [] {
        return Answer(Api::SubscriptionReceiptValidationResponse());
    };
    Reply<Api::PurchaseValidationResponse> softReply = [] { return Answer(Api::PurchaseValidationResponse()); };
    Reply<Api::StoreTimedLimitsResponse> limits = [] { return Answer(Api::StoreTimedLimitsResponse()); };
    Reply<Api::StoreResponse> catalog = [] { return Answer(Api::StoreResponse()); };
    Reply<Api::StoreResponse> storeData = [] { return Answer(Api::StoreResponse()); };

    std::vector<Api::AndroidPurchaseRequest> android;
    std::vector<Api::IOSPurchaseRequest> ios;
    std::vector<Api::SubscriptionReceiptValidationRequest> subscriptions;
    std::vector<Api::VirtualCurrencyPurchaseRequest> soft;
    std::vector<std::string> limitPaths;
    int catalogRequests = 0;
    int storeDataRequests = 0;
};

// The price is a whole number in the smallest unit: 499 with RealMoney stands for 4.99, while 500
// with Coins is 500 coins. The identifier doubles as the display name.
inline Api::StoreItem CatalogItem(const std::string& id, Api::ItemId priceItem, int price,
                                  std::vector<std::pair<Api::ItemId, int>> rewards = {}) {
    Api::StoreItem item;
    item.set_item_id(id);
    item.set_display_name(id);
    item.mutable_price()->set_item_id(priceItem);
    item.mutable_price()->set_amount(price);
    for (const auto& [reward, amount] : rewards) {
        // The bundle is created by the first reward, so an item without rewards has no bundle at
        // all, not an empty one.
        Api::RewardItem* bundled = item.mutable_bundle()->add_rewards();
        bundled->set_item_id(reward);
        bundled->set_amount(amount);
    }
    return item;
}

// A validation answer with one processed item, where remaining is the new total and added is the
// part this purchase brought. Granted("AutoDaubBooster", 3, 1) reads as one more, three now held.
inline Api::PurchaseValidationResponse Granted(const char* item, int remaining, int added) {
    Api::PurchaseValidationResponse response;
    Api::PurchaseValidationItem* granted = response.add_processed_items();
    granted->set_item_id(item);
    granted->set_remaining_uses(remaining);
    granted->set_uses_incremented_by(added);
    return response;
}

// An HTTP error with the server's error body of the code; without one when withBody is off.
inline std::exception_ptr HttpError(std::int64_t status, int code = 7, bool withBody = true) {
    // The body stays optional because the store treats a bare status differently: a 400 with a
    // body settles the purchase, a 400 without one keeps it for later.
    std::optional<Framework::ApiServerError> body;
    if (withBody) {
        body = Framework::ApiServerError{static_cast<int>(status), "refused", "", code, ""};
    }
    return std::make_exception_ptr(Framework::HttpApiErrorException("Validation", status, body));
}

// Carries no HTTP status, so the store cannot tell from it whether the server handled the request.
inline std::exception_ptr NetworkError() {
    return std::make_exception_ptr(Framework::NetworkErrorException("The server did not answer"));
}

// What the player sees and what the store tells: one line per event and callback.
struct PurchaseLog {
    std::vector<std::string> lines;
    // The callback holds a pointer to this log, so the log must live until the purchase has ended.
    // The word "result" is added only when a result object came along, which sets "callback true
    // result" apart from a bare "callback false".
    IStoreViewModel::PurchaseCallback Callback() {
        return [this](bool success, const std::shared_ptr<const IPurchaseResult>& result) {
            lines.push_back(std::string("callback ") + (success ? "true" : "false") + (result ? " result" : ""));
        };
    }
};

// The app-wide platform store and the session's store over the fakes. The platform fake, the files and
// the server's answers outlive a restart, which makes the session anew as a new start of the app does.
class StoreFixture : public ::testing::Test {
protected:
    explicit StoreFixture(Purchasing::StoreKind store = Purchasing::StoreKind::GooglePlay)
        : sdk(std::make_shared<Purchasing::FakePurchasingSdk>(store)) {
        // The player identifier is static and a test may change it, so each fixture sets it again
        // before the first session starts.
        Framework::Config::SetPlayerId("player-1");
        sdk->AddProduct("com.tovak.coins.1", "4.99", "USD", "$4.99");
        // The decimal price and the localised text differ here on purpose of the checks: "0,99 €"
        // does not parse like "0.99", so a price taken from the wrong one shows up in the request.
        sdk->AddProduct("com.tovak.luckycoins.1", "0.99", "EUR", "0,99 €");
        sdk->AddProduct("com.tovak.membership.1", "9.99", "USD", "$9.99");
        Api::StoreResponse catalog;
        *catalog.add_items() = CatalogItem("com.tovak.coins.1", Api::RealMoney, 499, {{Api::Coins, 5000}});
        *catalog.add_items() = CatalogItem("com.tovak.luckycoins.1", Api::RealMoney, 99, {{Api::LuckyCoins, 10}});
        *catalog.add_items() = CatalogItem("com.tovak.membership.1", Api::RealMoney, 999);
        *catalog.add_items() = CatalogItem("com.tovak.powerups.5", Api::Coins, 500, {{Api::DoubleDaubBooster, 3}});
        *catalog.add_items() = CatalogItem("com.tovak.changename", Api::RealMoney, 199);
        // Captured by value, so the reply still works after the constructor's local catalogue is
        // gone.
        api->catalog = [catalog] { return FakeStoreApi::Answer(catalog); };
        Api::StoreResponse storeData = catalog;
        storeData.set_playfab_catalog_id("catalog-7");
        api->storeData = [storeData] { return FakeStoreApi::Answer(storeData); };
        player->record.emplace();
        // Enough for the 500 coin item; a test about too few coins lowers it first.
        inventory->coins.SetValue(100000);
        Start();
    }
    ~StoreFixture() override {
        // Disposes the session while the fakes it works with are still alive, since members are
        // destroyed only after this body.
        if (store) {
            store->Dispose();
        }
    }

    // A new start of the app: a new platform store service and a new session over what outlives them.
    void Start() {
        // Empty on the first call, which comes from the constructor. On later calls the old
        // session is disposed and released before the new one exists, so two sessions never work
        // on the same platform and journal at once.
        if (store) {
            store->Dispose();
        }
        store.reset();
        inApp = std::make_shared<InAppService>(sdk);
        inApp->Inject(popUps);
        store = std::make_shared<StoreService>(inApp, player, inventory, audio, loading, crm, hub, api, files);
        store->Inject(popUps);
        store->Initialize();
    }

    // The loading phase: the catalogue, then the platform store, initialised by the platform.
    void LogIn() {
        // The catalogue has to arrive first, because Item looks products up in it; the step lets
        // the reply through. The subscription is tied to the store and ends with it.
        store->GetCatalogItems().Subscribe().AddTo(*store->DisposeWithService);
        driver.Step();
        store->InitializeStore({});
        // The platform reports itself ready only here. Until then a purchase is refused with
        // "Purchasing is not initialized."
        sdk->CompleteInitialize();
        driver.Step();
    }

    std::shared_ptr<IStoreItem<IStoreCustomData>> Item(const std::string& id) const {
        return store->GetStoreItem(id, Api::None);
    }
    void Buy(const std::string& id, PurchaseLog& log, bool soft = false) {
        store->Purchase(Item(id), soft, log.Callback());
    }
    // The platform's sheet is answered: bought.
    Purchasing::Product Deliver(const std::string& id, const std::string& transaction) {
        Purchasing::Product product = sdk->DeliverPurchase(id, transaction);
        // The store handles a platform report one frame later, so without this step the purchase
        // would not be journalled yet.
        driver.Step();
        return product;
    }
    // Past the validation sequence's first half-second step and the server's answer.
    void Settle() { driver.RunFor(Core::TimeSpan::FromSeconds(1.2)); }
    // Counts journalled purchases, with no file counting as none. A file that is not JSON or lacks
    // "Entries" throws, which fails the test instead of passing as an empty journal.
    std::size_t JournalSize() const {
        const auto found = files->files.find("purchases");
        if (found == files->files.end()) {
            return 0;
        }
        return nlohmann::json::parse(found->second).at("Entries").size();
    }
    // Adds the store's events to the same log as the callback, so one list shows their relative
    // order. The handlers refer to the log, so a test that watches again in a loop clears
    // connections at the end of each pass.
    void Watch(PurchaseLog& log) {
        connections.push_back(store->PurchaseCompleted().Connect(
            [&log](bool success, const std::shared_ptr<const IPurchaseResult>&) {
                log.lines.push_back(std::string("completed ") + (success ? "true" : "false"));
            }));
        connections.push_back(store->PendingPurchaseCompleted().Connect(
            [&log](const std::shared_ptr<const IPurchaseResult>& result) {
                log.lines.push_back("pending completed " + result->Id());
            }));
    }

    // Declared first because the log capture below reads its clock; members are built in this
    // order and destroyed in reverse.
    Core::TestDriver driver;
    LogCapture log{driver.Clock()};
    std::shared_ptr<Purchasing::FakePurchasingSdk> sdk;
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> popUps = std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<Framework::FakePlayerService> player = std::make_shared<Framework::FakePlayerService>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory = std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    std::shared_ptr<Framework::FakeTransparentLoadingScreenService> loading =
        std::make_shared<Framework::FakeTransparentLoadingScreenService>();
    std::shared_ptr<FakeCrmTriggerService> crm = std::make_shared<FakeCrmTriggerService>();
    std::shared_ptr<FakePurchaseService> hub = std::make_shared<FakePurchaseService>();
    std::shared_ptr<FakeStoreApi> api = std::make_shared<FakeStoreApi>();
    std::shared_ptr<MemoryFileStorage> files = std::make_shared<MemoryFileStorage>();
    std::shared_ptr<InAppService> inApp;
    std::shared_ptr<StoreService> store;
    // Declared after the store, so the connections go before the store does.
    std::vector<Core::EventConnection> connections;
};

}  // namespace Tovak::Application::Testing
