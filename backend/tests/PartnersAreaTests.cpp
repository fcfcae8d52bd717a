// The partners event of the local back end over HTTPS, as the client's transport reaches it, and beside the
// server-less simulation on one seed.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backend/LocalBackend.h"
#include "backend/areas/PartnersArea.h"
#include "backend/areas/RewardArea.h"
#include "backend/tests/BackendPost.h"
#include "framework/Config.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "net/HttpTransport.h"
#include "partners/simulation/ServerlessPartnersService.h"
#include "platform/core/TestDriver.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/EventsStatusResponse.pb.h"
#include "protocol/api/PartnersEventResponse.pb.h"
#include "protocol/api/PartnersPlayGameRequest.pb.h"
#include "protocol/api/PartnersPlayGameResponse.pb.h"
#include "protocol/api/PartnersSuggestionsRequest.pb.h"
#include "protocol/api/PartnersSuggestionsResponse.pb.h"
#include "protocol/api/PartnershipInvitesRequest.pb.h"
#include "protocol/api/PartnershipInvitesResponse.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/api/UpdatePartnersStatusRequest.pb.h"
#include "protocol/api/UpdatePartnersStatusResponse.pb.h"

namespace Tovak::Backend {
namespace {

// The area's clock is held at this second, so end times can be compared as exact text: an event of
// 3600 seconds ends at 01:00:00.000Z, and one ended at once shows 23:59:59.000Z of the day before.
constexpr std::int64_t PartnersNow = 1767225600;  // 2026-01-01T00:00:00Z

// The fixture gives each test its own back end and a transport that reaches it over HTTPS. The
// tests steer the event directly through the area (start, end, tokens, points) and read the
// results through the endpoints, so both ways have to show one state.
class PartnersAreaTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the clock is fixed before a test can start
    // an event and have its end time worked out.
    PartnersAreaTest() {
        area.SetClock([] { return PartnersNow; });
    }

