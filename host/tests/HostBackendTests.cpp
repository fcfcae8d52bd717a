// The hosts' session over the local back end and the real HTTP layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "backend/LocalBackend.h"
#include "backend/areas/CollectionsArea.h"
#include "backend/areas/GiftArea.h"
#include "backend/areas/HostArea.h"
#include "backend/areas/RoomArea.h"
#include "framework/Config.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/contracts/testing/FakePlayerService.h"
#include "framework/contracts/testing/FakeUnlockablesService.h"
#include "framework/storage/JsonSerializer.h"
#include "host/HostApiService.h"
#include "host/HostApplicationService.h"
#include "host/HostGiftService.h"
#include "host/tests/HostTestFixture.h"
#include "host/tests/StartUpImages.h"
#include "net/BingoApiService.h"
#include "net/HttpApiRequestService.h"
#include "net/SecurityUtils.h"
#include "platform/core/Random.h"
#include "platform/rx/testing/Recorder.h"
#include "protocol/api/AuthorizationRequest.pb.h"
#include "protocol/api/AuthorizationResponse.pb.h"
#include "protocol/api/CollectionResponse.pb.h"
#include "protocol/api/FollowHostsRequest.pb.h"
#include "protocol/api/FollowHostsResponse.pb.h"
#include "protocol/api/GiftNotification.pb.h"
#include "protocol/api/GiftRequest.pb.h"
#include "protocol/api/GiftResponse.pb.h"
#include "protocol/api/HostAppNotification.pb.h"
#include "protocol/api/HostFollowedNotification.pb.h"
#include "protocol/common/GiftItem.pb.h"
#include "protocol/common/Round.pb.h"
#include "room/gifts/GiftService.h"
#include "room/show/ShowApiService.h"

namespace Tovak::HostApplication::Testing {
namespace {

using Backend::HostArea;
using Rx::Testing::Recorder;

// Shared ground for both groups of tests: a real HttpApiRequestService talks to the in-process
// back end, while the key-value storage and the player service are fakes whose contents the tests
// read back. A test calls Start to build the session and then LogIn, or lets the monitor in
// HostClientTest drive the login.
struct HostBackendTest : HostTestFixture, ::testing::Test {
    // Stays ahead of http, because members are initialised in declaration order and http's
    // initialiser already reads the certificate from the back end.
    Backend::LocalBackend backend;
    // The endpoint is passed as a function and so is looked up when the service asks for it,
    // whereas the certificate is read once, here.
    std::shared_ptr<Net::HttpApiRequestService> http = std::make_shared<Net::HttpApiRequestService>(
        Net::HttpApiSettings{[this] { return backend.Environment().ApiEndpointUri; }},
        Net::HttpTransportOptions{backend.CertificatePem()});
    std::shared_ptr<Framework::FakeKeyValueStorage> credentials =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<Framework::FakePlayerService> player = std::make_shared<Framework::FakePlayerService>();
    std::shared_ptr<HostApiService> session;

    // The device has to be on the list before a login asks for it. "h1" is the account the tests
    // later expect as the player id, as the owner of the issued tokens and as the host being
    // followed.
    HostBackendTest() { backend.Area<HostArea>().AllowHostDevice("host-device-1", "h1", "Anna Host"); }
    // The session is still null when a test ends without having called Start, hence the check.
    ~HostBackendTest() override {
        if (session) {
            session->Dispose();
        }
    }

