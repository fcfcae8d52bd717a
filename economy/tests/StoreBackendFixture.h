#pragma once

// The store over the local back end, the real REST session and the local platform store, as the play
// program runs it; each test may start the app again over the same data.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "backend/BackendState.h"
#include "backend/LocalBackend.h"
#include "backend/areas/StoreArea.h"
#include "economy/store/ReceiptValidator.h"
#include "economy/tests/StoreFixture.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "net/ApplicationApiEndpoints.h"
#include "net/ApplicationApiService.h"
#include "net/HttpApiRequestService.h"
#include "net/SessionSettings.h"
#include "net/TokenData.h"
#include "platform/core/DateTime.h"
#include "platform/core/IoActivity.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/World.h"
#include "platform/logging/GlobalContext.h"
#include "platform/purchasing/LocalPurchasingSdk.h"

namespace Tovak::Application::Testing {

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
        arrivals.clear();
        arrivalsBefore = backend.Area<Backend::StoreArea>().ValidationRequests();
        api = std::make_shared<Net::ApplicationApiService>(http, storage, Net::SessionSettings{},
                                                           driver.Clock());
        api->Initialize();
        sdk = std::make_shared<Purchasing::LocalPurchasingSdk>(
            world, data.Path() / "purchasing", backend.Area<Backend::StoreArea>().LocalPrices(),
            Purchasing::LocalPurchasingSdk::Sheet::BuyAtOnce);
        backend.Area<Backend::StoreArea>().SetReceiptKey(sdk->PublicKey());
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
        driver.PumpIoUntil(
            [&] { return backend.Area<Backend::StoreArea>().ValidationRequests() > requestsBefore; },
            std::chrono::seconds(10));
        for (double passed = 0; passed < seconds; passed += 0.25) {
            SettleIo();
            driver.RunFor(Core::TimeSpan::FromSeconds(0.25));
        }
        SettleIo();
        driver.StepFrames(2);
    }
    // Waits for the I/O in flight but the held requests the client still waits for (a held one stays in
    // flight). A held request whose client gave up stays held at the back end; it must not stand for a newer
    // request still on its way, nor for a time-out the network thread has yet to report, else the clock runs
    // on without them. With none awaited, the held ones are let go.
    void SettleIo() {
        driver.PumpIoUntil(
            [this] {
                const std::size_t awaited = AwaitedValidations();
                if (awaited == 0) {
                    backend.ForgetHeldRequests();
                }
                return Core::IoActivity::InFlight() <= std::min(backend.HeldRequests(), awaited);
            },
            std::chrono::seconds(5));
    }
    // The validation requests of this start that reached the back end and that the client still waits for:
    // each attempt until its time-out, all of them until the validator's answer time from the first.
    std::size_t AwaitedValidations() {
        const int arrived = backend.Area<Backend::StoreArea>().ValidationRequests() - arrivalsBefore;
        const Core::DateTime now = driver.Clock().UtcNow();
        while (static_cast<int>(arrivals.size()) < arrived) {
            arrivals.push_back(now);
        }
        if (arrivals.empty() ||
            now - arrivals.front() >= Core::TimeSpan::FromSeconds(ReceiptValidator::AnswerSeconds)) {
            return 0;
        }
        const Core::TimeSpan attempt =
            Core::TimeSpan::FromSeconds(Net::Endpoints::ValidateAndroidPurchase.timeoutSeconds);
        return static_cast<std::size_t>(std::count_if(arrivals.begin(), arrivals.end(),
                                                      [&](Core::DateTime at) { return now - at < attempt; }));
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
    // The validation requests of this start as they reached the back end, when each was first seen.
    std::vector<Core::DateTime> arrivals;
    int arrivalsBefore = 0;
};

}  // namespace Tovak::Application::Testing
