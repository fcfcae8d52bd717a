/*
 * Joins the client's REST, inventory and slot room services to a local back end, so that a test
 * can play a room from one object. The constructor brings everything up in a fixed order, from the
 * configuration to the model; a test then runs streams through Run and compares the client's
 * figures with those of ServerSlotBucks. The driver belongs to the caller and must outlive the
 * session. The configuration is shared by the whole process, so two sessions must not be alive at
 * the same time.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>

#include <gtest/gtest.h>

#include "app/contracts/testing/FakePlayerViewModel.h"
#include "app/inventory/InventoryService.h"
#include "backend/LocalBackend.h"
#include "framework/Config.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/contracts/testing/FakePlayerService.h"
#include "net/ApplicationApiService.h"
#include "net/HttpApiRequestService.h"
#include "net/SessionSettings.h"
#include "net/TokenData.h"
#include "platform/core/TestDriver.h"
#include "platform/rx/testing/Recorder.h"
#include "room/contracts/testing/FakeRoomServices.h"
#include "slots/room/SlotApiService.h"
#include "slots/room/SlotService.h"

namespace Tovak::SlotClient::Testing {

// The slot room's session over the local back end and the real network stack, on the test's driver: the
// configuration aimed at the back end (its room socket too), a signed-in player, the REST session, the
// inventory that reads the server's balance, the slot room's API and the room model over it. Ends them in
// reverse, lets the back end forget its held requests and waits for their I/O.
struct SlotRoomSession {
    explicit SlotRoomSession(Core::TestDriver& testDriver) : driver(testDriver) {
        Framework::Config::ResetToDefaults();
        Framework::TestEnvironment environment = backend.Environment();
        environment.GameWebSocketUri = backend.SocketUrl();
        Framework::Config::SetTestEnvironment(environment);
        Framework::Config::SetPlayerId("player-1");
        const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
        // Stored before the session is initialised, so that the token is there when it starts. It
        // is good for a day from now, 86,400 seconds.
        Net::TokenData token;
        token.Token = backend.SessionToken();
        token.ValidTo = Core::DateTime::FromUnixTimeSeconds(now + 24 * 3600);
        storage->Store<Net::TokenData>(Net::SessionSettings{}.tokenKey, token);
        // The token's end is counted from the system clock, so the driver's clock is set to the
        // same moment; a clock left elsewhere could make the token look expired.
        driver.Clock().SetUtcNow(Core::DateTime::FromUnixTimeSeconds(now));
        session->Initialize();
        inventory->Initialize();
        api = std::make_shared<SlotApiService>(Net::RoomApiServices{inventory, application, {}, {}});
        api->Init(session, http);
        api->Initialize();
        // The API object goes in twice, as the slot API and as the source of live show changes.
        // The last place, the video break, stays empty.
        model = std::make_shared<SlotService>(SlotServiceDependencies{api, api, inventory, show, nullptr});
        model->Inject(popUps);
        model->Initialize();
    }
    ~SlotRoomSession() {
        model->Dispose();
        api->Dispose();
        inventory->Dispose();
        session->Dispose();
        backend.ForgetHeldRequests();
        driver.PumpIo(std::chrono::seconds(2));
        Framework::Config::ResetToDefaults();
    }
    // The http service's endpoint lambda holds this object's address, so a copy would go on
    // reading the first session's back end.
    SlotRoomSession(const SlotRoomSession&) = delete;
    SlotRoomSession& operator=(const SlotRoomSession&) = delete;

    // Runs the stream to its end, waited for as loopback I/O.
    template <class T>
    Rx::Testing::Recorder<T> Run(Rx::Observable<T> stream) {
        // The expectation is not fatal: a stream that does not end is reported, and the caller
        // gets what has arrived so far. Callers therefore check the values or errors themselves.
        Rx::Testing::Recorder<T> recorder;
        recorder.Watch(stream);
        EXPECT_TRUE(driver.PumpIoUntil([&] { return recorder.Ended(); }));
        return recorder;
    }
    std::int64_t ServerSlotBucks() const {
        std::lock_guard lock(backend.State().mutex);
        return backend.State().player.Amount(Api::DiveVoded);
    }

    Core::TestDriver& driver;
    // Declared ahead of the services because their initialisers use it, for the certificate and
    // the endpoint. Members are destroyed in reverse, so it also outlives them.
    Backend::LocalBackend backend;
    std::shared_ptr<Net::HttpApiRequestService> http = std::make_shared<Net::HttpApiRequestService>(
        Net::HttpApiSettings{[this] { return backend.Environment().ApiEndpointUri; }},
        Net::HttpTransportOptions{backend.CertificatePem()});
    std::shared_ptr<Framework::FakeKeyValueStorage> storage =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<Net::ApplicationApiService> session =
        std::make_shared<Net::ApplicationApiService>(http, storage, Net::SessionSettings{}, driver.Clock());
    std::shared_ptr<Application::InventoryService> inventory =
        std::make_shared<Application::InventoryService>(
            session, std::make_shared<Framework::FakePlayerService>(),
            std::make_shared<Application::FakePlayerViewModel>(), storage, driver.Clock(),
            Application::InventorySettings{});
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<Application::FakeShowViewModel> show = std::make_shared<Application::FakeShowViewModel>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> popUps =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    // These two are empty until the constructor's body makes them, once the services they are
    // built on have been initialised.
    std::shared_ptr<SlotApiService> api;
    std::shared_ptr<SlotService> model;
};

}  // namespace Tovak::SlotClient::Testing