    Net::HttpTransferOutcome Post(const std::string& path, const google::protobuf::Message& body) {
        return Testing::PostTo(driver, transport, backend, path, body.SerializeAsString());
    }
    Net::HttpTransferOutcome Get(const std::string& path) {
        return Testing::GetFrom(driver, transport, backend, path);
    }
    // Checks with EXPECT because a function that returns a value can't use ASSERT. After a failed
    // reply the caller therefore goes on with a message that may be empty, and has to check sizes
    // before it indexes.
    template <typename Message>
    Message Parsed(const Net::HttpTransferOutcome& outcome) {
        Message message;
        EXPECT_EQ(outcome.statusCode, 200) << outcome.body;
        EXPECT_TRUE(Api::Parse(outcome.body, message));
        return message;
    }
    // The players of every page of a list, each page asked for by the key the last one gave.
    template <class Request, class Response, class Rows>
    std::vector<Api::BasePlayerInfo> AllPages(const std::string& path, Rows rows) {
        // An empty key asks for the first page, and an empty key in a reply marks the last one.
        // The limit of 40 ends the loop if the keys never run out; it is tested after a page is
        // added, so it bounds the requests and doesn't cut the list.
        std::vector<Api::BasePlayerInfo> players;
        std::string key;
        do {
            Request request;
            request.set_last_evaluated_key(key);
            const auto page = Parsed<Response>(Post(path, request));
            // The two calls of rows must give the same container, or begin and end would not
            // belong together. That is why the callers' lambdas return a reference into the page
            // and not a copy.
            players.insert(players.end(), rows(page).begin(), rows(page).end());
            key = page.last_evaluated_key();
        } while (!key.empty() && players.size() < 40);
        return players;
    }
    // Returns the raw outcome, not a parsed reply, because the tests also send operations that
    // have to be refused and then look at the status and the code.
    Net::HttpTransferOutcome Relation(const std::string& id, Api::PartnersOperation operation) {
        Api::UpdatePartnersStatusRequest request;
        request.set_player_id(id);
        request.set_operation(operation);
        return Post("partners/update-relation-status", request);
    }
    // The partner and the partnership are sent as separate ids, both taken from the given collab.
    // A test can so change one of them in a copy and leave the other right.
    Net::HttpTransferOutcome Play(const Api::PartnersCollab& collab, int bet) {
        Api::PartnersPlayGameRequest request;
        request.set_partner_id(collab.base_partner_info().player_id());
        request.set_collab_id(collab.collab_id());
        request.set_bet(bet);
        return Post("partners/play", request);
    }
    // Accepts the first request waiting; the partnership it makes.
    Api::PartnersCollab AcceptFirst() {
        // A new partnership takes the id of the player whose request was accepted as its collab
        // id. The search below goes by that id and not by position, so it works however many slots
        // are already filled.
        const std::string id = FirstInvite();
        EXPECT_EQ(Relation(id, Api::accept_from_request).statusCode, 200);
        const Api::PartnersEventResponse event = area.Event();
        for (const Api::PartnersCollab& collab : event.collabs()) {
            if (collab.collab_id() == id) {
                return collab;
            }
        }
        ADD_FAILURE() << "no partnership with " << id;
        return Api::PartnersCollab();
    }
    // Sends no key, so it reads the first page. Accepted requests leave the list, which makes
    // repeated calls from AcceptFirst move on to the next player; with nobody waiting the result
    // is an empty string.
    std::string FirstInvite() {
        const auto page = Parsed<Api::PartnershipInvitesResponse>(
            Post("partners/invites", Api::PartnershipInvitesRequest()));
        return page.partnership_requests_size() > 0 ? page.partnership_requests(0).player_id()
                                                    : std::string();
    }
    // Looks for the code in the text of the reply, written as "code": and the number with no space
    // between. Refusals are checked this way because Parsed accepts only a reply of status 200.
    static bool HasCode(const Net::HttpTransferOutcome& outcome, int code) {
        return outcome.body.find("\"code\":" + std::to_string(code)) != std::string::npos;
    }
    // Keeps the order in which the rewards are pending. The play test depends on it when it
    // matches the first and second milestone with the first and second id of the reply.
    std::vector<Api::BonusReward> Queued(Api::BonusRewardType type) {
        std::vector<Api::BonusReward> found;
        const Api::RewardsListResponse pending = rewards.Pending();
        for (const Api::BonusReward& reward : pending.bonus_rewards()) {
            if (reward.type() == type) {
                found.push_back(reward);
            }
        }
        return found;
    }

