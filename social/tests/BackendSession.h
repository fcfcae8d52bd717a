/*
 * Gives a test a logged-in API session that talks to a back end it starts itself. The constructor
 * puts the back end's token into a fake storage, then builds and initializes the session on it;
 * the destructor disposes of the session and pumps the driver.
 */
#pragma once

#include <chrono>
#include <memory>

#include "backend/LocalBackend.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "net/ApplicationApiService.h"
#include "net/HttpApiRequestService.h"
#include "net/SessionSettings.h"
#include "net/TokenData.h"
#include "platform/core/TestDriver.h"

namespace Tovak::Application::Testing {

// The real REST session over HTTPS to a local back end, logged in with the back end's token; it ends (and
// lets its transfers finish) before the driver does.
struct BackendSession {
    Core::TestDriver& driver;
    // Declared before http, whose initializer reads the certificate and whose settings look up the
    // endpoint through this object.
    Backend::LocalBackend backend;
    std::shared_ptr<Net::HttpApiRequestService> http = std::make_shared<Net::HttpApiRequestService>(
        Net::HttpApiSettings{[this] { return backend.Environment().ApiEndpointUri; }},
        Net::HttpTransportOptions{backend.CertificatePem()});
    std::shared_ptr<Framework::FakeKeyValueStorage> storage =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<Net::ApplicationApiService> session;

    explicit BackendSession(Core::TestDriver& testDriver) : driver(testDriver) {
        Net::TokenData token;
        token.Token = backend.SessionToken();
        token.ValidTo = driver.Clock().UtcNow().AddDays(1);
        // Stored under the key of the default SessionSettings, the same defaults the session is
        // given below, and before Initialize.
        storage->Store<Net::TokenData>(Net::SessionSettings{}.tokenKey, token);
        session = std::make_shared<Net::ApplicationApiService>(http, storage, Net::SessionSettings{},
                                                               driver.Clock());
        session->Initialize();
    }
    ~BackendSession() {
        session->Dispose();
        // Pumped while http and backend still exist, since members are destroyed after this body.
        driver.PumpIo(std::chrono::seconds(2));
    }
    BackendSession(const BackendSession&) = delete;
    BackendSession& operator=(const BackendSession&) = delete;
};

}  // namespace Tovak::Application::Testing
