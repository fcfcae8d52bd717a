/*
 * Builds a real session on top of the HTTP fixture, with stored preferences in a temporary folder
 * and fakes for the services around it. MakeSession wires store, storage, settings and
 * collaborators together, and the constructor calls it once. A test scripts the log-in reply, logs
 * in while the driver pumps I/O, and then reads the recorded request or the fakes. The fixture's
 * clock, endpoint and folder are shared by every session it makes, so a second session finds what
 * the first one stored.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/contracts/testing/FakeClosableManagerViewModel.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakePlayerService.h"
#include "framework/contracts/testing/FakeSocialServices.h"
#include "framework/storage/PreferencesKeyValueStorage.h"
#include "net/ApplicationApiService.h"
#include "net/testing/TestKeyPair.h"
#include "net/tests/NetTestSupport.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/native/LocalKeystore.h"
#include "platform/rx/testing/Recorder.h"
#include "protocol/api/AuthorizationRequest.pb.h"
#include "protocol/api/AuthorizationResponseV2.pb.h"

namespace Tovak::Net::Testing {

// A usable log-in reply for the player, with the token valid until the time.
inline Api::AuthorizationResponseV2 Authorized(const std::string& token, const std::string& playerId,
                                               Core::DateTime validTo) {
    Api::AuthorizationResponseV2 reply;
    Api::AuthorizationResponse* response = reply.mutable_authorization_response();
    response->set_token(token);
    response->set_token_valid_to(validTo.ToUnixTimeSeconds());
    response->mutable_player_profile()->set_id(playerId);
    response->mutable_player_profile()->set_name("Player " + playerId);
    // Called for its effect: it marks the configs as present in the reply, though they are empty.
    response->mutable_configs();
    response->set_tutorial_finished(true);
    return reply;
}

// The session on the loopback server, over the real HTTP layer and the sealed preferences in a temporary
// data folder; the server's key pair is the test's own.
class SessionTest : public HttpTest {
protected:
    // Runs after all members are initialized, which MakeSession needs because it uses the folder,
    // the key, the HTTP layer and the collaborators.
    SessionTest() { session = MakeSession(); }
    ~SessionTest() override {
        // Released from the user down to what it uses: the session holds the storage, and the
        // storage holds the store. The log capture of the base class is still running at this
        // point.
        session.reset();
        storage.reset();
        store.reset();
    }

    // Can be called again to act out a restart on the same preferences file. It clears the session
    // member but does not set it, so the caller assigns the result, as the constructor does. The
    // old objects go first, so that old and new do not work on one file together; a test that
    // keeps its own pointer to the old session defeats this.
    std::shared_ptr<ApplicationApiService> MakeSession() {
        session.reset();
        storage.reset();
        store.reset();
        store = std::make_shared<Engine::PreferencesStore>(folder.Path() / "preferences.json");
        storage = std::make_shared<Framework::PreferencesKeyValueStorage>(
            store, std::make_shared<Native::LocalKeystore>(folder.Path()),
            std::set<std::string, std::less<>>{"ProdToken", "ProdDeviceSecret"});
        SessionSettings settings;
        settings.devicePublicKey = serverKey.PublicXml();
        settings.deviceId = "device-1";
        settings.deviceModel = "Desktop";
        settings.platform = "Linux";
        settings.version = "1.2.3";
        // The HTTP layer asks for the endpoint through a function that reads this member, so
        // changing it redirects the existing service without building a new one.
        settings.useFallbackApiEndpoint = [this] { endpoint = fallbackEndpoint; };
        // A fixed answer in place of a random one, so that tests can predict the key.
        settings.randomProfileImageKey = [] { return std::string("profile_3"); };
        settings.setSendAnalyticsToBackend = [this](bool on) { sendAnalyticsToBackend.push_back(on); };
        auto made =
            std::make_shared<ApplicationApiService>(http, storage, settings, driver.Clock(), collaborators);
        // The pop-ups are injected before Initialize, so they are in place when it runs.
        made->Inject(popUps);
        made->Initialize();
        return made;
    }

    // Answers the authorization with the reply and keeps every request's body.
    void AnswerLogIn(LoopbackHttpsServer& on, Api::AuthorizationResponseV2 reply) {
        on.Script("/authorization/v2", {ScriptStep::Answer(ScriptedReply::Protobuf(reply))});
    }

    // Looks only at the fixture's own server, even when AnswerLogIn scripted another one. An index
    // past the recorded requests throws.
    Api::AuthorizationRequest LogInRequest(std::size_t index) const {
        Api::AuthorizationRequest request;
        server.RequestsTo("/authorization/v2").at(index).ParseBody(request);
        return request;
    }

    // A failed assertion here returns from this helper only; the calling test goes on unless it
    // checks for the failure itself.
    void LogInAsGuest() {
        Rx::Testing::Recorder<Rx::Unit> login;
        login.Watch(session->LogIn(LogInMethod::Device, ""));
        ASSERT_TRUE(driver.PumpIoUntil([&] { return login.Ended(); }));
        ASSERT_EQ(login.values.size(), 1u) << (login.errors.empty() ? "" : login.errors[0]);
    }

    Core::DateTime Now() { return driver.Clock().UtcNow(); }

    // Also runs as the initializer of the collaborators member, so the four fakes must stay
    // declared above that member; otherwise it would copy pointers that are not yet set.
    SessionCollaborators WithFakes() const {
        SessionCollaborators fakes;
        fakes.playerService = player;
        fakes.attribution = attribution;
        fakes.crashReporter = crash;
        fakes.closableManager = closables;
        return fakes;
    }

    // The session is given only the public half; the private half stays with the test, which can
    // open what the session encrypts.
    KeyPair serverKey;
    Core::TempDirectory folder;
    // Empty until a test sets it, which has to happen before the session switches to the fallback.
    std::string fallbackEndpoint;
    std::shared_ptr<Framework::IHttpApiRequestService> http = MakeService(server.CertificatePem());
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> popUps =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<Framework::FakePlayerService> player = std::make_shared<Framework::FakePlayerService>();
    std::shared_ptr<Framework::FakeAppsFlyerService> attribution =
        std::make_shared<Framework::FakeAppsFlyerService>();
    std::shared_ptr<Framework::FakeCrashlyticsService> crash =
        std::make_shared<Framework::FakeCrashlyticsService>();
    std::shared_ptr<Framework::FakeClosableManagerViewModel> closables =
        std::make_shared<Framework::FakeClosableManagerViewModel>();
    std::vector<bool> sendAnalyticsToBackend;
    // The services the next MakeSession hands the session.
    SessionCollaborators collaborators = WithFakes();
    std::shared_ptr<Engine::PreferencesStore> store;
    std::shared_ptr<Framework::PreferencesKeyValueStorage> storage;
    std::shared_ptr<ApplicationApiService> session;
};

}  // namespace Tovak::Net::Testing