    // The order of these members matters: the transport is made with the back end's certificate
    // and the two references point into the back end, so it has to be built before them and
    // destroyed after them.
    Core::TestDriver driver;
    LocalBackend backend;
    Net::HttpTransport transport{Net::HttpTransportOptions{backend.CertificatePem()}};
    PartnersArea& area = backend.Area<PartnersArea>();
    RewardArea& rewards = backend.Area<RewardArea>();
};

TEST_F(PartnersAreaTest, NoEventRunsUntilTheScriptStartsOneThenTheStatusCarriesIt) {
    // With no event the endpoints differ: the event's data is refused with a code, while both
    // status endpoints answer 200 and show the absence by a missing status or an empty end time.
    const Net::HttpTransferOutcome none = Get("partners/event-data");
    EXPECT_EQ(none.statusCode, 400);
    EXPECT_TRUE(HasCode(none, PartnersArea::NoEventCode)) << none.body;
    EXPECT_FALSE(
        Parsed<Api::EventsStatusResponse>(Get("events/status-and-balances")).has_partners_event_status());
    EXPECT_TRUE(Parsed<Api::PartnersEventStatusResponse>(Get("partners/event-status")).end_time().empty());

    // An hour, 500 tokens and the onboarding still to be shown; the status read below has to carry
    // all three.
    area.StartEvent(3600, 500, true);
    const auto status = Parsed<Api::EventsStatusResponse>(Get("events/status-and-balances"));
    ASSERT_TRUE(status.has_partners_event_status());
    EXPECT_EQ(status.partners_event_status().end_time(), "2026-01-01T01:00:00.000Z");
    EXPECT_EQ(status.partners_event_status().tokens_balance(), 500);
    EXPECT_TRUE(status.partners_event_status().show_red_dot()) << "requests wait";
    EXPECT_TRUE(status.partners_event_status().show_onboarding());
    const auto event = Parsed<Api::PartnersEventResponse>(Get("partners/event-data"));
    EXPECT_EQ(event.collabs_size(), 4);
    EXPECT_EQ(event.tokens_balance(), 500);
    EXPECT_EQ(event.game_config().play_tokens_price(), PartnersArea::TokensPerBet);
    EXPECT_EQ(event.game_config().fields_size(), 12);

    // Only the path matters here: a message with no field set serialises to no bytes, so the body
    // is empty.
    EXPECT_EQ(Post("partners/seen-onboarding", Api::UpdatePartnersStatusResponse()).statusCode, 200);
    EXPECT_FALSE(Parsed<Api::PartnersEventStatusResponse>(Get("partners/event-status")).show_onboarding());
    EXPECT_EQ(area.SeenOnboarding(), 1);
    // The back end keeps a list of requests it doesn't know; an empty one shows that all the paths
    // used above are served, the refused one included.
    EXPECT_TRUE(backend.UnknownRequests().empty());
}

// Four requests wait, so the pages hold 3 and 1; ten suggestions make 3, 3, 3 and 1. The page
// counts in both loops are capped at 10 so that a key that never empties fails the comparison
// instead of hanging the test.
TEST_F(PartnersAreaTest, InvitesAndSuggestionsComeThreeAPageWithTheInvitedPlayers) {
    area.StartEvent();
    std::vector<int> invitePages;
    std::string key;
    do {
        Api::PartnershipInvitesRequest request;
        request.set_last_evaluated_key(key);
        const auto page = Parsed<Api::PartnershipInvitesResponse>(Post("partners/invites", request));
        invitePages.push_back(page.partnership_requests_size());
        key = page.last_evaluated_key();
    } while (!key.empty() && invitePages.size() < 10);
    EXPECT_EQ(invitePages, (std::vector<int>{3, 1}));

    const auto first = Parsed<Api::PartnersSuggestionsResponse>(
        Post("partners/suggestions", Api::PartnersSuggestionsRequest()));
    ASSERT_EQ(first.suggested_friends_size(), 3);
    EXPECT_EQ(first.pending_player_ids_size(), 0);
    // The second suggestion is taken, not the first. Inviting a player leaves them among the
    // suggestions, so the pages still add up to ten, and their id comes back as pending once over
    // all the pages together, not once a page.
    const std::string invited = first.suggested_friends(1).player_id();
    EXPECT_EQ(Relation(invited, Api::invite_from_suggestion).statusCode, 200);
    std::vector<int> suggestionPages;
    key.clear();
    std::vector<std::string> pending;
    do {
        Api::PartnersSuggestionsRequest request;
        request.set_last_evaluated_key(key);
        const auto page = Parsed<Api::PartnersSuggestionsResponse>(Post("partners/suggestions", request));
        suggestionPages.push_back(page.suggested_friends_size());
        pending.insert(pending.end(), page.pending_player_ids().begin(), page.pending_player_ids().end());
        key = page.last_evaluated_key();
    } while (!key.empty() && suggestionPages.size() < 10);
    EXPECT_EQ(suggestionPages, (std::vector<int>{3, 3, 3, 1}));
    EXPECT_EQ(pending, std::vector<std::string>{invited});

    // A key that is no number, one past the end of the list and a negative one are refused, not
    // read as the first page.
    for (const char* bad : {"x", "99", "-1"}) {
        Api::PartnershipInvitesRequest request;
        request.set_last_evaluated_key(bad);
        EXPECT_EQ(Post("partners/invites", request).statusCode, 400) << bad;
    }
}

// The requests and suggestions a player reads go by players' names, each its own, never by the player's id.
TEST_F(PartnersAreaTest, RequestsAndSuggestionsGoByPlayersNames) {
    area.StartEvent();
    std::vector<Api::BasePlayerInfo> players =
        AllPages<Api::PartnershipInvitesRequest, Api::PartnershipInvitesResponse>(
            "partners/invites", [](const auto& page) -> const auto& { return page.partnership_requests(); });
    const std::vector<Api::BasePlayerInfo> suggested =
        AllPages<Api::PartnersSuggestionsRequest, Api::PartnersSuggestionsResponse>(
            "partners/suggestions", [](const auto& page) -> const auto& { return page.suggested_friends(); });
    players.insert(players.end(), suggested.begin(), suggested.end());
    // Four requests and ten suggestions, gathered into one list so that a name shared between the
    // two kinds is found as well.
    ASSERT_EQ(players.size(), 14u);
    std::set<std::string> names;
    for (const Api::BasePlayerInfo& player : players) {
        const std::string& name = player.display_name();
        EXPECT_FALSE(name.empty());
        // The first five characters of the id are enough to show a name built from it, even where
        // the rest of the id was cut or changed.
        EXPECT_EQ(name.find(player.player_id().substr(0, 5)), std::string::npos) << name;
        EXPECT_FALSE(name.starts_with("PInv") || name.starts_with("PSug")) << name;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), players.size());
}