    // Meant to run once per test: a second call would replace session without disposing the first
    // one, since the destructor only reaches the latest. HostClientTest already makes this call in
    // its constructor.
    void Start(const std::string& deviceId) {
        Net::SessionSettings settings;
        // The device token is sealed with this key, so it must come from the same back end that
        // will open it.
        settings.devicePublicKey = backend.Environment().DevicePublicKey;
        settings.deviceId = deviceId;
        settings.deviceModel = "Desktop";
        settings.platform = "LinuxPlayer";
        settings.version = "1.4.0";
        // The configuration lands in the static Framework::Config, which is where the tests read
        // PlayerId and Gifts after a login.
        settings.setClientConfig = [](const Api::ClientConfig& config) {
            Framework::Config::SetClientConfig(&config);
        };
        session =
            std::make_shared<HostApiService>(http, credentials, nullptr, player, settings, driver.Clock());
        session->Initialize();
    }
    // Returns once the login has ended, which may be by a value or by an error, so callers still
    // have to check values themselves.
    Recorder<Rx::Unit> LogIn() {
        Recorder<Rx::Unit> login;
        login.Watch(session->LogIn(std::nullopt, ""));
        // EXPECT instead of ASSERT, because a fatal assertion returns without a value and cannot
        // be used in a function that returns a Recorder.
        EXPECT_TRUE(driver.PumpIoUntil([&] { return login.Ended(); }));
        return login;
    }
};

TEST_F(HostBackendTest, AnAllowedDeviceLogsInAsItsHostAccountWithItsOwnToken) {
    Start("host-device-1");
    Recorder<Rx::Unit> login = LogIn();
    // The first error is printed on failure, with a guard for a login that ended with neither a
    // value nor an error.
    ASSERT_EQ(login.values.size(), 1u) << (login.errors.empty() ? "" : login.errors[0]);
    EXPECT_EQ(session->Token(), "host-token-1");
    EXPECT_NE(session->Token(), backend.SessionToken()) << "not the player's token";
    EXPECT_EQ(Framework::Config::PlayerId(), "h1");
    EXPECT_NE(std::find(player->calls.begin(), player->calls.end(), "CheckVerifiedAccount(true)"),
              player->calls.end());
    EXPECT_NE(credentials->texts["HostAppToken"].find("host-token-1"), std::string::npos);
    const auto sent = backend.RequestsTo("/authorization/");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Header("authorization"), std::nullopt) << "a fresh install sends no bearer";
    // The client configuration carries the gifts, by which the host's gift column tells the special ones;
    // the back end keeps the device secret the device token sealed, for the sweeps over what leaves.
    const std::optional<std::vector<Api::GiftItem>>& gifts = Framework::Config::Gifts();
    // Fatal, because the next check dereferences the optional.
    ASSERT_TRUE(gifts.has_value());
    EXPECT_TRUE(std::any_of(gifts->begin(), gifts->end(),
                            [](const Api::GiftItem& gift) { return gift.special_gift(); }));
    EXPECT_EQ(backend.Area<HostArea>().DeviceSecrets().size(), 1u);

    // A second login on the same session presents the token from the first, and the back end still
    // issues a new one: "host-token-1" goes out as the bearer and "host-token-2" comes back for
    // the same host.
    Recorder<Rx::Unit> again = LogIn();
    ASSERT_EQ(again.values.size(), 1u);
    // Requests accumulate over the test, so index 0 is the first login and index 1 this one.
    EXPECT_EQ(backend.RequestsTo("/authorization/")[1].Header("authorization"), "Bearer host-token-1");
    EXPECT_EQ(backend.Area<HostArea>().IssuedTokens().back(),
              (std::pair<std::string, std::string>{"host-token-2", "h1"}));

