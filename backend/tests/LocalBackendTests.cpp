// The local back end over HTTPS, as the client's transport reaches it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/LocalBackend.h"
#include "backend/areas/HostArea.h"
#include "backend/areas/LobbyArea.h"
#include "backend/areas/LogInArea.h"
#include "backend/areas/RoomArea.h"
#include "backend/areas/ShowArea.h"
#include "backend/areas/VideoArea.h"
#include "net/HttpTransport.h"
#include "net/SecurityUtils.h"
#include "platform/core/TestDriver.h"
#include "platform/core/testing/TempDirectory.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/AuthorizationRequest.pb.h"
#include "protocol/api/AuthorizationResponseV2.pb.h"
#include "protocol/api/FollowHostsRequest.pb.h"
#include "protocol/api/GetListOfGamesResponse.pb.h"
#include "protocol/api/JoinGameNotificationV2.pb.h"
#include "protocol/api/PlayerHostFollowsResponse.pb.h"
#include "protocol/api/PlayerInventoryResponse.pb.h"
#include "protocol/api/PublicConfigRequest.pb.h"
#include "protocol/api/PublicConfigResponse.pb.h"
#include "protocol/api/PurchaseCardRequest.pb.h"
#include "protocol/api/PurchaseCardResponse.pb.h"
#include "protocol/api/StartStreamRequest.pb.h"
#include "protocol/api/StartStreamResponse.pb.h"
#include "protocol/api/StopStreamRequest.pb.h"
#include "protocol/api/StopStreamResponse.pb.h"
#include "protocol/api/SystemStateRequest.pb.h"
#include "protocol/api/SystemStateResponse.pb.h"

namespace Tovak::Backend {
namespace {

// Exercises the back end's main routes over HTTPS: log-in, lobby, wallet, rooms, break clips and
// video streams. Send does one exchange, Parsed turns a successful one into its message, and Buy
// and Credits build on both to follow the wallet. Tests script the back end through its areas or
// its locked state, then look at what the next reply says. Each test gets a fresh back end with
// its own clips folder, so balances, follows and recorded requests start anew, but within a test
// they add up and the order of calls counts.
class LocalBackendTest : public ::testing::Test {
protected:
    // The exchange, waited for as loopback I/O.
    Net::HttpTransferOutcome Send(const std::string& method, const std::string& path,
                                  const std::optional<std::string>& body = std::nullopt,
                                  const std::string& token = {}) {
        Net::HttpTransferRequest request;
        request.url = backend.Environment().ApiEndpointUri + path;
        request.method = method;
        request.headers = {"Content-Type: application/protobuf"};
        // With an empty token no Authorization header is sent at all. First log-ins, pictures and
        // clips are asked for this way.
        if (!token.empty()) {
            request.headers.push_back("Authorization: Bearer " + token);
        }
        // No value means a request without a body, as for the GETs; an empty string is a body of
        // no bytes, which the joins send.
        request.body = body;
        std::optional<Net::HttpTransferOutcome> outcome;
        // The callback fills a local variable by reference, so the pump below has to see it filled
        // before the method returns.
        transport.Start(request, [&](Net::HttpTransferOutcome done) { outcome = std::move(done); });
        EXPECT_TRUE(driver.PumpIoUntil([&] { return outcome.has_value(); }));
        // If the wait gave up, the failure is already recorded and a default outcome goes back, so
        // the caller does not read an empty optional.
        return outcome.value_or(Net::HttpTransferOutcome{});
    }
    // Records a wrong status or an unreadable body as a failure and still returns a message,
    // because a fatal assertion cannot be used in a function that returns a value. After a failure
    // the message may be empty, and the checks that follow may fail too.
    template <class Reply>
    Reply Parsed(const Net::HttpTransferOutcome& outcome) {
        Reply reply;
        EXPECT_EQ(outcome.statusCode, 200) << outcome.body;
        EXPECT_TRUE(Api::Parse(outcome.body, reply));
        return reply;
    }
    // The multiplier changes the price and not the number of cards: in the wallet test 1 costs 10
    // credits and 2 costs 20, and the pack deals two cards with either.
    Net::HttpTransferOutcome Buy(const std::string& roundId, int multiplier = 1) {
        Api::PurchaseCardRequest buy;
        buy.set_card_package_id("pack-2");
        buy.set_multiplier(multiplier);
        return Send("POST", "rounds/" + roundId + "/purchase-card-package", Api::Encode(buy),
                    backend.SessionToken());
    }
    // Asks the inventory endpoint and not the state, so it checks what a client would see. Do not
    // call it while holding the state's mutex, which the handling of the request may need.
    std::int64_t Credits() {
        return Parsed<Api::PlayerInventoryResponse>(
                   Send("GET", "inventory/v2", std::nullopt, backend.SessionToken()))
            .inventory()
            .wallet()
            .bc();
    }

