// The store over the local back end, the real REST session and the local platform store, as the play
// program runs it; each test may start the app again over the same data.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "backend/BackendState.h"
#include "backend/LocalBackend.h"
#include "backend/areas/StoreArea.h"
#include "economy/tests/StoreFixture.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "net/ApplicationApiService.h"
#include "net/HttpApiRequestService.h"
#include "net/SessionSettings.h"
#include "net/TokenData.h"
#include "platform/core/IoActivity.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/World.h"
#include "platform/logging/GlobalContext.h"
#include "platform/purchasing/LocalPurchasingSdk.h"

namespace Tovak::Application::Testing {
namespace {

using Backend::StoreArea;
using Strings = std::vector<std::string>;

class StoreBackendTest : public ::testing::Test {
protected:
    StoreBackendTest() {
        Framework::Config::SetPlayerId("player-1");
        Net::TokenData token;
        token.Token = backend.SessionToken();
        storage->Store<Net::TokenData>(Net::SessionSettings{}.tokenKey, token);
        player->record.emplace();
        inventory->coins.SetValue(100000);
        Logging::GlobalContext::Set("room_name", std::string("lobby"));
        Start();
    }
    ~StoreBackendTest() override {
        Stop();
        backend.ForgetHeldRequests();
        driver.PumpIo(std::chrono::seconds(2));
    }

    void Stop() {
        connections.clear();
        if (store) {
            store->Dispose();
        }
        store.reset();
        inApp.reset();
        sdk.reset();
        if (api) {
            api->Dispose();
        }
        api.reset();
    }

    // A new start of the app over the same data folder, files and back end.
    void Start() {
        Stop();
        api = std::make_shared<Net::ApplicationApiService>(http, storage, Net::SessionSettings{},
                                                           driver.Clock());
        api->Initialize();
        sdk = std::make_shared<Purchasing::LocalPurchasingSdk>(
            world, data.Path() / "purchasing", backend.Area<StoreArea>().LocalPrices(),
            Purchasing::LocalPurchasingSdk::Sheet::BuyAtOnce);
        backend.Area<StoreArea>().SetReceiptKey(sdk->PublicKey());
        inApp = std::make_shared<InAppService>(sdk);
        inApp->Inject(popUps);
        store =
            std::make_shared<StoreService>(inApp, player, inventory, audio, loading, crm, hub, api, files);
        store->Inject(popUps);
        store->Initialize();
        connections.push_back(store->PurchaseCompleted().Connect(
            [this](bool success, const std::shared_ptr<const IPurchaseResult>&) {
                seen.lines.push_back(std::string("completed ") + (success ? "true" : "false"));
            }));
        connections.push_back(store->PendingPurchaseCompleted().Connect(
            [this](const std::shared_ptr<const IPurchaseResult>& result) {
                seen.lines.push_back("pending completed " + result->Id());
            }));
    }

    void LogIn() {
        bool loaded = false;
        store->GetCatalogItems()
            .Subscribe([](Rx::Unit) {}, [](std::exception_ptr) {}, [&loaded] { loaded = true; })
            .AddTo(*store->DisposeWithService);
        ASSERT_TRUE(driver.PumpIoUntil([&] { return loaded; }));
        ASSERT_TRUE(store->IsCatalogInitialized());
        store->InitializeStore({});
        driver.StepFrames(3);
        ASSERT_TRUE(inApp->IsStoreInitialized());
    }

    // Bought on the platform at once, reported, and sent to the server at the sequence's first step.
    void Buy(const std::string& id) {
        store->Purchase(store->GetStoreItem(id, Api::None), false, seen.Callback());
        driver.StepFrames(3);
    }
    // The validation: its first step, then the clock in quarter seconds, each exchange waited for as loopback
    // I/O unless the back end holds it.
    void Validate(double seconds = 1) {
        driver.RunFor(Core::TimeSpan::FromSeconds(0.5));
        driver.PumpIoUntil([&] { return backend.Area<StoreArea>().ValidationRequests() > requestsBefore; },
                           std::chrono::seconds(10));
        for (double passed = 0; passed < seconds; passed += 0.25) {
            SettleIo();
            driver.RunFor(Core::TimeSpan::FromSeconds(0.25));
        }
        SettleIo();
        driver.StepFrames(2);
    }
    // Waits for the I/O in flight but the requests the back end holds (a held one stays in flight).
    void SettleIo() {
        driver.PumpIoUntil([this] { return Core::IoActivity::InFlight() <= backend.HeldRequests(); },
                           std::chrono::seconds(5));
    }
    std::int64_t ServerCoins() const {
        std::lock_guard lock(backend.State().mutex);
        return backend.State().player.Amount(Api::Coins);
    }
    std::size_t Journal() const {
        const auto found = files->files.find("purchases");
        return found == files->files.end() ? 0 : nlohmann::json::parse(found->second).at("Entries").size();
    }
    std::size_t PlatformPending() const {
        const auto path =
            data.Path() / "purchasing" / std::string(Purchasing::LocalPurchasingSdk::PendingFile);
        std::ifstream file(path);
        return file ? nlohmann::json::parse(file).size() : 0;
    }

