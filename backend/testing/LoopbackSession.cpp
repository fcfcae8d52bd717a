#include "backend/testing/LoopbackSession.h"

#include <chrono>

#include "backend/LocalBackend.h"
#include "framework/Config.h"
#include "net/HttpApiSettings.h"
#include "net/SessionSettings.h"
#include "net/TokenData.h"
#include "platform/core/IoActivity.h"

namespace Tovak::Backend::Testing {

LoopbackSession::LoopbackSession(Core::TestDriver& driver, LocalBackend& backend,
                                 std::optional<Core::DateTime> startAt)
    : driver_(driver), backend_(backend) {
    if (startAt) {
        driver_.Clock().SetUtcNow(*startAt);
    }
    serverNow_ = std::make_shared<std::atomic<std::int64_t>>(driver_.Clock().UtcNow().ToUnixTimeSeconds());
    Framework::Config::ResetToDefaults();
    Framework::Config::SetTestEnvironment(backend_.Environment());
    Net::TokenData token;
    token.Token = backend_.SessionToken();
    token.ValidTo = driver_.Clock().UtcNow().AddDays(1);
    storage->Store<Net::TokenData>(Net::SessionSettings{}.tokenKey, token);
    http = std::make_shared<Net::HttpApiRequestService>(
        Net::HttpApiSettings{[&backend] { return backend.Environment().ApiEndpointUri; }},
        Net::HttpTransportOptions{backend_.CertificatePem()});
    session =
        std::make_shared<Net::ApplicationApiService>(http, storage, Net::SessionSettings{}, driver_.Clock());
    session->Initialize();
}

LoopbackSession::~LoopbackSession() {
    session->Dispose();
    backend_.ForgetHeldRequests();
    driver_.PumpIo(std::chrono::seconds(2));
    Framework::Config::ResetToDefaults();
}

bool LoopbackSession::RunUntil(const std::function<bool()>& condition, double seconds, double step) {
    std::optional<Core::DateTime> heldSince;
    for (double passed = 0; passed < seconds && !condition(); passed += step) {
        driver_.RunFor(Core::TimeSpan::FromSeconds(step));
        const Core::DateTime now = driver_.Clock().UtcNow();
        if (backend_.HeldRequests() == 0) {
            heldSince.reset();
        } else if (!heldSince) {
            heldSince = now;
        } else if ((now - *heldSince).TotalSeconds() > Net::HttpApiSettings{}.webRequestTimeoutSeconds) {
            backend_.ForgetHeldRequests();
            heldSince.reset();
        }
        Settle();
        if (backend_.HeldRequests() > 0 && Core::IoActivity::InFlight() == 0) {
            backend_.ForgetHeldRequests();
            heldSince.reset();
        }
    }
    return condition();
}

void LoopbackSession::Advance(double seconds) {
    driver_.RunFor(Core::TimeSpan::FromSeconds(seconds));
    Settle();
}

std::function<std::int64_t()> LoopbackSession::ServerClock() const {
    return [now = serverNow_] { return now->load(); };
}

void LoopbackSession::Settle() {
    // The back end's handlers read serverNow_ on its thread: it changes only once every request but the held
    // ones has been answered, so a request reads the clock as it stood when the I/O last settled, however
    // fast the back end's thread is.
    if (driver_.PumpIoUntil([this] { return Core::IoActivity::InFlight() <= backend_.HeldRequests(); },
                            std::chrono::seconds(2))) {
        *serverNow_ = driver_.Clock().UtcNow().ToUnixTimeSeconds();
    }
}

}  // namespace Tovak::Backend::Testing