TEST_F(PartnersAreaTest, RelationUpdatesAreJudgedByTheServer) {
    area.StartEvent();
    std::vector<std::string> invites;
    // The key "3" asks for what follows the first three requests. All four ids are read before the
    // first is answered, because answered requests leave the list and the later ones would move
    // up.
    for (const char* key : {"", "3"}) {
        Api::PartnershipInvitesRequest asked;
        asked.set_last_evaluated_key(key);
        const auto page = Parsed<Api::PartnershipInvitesResponse>(Post("partners/invites", asked));
        for (const Api::BasePlayerInfo& player : page.partnership_requests()) {
            invites.push_back(player.player_id());
        }
    }
    ASSERT_EQ(invites.size(), 4u);
    const auto suggestions = Parsed<Api::PartnersSuggestionsResponse>(
        Post("partners/suggestions", Api::PartnersSuggestionsRequest()));
    const std::string request = invites[0];
    const std::string suggestion = suggestions.suggested_friends(0).player_id();
    // One step of the table: the operation sent and the answer expected. A code of 0 means that no
    // code is looked for, as in the accepted steps.
    struct Case {
        std::string id;
        Api::PartnersOperation operation;
        int status;
        int code;
    };
    const auto requestId = [&invites](std::size_t index) { return invites[index]; };
    // The steps run in order on one event and build on each other, so they can't be moved freely.
    // The same accept is right the first time and refused the second; the suggestion is no request
    // and can't be accepted, can be invited once, and after its dismissal is not found. Request 2
    // is accepted before request 1 on purpose, which lets the slots below show the order of
    // acceptance.
    const std::vector<Case> cases{
        {request, Api::accept_from_request, 200, 0},
        {request, Api::accept_from_request, 400, PartnersArea::AlreadyPartnersCode},
        {"nobody", Api::accept_from_request, 400, PartnersArea::PlayerNotFoundCode},
        {suggestion, Api::accept_from_request, 400, PartnersArea::PlayerNotFoundCode},
        {suggestion, Api::invite_from_suggestion, 200, 0},
        {suggestion, Api::invite_from_suggestion, 400, PartnersArea::AlreadyInvitedCode},
        {suggestion, Api::dismiss_from_suggestion, 200, 0},
        {suggestion, Api::invite_from_suggestion, 400, PartnersArea::PlayerNotFoundCode},
        {requestId(2), Api::accept_from_request, 200, 0},
        {requestId(1), Api::accept_from_request, 200, 0},
        {requestId(3), Api::deny_from_request, 200, 0},
        {requestId(3), Api::accept_from_request, 400, PartnersArea::PlayerNotFoundCode},
    };
    const auto judge = [this](const std::vector<Case>& table) {
        for (std::size_t index = 0; index < table.size(); ++index) {
            const Net::HttpTransferOutcome outcome = Relation(table[index].id, table[index].operation);
            EXPECT_EQ(outcome.statusCode, table[index].status) << "case " << index << ": " << outcome.body;
            if (table[index].code != 0) {
                EXPECT_TRUE(HasCode(outcome, table[index].code)) << "case " << index << ": " << outcome.body;
            }
        }
    };
    judge(cases);
    const Api::PartnersEventResponse event = area.Event();
    // Slots fill in the order of acceptance: requests 0, 2 and 1 stand at positions 0, 1 and 2.
    // The denied request and the dismissed suggestion take no slot, so the fourth has no collab
    // id.
    EXPECT_EQ(event.collabs(0).collab_id(), request);
    EXPECT_EQ(event.collabs(0).collected_points(), PartnersArea::AcceptedPoints);
    EXPECT_EQ(event.collabs(1).base_partner_info().player_id(), requestId(2));
    EXPECT_EQ(event.collabs(1).position_index(), 1);
    EXPECT_EQ(event.collabs(2).collab_id(), requestId(1));
    EXPECT_TRUE(event.collabs(3).collab_id().empty());
    const auto left =
        Parsed<Api::PartnershipInvitesResponse>(Post("partners/invites", Api::PartnershipInvitesRequest()));
    EXPECT_EQ(left.partnership_requests_size(), 0) << "accepted and denied requests are gone";
    // The dot stood for waiting requests; with all four answered it goes out.
    EXPECT_FALSE(Parsed<Api::PartnersEventStatusResponse>(Get("partners/event-status")).show_red_dot());
}