    Core::TestDriver driver;
    LogCapture log{driver.Clock()};
    Core::TempDirectory data;
    Backend::LocalBackend backend;
    Engine::World world{driver.Loop()};
    Engine::Scene& scene = world.CreateScene("Lobby");
    std::shared_ptr<Net::HttpApiRequestService> http = std::make_shared<Net::HttpApiRequestService>(
        Net::HttpApiSettings{[this] { return backend.Environment().ApiEndpointUri; }},
        Net::HttpTransportOptions{backend.CertificatePem()});
    std::shared_ptr<Framework::FakeKeyValueStorage> storage =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<Net::ApplicationApiService> api;
    std::shared_ptr<Purchasing::LocalPurchasingSdk> sdk;
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> popUps =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<Framework::FakePlayerService> player = std::make_shared<Framework::FakePlayerService>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    std::shared_ptr<Framework::FakeTransparentLoadingScreenService> loading =
        std::make_shared<Framework::FakeTransparentLoadingScreenService>();
    std::shared_ptr<FakeCrmTriggerService> crm = std::make_shared<FakeCrmTriggerService>();
    std::shared_ptr<FakePurchaseService> hub = std::make_shared<FakePurchaseService>();
    std::shared_ptr<MemoryFileStorage> files = std::make_shared<MemoryFileStorage>();
    std::shared_ptr<InAppService> inApp;
    std::shared_ptr<StoreService> store;
    std::vector<Core::EventConnection> connections;
    PurchaseLog seen;
    int requestsBefore = 0;
};

TEST_F(StoreBackendTest, OneCoinPurchaseIsSignedPricedValidatedConfirmedAndGranted) {
    LogIn();
    Buy("com.tovak.coins.1");
    EXPECT_EQ(Journal(), 1u);
    EXPECT_EQ(PlatformPending(), 1u);
    Validate();
    const std::vector<Net::Testing::RecordedRequest> sent =
        backend.RequestsTo("/store/validate-android-purchase/");
    ASSERT_EQ(sent.size(), 1u);
    Api::AndroidPurchaseRequest request;
    sent[0].ParseBody(request);
    EXPECT_EQ(request.purchase_price(), 499);
    EXPECT_EQ(request.currency_code(), "USD");
    EXPECT_EQ(request.room_name(), "lobby");
    EXPECT_FALSE(request.signature().empty());
    const nlohmann::json purchase = nlohmann::json::parse(request.receipt_json());
    EXPECT_EQ(purchase.at("productId"), "com.tovak.coins.1");

    EXPECT_EQ(seen.lines, (Strings{"completed true", "callback true result"}));
    EXPECT_EQ(PlatformPending(), 0u) << "confirmed after the answer";
    EXPECT_EQ(Journal(), 0u);
    EXPECT_EQ(ServerCoins(), 5000) << "the server granted the pack";
    EXPECT_TRUE(popUps->shown.empty());
    EXPECT_TRUE(backend.UnknownRequests().empty()) << backend.UnknownRequests().front();

    // No log line holds what proves the purchase.
    const std::string token = purchase.at("purchaseToken");
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find(token), std::string::npos) << line;
        EXPECT_EQ(line.find(request.signature().substr(0, 24)), std::string::npos) << line;
        EXPECT_EQ(line.find(request.receipt_json()), std::string::npos) << line;
    }
}

