/*
 * Runs a player session against a scripted HTTP server and checks both ends of each exchange: the
 * requests the server recorded, and the token, configuration, player calls, pop-ups and log lines
 * the session left. A test scripts the answers first, then starts a log-in or API call under a
 * Recorder, and pumps the driver until the Recorder has ended before it checks the outcome. Tests
 * that need a special collaborator put a fake in place and then build a new session, which shares
 * its stored state with the one before. That sharing is also how the tests prove what survives a
 * restart.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <mutex>

#include "framework/Config.h"
#include "framework/api/SessionExceptions.h"
#include "framework/contracts/testing/FakeClosableManagerViewModel.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakePlayerService.h"
#include "framework/contracts/testing/FakeSocialServices.h"
#include "framework/storage/PreferencesKeyValueStorage.h"
#include "framework/utils/Utils.h"
#include "net/ApplicationApiService.h"
#include "net/tests/SessionTestSupport.h"
#include "platform/core/TimeZone.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/logging/GlobalContext.h"
#include "platform/native/KeyFile.h"
#include "platform/native/LocalKeystore.h"
#include "platform/native/testing/FakeAdvertisingId.h"
#include "platform/rx/testing/Recorder.h"
#include "protocol/api/AuthorizationRequest.pb.h"
#include "protocol/api/AuthorizationResponseV2.pb.h"
#include "protocol/api/FollowHostsRequest.pb.h"
#include "protocol/api/FollowHostsResponse.pb.h"
#include "protocol/api/PlayerHostFollowsResponse.pb.h"
#include "protocol/api/PublicConfigRequest.pb.h"
#include "protocol/api/PublicConfigResponse.pb.h"

namespace Tovak::Net::Testing {
namespace {

using Core::TimeSpan;
using Framework::HttpApiMethod;
using Rx::Testing::Recorder;

const std::string kSessionToken = "session-token-abc";

// The default-constructed second iterator marks the end of the stream, so the string holds the
// whole file. A file that cannot be opened gives an empty string.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(SessionTest, AGuestLogInKeepsItsCredentialsSealedAndANewSessionReloadsThem) {
    AnswerLogIn(server, Authorized(kSessionToken, "p1", Now().AddHours(1)));
    LogInAsGuest();
    EXPECT_EQ(session->Token(), kSessionToken);
    EXPECT_EQ(session->LoggedInWith(), LogInMethod::Device);

    const Api::AuthorizationRequest first = LogInRequest(0);
    // The device token travels encrypted for the server. Decrypting it gives the test the plain
    // secret, which it then looks for in the places where it must not appear.
    const std::string secret = serverKey.Decrypt(first.device_token());
    EXPECT_EQ(secret.size(), 32u);
    EXPECT_EQ(first.device_id(), "device-1");
    EXPECT_EQ(first.idfa(), "device-1");
    EXPECT_EQ(first.application_type(), Api::bingo_client);
    EXPECT_EQ(first.profile_image_key(), "profile_3");
    EXPECT_EQ(first.custom_name(), "");
    EXPECT_EQ(server.RequestsTo("/authorization/v2").at(0).Header("authorization"), std::nullopt)
        << "an explicit log-in carries no bearer";

    // The stored file is searched for the plain values, so finding either one would mean that it
    // was written unsealed.
    const std::string file = ReadAll(folder.Path() / "preferences.json");
    EXPECT_EQ(file.find(kSessionToken), std::string::npos);
    EXPECT_EQ(file.find(secret), std::string::npos);

    // The second session has the token before any log-in of its own, so it can only come from what
    // the first one stored.
    session = MakeSession();
    EXPECT_EQ(session->Token(), kSessionToken);
    LogInAsGuest();
    // The decrypted secrets are compared, not the tokens as sent, so the check does not depend on
    // the encryption giving the same bytes twice.
    EXPECT_EQ(serverKey.Decrypt(LogInRequest(1).device_token()), secret) << "the secret is made once";
    EXPECT_EQ(LogInRequest(1).profile_image_key(), "profile_3");

    // This runs after both log-ins so that it covers the lines of both. The tokens are searched
    // for in the form in which they were sent, not just as plain secrets. An empty credential
    // would match at position 0 of a line and fail, so the guest token must be filled in too.
    for (const std::string& line : LogTexts()) {
        for (const std::string& credential :
             {kSessionToken, secret, first.device_token(), first.guest_token()}) {
            EXPECT_EQ(line.find(credential), std::string::npos) << line;
        }
    }
}

TEST_F(SessionTest, TheReplyReachesThePlayerAndTheIdentityInOrder) {
    Api::AuthorizationResponseV2 reply = Authorized(kSessionToken, "p7", Now().AddHours(1));
    Api::AuthorizationResponse* response = reply.mutable_authorization_response();
    response->set_ref_code("REF7");
    response->mutable_player_profile()->set_frame(static_cast<Api::ItemId>(1500));
    response->mutable_player_profile()->set_unlockable_frame(4);
    response->mutable_configs()->set_reset_log_in_prompt(true);
    // One entry with default fields is enough to make the list non-empty, which the player fake
    // records as "some".
    response->add_unlockable_content();
    response->set_tutorial_checkpoint(3);
    response->set_use_v2_lobby(true);
    response->set_verified_email_added(true);
    response->set_country_code("DE");
    response->set_ltv(250000);
    response->set_send_analytics_to_backend(true);
    response->mutable_configs()->mutable_android_config()->set_back_button_turned_on(true);
    // The configuration is static and outlives a test, so the level is reset here to keep an
    // earlier value from passing the checks below.
    Framework::Config::VipLevel = 0;
    // With day one set two days back, the log-in has to record retention day 2.
    player->dayOneTimeStamp = static_cast<double>(Now().AddDays(-2).ToUnixTimeSeconds());
    AnswerLogIn(server, reply);
    int authorized = 0;
    // The handler captures a local counter by reference, so it has to be removed before this test
    // returns, as the session belongs to the fixture and lives longer.
    const auto handler = session->OnAPIAuthorized().Add([&] { ++authorized; });
    Recorder<Rx::Unit> login;
    // Two codes are in play. CODE1 is the one entered at log-in, which goes out in the request and
    // comes back through UpdateUsedRefCode, while REF7 from the reply goes to UpdateRefCode.
    login.Watch(session->LogIn(LogInMethod::Device, "CODE1"));
    ASSERT_TRUE(driver.PumpIoUntil([&] { return login.Ended(); }));
    session->OnAPIAuthorized().Remove(handler);
    ASSERT_EQ(login.values.size(), 1u);
    // Comparing the whole list pins the order and also rules out extra calls. The retention day
    // comes after FirstTimeLoadComplete, and the save comes last.
    EXPECT_EQ(player->calls,
              (std::vector<std::string>{
                  "SetGameSessionState(true)", "LoadClientPlayerData()", "UpdateRefCode(REF7)",
                  "UpdateName(Player p7)", "UpdatePlayerState()", "UpdateUsedRefCode(CODE1)",
                  "UpdateRewardedVideoLeft(0)", "CheckVerifiedAccount(false)", "CheckUserCanStream(false)",
                  "UpdateProfileFrameImage(1500, 4)", "UpdateChatNameplate(0)", "UpdateProfileImage()",
                  "UpdateTutorialStatus(none)", "SetUnlockableContent(some)", "UpdateUnreadMessages(false)",
                  "ResetLogInPrompt()", "FirstTimeLoadComplete()", "SetRetentionDaySent(2)",
                  "SaveClientPlayerData()"}));
    EXPECT_EQ(attribution->userIds, std::vector<std::string>{"p7"});
    EXPECT_EQ(crash->playerIds, std::vector<std::string>{"p7"});
    EXPECT_EQ(crash->scopeUsers, std::vector<std::string>{"p7 Player p7"});
    EXPECT_EQ(Framework::Config::PlayerId(), "p7");
    EXPECT_TRUE(Framework::Config::VerifiedEmailAdded);
    EXPECT_EQ(Framework::Config::CountryCode, "DE");
    // The expected level comes from the same conversion the product code offers, so the next line
    // also demands more than 1. Otherwise a conversion that gave the lowest level for 250000 would
    // pass unnoticed.
    EXPECT_EQ(Framework::Config::VipLevel, Framework::Utils::VipLevelFromValue(250000));
    EXPECT_GT(Framework::Config::VipLevel, 1);
    EXPECT_EQ(Framework::Config::GetAddressableSceneName("Lobby"), "Lobby_v4");
    EXPECT_TRUE(Framework::Config::IsAddressableScene("Game_Slot"));
    ASSERT_EQ(closables->androidConfigs.size(), 1u);
    EXPECT_TRUE(closables->androidConfigs[0].back_button_turned_on());
    EXPECT_EQ(sendAnalyticsToBackend, std::vector<bool>{true});
    EXPECT_EQ(Logging::GlobalContext::Get("user_id").has_value(), true);
    EXPECT_EQ(LogInRequest(0).ref_code(), "CODE1");
    EXPECT_EQ(session->TutorialCheckpoint(), 3);
    EXPECT_TRUE(session->IsTutorialFinished());
    EXPECT_EQ(authorized, 1);
}

// Matches a piece of text anywhere in a line, so callers can leave out the level that stands
// before the bar, as in "ERROR|...".
bool Logged(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

TEST_F(SessionTest, AFacebookLogInRunsTheProviderStepsInOrderAndSendsTheAccount) {
    auto facebook = std::make_shared<Framework::FakeFacebookService>();
    facebook->accessToken = "fb-access-secret";
    facebook->userId = "fb-42";
    facebook->name = "AnnL";
    facebook->emailAddress = "ann@example.invalid";
    // The fake has to be in the collaborators before MakeSession runs, as the new session is built
    // from them.
    collaborators.facebook = facebook;
    session = MakeSession();
    AnswerLogIn(server, Authorized(kSessionToken, "p1", Now().AddHours(1)));

    Recorder<Rx::Unit> login;
    login.Watch(session->LogIn(LogInMethod::Facebook, ""));
    ASSERT_TRUE(driver.PumpIoUntil([&] { return login.Ended(); }));
    // A failed log-in prints its first error here. The empty case is tested first because
    // errors[0] does not exist when the log-in ended without one.
    ASSERT_EQ(login.values.size(), 1u) << (login.errors.empty() ? "" : login.errors[0]);
    EXPECT_EQ(facebook->calls,
              (std::vector<std::string>{"LogInWithReadPermissions", "UpdateMyProfile", "CheckPermissions"}));
    const Api::AuthorizationRequest request = LogInRequest(0);
    EXPECT_EQ(request.facebook_token(), "fb-access-secret");
    EXPECT_EQ(request.custom_name(), "AnnL");
    EXPECT_EQ(request.email(), "ann@example.invalid");
    EXPECT_EQ(request.google_token(), "");
    EXPECT_EQ(request.guest_token(), "") << "no guest credentials for an account log-in";
    EXPECT_TRUE(Logged(LogTexts(), "fb_login")) << "the log-in event names the account";
    EXPECT_TRUE(Logged(LogTexts(), "fb-42"));

    // Logged in with a held session: the token is refreshed, not asked for again.
    facebook->calls.clear();
    AnswerLogIn(server, Authorized(kSessionToken, "p1", Now().AddHours(1)));
    Recorder<Rx::Unit> again;
    again.Watch(session->LogIn(LogInMethod::Facebook, ""));
    ASSERT_TRUE(driver.PumpIoUntil([&] { return again.Ended(); }));
    EXPECT_EQ(facebook->calls,
              (std::vector<std::string>{"RefreshCurrentAccessToken", "UpdateMyProfile", "CheckPermissions"}));

    // Logging out has to end both sides: the provider's session and the token held here.
    session->LogOut();
    EXPECT_FALSE(facebook->loggedIn);
    EXPECT_EQ(session->Token(), std::nullopt);
    EXPECT_TRUE(Logged(LogTexts(), "fb_logout"));
    // Checked last so that it covers both log-ins and the log-out. The account id may appear in
    // the log, as shown above, but the access token and the e-mail address may not.
    for (const std::string& line : LogTexts()) {
        EXPECT_EQ(line.find("fb-access-secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("ann@example.invalid"), std::string::npos) << line;
    }
}

TEST_F(SessionTest, ACancelledFacebookDialogSendsNothingAndEndsTheLogIn) {
    auto facebook = std::make_shared<Framework::FakeFacebookService>();
    // The dialog step answers with an error, which stands for a player closing it.
    facebook->logInResult = Rx::Observable<>::Throw<Rx::Unit>(std::runtime_error("cancelled"));
    collaborators.facebook = facebook;
    session = MakeSession();
    Recorder<Rx::Unit> login;
    login.Watch(session->LogIn(LogInMethod::Facebook, ""));
    // One step is enough, since the log-in fails before there is any network traffic to wait for.
    driver.Step();
    ASSERT_EQ(login.errors.size(), 1u);
    EXPECT_FALSE(session->IsLogInInProgress().Value());
    // The profile and permission steps must not run once the dialog has failed.
    EXPECT_EQ(facebook->calls, std::vector<std::string>{"LogInWithReadPermissions"});
    EXPECT_TRUE(server.RequestsTo("/authorization/v2").empty());
}

TEST_F(SessionTest, TheRequestWaitsForTheAdvertisingIdAndGoesWithoutOneWhenItFails) {
    auto advertisingId = std::make_shared<Native::FakeAdvertisingId>();
    advertisingId->SetResult({std::string("gaid-7"), ""});
    // While deferred, the fake holds its result back until Complete is called, which lets the test
    // look at the time in between.
    advertisingId->SetDeferred(true);
    collaborators.advertisingId = advertisingId;
    session = MakeSession();
    AnswerLogIn(server, Authorized(kSessionToken, "p1", Now().AddHours(1)));

    Recorder<Rx::Unit> login;
    login.Watch(session->LogIn(LogInMethod::Device, ""));
    // Three frames give a log-in that did not wait for the id the chance to send its request too
    // early.
    driver.StepFrames(3);
    EXPECT_TRUE(server.RequestsTo("/authorization/v2").empty()) << "nothing goes before the id is read";
    // The count of 1 shows that the session had exactly one read of the id pending.
    EXPECT_EQ(advertisingId->Complete(), 1u);
    ASSERT_TRUE(driver.PumpIoUntil([&] { return login.Ended(); }));
    EXPECT_EQ(LogInRequest(0).gaid(), "gaid-7");

    // From here the fake answers at once, with no id and an error text. The log-in must still go
    // through, with an empty gaid and the error in the log.
    advertisingId->SetDeferred(false);
    advertisingId->SetResult({std::nullopt, "service missing"});
    LogInAsGuest();
    EXPECT_EQ(LogInRequest(1).gaid(), "");
    EXPECT_TRUE(Logged(LogTexts(), "ERROR|Error fetching GAID: service missing"));
}

TEST_F(SessionTest, ARetentionDayAlreadySentIsNotSentAgain) {
    // Two days since day one makes today's retention day 2, the same as the day already recorded
    // in the next line, so there is nothing new to report.
    player->dayOneTimeStamp = static_cast<double>(Now().AddDays(-2).ToUnixTimeSeconds());
    player->retentionDaySent = 2;
    AnswerLogIn(server, Authorized(kSessionToken, "p1", Now().AddHours(1)));
    LogInAsGuest();
    EXPECT_EQ(player->retentionDaySent, 2);
    // The save is ruled out as well, because in this flow it belongs to recording a new retention
    // day.
    for (const std::string& call : player->calls) {
        EXPECT_NE(call, "SetRetentionDaySent(2)");
        EXPECT_NE(call, "SaveClientPlayerData()");
    }
    EXPECT_FALSE(Logged(LogTexts(), "retention_day"));
}

TEST_F(SessionTest, ThePublicConfigurationIsStoredAndAFailureKeepsTheHeldOne) {
    Api::PublicConfigResponse reply;
    reply.set_log_in_bypass(true);
    reply.set_is_facebook_sync_enabled(true);
    // Set to false first, so that only the fetched reply can make the later check true.
    Framework::Config::IsFacebookSyncEnabled = false;
    // The steps are used in order: the first fetch gets the configuration and the second gets a
    // 400.
    server.Script("/authorization/public-config", {ScriptStep::Answer(ScriptedReply::Protobuf(reply)),
                                                   ScriptStep::Answer(ScriptedReply::Json(400, "{}"))});
    Recorder<DeviceConfigData> fetched;
    fetched.Watch(session->FetchDeviceConfig());
    ASSERT_TRUE(driver.PumpIoUntil([&] { return fetched.Ended(); }));
    ASSERT_EQ(fetched.values.size(), 1u);
    EXPECT_TRUE(fetched.values[0].LogInBypass);
    EXPECT_TRUE(Framework::Config::IsFacebookSyncEnabled);
    const RecordedRequest sent = server.RequestsTo("/authorization/public-config").at(0);
    EXPECT_EQ(sent.Header("authorization"), std::nullopt);
    Api::PublicConfigRequest request;
    sent.ParseBody(request);
    EXPECT_EQ(request.version(), "1.2.3");

    Recorder<DeviceConfigData> failed;
    failed.Watch(session->FetchDeviceConfig());
    ASSERT_TRUE(driver.PumpIoUntil([&] { return failed.Ended(); }));
    ASSERT_EQ(failed.values.size(), 1u) << "never fails";
    // The 400 carried no configuration, so this true is the value held from the first fetch.
    EXPECT_TRUE(failed.values[0].LogInBypass);
    // A new session has fetched nothing yet, so its configuration can only come from storage.
    EXPECT_TRUE(MakeSession()->DeviceConfig()->LogInBypass) << "stored";
}

TEST_F(SessionTest, AnExpiredTokenLogsInSilentlyOnceWithItsBearer) {
    // The token lives for 60 seconds and the clock moves on by 61 below, so it has just expired
    // when the call is made.
    AnswerLogIn(server, Authorized("old-token", "p1", Now().AddSeconds(60)));
    LogInAsGuest();
    AnswerLogIn(server, Authorized("new-token", "p1", Now().AddHours(2)));
    server.Script("/profile/follows", {ScriptStep::Answer(200)});
    driver.RunFor(TimeSpan::FromSeconds(61));

    Recorder<std::shared_ptr<Api::PlayerHostFollowsResponse>> call;
    call.Watch(
        session->SendApiRequest<Api::PlayerHostFollowsResponse>("profile/follows", HttpApiMethod::GET));
    // One pump covers two exchanges: the call finds the token expired, logs in silently, and is
    // then sent with the new token.
    ASSERT_TRUE(driver.PumpIoUntil([&] { return call.Ended(); }));
    ASSERT_EQ(call.values.size(), 1u);
    const auto logIns = server.RequestsTo("/authorization/v2");
    ASSERT_EQ(logIns.size(), 2u);
    // Unlike an explicit log-in, the silent one identifies itself with the old bearer, even though
    // that token has expired.
    EXPECT_EQ(logIns[1].Header("authorization"), "Bearer old-token");
    EXPECT_EQ(server.RequestsTo("/profile/follows").at(0).Header("authorization"), "Bearer new-token");
}

// The reload pop-ups carry where they were raised, which their analytics send as "location".
TEST_F(SessionTest, TheReloadPopUpsNameThePlaceTheyWereRaised) {
    AnswerLogIn(server, Authorized("old-token", "p1", Now().AddSeconds(60)));
    LogInAsGuest();
    // This answer meets the silent log-in that the expired token sets off. Its failure raises the
    // first pop-up, from the token check.
    server.Script("/authorization/v2", {ScriptStep::Answer(400)});
    driver.RunFor(TimeSpan::FromSeconds(61));
    Recorder<std::shared_ptr<Api::PlayerHostFollowsResponse>> call;
    call.Watch(
        session->SendApiRequest<Api::PlayerHostFollowsResponse>("profile/follows", HttpApiMethod::GET));
    ASSERT_TRUE(driver.PumpIoUntil([&] { return call.Ended(); }));

    // The second pop-up needs no failing request, as the method that raises it is called directly.
    Recorder<Rx::Unit> lost;
    lost.Watch(session->NotifyConnectionLostAndReload());
    EXPECT_EQ(popUps->shown, (std::vector<std::string>{
                                 "Error SomethingWentWrongAndReload: Validate Token Exception",
                                 "Error ConnectionLost: AppApiService -> NotifyConnectionLostAndReload"}));
}

TEST_F(SessionTest, ChecksMadeDuringALogInWaitForItAndGoWithTheNewToken) {
    // The log-in requests stay unanswered until Release, which keeps both log-ins running while
    // the two calls are made.
    server.Script("/authorization/v2", {ScriptStep::Hold()});
    server.Script("/profile/follows", {ScriptStep::Answer(200)});
    std::vector<bool> progress;
    const Rx::Disposable watching =
        session->IsLogInInProgress().Subscribe([&](bool running) { progress.push_back(running); });
    Recorder<Rx::Unit> login;
    login.Watch(session->LogIn(LogInMethod::Device, ""));
    Recorder<Rx::Unit> second;
    second.Watch(session->LogIn(LogInMethod::Device, ""));
    Recorder<std::shared_ptr<Api::PlayerHostFollowsResponse>> a;
    Recorder<std::shared_ptr<Api::PlayerHostFollowsResponse>> b;
    a.Watch(session->SendApiRequest<Api::PlayerHostFollowsResponse>("profile/follows", HttpApiMethod::GET));
    b.Watch(session->SendApiRequest<Api::PlayerHostFollowsResponse>("profile/follows", HttpApiMethod::GET));
    // Waiting for both held requests makes sure that the log-ins are really under way before the
    // test checks that no call has slipped past them.
    ASSERT_TRUE(driver.PumpIoUntil([&] { return server.HeldCount() == 2; }));
    EXPECT_TRUE(server.RequestsTo("/profile/follows").empty());
    server.Release(ScriptedReply::Protobuf(Authorized(kSessionToken, "p1", Now().AddHours(1))));
    ASSERT_TRUE(
        driver.PumpIoUntil([&] { return a.Ended() && b.Ended() && login.Ended() && second.Ended(); }));
    const auto calls = server.RequestsTo("/profile/follows");
    ASSERT_EQ(calls.size(), 2u);
    for (const RecordedRequest& call : calls) {
        EXPECT_EQ(call.Header("authorization"), "Bearer " + kSessionToken);
    }
    EXPECT_EQ(server.RequestsTo("/authorization/v2").size(), 2u)
        << "the calls started no log-in of their own";
    // The first false is the value at the time of subscribing, and true follows with the first
    // log-in. The second log-in adds no entry because the state is already true, and false comes
    // back just once, after the two have ended.
    EXPECT_EQ(progress, (std::vector<bool>{false, true, false}));
}

TEST_F(SessionTest, WithoutATokenACallWithoutBodyCompletesEmptyAndOneWithBodyFails) {
    Recorder<std::shared_ptr<Api::PlayerHostFollowsResponse>> bare;
    bare.Watch(
        session->SendApiRequest<Api::PlayerHostFollowsResponse>("profile/follows", HttpApiMethod::GET));
    Recorder<std::shared_ptr<Api::FollowHostsResponse>> withBody;
    withBody.Watch(session->SendApiRequest<Api::FollowHostsResponse>(
        "hosts/follow", Api::FollowHostsRequest(), HttpApiMethod::POST));
    // Nothing is pumped before these checks, so both calls have to end at once, while they are
    // being subscribed to. The one without a body completes with no value, and the one with a body
    // gets an error.
    EXPECT_EQ(bare.completions, 1);
    EXPECT_TRUE(bare.values.empty());
    ASSERT_EQ(withBody.errors.size(), 1u);
    // The errors list holds only texts, so the exception is thrown again to check its type.
    EXPECT_THROW(std::rethrow_exception(withBody.lastError), Framework::LoggedOutException);
    const auto lines = LogTexts();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "INFO|Calling profile/follows while logged out"),
              lines.end());
    EXPECT_EQ(server.RequestCount(), 0u);

    Recorder<Rx::Unit> silent;
    // No method means a silent log-in, which needs credentials from an earlier one. There are none
    // here, so it fails and must leave the progress flag down.
    silent.Watch(session->LogIn(std::nullopt, ""));
    ASSERT_EQ(silent.errors, std::vector<std::string>{"Trying to silently log in without credentials"});
    EXPECT_FALSE(session->IsLogInInProgress().Value());
}

TEST_F(SessionTest, A418SwitchesToTheFallbackForTheRestOfTheRun) {
    // The fallback uses the certificate of the first server, so a client set up for one can
    // connect to both.
    LoopbackHttpsServer fallback(LoopbackHttpsServer::Options{"127.0.0.1", server.Certificate()});
    fallbackEndpoint = fallback.BaseUrl();
    // The 418 is the only answer scripted on the first server for this log-in. LogInAsGuest
    // therefore has to finish through the fallback.
    server.Script("/authorization/v2", {ScriptStep::Answer(418)});
    AnswerLogIn(fallback, Authorized(kSessionToken, "p1", Now().AddHours(1)));
    fallback.Script("/profile/follows", {ScriptStep::Answer(200)});
    LogInAsGuest();
    Recorder<std::shared_ptr<Api::PlayerHostFollowsResponse>> call;
    call.Watch(
        session->SendApiRequest<Api::PlayerHostFollowsResponse>("profile/follows", HttpApiMethod::GET));
    ASSERT_TRUE(driver.PumpIoUntil([&] { return call.Ended(); }));
    // The count of 1 covers all paths, so the later call went straight to the fallback without
    // trying the first server again.
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(fallback.RequestsTo("/authorization/v2").size(), 1u);
    EXPECT_EQ(fallback.RequestsTo("/profile/follows").size(), 1u);
}

TEST_F(SessionTest, BlockedAnswersFailWithTheirEndInLocalTimeAndChangeNothing) {
    // With local time two hours ahead of UTC, 10:00Z has to come out as 12:00 local, which is
    // localNoon below. An end left in UTC would not match.
    Core::ScopedLocalTimeZone zone(Core::TimeZone::FixedOffset(TimeSpan::FromHours(2)));
    struct Case {
        Api::AuthorizationBlockedReason reason;
        std::string expiresAt;
        // The end the exception should carry. MinValue stands for a time that is empty or not in
        // the expected form, like the third case, which has a space and no zone.
        Core::DateTime end;
    };
    const Core::DateTime localNoon(2024, 5, 1, 12, 0, 0, Core::DateTimeKind::Local);
    for (const Case& c :
         {Case{Api::ban, "2024-05-01T10:00:00.000Z", localNoon},
          Case{Api::server_maintenance_in_progress, "2024-05-01T10:00:00.000Z", localNoon},
          Case{Api::server_maintenance_in_progress, "2024-05-01 10:00:00", Core::DateTime::MinValue()},
          Case{Api::ban, "", Core::DateTime::MinValue()}}) {
        Api::AuthorizationResponseV2 reply;
        reply.mutable_authorization_blocked_response()->set_reason(c.reason);
        reply.mutable_authorization_blocked_response()->set_expires_at(c.expiresAt);
        AnswerLogIn(server, reply);
        Recorder<Rx::Unit> login;
        login.Watch(session->LogIn(LogInMethod::Device, ""));
        ASSERT_TRUE(driver.PumpIoUntil([&] { return login.Ended(); }));
        ASSERT_EQ(login.errors.size(), 1u);
        // Each handler checks the reason too, so a ban reported as maintenance, or the reverse,
        // fails. An exception of another type leaves the test body and fails it as well.
        try {
            std::rethrow_exception(login.lastError);
        } catch (const Framework::PlayerBannedException& banned) {
            EXPECT_EQ(c.reason, Api::ban);
            EXPECT_EQ(banned.EndDateTime(), c.end) << c.expiresAt;
        } catch (const Framework::ServerMaintenanceException& maintenance) {
            EXPECT_EQ(c.reason, Api::server_maintenance_in_progress);
            EXPECT_EQ(maintenance.EndDateTime(), c.end) << c.expiresAt;
        }
        // Checked for each case, as a blocked answer must leave neither a token nor a running
        // log-in behind for the next one.
        EXPECT_EQ(session->Token(), std::nullopt);
        EXPECT_FALSE(session->IsLogInInProgress().Value());
    }
    // A reply with neither an authorization nor a blocked part is a failure too, and must not
    // count as an empty success.
    Api::AuthorizationResponseV2 neither;
    AnswerLogIn(server, neither);
    // The counter is released before the failure reaches the caller.
    std::optional<bool> runningAtFailure;
    (void)session->LogIn(LogInMethod::Device, "")
        .Subscribe([](const Rx::Unit&) {},
                   [&](std::exception_ptr) { runningAtFailure = session->IsLogInInProgress().Value(); });
    // The optional stays empty until the error handler has run, so the wait ends on the failure
    // itself and not on a false that was there from the start.
    ASSERT_TRUE(driver.PumpIoUntil([&] { return runningAtFailure.has_value(); }));
    EXPECT_FALSE(*runningAtFailure);
    EXPECT_EQ(session->Token(), std::nullopt);
}

TEST_F(SessionTest, AnExplicitLogInAsAnotherPlayerStoresTheTokenAndAsksForARestart) {
    AnswerLogIn(server, Authorized("token-p1", "p1", Now().AddHours(1)));
    LogInAsGuest();
    AnswerLogIn(server, Authorized("token-p2", "p2", Now().AddHours(1)));
    Recorder<Rx::Unit> login;
    // Watched directly, because this log-in is expected to end with an error.
    login.Watch(session->LogIn(LogInMethod::Device, ""));
    ASSERT_TRUE(driver.PumpIoUntil([&] { return login.Ended(); }));
    ASSERT_EQ(login.errors.size(), 1u);
    EXPECT_THROW(std::rethrow_exception(login.lastError), Framework::RestartRequiredException);
    // The log-in failed for its caller, yet a new session starts with the token of p2. It was
    // therefore stored before the restart was asked for, and the restart picks up the new player.
    session = MakeSession();
    EXPECT_EQ(session->Token(), "token-p2");
}

TEST_F(SessionTest, ATokenSealedUnderADamagedKeyIsDroppedAtStart) {
    AnswerLogIn(server, Authorized(kSessionToken, "p1", Now().AddHours(1)));
    LogInAsGuest();
    // All three are let go before the file is damaged, users before what they use, so that the
    // next session has to read the key from disk again.
    session.reset();
    storage.reset();
    store.reset();
    // The temporary stream closes at the end of this statement, so the damage is on disk before
    // the new session starts.
    std::ofstream(folder.Path() / Native::KeyFile::FileName, std::ios::trunc) << "damaged";
    // Cleared so that the lines searched below come from the restart alone.
    log->Clear();
    session = MakeSession();
    EXPECT_EQ(session->Token(), std::nullopt);
    const auto lines = LogTexts();
    // The secret is read first and finds the damage; both sealed values are gone with the old key.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix and leaves room for details after it.
        return line.rfind("ERROR|Invalid device secret data", 0) == 0;
    }));
    LogInAsGuest();
    EXPECT_EQ(MakeSession()->Token(), kSessionToken) << "sealing goes on under a new key";
}

}  // namespace
}  // namespace Tovak::Net::Testing
