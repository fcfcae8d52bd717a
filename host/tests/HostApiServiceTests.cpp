/*
 * Checks the host's API session from its first log-in to its disposal, with the transport, both
 * storages, the player service and the clock under the test's control. Start builds the session
 * once a test has filled the storages. A log-in then leaves a pending request that the test
 * answers or fails, and the outcome is read from the session, the storages, the player's recorded
 * calls and the log. Moving the clock forward runs the token's renewals. Credentials are compared
 * in full, while the log is searched to show that their text stays out of it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/Config.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/contracts/testing/FakePlayerService.h"
#include "host/HostApiService.h"
#include "host/tests/HostTestFixture.h"
#include "host/tests/ScriptedHttp.h"
#include "net/SecurityUtils.h"
#include "net/testing/TestKeyPair.h"
#include "platform/core/Base64.h"
#include "platform/rx/testing/Recorder.h"
#include "protocol/api/AuthorizationRequest.pb.h"
#include "protocol/api/AuthorizationResponse.pb.h"
#include "protocol/api/CollectionRequest.pb.h"
#include "protocol/api/CollectionResponse.pb.h"
#include "protocol/api/PlayerHostFollowsResponse.pb.h"
#include "protocol/api/StartStreamResponse.pb.h"
#include "protocol/api/SystemStateResponse.pb.h"

namespace Tovak::HostApplication::Testing {
namespace {

using Core::TimeSpan;
using Rx::Testing::Recorder;

// A storage whose sealed value of one key does not open.
class UnopenableStorage final : public Framework::FakeKeyValueStorage {
public:
    // Throws for the one key held in broken and passes other keys to the base class. The message
    // names the key and not its value, so it adds no credential text to a log.
    std::optional<std::string> LoadText(std::string_view key) override {
        if (key == broken) {
            throw std::runtime_error("\"" + std::string(key) + "\" does not open");
        }
        return FakeKeyValueStorage::LoadText(key);
    }
    std::string broken;
};

// Builds a complete successful reply; token and expiry are the parts that vary between tests. The
// expiry travels as Unix seconds, and the fixed profile values come back in the player calls that
// the tests compare.
Api::AuthorizationResponse Authorized(const std::string& token, Core::DateTime validTo) {
    Api::AuthorizationResponse reply;
    reply.set_token(token);
    reply.set_token_valid_to(validTo.ToUnixTimeSeconds());
    reply.mutable_player_profile()->set_id("host-1");
    reply.mutable_player_profile()->set_name("Anna Host");
    reply.mutable_player_profile()->set_frame(static_cast<Api::ItemId>(1500));
    reply.mutable_player_profile()->set_unlockable_frame(4);
    reply.mutable_player_profile()->set_profile_image_uri("https://images.invalid/anna.png");
    reply.set_verified_account(true);
    reply.set_verified_email_added(true);
    reply.mutable_configs()->set_game_websocket_url("wss://room.invalid/socket");
    // Calling the mutable accessor is enough to mark these sub-messages as present, though they
    // stay empty.
    reply.mutable_configs()->mutable_ftue();
    reply.mutable_configs()->mutable_slots_config();
    return reply;
}

// Keeps two storages apart: credentials for the sealed values and plain for the ordinary
// preferences. Tests look at both to see where a secret was written and where it was not.
struct HostApiServiceTest : HostTestFixture, ::testing::Test {
    Net::Testing::KeyPair serverKey;
    std::shared_ptr<ScriptedHttp> http = std::make_shared<ScriptedHttp>();
    std::shared_ptr<UnopenableStorage> credentials = std::make_shared<UnopenableStorage>();
    std::shared_ptr<Framework::FakeKeyValueStorage> plain =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<Framework::FakePlayerService> player = std::make_shared<Framework::FakePlayerService>();
    std::vector<std::string> configsApplied;
    std::shared_ptr<HostApiService> session;

    // Separate from the constructor so that a test can first put old values into the storages;
    // what the session does at start depends on them.
    void Start() {
        Net::SessionSettings settings;
        settings.devicePublicKey = serverKey.PublicXml();
        settings.deviceId = "host-device-1";
        settings.deviceModel = "Desktop";
        settings.platform = "LinuxPlayer";
        settings.version = "2.7.1.304";
        // Notes the socket address before it applies the configuration, so configsApplied shows
        // how many configurations came and which.
        settings.setClientConfig = [this](const Api::ClientConfig& config) {
            configsApplied.push_back(config.game_websocket_url());
            Framework::Config::SetClientConfig(&config);
        };
        session =
            std::make_shared<HostApiService>(http, credentials, plain, player, settings, driver.Clock());
        session->Initialize();
    }
    ~HostApiServiceTest() override {
        // The session is null when a test never called Start, or has disposed of it and reset the
        // pointer itself.
        if (session) {
            session->Dispose();
        }
    }
    // Filters by address, so other requests sent through the same fake do not shift the indexes
    // used in the tests.
    std::vector<std::shared_ptr<ScriptedHttp::Pending>> LogIns() const { return http->To("authorization/"); }
    // The cast is unchecked and relies on LogIns returning authorization requests. An index
    // without a request throws from at() instead of reading past the end.
    Api::AuthorizationRequest Request(std::size_t index) const {
        return static_cast<const Api::AuthorizationRequest&>(*LogIns().at(index)->request.body);
    }
    // The session must already be sending when Watch returns, because the answer goes to the
    // newest pending log-in. The method and referral code passed here are arbitrary; the first
    // test shows that neither reaches the request.
    void LogInWith(const Api::AuthorizationResponse& reply, Recorder<Rx::Unit>& login) {
        login.Watch(session->LogIn(Net::LogInMethod::Google, "REF-CODE"));
        ScriptedHttp::Answer(*LogIns().back(), reply);
    }
    // Every text a log line must never hold.
    void ExpectNoCredentialLogged(const std::vector<std::string>& credentials) const {
        // The parameter hides the storage member of the same name. Pass no empty text: find would
        // report it at position 0 of every line and fail the check.
        for (const std::string& line : LogTexts()) {
            for (const std::string& credential : credentials) {
                EXPECT_EQ(line.find(credential), std::string::npos) << line;
            }
        }
    }
};

// Stops between the request and its answer, to show that the secret is already stored when the
// request leaves. It then rebuilds or decrypts each credential from the stored secret, and answers
// at the end.
TEST_F(HostApiServiceTest, AFreshInstallMakesAndSealsASecretBeforeTheUnauthenticatedHostLogIn) {
    Start();
    Recorder<Rx::Unit> login;
    login.Watch(session->LogIn(Net::LogInMethod::Facebook, "REF-CODE"));
    ASSERT_EQ(LogIns().size(), 1u);
    ASSERT_EQ(credentials->stores.size(), 1u) << "the secret is stored before the request goes";
    EXPECT_EQ(credentials->stores[0].key, "HostAppDeviceSecret");
    const std::string secret = *credentials->stores[0].json;
    EXPECT_EQ(secret.size(), 32u);
    // 24 bytes in Base64 make 24 / 3 * 4 = 32 characters without padding, which is the length
    // checked above.
    EXPECT_EQ(Core::Base64::Decode(secret).value().size(), 24u);
    EXPECT_TRUE(plain->stores.empty()) << "nothing goes to the plain preferences";

    const Framework::ApiRequest& sent = LogIns()[0]->request;
    EXPECT_EQ(sent.method, Framework::HttpApiMethod::POST);
    EXPECT_EQ(sent.token, "") << "no bearer, so no \"Authorization\" header";
    EXPECT_EQ(sent.timeoutSeconds, 10);
    const Api::AuthorizationRequest request = Request(0);
    // Rebuilds the token from the same id, secret and time. The comparison holds because the clock
    // has not been moved since the request was made.
    EXPECT_EQ(request.guest_token(), Net::SecurityUtils::GenerateJwt("host-device-1", secret, Now()));
    // The secret is sent encrypted for the server's key; the test owns the key pair and can open
    // it.
    EXPECT_EQ(serverKey.Decrypt(request.device_token()), secret);
    EXPECT_EQ(request.device_id(), "host-device-1");
    EXPECT_EQ(request.device_model(), "Desktop");
    EXPECT_EQ(request.platform(), "LinuxPlayer");
    EXPECT_EQ(request.application_type(), Api::host_app);
    EXPECT_EQ(request.custom_name(), "Host");
    EXPECT_EQ(request.version(), "2.7.1");
    EXPECT_EQ(request.facebook_token(), "") << "the method asked for is not used";
    EXPECT_EQ(request.ref_code(), "") << "nor the referral code";

    ScriptedHttp::Answer(*LogIns()[0], Authorized("host-token-1", Now() + TimeSpan::FromHours(2)));
    ASSERT_EQ(login.values.size(), 1u) << (login.errors.empty() ? "" : login.errors[0]);
    EXPECT_EQ(login.completions, 1);
    // Searched after the answer as well, so the lines written on success are covered along with
    // those of the request.
    ExpectNoCredentialLogged({secret, "host-token-1", request.guest_token(), request.device_token()});
}

// Holds a log-in open through a handler that has not finished yet. By then the configuration,
// token, storage and player have been updated, and both notifications have been sent in order, but
// the caller has no result.
TEST_F(HostApiServiceTest, TheReplyIsAppliedInOrderAndTheLogInEndsAfterItsHandlers) {
    Start();
    std::vector<std::string> order;
    const auto authorized = session->OnAPIAuthorized().Add([&] { order.push_back("OnAPIAuthorized"); });
    // The subject is the handler's unfinished work: until the test completes it, the log-in cannot
    // end.
    Rx::Subject<Rx::Unit> handler;
    auto handled = session->DoOnLogInSuccess().Subscribe([&]() {
        order.push_back("DoOnLogInSuccess");
        return Rx::Observable<Rx::Unit>(handler);
    });
    Recorder<Rx::Unit> login;
    LogInWith(Authorized("host-token-1", Now() + TimeSpan::FromHours(2)), login);

    EXPECT_EQ(configsApplied, std::vector<std::string>{"wss://room.invalid/socket"});
    EXPECT_EQ(Framework::Config::PlayerId(), "host-1");
    EXPECT_TRUE(Framework::Config::VerifiedEmailAdded);
    EXPECT_EQ(session->Token(), "host-token-1");
    // The log-in asked for Google, yet the session reports Device, the way in which it really
    // logged in.
    EXPECT_EQ(session->LoggedInWith(), Net::LogInMethod::Device);
    ASSERT_TRUE(credentials->texts.count("HostAppToken"));
    EXPECT_NE(credentials->texts["HostAppToken"].find("host-token-1"), std::string::npos);
    // The nameplate is 0 because the reply sets none; the frame takes both the item id 1500 and
    // the unlockable number 4.
    EXPECT_EQ(player->calls,
              (std::vector<std::string>{
                  "UpdateName(Anna Host)", "UpdateProfileFrameImage(1500, 4)", "UpdateChatNameplate(0)",
                  "UpdateProfileImage(https://images.invalid/anna.png)", "CheckVerifiedAccount(true)"}));
    EXPECT_EQ(order, (std::vector<std::string>{"OnAPIAuthorized", "DoOnLogInSuccess"}));
    EXPECT_TRUE(login.values.empty()) << "the log-in waits for its handlers";
    EXPECT_TRUE(session->IsLogInInProgress().Value());
    handler.OnNext(Rx::Unit{});
    handler.OnCompleted();
    EXPECT_EQ(login.values.size(), 1u);
    EXPECT_FALSE(session->IsLogInInProgress().Value());
    // The handler writes to a local vector, and the session outlives this test body, so it is
    // taken off first.
    session->OnAPIAuthorized().Remove(authorized);
}

// Logs in once, then fails a second attempt. The first token and the number of player calls must
// stay as they were, and the progress flag must fall again, or the session would look busy from
// then on.
TEST_F(HostApiServiceTest, AFailedLogInChangesNothingAndReleasesItsCount) {
    Start();
    Recorder<Rx::Unit> first;
    LogInWith(Authorized("host-token-1", Now() + TimeSpan::FromHours(2)), first);
    const auto playerCalls = player->calls.size();
    Recorder<Rx::Unit> second;
    second.Watch(session->LogIn(std::nullopt, ""));
    EXPECT_EQ(LogIns()[1]->request.token, "host-token-1") << "the held token is the next log-in's bearer";
    ScriptedHttp::Fail(*LogIns()[1], std::make_exception_ptr(std::runtime_error("offline")));
    ASSERT_EQ(second.errors.size(), 1u);
    EXPECT_EQ(session->Token(), "host-token-1");
    EXPECT_EQ(player->calls.size(), playerCalls);
    EXPECT_FALSE(session->IsLogInInProgress().Value());
}

// Two log-ins run together, so the flag has to follow a count: 1, 2, then 1 after the first answer
// and 0 after the second. It is raised at the first step and lowered at the last.
TEST_F(HostApiServiceTest, OverlappingLogInsRaiseTheFlagOnceAndTheLaterReplyWins) {
    Start();
    std::vector<bool> flags;
    auto watching = session->IsLogInInProgress().Subscribe([&](bool value) { flags.push_back(value); });
    Recorder<Rx::Unit> first;
    Recorder<Rx::Unit> second;
    first.Watch(session->LogIn(std::nullopt, ""));
    second.Watch(session->LogIn(std::nullopt, ""));
    ASSERT_EQ(LogIns().size(), 2u);
    EXPECT_EQ(Request(0).device_token().empty(), false);
    ScriptedHttp::Answer(*LogIns()[0], Authorized("host-token-1", Now() + TimeSpan::FromHours(1)));
    EXPECT_TRUE(session->IsLogInInProgress().Value());
    ScriptedHttp::Answer(*LogIns()[1], Authorized("host-token-2", Now() + TimeSpan::FromHours(3)));
    // The first false is the current value, delivered on subscribing.
    EXPECT_EQ(flags, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(session->Token(), "host-token-2");
    // The due time follows the later reply: three hours less 60 seconds, not one hour less 60.
    EXPECT_EQ(session->TokenRefreshDue(), Now() + TimeSpan::FromHours(3) - TimeSpan::FromSeconds(60));
    watching.Dispose();
}

// Tests the calculation by itself, with a fixed time and no session.
TEST_F(HostApiServiceTest, TheRenewalComesAMinuteBeforeTheEndAndNeverSoonerThanAMinute) {
    const Core::DateTime now = Core::DateTime(2026, 3, 1, 12, 0, 0, Core::DateTimeKind::Utc);
    struct Case {
        const char* name;
        std::optional<Core::DateTime> validTo;
        double delay;
    };
    // The delay is the time left less 60 s, but at least 60 s. With 90 s left that gives 30,
    // raised to 60; with 2 h left it gives 7140. A missing or expired token also waits 60 s, which
    // keeps the session from asking in a tight loop.
    const std::vector<Case> cases{
        {"no token", std::nullopt, 60},
        {"expired yesterday", now - TimeSpan::FromDays(1), 60},
        {"ends in 10 s", now + TimeSpan::FromSeconds(10), 60},
        {"ends in 90 s", now + TimeSpan::FromSeconds(90), 60},
        {"ends in 2 h", now + TimeSpan::FromHours(2), 7200 - 60},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(HostApiService::TokenRefreshDelay(c.validTo, now), c.delay) << c.name;
    }
}

// Walks through a renewal that fails, its retry, a reply with a short life and finally disposal.
// Each step is checked just before and just after its due time.
TEST_F(HostApiServiceTest, TheTokenIsRenewedOnTheClockAndAFailedRenewalIsTriedAgainEveryMinute) {
    Start();
    Recorder<Rx::Unit> login;
    LogInWith(Authorized("host-token-1", Now() + TimeSpan::FromHours(2)), login);
    // The renewal is due at 7200 - 60 = 7140 s. This stops at 7139 s, and the two seconds below
    // step over it.
    Seconds(7200 - 61);
    EXPECT_EQ(LogIns().size(), 1u);
    Seconds(2);
    ASSERT_EQ(LogIns().size(), 2u);
    EXPECT_EQ(LogIns()[1]->request.token, "host-token-1");
    ScriptedHttp::Fail(*LogIns()[1], std::make_exception_ptr(std::runtime_error("offline")));
    EXPECT_EQ(Logged("The host token's renewal failed"), 1);
    // A failed renewal waits 60 s counted from the failure: 59 s bring nothing, and 61 s bring the
    // third request.
    Seconds(59);
    EXPECT_EQ(LogIns().size(), 2u);
    Seconds(2);
    ASSERT_EQ(LogIns().size(), 3u) << "tried again a minute later";
    int authorized = 0;
    const auto counting = session->OnAPIAuthorized().Add([&] { ++authorized; });
    // 30 s of life less 60 s would be negative, so the minimum of 60 s applies, although the token
    // has run out by then.
    ScriptedHttp::Answer(*LogIns()[2], Authorized("host-token-2", Now() + TimeSpan::FromSeconds(30)));
    EXPECT_EQ(authorized, 1);
    EXPECT_EQ(session->Token(), "host-token-2");
    Seconds(59);
    EXPECT_EQ(LogIns().size(), 3u);
    Seconds(2);
    EXPECT_EQ(LogIns().size(), 4u) << "a short token is renewed after the minimal delay";
    // Its handler counts in a local variable, so it is removed while that variable still exists.
    session->OnAPIAuthorized().Remove(counting);
    session->Dispose();
    Seconds(3600);
    EXPECT_EQ(LogIns().size(), 4u) << "disposal ends the cycle";
    // The session has been disposed above; clearing the pointer keeps the fixture's destructor
    // from doing it a second time.
    session.reset();
}

// Both values start in the plain storage. After Start that storage must be empty, the secret must
// be in the sealed one unchanged, and the next log-in must use the moved token and secret instead
// of making new ones.
TEST_F(HostApiServiceTest, PlainCopiesAreMovedToTheSealedStorageAtStart) {
    plain->texts["HostAppDeviceSecret"] = "c2KvskK9QOEdE4BsxS0lOGFpIBMkx9DcuaV4";
    plain->texts["HostAppToken"] =
        R"({"Token":"old-token","PlayerId":"","ValidToString":"2026-01-01T00:00:00.0000000Z","LoggedInWithInt":0,"DefaultProfileImageKey":""})";
    Start();
    EXPECT_TRUE(plain->texts.empty());
    EXPECT_EQ(credentials->texts["HostAppDeviceSecret"], "c2KvskK9QOEdE4BsxS0lOGFpIBMkx9DcuaV4");
    EXPECT_EQ(session->Token(), "old-token");
    // A token read from storage does not start the renewal clock, even though it is used as the
    // bearer.
    EXPECT_EQ(session->TokenRefreshDue(), std::nullopt) << "no renewal before the first log-in";
    Recorder<Rx::Unit> login;
    login.Watch(session->LogIn(std::nullopt, ""));
    EXPECT_EQ(LogIns()[0]->request.token, "old-token");
    EXPECT_EQ(serverKey.Decrypt(Request(0).device_token()), "c2KvskK9QOEdE4BsxS0lOGFpIBMkx9DcuaV4");
}

// One credential fails to load and the other loads but cannot be parsed. Start must survive both,
// log one line for each and go on without a token.
TEST_F(HostApiServiceTest, UnreadableCredentialsAreLoggedWithoutTheirTextAndANewSecretReplacesTheOld) {
    credentials->texts["HostAppDeviceSecret"] = "sealed-old";
    credentials->broken = "HostAppDeviceSecret";
    credentials->texts["HostAppToken"] = "not json: leaked-token-text";
    Start();
    EXPECT_EQ(Logged("Invalid device secret data"), 1);
    EXPECT_EQ(Logged("Invalid token data"), 1);
    EXPECT_EQ(session->Token(), std::nullopt);
    // From here the old value could be loaded again, so the checks below show that the session
    // made a new secret and did not go back to the old one.
    credentials->broken.clear();
    Recorder<Rx::Unit> login;
    login.Watch(session->LogIn(std::nullopt, ""));
    // Read from the storage and compared with what was sent, so the stored and the transmitted
    // secret are known to be the same.
    const std::string secret = credentials->texts["HostAppDeviceSecret"];
    EXPECT_NE(secret, "sealed-old");
    EXPECT_EQ(serverKey.Decrypt(Request(0).device_token()), secret);
    ExpectNoCredentialLogged({"leaked-token-text", "sealed-old"});
}

// The token's age plays no part in an ordinary request: without a token the field stays empty, and
// a token that ended an hour ago is still attached. The one log-in counted is the one this test
// makes itself.
TEST_F(HostApiServiceTest, RequestsGoWithTheHeldTokenUncheckedAndTheCollectionsRequestIsAGetWithABody) {
    Start();
    Recorder<std::shared_ptr<Api::SystemStateResponse>> games;
    games.Watch(session->SendApiRequest<Api::SystemStateResponse>("games/", Framework::HttpApiMethod::GET));
    EXPECT_EQ(http->sent.back()->request.token, "") << "no token: sent without one";
    Recorder<Rx::Unit> login;
    LogInWith(Authorized("host-token-1", Now() - TimeSpan::FromHours(1)), login);
    games.Watch(session->SendApiRequest<Api::SystemStateResponse>("games/", Api::SystemStateResponse(),
                                                                  Framework::HttpApiMethod::POST));
    EXPECT_EQ(http->sent.back()->request.token, "host-token-1") << "an expired token is sent as it is";
    EXPECT_EQ(http->sent.back()->request.timeoutSeconds, 10);
    EXPECT_EQ(LogIns().size(), 1u) << "no silent log-in";

    Recorder<std::shared_ptr<Api::CollectionResponse>> collected;
    // The first argument ends up in last_evaluated_key and the second in collection_id; swapping
    // them would compile, since both are strings.
    collected.Watch(session->RequestCollectionsInfo("key-7", ""));
    const Framework::ApiRequest& collections = http->sent.back()->request;
    EXPECT_EQ(collections.address, "collections/");
    EXPECT_EQ(collections.method, Framework::HttpApiMethod::GET);
    EXPECT_EQ(collections.token, "host-token-1");
    ASSERT_NE(collections.body, nullptr);
    // The cast is unchecked, so the test first makes sure that there is a body.
    const auto& body = static_cast<const Api::CollectionRequest&>(*collections.body);
    EXPECT_EQ(body.last_evaluated_key(), "key-7");
    EXPECT_EQ(body.collection_id(), "");
}

// Groups the fixed answers by kind: plain values, observables that finish at once, observables
// that do not end, and calls that throw. The last line shows that none of them reached the
// transport.
TEST_F(HostApiServiceTest, TheMembersTheHostNeverCallsAnswerTheirFixedValues) {
    Start();
    EXPECT_TRUE(session->IsTutorialFinished());
    EXPECT_TRUE(session->WasAppReviewed());
    EXPECT_TRUE(session->StarterPackPurchased());
    EXPECT_EQ(session->TutorialCheckpoint(), 1);
    EXPECT_EQ(session->LoggedInWith(), std::nullopt);
    const auto config = session->BaseClientConfig();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->BadBingoPreventionAttempts, 3);
    EXPECT_EQ(config->NotificationsOptInLevel, 1);
    EXPECT_EQ(config->ChatUnlockLevel, 0);
    EXPECT_TRUE(config->IsMiniGameEnabled);
    EXPECT_TRUE(config->IsFreeCreditsBannerEnabled);
    EXPECT_FALSE(config->RegisterNotificationsAtStart);

    Recorder<Rx::Unit> unit;
    unit.Watch(session->RegisterPushNotifications("push"));
    EXPECT_EQ(unit.values.size(), 1u);
    Recorder<std::shared_ptr<Api::SystemStateResponse>> appConfig;
    appConfig.Watch(session->FetchAppConfig());
    EXPECT_EQ(appConfig.values.size(), 1u);
    EXPECT_EQ(appConfig.completions, 1);
    Recorder<std::shared_ptr<Api::StartStreamResponse>> never;
    // These stay open without value or error, so a caller must not wait for them. The clock is
    // moved to show that no delayed answer comes either.
    never.Watch(session->StartStream("1", false));
    Recorder<std::shared_ptr<Api::PlayerHostFollowsResponse>> follows;
    follows.Watch(session->FetchHostFollowsList());
    Seconds(5);
    EXPECT_FALSE(never.Ended());
    EXPECT_FALSE(follows.Ended());
    // The exception comes from the call itself and not through an observable, so nothing has to
    // subscribe for it to appear.
    EXPECT_THROW(session->GetDailyBonusInfo(), std::logic_error);
    EXPECT_THROW(session->LogOut(), std::logic_error);
    EXPECT_THROW(session->ClearTokenData(), std::logic_error);
    EXPECT_TRUE(http->sent.empty());
}

}  // namespace
}  // namespace Tovak::HostApplication::Testing