TEST_F(PartnersAreaTest, FourPartnersFillEverySlot) {
    area.StartEvent();
    // Each round takes whoever is first at that moment, since the player accepted before is gone
    // from the list.
    for (int accepted = 0; accepted < 4; ++accepted) {
        AcceptFirst();
    }
    // Suggestions are still served when all the slots are taken; it is the invitation that is
    // refused.
    const auto suggestions = Parsed<Api::PartnersSuggestionsResponse>(
        Post("partners/suggestions", Api::PartnersSuggestionsRequest()));
    const Net::HttpTransferOutcome full =
        Relation(suggestions.suggested_friends(0).player_id(), Api::invite_from_suggestion);
    EXPECT_EQ(full.statusCode, 400);
    EXPECT_TRUE(HasCode(full, PartnersArea::SlotsFullCode)) << full.body;
}

TEST_F(PartnersAreaTest, APlayIsChargedDrawnAndQueuesEachMilestoneAndTheGrandPrizeOnce) {
    // A bet of 1 takes 20 tokens, so 30 pay for one such play and leave 10, and a bet of 5 is too
    // much.
    area.StartEvent(PartnersArea::Week, 30);
    const Api::PartnersCollab collab = AcceptFirst();
    const struct {
        int bet;
        std::string collabId;
        int status;
        int code;
    } refused[] = {
        {3, collab.collab_id(), 400, Api::validation_error},
        {1, "no-such-collab", 400, Api::validation_error},
        {5, collab.collab_id(), 400, Api::not_enough_money},
    };
    for (const auto& play : refused) {
        Api::PartnersCollab asked = collab;
        asked.set_collab_id(play.collabId);
        const Net::HttpTransferOutcome outcome = Play(asked, play.bet);
        EXPECT_EQ(outcome.statusCode, play.status) << play.bet << " " << outcome.body;
        EXPECT_TRUE(HasCode(outcome, play.code)) << outcome.body;
    }
    EXPECT_EQ(area.Tokens(), 30) << "a refused play takes nothing";
    // One play fails with a server error and takes no tokens; the next goes through. Neither it
    // nor the refused plays are counted, so Plays is 1 after the first play that succeeds.
    area.FailNextPlays(1);
    EXPECT_EQ(Play(collab, 1).statusCode, 500);
    EXPECT_EQ(area.Tokens(), 30);

    const auto played = Parsed<Api::PartnersPlayGameResponse>(Play(collab, 1));
    EXPECT_EQ(area.Tokens(), 10);
    EXPECT_EQ(area.Plays(), 1);
    // The wheel's twelve values by field index. Some values stand on several fields (10 on three
    // of them), so the value is checked through the index drawn and not searched for.
    const std::vector<int> wheel{2137, 15, 10, 3, 10, 5, 10, 4, 50, 2, 300, 4};
    ASSERT_GE(played.field_index(), 0);
    ASSERT_LT(played.field_index(), 12);
    EXPECT_EQ(played.field_value(), wheel[static_cast<std::size_t>(played.field_index())]);
    EXPECT_EQ(played.collected_points(), PartnersArea::AcceptedPoints + played.field_value());
    EXPECT_EQ(played.reward_ids_size(), 0);

    // The partner's points reach two milestones: each is queued once, with its id on the event.
    area.AddPartnerPoints(0, 5000);
    // The 10 tokens left would not pay for another play. From 100, this play leaves 80 and the
    // held one at the end leaves 60.
    area.SetTokens(100);
    const auto reached = Parsed<Api::PartnersPlayGameResponse>(Play(collab, 1));
    ASSERT_EQ(reached.reward_ids_size(), 2);
    const std::vector<Api::BonusReward> milestones = Queued(Api::partners_milestone);
    ASSERT_EQ(milestones.size(), 2u);
    EXPECT_EQ(milestones[0].reward_id(), reached.reward_ids(0));
    EXPECT_EQ(milestones[1].reward_id(), reached.reward_ids(1));
    // Milestones are counted from 0, so the second one reached has index 1.
    EXPECT_EQ(milestones[1].partners_milestone_reward_data().milestone_index(), 1);
    EXPECT_EQ(milestones[1].partners_milestone_reward_data().friend_id(),
              collab.base_partner_info().player_id());
    EXPECT_EQ(milestones[0].payout(0).item_id(), Api::BingoCredits);

    // All four partnerships complete: the grand prize is queued once.
    for (int accepted = 1; accepted < 4; ++accepted) {
        AcceptFirst();
    }
    for (int position = 0; position < 4; ++position) {
        area.AddPartnerPoints(position, 30000);
    }
    // One more point for a partnership that is already complete must not queue the prize or a
    // milestone again.
    area.AddPartnerPoints(0, 1);
    const std::vector<Api::BonusReward> prizes = Queued(Api::partners_grand_prize);
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_EQ(prizes[0].payout_size(), area.Event().main_payout_size());
    // Twenty over four partnerships is five for each, with the two queued after the earlier play
    // among them and not repeated.
    EXPECT_EQ(Queued(Api::partners_milestone).size(), 20u);

    // A held play is taken before its reply is kept back.
    area.HoldNextPlay();
    // Post returns only with an outcome, and the held reply gives none, so the request is put
    // together by hand with its own headers and started without waiting.
    Net::HttpTransferRequest held;
    held.url = backend.Environment().ApiEndpointUri + "partners/play";
    held.method = "POST";
    held.headers = {"Content-Type: application/protobuf", "Authorization: Bearer " + backend.SessionToken()};
    Api::PartnersPlayGameRequest asked;
    asked.set_partner_id(collab.base_partner_info().player_id());
    asked.set_collab_id(collab.collab_id());
    asked.set_bet(1);
    held.body = asked.SerializeAsString();
    bool answered = false;
    transport.Start(held, [&answered](Net::HttpTransferOutcome) { answered = true; });
    // Waits for the area to count the third play, not for a reply. The tokens are then already
    // down from 80 to 60 while the callback has not run, which is the state a client is in when a
    // reply gets lost.
    EXPECT_TRUE(driver.PumpIoUntil([&] { return area.Plays() == 3; }));
    EXPECT_FALSE(answered);
    EXPECT_EQ(area.Tokens(), 60);
}