    // The collections answer the page the request's body asks for: the first page, then one by its id.
    Recorder<std::shared_ptr<Api::CollectionResponse>> collections;
    collections.Watch(session->RequestCollectionsInfo("", ""));
    ASSERT_TRUE(driver.PumpIoUntil([&] { return collections.Ended(); }));
    ASSERT_EQ(collections.values.size(), 1u);
    EXPECT_EQ(backend.RequestsTo("/collections/").at(0).method, "GET");
    ASSERT_NE(collections.values[0], nullptr);
    EXPECT_EQ(collections.values[0]->collections_config().collections_size(),
              Backend::CollectionsArea::PageSize);
    EXPECT_EQ(collections.values[0]->last_evaluated_key(), "page-2");
    Recorder<std::shared_ptr<Api::CollectionResponse>> ocean;
    // Asking by id narrows the answer to a single collection, where the first request returned a
    // full page and the key of the next.
    ocean.Watch(session->RequestCollectionsInfo("", "ocean"));
    ASSERT_TRUE(driver.PumpIoUntil([&] { return ocean.Ended(); }));
    ASSERT_EQ(ocean.values.size(), 1u);
    ASSERT_EQ(ocean.values[0]->collections_config().collections_size(), 1);
    EXPECT_EQ(ocean.values[0]->collections_config().collections(0).collection_id(), "ocean");
    EXPECT_TRUE(backend.UnknownRequests().empty());
}

// An unlisted device is not turned away: its login yields a value, but the account check is called
// with false. The refusals come from the two hand-made requests that follow, sent straight through
// http so that the session cannot correct them.
TEST_F(HostBackendTest, AnUnlistedDeviceGetsNoRightsAndAForgedGuestTokenIsRefused) {
    Start("someone-else");
    Recorder<Rx::Unit> login = LogIn();
    ASSERT_EQ(login.values.size(), 1u);
    EXPECT_NE(std::find(player->calls.begin(), player->calls.end(), "CheckVerifiedAccount(false)"),
              player->calls.end());

    // The allowed device's id with a guest token signed by another secret than the one it seals.
    Api::AuthorizationRequest forged;
    forged.set_device_id("host-device-1");
    forged.set_application_type(Api::host_app);
    forged.set_guest_token(Net::SecurityUtils::GenerateJwt("host-device-1", "not-the-secret", Now()));
    // Seals a freshly generated secret, so the signature made above with "not-the-secret" cannot
    // match it.
    forged.set_device_token(Net::SecurityUtils::EncryptSecret(Net::SecurityUtils::GenerateSecret(),
                                                              backend.Environment().DevicePublicKey));
    Recorder<std::shared_ptr<Api::AuthorizationResponse>> refused;
    refused.Watch(http->SendApiRequest<Api::AuthorizationResponse>("authorization/", forged, "",
                                                                   Framework::HttpApiMethod::POST, 10));
    ASSERT_TRUE(driver.PumpIoUntil([&] { return refused.Ended(); }));
    EXPECT_EQ(refused.errors.size(), 1u);
    // Only the application type changes and the guest token stays bad, yet the recorded reason
    // becomes 403 instead of 401, so the type is judged before the token.
    forged.set_application_type(Api::bingo_client);
    // From here on this name hides the fixture's fake player service, whose calls were checked
    // above.
    Recorder<std::shared_ptr<Api::AuthorizationResponse>> player;
    player.Watch(http->SendApiRequest<Api::AuthorizationResponse>("authorization/", forged, "",
                                                                  Framework::HttpApiMethod::POST, 10));
    ASSERT_TRUE(driver.PumpIoUntil([&] { return player.Ended(); }));
    // Compares the whole list, in order, which also shows that the unlisted device's own login
    // added no refusal.
    EXPECT_EQ(backend.Area<HostArea>().Refusals(),
              (std::vector<std::string>{"401 guest token", "403 not the host application"}));
}

// The whole watching side on the back end: the session, the games list, the room's socket and the monitor.
struct HostClientTest : HostBackendTest {
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<Application::ShowApiService> show =
        std::make_shared<Application::ShowApiService>(application);
    std::shared_ptr<Net::BingoApiService> room;
    std::shared_ptr<HostApplicationService> monitor;
    std::shared_ptr<Application::GiftService> roomGifts;
    std::shared_ptr<HostGiftService> gifts;
    // The handlers connected in the constructor fill these lists, and the tests pump until the one
    // they wait for is no longer empty.
    std::vector<std::string> messages;
    std::vector<std::string> follows;
    std::vector<std::string> giftsSeen;
    std::vector<Core::EventConnection> heard;
    // Taken while the fixture is being built, before any join attempt, as the starting point for
    // the elapsed time in the last test.
    Core::DateTime start = Now();
    std::vector<std::string> scenes;
    Core::EventConnection watching;