    // The break clips the video area serves: one file, "Break10.mp4".
    static LocalBackend::Options WithClips(const Core::TempDirectory& folder) {
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before the back end is built on the folder.
        std::ofstream(folder / "Break10.mp4", std::ios::binary) << "clip-bytes";
        LocalBackend::Options options;
        options.clipsFolder = folder.Path();
        return options;
    }

    Core::TestDriver driver;
    Core::TempDirectory clips;
    // The order of these members matters: the folder must exist before the back end is given its
    // path, and the back end before the transport takes its certificate. They are destroyed the
    // other way round, so the folder outlives the back end that serves from it.
    LocalBackend backend{WithClips(clips)};
    Net::HttpTransport transport{Net::HttpTransportOptions{backend.CertificatePem()}};
};

TEST_F(LocalBackendTest, ADeviceGuestProvesItsSecretAndGetsTheSessionAndTheSocket) {
    Api::AuthorizationRequest logIn;
    // The secret is sealed with the public key from the back end's own environment; finding
    // "secret-1" in the list below proves that the back end could open it.
    logIn.set_device_token(
        Net::SecurityUtils::EncryptSecret("secret-1", backend.Environment().DevicePublicKey));
    const auto reply =
        Parsed<Api::AuthorizationResponseV2>(Send("POST", "authorization/v2", Api::Encode(logIn)));
    EXPECT_EQ(reply.authorization_response().token(), backend.SessionToken());
    EXPECT_EQ(reply.authorization_response().configs().game_websocket_url(), backend.SocketUrl());
    EXPECT_EQ(reply.authorization_response().player_profile().id(), "player-1");
    EXPECT_EQ(backend.LogIn().DeviceSecrets(), std::vector<std::string>{"secret-1"});

    // No token, or one not sealed with the back end's key: refused with the server's error body.
    Api::AuthorizationRequest forged;
    forged.set_device_token("bm90IHNlYWxlZA==");
    for (const Api::AuthorizationRequest& request : {Api::AuthorizationRequest(), forged}) {
        const Net::HttpTransferOutcome refused = Send("POST", "authorization/v2", Api::Encode(request));
        EXPECT_EQ(refused.statusCode, 401);
        EXPECT_NE(refused.body.find(R"("code":1)"), std::string::npos) << refused.body;
    }
    // Neither refused log-in may leave a secret behind, so the list still has the one from the
    // first log-in.
    EXPECT_EQ(backend.LogIn().DeviceSecrets().size(), 1u);
}

// The back end keeps nothing between runs while the device keeps its log-in: the session token stored by
// one run is the next run's too, so a second run logs in silently as the same account, in a fresh state.
TEST_F(LocalBackendTest, AStoredLogInMeetsTheNextRunsFreshBackEndAsTheSameAccountAtItsStart) {
    Api::AuthorizationRequest logIn;
    logIn.set_device_token(
        Net::SecurityUtils::EncryptSecret("secret-1", backend.Environment().DevicePublicKey));
    const std::string stored =
        Parsed<Api::AuthorizationResponseV2>(Send("POST", "authorization/v2", Api::Encode(logIn)))
            .authorization_response()
            .token();
    const std::int64_t atStart = Credits();
    {
        std::lock_guard lock(backend.State().mutex);
        // Makes the first back end differ from a fresh one. Without these 25 credits the last
        // check would pass even if the balance were carried over.
        ASSERT_TRUE(backend.State().player.Grant(Api::BingoCredits, 25));
    }
    // Read after the block above has released the mutex.
    ASSERT_EQ(Credits(), atStart + 25);

    Core::TempDirectory nextClips;
    LocalBackend next{WithClips(nextClips)};
    // The second back end has a certificate of its own, so it needs a transport built with that
    // certificate; the fixture's transport was given the first one's.
    Net::HttpTransport nextTransport{Net::HttpTransportOptions{next.CertificatePem()}};
    // Does what Send does, but against the second back end and with the token the first one
    // issued. Taking the token from the second back end would leave the stored log-in untested.
    const auto SendNext = [&](const std::string& method, const std::string& path,
                              const std::optional<std::string>& body) {
        Net::HttpTransferRequest request;
        request.url = next.Environment().ApiEndpointUri + path;
        request.method = method;
        request.headers = {"Content-Type: application/protobuf", "Authorization: Bearer " + stored};
        request.body = body;
        std::optional<Net::HttpTransferOutcome> outcome;
        nextTransport.Start(request, [&](Net::HttpTransferOutcome done) { outcome = std::move(done); });
        EXPECT_TRUE(driver.PumpIoUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(Net::HttpTransferOutcome{});
    };
    // The request carries no device token. The stored bearer alone has to identify the account;
    // the same empty request without a bearer is refused with 401 in the test above.
    const auto again = Parsed<Api::AuthorizationResponseV2>(
        SendNext("POST", "authorization/v2", Api::Encode(Api::AuthorizationRequest())));
    EXPECT_EQ(again.authorization_response().player_profile().id(), "player-1");
    EXPECT_EQ(Parsed<Api::PlayerInventoryResponse>(SendNext("GET", "inventory/v2", std::nullopt))
                  .inventory()
                  .wallet()
                  .bc(),
              atStart)
        << "the first run's credits stayed with its back end";
}

TEST_F(LocalBackendTest, ThePublicConfigOffersTheLogInScreenWhenTheScriptSaysSoAndTheInventoryEveryBalance) {
    // Fetches the config anew on each call, so a script set between two calls shows in the second.
    const auto Config = [this] {
        return Parsed<Api::PublicConfigResponse>(
            Send("POST", "authorization/public-config", Api::Encode(Api::PublicConfigRequest())));
    };
    EXPECT_FALSE(Config().single_screen_log_in());
    backend.Area<LogInArea>().SetSingleScreenLogIn(true);
    EXPECT_TRUE(Config().single_screen_log_in());
    // The two settings are separate: offering the single screen must not switch on the bypass.
    EXPECT_FALSE(Config().log_in_bypass());

    const Api::PlayerInventory inventory =
        Parsed<Api::PlayerInventoryResponse>(
            Send("GET", "inventory/v2", std::nullopt, backend.SessionToken()))
            .inventory();
    // The balance every fresh back end starts with; the wallet test counts down from the same 500.
    EXPECT_EQ(inventory.wallet().bc(), 500);
    EXPECT_GT(inventory.wallet().sb(), 0u);
    EXPECT_GT(inventory.wallet().lc(), 0);
    EXPECT_GT(inventory.stats().xp_threshold(), inventory.stats().xp());
    EXPECT_GT(inventory.stats().xp(), 0);
    ASSERT_EQ(inventory.boosters_size(), 1);
}

// The games list is a show: the round's room as the main room with its live host and channel, the coded
// room, a room for new players and a closing one; the live host's picture over HTTPS; counters that move.
TEST_F(LocalBackendTest, TheGamesListIsAShowWithTheRoundsRoomAsItsMainRoom) {
    constexpr std::int64_t now = 1'714'591'800;
    backend.Area<ShowArea>().SetClock([] { return now; });
    // Prepares the 404 checked at the end of the test, for the picture of the VIP room's host.
    backend.Area<ShowArea>().SetPictureGone(true);
    const auto first =
        Parsed<Api::GetListOfGamesResponse>(Send("GET", "games/", std::nullopt, backend.SessionToken()));
    // A second fetch at the same fixed time. The counters compared below must therefore move by
    // the fetch itself, not by the passing of time.
    const auto second =
        Parsed<Api::GetListOfGamesResponse>(Send("GET", "games/", std::nullopt, backend.SessionToken()));
    // Returns a reference into the first list, which lives to the end of the test. An unknown id
    // records a failure and gives the shared default message, so the checks on it fail without a
    // crash.
    auto room = [&](const std::string& id) -> const Api::Game& {
        for (const Api::Game& game : first.games()) {
            if (game.game_id() == id) {
                return game;
            }
        }
        ADD_FAILURE() << "no room " << id;
        return Api::Game::default_instance();
    };
    EXPECT_EQ(first.games(0).game_id(), backend.GameId());
    const Api::Game& main = room(backend.GameId());
    EXPECT_EQ(main.game_state(), Api::active);
    EXPECT_EQ(main.game_type(), Api::game_type_regular);
    EXPECT_TRUE(main.immortal());
    EXPECT_TRUE(main.token().empty());
    EXPECT_EQ(main.agora_channel_name(), ShowArea::ChannelOf(backend.GameId()));
    // The MD5 digest of "1234" in padded Base64.
    EXPECT_EQ(room("room-coded").token(), "gdyb21LQTcIANtvYMT7QVQ==");
    EXPECT_TRUE(room(ShowArea::NewbieRoomId).is_newbie());
    const Api::Game& closing = room(ShowArea::ClosingRoomId);
    EXPECT_EQ(closing.state(), "closing");
    // The clock is fixed, so the end is exact: one minute after it, second 1'714'591'860.
    EXPECT_EQ(closing.show_config().show_configs(0).end_time(), now + 60);
    // The lobby's other cards: opening later, level-locked, and locked for this player.
    EXPECT_EQ(room(ShowArea::NightRoomId).game_state(), Api::inactive);
    EXPECT_EQ(room(ShowArea::GoldRoomId).iq_level(), 12);
    EXPECT_TRUE(room(ShowArea::VipRoomId).locked_for_player());
    EXPECT_EQ(first.agora_app_id(), ShowArea::AppId);
    bool moved = false;
    for (int i = 0; i < first.games_size(); ++i) {
        // One counter that differs is enough. The comparison goes by index, so both lists must
        // name the rooms in the same order.
        moved = moved || first.games(i).online_counter() != second.games(i).online_counter();
    }
    EXPECT_TRUE(moved) << "the counters move between fetches";
    // A room's live host starts in its show's schedule, so the day's hosts list every host on air.
    for (const Api::Game& game : first.games()) {
        const std::string& onAir = game.show_config().live_host_id();
        // A room without a live host has nothing to find in its schedule.
        if (onAir.empty()) {
            continue;
        }
        bool scheduled = false;
        // Looks through all the room's shows, since the host may stand in the schedule of any one
        // of them.
        for (const Api::ShowConfig& slot : game.show_config().show_configs()) {
            for (const Api::ScheduledHost& entry : slot.schedule()) {
                scheduled = scheduled || entry.host_id() == onAir;
            }
        }
        EXPECT_TRUE(scheduled) << game.game_id() << " is live with " << onAir << " but does not schedule it";
    }

    const std::string& live = main.show_config().live_host_id();
    const auto host = std::find_if(first.hosts().begin(), first.hosts().end(),
                                   [&](const Api::Host& one) { return one.id() == live; });
    // Fatal, because the lines below read through the iterator and the end of the list must not be
    // read.
    ASSERT_NE(host, first.hosts().end()) << live;
    EXPECT_FALSE(host->name().empty());
    const std::string& picture = host->host_image_url();
    ASSERT_EQ(picture.rfind("https://", 0), 0u) << picture;
    // Send adds the back end's address itself, so the picture's full address is cut to the path
    // that begins with "hosts/". No token goes along: the picture is served without a log-in.
    const auto image = Send("GET", picture.substr(picture.find("/hosts/") + 1));
    EXPECT_EQ(image.statusCode, 200);
    // The first four bytes of the PNG signature. The escape ends after 89 because P is not a
    // hexadecimal digit.
    EXPECT_EQ(image.body.substr(0, 4), "\x89PNG");
    const std::string& vipHost = room(ShowArea::VipRoomId).show_config().live_host_id();
    // The host of the VIP room is still listed with an address; it is the fetch of that address
    // that fails.
    for (const Api::Host& one : first.hosts()) {
        if (one.id() == vipHost) {
            const std::string& gone = one.host_image_url();
            EXPECT_EQ(Send("GET", gone.substr(gone.find("/hosts/") + 1)).statusCode, 404)
                << "a picture that is gone";
        }
    }
    EXPECT_TRUE(backend.UnknownRequests().empty());
}

TEST_F(LocalBackendTest, TheFollowedHostsAreKeptForThePlayer) {
    auto follows = [&](const char* path, std::vector<std::string> ids) {
        Api::FollowHostsRequest request;
        for (const std::string& id : ids) {
            request.add_host_ids(id);
        }
        EXPECT_EQ(Send("POST", path, Api::Encode(request), backend.SessionToken()).statusCode, 200);
    };
    follows("hosts/follow", {"h1", "h2"});
    // Following h1 a second time must neither list it twice nor drop h2: a request adds to the
    // follows and does not replace them.
    follows("hosts/follow", {"h1"});
    auto listed = [&] {
        const auto reply = Parsed<Api::PlayerHostFollowsResponse>(
            Send("GET", "profile/follows", std::nullopt, backend.SessionToken()));
        return std::vector<std::string>(reply.host_ids().begin(), reply.host_ids().end());
    };
    EXPECT_EQ(listed(), (std::vector<std::string>{"h1", "h2"}));
    follows("hosts/unfollow", {"h1"});
    EXPECT_EQ(listed(), std::vector<std::string>{"h2"});
    // The area a script reads must agree with what the endpoint lists.
    EXPECT_EQ(backend.Area<ShowArea>().FollowedHosts(), std::vector<std::string>{"h2"});
}

TEST_F(LocalBackendTest, TheSystemStateHasMaintenanceOffUntilAScriptSwitchesItOn) {
    const auto Maintenance = [this] {
        return Parsed<Api::SystemStateResponse>(Send("POST", "authorization/system-state/",
                                                     Api::Encode(Api::SystemStateRequest()),
                                                     backend.SessionToken()))
            .maintenance_mode_config()
            .enabled();
    };
    EXPECT_FALSE(Maintenance());
    // The mode is switched on a running back end, and the next request must already report it.
    backend.Area<LobbyArea>().SetMaintenance(true);
    EXPECT_TRUE(Maintenance());
    EXPECT_TRUE(backend.UnknownRequests().empty());
}

TEST_F(LocalBackendTest, TheWalletFollowsWhatIsBoughtAndWon) {
    EXPECT_EQ(Credits(), 500);
    // Multiplier 2 takes 20 of the 500 credits and still deals two cards.
    const auto bought = Parsed<Api::PurchaseCardResponse>(Buy("round-1", 2));
    EXPECT_EQ(bought.cards_size(), 2);
    EXPECT_EQ(Credits(), 480);
    // Credits run out: the purchase is refused and deals nothing.
    for (int i = 0; i < 48; ++i) {
        // At 10 credits each, 48 purchases use up exactly the remaining 480. The assertion is
        // fatal and names the purchase, since the balance and the card count below depend on all
        // of them.
        ASSERT_EQ(Buy("round-1").statusCode, 200) << i;
    }
    EXPECT_EQ(Credits(), 0);
    const Net::HttpTransferOutcome broke = Buy("round-1");
    EXPECT_EQ(broke.statusCode, 400);
    // Two cards from the first purchase and 48 times two from the loop make 98; the refused
    // purchase added none.
    EXPECT_EQ(backend.Room().Cards().size(), 98u);
    // Another round's purchase is refused and costs nothing.
    EXPECT_EQ(Buy("round-7").statusCode, 400);

    // The player's place among the winners pays into the wallet; the others' do not.
    backend.Room().CallOthersBingo("Bob");
    // Ends round-1 and moves the room on to round-2. Bob's 600 must not reach the player's wallet,
    // which stays at 0.
    backend.Room().FinishRound({{"Bob", 1, 600}}, "2030-01-01T00:00:00.000Z");
    EXPECT_EQ(Credits(), 0);
    EXPECT_EQ(backend.Room().RoundId(), "round-2");
}

// The main room's join: the live show on, the viewer's video token and user, and the break clips at the back
// end's https addresses, served from its clips folder (a clip missing there is 404).
TEST_F(LocalBackendTest, TheJoinCarriesTheLiveShowItsVideoAndTheBreakClipsItServes) {
    const auto join = Parsed<Api::JoinGameNotificationV2>(
        Send("POST", "games/" + backend.GameId() + "/join", std::string(), backend.SessionToken()));
    EXPECT_TRUE(join.live_show());
    EXPECT_EQ(join.agora_token(), RoomArea::ViewerToken);
    EXPECT_EQ(join.agora_uid(), RoomArea::ViewerUid);
    const auto& videos = join.round_state().round_break().videos();
    // Fatal, because both entries are read by index below.
    ASSERT_EQ(videos.size(), 2);
    for (const std::string& video : videos) {
        EXPECT_EQ(video.rfind("https://", 0), 0u) << video;
    }
    // Cuts a full address down to the path from "clips/" on, which Send puts behind the back end's
    // own address.
    const auto path = [](const std::string& address) { return address.substr(address.find("/clips/") + 1); };
    const auto served = Send("GET", path(videos[0]));
    EXPECT_EQ(served.statusCode, 200);
    EXPECT_EQ(served.body, "clip-bytes");
    // The join names two clips while the fixture's folder holds one. The second address is handed
    // out all the same, and the missing file shows when it is fetched.
    EXPECT_EQ(Send("GET", path(videos[1])).statusCode, 404);
    EXPECT_TRUE(backend.UnknownRequests().empty());
}

// A host account that drives a listed host names it in the list: the room's card and its announcement read
// the name the host's own chat lines carry.
TEST_F(LocalBackendTest, TheGamesListNamesAHostByTheAccountThatDrivesIt) {
    // Returns a text that is no host's name when the id is absent, so a missing host and a wrong
    // name read differently in the failure.
    const auto hostNamed = [&](const Api::GetListOfGamesResponse& list, const std::string& id) {
        for (const Api::Host& host : list.hosts()) {
            if (host.id() == id) {
                return host.name();
            }
        }
        return std::string("(not listed)");
    };
    const auto before =
        Parsed<Api::GetListOfGamesResponse>(Send("GET", "games/", std::nullopt, backend.SessionToken()));
    EXPECT_EQ(hostNamed(before, "h1"), "Mia");
    // Ties a host account to h1 after the first list was fetched. The next list must take the
    // account's name, while h2, which has no such account, keeps its own.
    backend.Area<HostArea>().AllowHostDevice("host-device-1", "h1", "Anna Host");
    const auto after =
        Parsed<Api::GetListOfGamesResponse>(Send("GET", "games/", std::nullopt, backend.SessionToken()));
    EXPECT_EQ(hostNamed(after, "h1"), "Anna Host");
    EXPECT_EQ(hostNamed(after, "h2"), "Leo");
    EXPECT_EQ(after.games(0).show_config().live_host_id(), "h1");
    // The announcement is built from the host's current name, so it changes together with the
    // list.
    EXPECT_EQ(after.games(0).show_config().off_live_announcement(), "Anna Host is back tonight at 8");
}

// The coded room's join plays the main room's round, under its own id: the code is the client's to check.
TEST_F(LocalBackendTest, TheCodedRoomsJoinPlaysTheSameRound) {
    // Gives the round a start time that can be recognised; finding it in the coded room's join
    // shows that the time comes from the main room's round.
    backend.Room().ScheduleRound("2030-01-01T00:00:00.000Z");
    const auto join = Parsed<Api::JoinGameNotificationV2>(
        Send("POST", "games/" + backend.CodedGameId() + "/join", std::string(), backend.SessionToken()));
    // The reply names the room that was asked for, though the round in it is the shared one.
    EXPECT_EQ(join.game_id(), backend.CodedGameId());
    EXPECT_EQ(join.round_state().round().round_id(), backend.Room().RoundId());
    EXPECT_EQ(join.round_state().round_start_time(), "2030-01-01T00:00:00.000Z");
    EXPECT_TRUE(backend.UnknownRequests().empty());
}

// The cards are the player's: a host watching the room, on a token of its own, joins without them.
TEST_F(LocalBackendTest, AnotherBearersJoinCarriesNoneOfThePlayersCards) {
    // The player must own cards first, or the host's empty hand would prove nothing.
    ASSERT_EQ(Buy("round-1", 2).statusCode, 200);
    const std::string path = "games/" + backend.GameId() + "/join";
    const auto player =
        Parsed<Api::JoinGameNotificationV2>(Send("POST", path, std::string(), backend.SessionToken()));
    EXPECT_EQ(player.round_state().cards_size(), 2);
    // A bearer other than the player's session token. The join is answered, not refused, and just
    // leaves out the cards.
    const auto host = Parsed<Api::JoinGameNotificationV2>(Send("POST", path, std::string(), "host-token-1"));
    EXPECT_EQ(host.round_state().cards_size(), 0);
    // Both bearers see the same round, so the cards are the part that depends on who asks.
    EXPECT_EQ(host.round_state().round().round_id(), player.round_state().round().round_id());
}

TEST_F(LocalBackendTest, UnknownPathsAreAnswered404AndListed) {
    // A room that is not the back end's, a route's shape with a segment missing or added, a path never
    // answered.
    const std::vector<std::string> unknown{"games/room-9/join", "rounds//bingo-call",
                                           "rounds/round-1/bingo-call/x", "games", "store/catalogue"};
    for (const std::string& path : unknown) {
        EXPECT_EQ(Send("POST", path, std::string(), backend.SessionToken()).statusCode, 404) << path;
    }
    // The query is left out when the path is matched. Being answered, this request must also be
    // absent from the list compared below.
    EXPECT_EQ(Send("GET", "events/status-and-balances?x=1", std::nullopt, backend.SessionToken()).statusCode,
              200);
    std::vector<std::string> listed;
    for (const std::string& path : unknown) {
        // An entry is the method, a space and the path with a leading slash. The comparison is of
        // whole lists, so the order of arrival counts too.
        listed.push_back("POST /" + path);
    }
    EXPECT_EQ(backend.UnknownRequests(), listed);
}

TEST_F(LocalBackendTest, ABodyThatIsNotTheMessageIsABadRequest) {
    // Each byte has its top bit set, which in protobuf means that the number goes on in the next
    // byte. The field's tag therefore never ends, and the body cannot be parsed as a message.
    const Net::HttpTransferOutcome reply =
        Send("POST", "rounds/round-1/bingo-call", std::string("\xff\xff\xff", 3), backend.SessionToken());
    EXPECT_EQ(reply.statusCode, 400);
    // The path is known and it is the body that fails, so the request is not listed as unknown.
    EXPECT_TRUE(backend.UnknownRequests().empty());
}

}  // namespace
}  // namespace Tovak::Backend

namespace Tovak::Backend {
namespace {

// Sends the same start request three times and changes the script in between, so the three answers
// differ by the back end's state alone.
TEST_F(LocalBackendTest, TheStreamSlotIsGrantedWithATokenOrBusyOrRefusedDuringTheLiveShow) {
    Api::StartStreamRequest start;
    start.set_game_id(backend.GameId());
    backend.Area<LogInArea>().SetStreamingAllowed(true);
    const auto granted = Parsed<Api::StartStreamResponse>(
        Send("POST", "zuv/start-stream", Api::Encode(start), backend.SessionToken()));
    EXPECT_FALSE(granted.stream_occupied());
    EXPECT_EQ(granted.agora_token(), VideoArea::StreamToken);

    backend.Area<VideoArea>().SetStreamBusy("host-9", 3);
    // A busy slot is no error: the reply has status 200 and tells the holder and the place in the
    // queue.
    const auto busy = Parsed<Api::StartStreamResponse>(
        Send("POST", "zuv/start-stream", Api::Encode(start), backend.SessionToken()));
    EXPECT_TRUE(busy.stream_occupied());
    EXPECT_EQ(busy.host_id(), "host-9");
    EXPECT_EQ(busy.queue_position(), 3);

    backend.Area<VideoArea>().RefuseStreamsDuringLiveShow();
    // Uses Send directly, because Parsed would count the status 400 as a failure. The reason is
    // read from the error body as code 27.
    const Net::HttpTransferOutcome refused =
        Send("POST", "zuv/start-stream", Api::Encode(start), backend.SessionToken());
    EXPECT_EQ(refused.statusCode, 400);
    EXPECT_NE(refused.body.find(R"("code":27)"), std::string::npos) << refused.body;

    Api::StopStreamRequest stop;
    stop.set_game_id(backend.GameId());
    // Called for the checks inside Parsed; the reply itself is not needed.
    Parsed<Api::StopStreamResponse>(
        Send("POST", "zuv/stop-stream", Api::Encode(stop), backend.SessionToken()));
    // The stop is recorded under the room's id, once, although the last start was refused.
    EXPECT_EQ(backend.Area<VideoArea>().StoppedStreams(), std::vector<std::string>{backend.GameId()});
    EXPECT_TRUE(backend.UnknownRequests().empty());
}

}  // namespace
}  // namespace Tovak::Backend