TEST_F(PartnersAreaTest, TheEventsEndConvertsTheTokensAndRefusesPlays) {
    // Accepting a partner costs no tokens, so all 40 are left for the conversion when the event
    // ends.
    area.StartEvent(PartnersArea::Week, 40);
    const Api::PartnersCollab collab = AcceptFirst();
    area.EndEvent();
    const std::vector<Api::BonusReward> finished = Queued(Api::partners_event_finish_reward);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].partners_event_finished_reward_data().converted_tokens(), 40);
    EXPECT_EQ(finished[0].payout(0).amount(), 40 * PartnersArea::CoinsPerLeftToken);
    const auto status = Parsed<Api::PartnersEventStatusResponse>(Get("partners/event-status"));
    // The end is set one second before the fixed clock, so the event counts as over at once,
    // without the clock having to move.
    EXPECT_EQ(status.end_time(), "2025-12-31T23:59:59.000Z");
    EXPECT_EQ(status.tokens_balance(), 0);
    // The ended event refuses plays with the same code as no event at all, though its data can
    // still be read.
    const Net::HttpTransferOutcome refused = Play(collab, 1);
    EXPECT_EQ(refused.statusCode, 400);
    EXPECT_TRUE(HasCode(refused, PartnersArea::NoEventCode)) << refused.body;
    EXPECT_EQ(Get("partners/event-data").statusCode, 200) << "the ended event still shows";
}