    HostClientTest() {
        // Comes first because show, room, monitor and gifts are all handed the session it creates.
        Start("host-device-1");
        show->Init(session, http);
        show->Initialize();
        // The games list is passed as a function, so the room sees what show holds at the time of
        // the call and not the list as it stands during construction.
        Net::RoomApiServices roomServices{std::make_shared<Framework::FakeInventoryViewModel>(),
                                          application,
                                          [this] { return show->ShowGames(); },
                                          {}};
        // A fixed seed keeps the random sequence the same from run to run.
        Net::BingoApiServices bingo{
            {}, std::make_shared<Framework::JsonSerializer>(), std::make_shared<Core::Random>(7), {}};
        room = std::make_shared<Net::BingoApiService>(std::move(roomServices), std::move(bingo));
        room->Init(session, http);
        room->Initialize();
        HostApplicationEnvironment environment;
        // Records the scene index in place of loading anything; the tests expect "1" after a
        // dropped socket and "0" once the joins are given up.
        environment.loadScene = [this](int index) { scenes.push_back(std::to_string(index)); };
        // One room object fills four of the nine service slots. The monitor is only built here;
        // each test calls Initialize itself, which leaves room to set up refusals on the back end
        // first.
        monitor = std::make_shared<HostApplicationService>(
            HostApplicationService::Services{std::make_shared<StartUpImages>(), room, room, room, show,
                                             session, application, room,
                                             std::make_shared<Framework::FakeUnlockablesService>()},
            environment, driver.Loop());
        watching = monitor->HostAppMessageReceived().Connect(
            [this](const std::shared_ptr<Api::HostAppNotification>& message) {
                messages.push_back(message->message());
            });
        roomGifts = std::make_shared<Application::GiftService>(
            room, std::make_shared<Framework::FakeInventoryViewModel>());
        roomGifts->Initialize();
        gifts = std::make_shared<HostGiftService>(roomGifts, roomGifts, session);
        gifts->Initialize();
        heard.push_back(
            monitor->HostFollowed().Connect([this](const std::shared_ptr<Api::HostFollowedNotification>& f) {
                follows.push_back(f->player_name() + " follows " + f->host_id());
            }));
        heard.push_back(
            gifts->GiftReceived().Connect([this](const std::shared_ptr<Api::GiftNotification>& gift) {
                giftsSeen.push_back(Api::ItemId_Name(gift->gift_id()));
            }));
    }
    // The player's own request, on the player's token.
    template <class TReply, class TRequest>
    void AsThePlayer(const std::string& path, const TRequest& body) {
        Recorder<std::shared_ptr<TReply>> sent;
        sent.Watch(http->SendApiRequest<TReply>(path, body, backend.SessionToken(),
                                                Framework::HttpApiMethod::POST, 10));
        // A fatal failure here leaves only this helper, and the calling test carries on to its
        // next wait.
        ASSERT_TRUE(driver.PumpIoUntil([&] { return sent.Ended(); }));
        ASSERT_EQ(sent.values.size(), 1u) << (sent.errors.empty() ? "" : sent.errors[0]);
    }
    ~HostClientTest() override {
        // The handlers capture this, so they are disconnected before anything is torn down. The
        // services then go in the reverse order of their construction, and the base destructor
        // disposes the session they share last.
        watching.Disconnect();
        heard.clear();
        gifts->Dispose();
        roomGifts->Dispose();
        monitor->Dispose();
        room->Dispose();
        show->Dispose();
        // The flag is static and would otherwise carry over into later tests in the same process.
        Framework::Config::IsHostApplication = false;
    }
};

TEST_F(HostClientTest, TheHostLogsInJoinsTheFirstListedRoomAndHearsTheDirectorsTheFollowsAndTheGifts) {
    monitor->Initialize();
    // A round id shows that login, games list and join have all gone through.
    ASSERT_TRUE(driver.PumpIoUntil([&] { return !monitor->Round().round_id().empty(); }));
    EXPECT_EQ(monitor->CurrentRoomId(), show->ShowGames().at(0).GameId);
    EXPECT_EQ(application->calls.at(0), "PlayGame " + monitor->CurrentRoomId());
    EXPECT_EQ(session->Token(), "host-token-1");
    // The round can be there before the reload flag clears, so the director's message waits for
    // both.
    ASSERT_TRUE(driver.PumpIoUntil([&] { return !monitor->IsReloadInProgress(); }));
    backend.Area<HostArea>().SendHostMessage("Two minutes to air", 8);
    ASSERT_TRUE(driver.PumpIoUntil([&] { return !messages.empty(); }));
    EXPECT_EQ(messages, std::vector<std::string>{"Two minutes to air"});

    Api::FollowHostsRequest follow;
    follow.add_host_ids("h1");
    AsThePlayer<Api::FollowHostsResponse>("hosts/follow", follow);
    ASSERT_TRUE(driver.PumpIoUntil([&] { return !follows.empty(); }));
    // Only the end of the text is compared, which leaves the player's name to the back end.
    EXPECT_EQ(follows.at(0).find(" follows h1") != std::string::npos, true) << follows.at(0);
    Api::GiftRequest gift;
    gift.set_gift_id(Api::ThumbUpGift);
    gift.set_free_gift(true);
    // The gift names the room the monitor has joined, and the notification is then awaited through
    // that room's gift services.
    gift.set_game_id(monitor->CurrentRoomId());
    AsThePlayer<Api::GiftResponse>("gifts/purchase-gift", gift);
    ASSERT_TRUE(driver.PumpIoUntil([&] { return !giftsSeen.empty(); }));
    EXPECT_EQ(giftsSeen, std::vector<std::string>{"ThumbUpGift"});
    // The whole session, from login to gift, must run without a single scene load.
    EXPECT_TRUE(scenes.empty());
    const std::string secret = credentials->texts["HostAppDeviceSecret"];
    // Needed before the scan below: searching for an empty string matches at position 0 of every
    // line, so a missing secret would look like a leak in each of them.
    ASSERT_FALSE(secret.empty());
    for (const std::string& line : LogTexts()) {
        for (const std::string& credential : {std::string("host-token-1"), secret, std::string("token=")}) {
            EXPECT_EQ(line.find(credential), std::string::npos) << line;
        }
    }
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(backend.UnknownRequests().empty()) << backend.UnknownRequests().front();
}

TEST_F(HostClientTest, ASocketDropReloadsTheHostScene) {
    monitor->Initialize();
    // Lets the first join settle, so that the scene load seen afterwards comes from the drop.
    ASSERT_TRUE(driver.PumpIoUntil([&] { return !monitor->IsReloadInProgress(); }));
    backend.Area<Backend::RoomArea>().CloseSocketThenDrop(1011);
    ASSERT_TRUE(driver.PumpIoUntil([&] { return !scenes.empty(); }));
    EXPECT_EQ(scenes, std::vector<std::string>{"1"});
}

TEST_F(HostClientTest, TenRefusedJoinsTwelveSecondsApartEndOnTheStartScreen) {
    // Set before Initialize so that the very first join already meets a refusal.
    backend.Area<Backend::RoomArea>().RefuseUpgrades(10, 403, 1);
    monitor->Initialize();
    // Ten attempts twelve seconds apart span 9 * 12 = 108 seconds, so 130 steps of one second
    // leave 22 to spare. The loop stops at the first scene load; if none comes, the comparison
    // below fails on an empty list.
    for (int second = 0; second < 130 && scenes.empty(); ++second) {
        // Each step first lets the real network traffic through and then moves the driver on by a
        // second, so replies and retry timers both make progress.
        ASSERT_TRUE(driver.PumpIo());
        driver.RunFor(Core::TimeSpan::FromSeconds(1), 10);
    }
    EXPECT_EQ(scenes, std::vector<std::string>{"0"});
    EXPECT_EQ(backend.Area<HostArea>().IssuedTokens().size(), 10u) << "each attempt logs in anew";
    // Ten attempts have nine gaps between them, hence 9 * 12. This is a lower bound, which a
    // quicker retry would break.
    EXPECT_GE(Now() - start, Core::TimeSpan::FromSeconds(9 * 12));
}

}  // namespace
}  // namespace Tovak::HostApplication::Testing