// Each answer of the server against confirmation, the journal, the event and the pop-up, then a new start
// over the same data folder: a kept purchase is granted once.
TEST_F(StoreBackendTest, EachAnswerSettlesOrKeepsThePurchaseAndAKeptOneIsGrantedOnceAtTheNextStart) {
    using Fault = StoreArea::Fault;
    struct Case {
        const char* name;
        std::vector<Fault> faults;
        bool settled;
        const char* callback;
        std::int64_t coins;
        std::int64_t coinsAfterRestart;
    };
    const std::string kept = "Info: Attention, " + std::string(StoreService::KeptText) + ", OK";
    const std::vector<Case> cases{
        {"200", {}, true, "callback true result", 5000, 5000},
        {"400", {Fault::Refuse}, true, "callback false", 0, 0},
        {"500 four times",
         {Fault::ServerError, Fault::ServerError, Fault::ServerError, Fault::ServerError},
         false,
         "callback false",
         0,
         5000},
        {"held past 30 s",
         {Fault::Hold, Fault::Hold, Fault::Hold, Fault::Hold},
         false,
         "callback false",
         0,
         5000},
        {"dropped after delivery", {Fault::DropAfterReceipt}, true, "callback false", 5000, 5000},
    };
    std::int64_t coins = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popUps->shown.clear();
        seen.lines.clear();
        Start();
        LogIn();
        backend.Area<StoreArea>().ScriptValidations(c.faults);
        requestsBefore = backend.Area<StoreArea>().ValidationRequests();
        Buy("com.tovak.coins.1");
        // The session's four attempts, two seconds apart, and the validator's 30 s.
        Validate(31);
        EXPECT_EQ(seen.lines.size(), 2u) << "one event and one callback";
        EXPECT_EQ(seen.lines.empty() ? "" : seen.lines.back(), c.callback);
        EXPECT_EQ(PlatformPending(), c.settled ? 0u : 1u) << "confirmed once settled";
        EXPECT_EQ(Journal(), c.settled ? 0u : 1u);
        EXPECT_EQ(ServerCoins(), coins + c.coins);
        if (!c.settled) {
            EXPECT_EQ(popUps->shown, Strings{kept});
        } else if (std::string(c.callback) == "callback false") {
            EXPECT_EQ(popUps->shown, Strings{"Error StorePurchaseValidationError: "});
        } else {
            EXPECT_TRUE(popUps->shown.empty());
        }
        backend.ForgetHeldRequests();
        driver.PumpIo(std::chrono::seconds(2));

        // The next start: the platform hands back what was not confirmed; the server answers now.
        backend.Area<StoreArea>().ScriptValidations({});
        seen.lines.clear();
        requestsBefore = backend.Area<StoreArea>().ValidationRequests();
        Start();
        LogIn();
        Validate();
        EXPECT_EQ(ServerCoins(), coins + c.coinsAfterRestart) << "granted once";
        EXPECT_EQ(seen.lines, c.settled ? Strings{} : Strings{"pending completed com.tovak.coins.1"});
        EXPECT_EQ(PlatformPending(), 0u);
        EXPECT_EQ(Journal(), 0u);
        coins = ServerCoins();
        if (::testing::Test::HasFailure()) {
            for (const std::string& line : log.Lines()) {
                std::cerr << line.substr(0, 200) << "\n";
            }
            return;
        }
        log.Clear();
    }
    EXPECT_TRUE(backend.UnknownRequests().empty());
}

TEST_F(StoreBackendTest, ACoinPurchaseIsValidatedByTheServerWhichSpendsTheCoins) {
    LogIn();
    Buy("com.tovak.coins.1");
    Validate();
    ASSERT_EQ(ServerCoins(), 5000);
    bool done = false;
    store->Purchase(store->GetStoreItem("com.tovak.powerups.5", Api::None), true,
                    [&done, this](bool success, const std::shared_ptr<const IPurchaseResult>& result) {
                        seen.lines.push_back(success ? "soft true" : "soft false");
                        ASSERT_TRUE(result);
                        ASSERT_EQ(result->Items().size(), 1u);
                        EXPECT_EQ(result->Items()[0].ItemId, Api::DoubleDaubBooster);
                        EXPECT_EQ(result->Items()[0].AmountIncremented, 3);
                        done = true;
                    });
    ASSERT_TRUE(driver.PumpIoUntil([&] { return done; }));
    EXPECT_EQ(ServerCoins(), 4500);
    EXPECT_EQ(backend.RequestsTo("/store/validate-soft-purchase/").size(), 1u);
}

}  // namespace
}  // namespace Tovak::Application::Testing