// The simulation and the area draw the same event, players, fields and reward ids on one seed.
TEST_F(PartnersAreaTest, TheSimulationAndTheAreaAgreeOnOneSeed) {
    Framework::Config::SetPlayerId("player-1");
    auto storage = std::make_shared<Framework::FakeKeyValueStorage>();
    // The fixture's back end is made with default options, so the seed of a default
    // LocalBackendOptions is the one it runs on.
    auto simulation =
        std::make_shared<Mock::ServerlessPartnersService>(nullptr, storage, LocalBackendOptions().seed);
    simulation->Initialize();
    // Far more tokens than sixty plays take, so no round is refused for lack of money and the two
    // sides keep drawing in step.
    area.StartEvent(PartnersArea::Week, 1000000);
    const Api::PartnersEventResponse started = area.Event();
    EXPECT_EQ(started.event_id(), simulation->ActiveEvent()->event_id());
    ASSERT_EQ(simulation->PartnershipInvites().size(), 4u);
    const std::string partner = simulation->PartnershipInvites()[0].player_id();
    EXPECT_EQ(FirstInvite(), partner);

    Tasks::Task<bool> accepted = simulation->AcceptPartnerInvite(partner, true, {});
    // The simulation answers through a task that needs the driver to run. A second of driver time
    // lets it finish, and completion is asserted before the result is read.
    driver.RunFor(Core::TimeSpan::FromSeconds(1));
    ASSERT_TRUE(accepted.IsCompletedSuccessfully());
    ASSERT_TRUE(accepted.Result());
    const Api::PartnersCollab collab = AcceptFirst();
    for (int round = 0; round < 60; ++round) {
        Tasks::Task<std::optional<Application::PartnersGameResult>> play =
            simulation->PlayGame(partner, partner, 5);
        driver.RunFor(Core::TimeSpan::FromSeconds(1));
        ASSERT_TRUE(play.IsCompletedSuccessfully());
        const std::optional<Application::PartnersGameResult> simulated = play.Result();
        ASSERT_TRUE(simulated.has_value());
        const auto served = Parsed<Api::PartnersPlayGameResponse>(Play(collab, 5));
        // Asserted, not just expected: once the two draws differ, the rounds after it would say
        // nothing more, so the test stops at the first one and names it.
        ASSERT_EQ(served.field_index(), simulated->WinField) << "play " << round;
        EXPECT_EQ(served.field_value(), simulated->WinValue) << "play " << round;
        EXPECT_EQ(served.collected_points(), simulation->ActiveEvent()->collabs(0).collected_points());
    }
    const Api::PartnersCollab& simulated = simulation->ActiveEvent()->collabs(0);
    const Api::PartnersCollab served = area.Event().collabs(0);
    ASSERT_EQ(served.milestones_size(), simulated.milestones_size());
    // Without this the loop below could pass by comparing empty ids with empty ids.
    EXPECT_FALSE(served.milestones(0).reward_id().empty()) << "the plays reach the first milestone";
    for (int index = 0; index < served.milestones_size(); ++index) {
        EXPECT_EQ(served.milestones(index).reward_id(), simulated.milestones(index).reward_id()) << index;
    }
    // Disposed while the fixture's driver, which ran its tasks, still exists.
    simulation->Dispose();
}

}  // namespace
}  // namespace Tovak::Backend
