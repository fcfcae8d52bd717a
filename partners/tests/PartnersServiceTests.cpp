// The partners event's model over scripted endpoints, on the manual clock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/DeliveredNetworkErrorException.h"
#include "partners/tests/PartnersFixture.h"
#include "platform/rx/Subject.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// PartnersFixture is not itself a gtest fixture, so the tables below can build one as a plain
// local variable for each case. This class joins it to ::testing::Test for the tests that need a
// single fixture and reach its members, such as status, api and log, by inheritance.
class PartnersServiceTest : public PartnersFixture, public ::testing::Test {};

// The fixture's event and server errors, for the tables that make a fixture per case.
Api::PartnersEventResponse Event(int collabs = 4, std::string eventId = "event-1") {
    return PartnersFixture::Event(collabs, std::move(eventId));
}
std::exception_ptr ServerError(int code, std::string detail = "detail") {
    return PartnersFixture::ServerError(code, std::move(detail));
}

// HasPartnersEnded treats a missing status, a missing partners part, and an empty or unparsable
// end time alike: the event is over. The service answers here without Start, from whatever status
// is set when it is asked. The two offset cases prove that the offset is applied: 01:00:30+01:00
// is 00:00:30 UTC, just ahead of the clock, while 00:59:59+01:00 is 23:59:59 UTC on the day
// before, just past.
TEST_F(PartnersServiceTest, TheEventHasEndedUnlessItsEndTimeIsAParsedTimeStillAhead) {
    const Core::DateTime now = driver_.Clock().UtcNow();
    struct Case {
        const char* name;
        std::shared_ptr<Api::EventsStatusResponse> status;
        bool ended;
        // True only for text that is present but unreadable; an empty end time is an ordinary
        // ended state and must not fill the log.
        bool logged;
    };
    const std::vector<Case> cases{
        {"no status yet", nullptr, true, false},
        {"a status without a partners part", std::make_shared<Api::EventsStatusResponse>(), true, false},
        {"an empty end time", Status(""), true, false},
        {"one second past", Status((now - Core::TimeSpan::FromSeconds(1)).ToIsoString()), true, false},
        {"one minute ahead", Status((now + Core::TimeSpan::FromMinutes(1)).ToIsoString()), false, false},
        {"ahead with an offset", Status("2024-01-01T01:00:30+01:00"), false, false},
        {"past with an offset", Status("2024-01-01T00:59:59+01:00"), true, false},
        {"not a date", Status("soon"), true, true},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        status->status = one.status;
        // The log is shared by the whole table, so each case counts the lines added by its own
        // call. The difference is taken before ShowTutorial runs, which keeps any line from that
        // call out of the count.
        const std::size_t before = log.With("Couldn't parse partners end time 'soon'").size();
        EXPECT_EQ(service->HasPartnersEnded(), one.ended);
        EXPECT_EQ(log.With("Couldn't parse partners end time 'soon'").size() - before, one.logged ? 1u : 0u);
        // Holds for the two running cases as well: an event that is still on does not by itself
        // ask for the tutorial.
        EXPECT_FALSE(service->ShowTutorial());
    }
}

// The calls list is never cleared, so its size is a running total. Running to Running adds
// nothing, Running to an empty end time adds one, that to "soon" adds nothing because both mean
// ended, and back to Running adds the second. A reload therefore follows a flip in either
// direction, not a change in the status text.
TEST_F(PartnersServiceTest, OnlyAStatusThatFlipsTheEndedStateReloadsTheCatalogue) {
    status->status = Running();
    Start();
    EXPECT_THAT(store->calls, IsEmpty()) << "the first evaluation never reloads";
    Refresh(Running());
    EXPECT_THAT(store->calls, IsEmpty());
    Refresh(Status(""));
    EXPECT_THAT(store->calls, ElementsAre("GetCatalogItems"));
    Refresh(Status("soon"));
    EXPECT_EQ(store->calls.size(), 1u) << "still ended";
    Refresh(Running());
    EXPECT_EQ(store->calls.size(), 2u);
}

TEST_F(PartnersServiceTest, TheOnboardingIsMarkedSeenAtOnceAndSentInFourAttemptsTwoSecondsApart) {
    status->status = Running(true);
    Start();
    EXPECT_TRUE(service->ShowTutorial());
    // Five failures are scripted for four expected attempts, so a surplus attempt would fail like
    // the others and show up in the call count instead of ending the series with a success.
    for (int attempt = 0; attempt < 5; ++attempt) {
        api->tutorialShown.Fail(std::make_exception_ptr(std::runtime_error("offline")));
    }
    service->SetTutorialShown();
    EXPECT_FALSE(service->ShowTutorial()) << "before the server answers";
    EXPECT_EQ(api->tutorialShown.calls, 1);
    driver_.RunFor(Core::TimeSpan::FromSeconds(1.9));
    EXPECT_EQ(api->tutorialShown.calls, 1);
    driver_.RunFor(Core::TimeSpan::FromSeconds(0.2));
    EXPECT_EQ(api->tutorialShown.calls, 2);
    driver_.RunFor(Core::TimeSpan::FromSeconds(10));
    EXPECT_EQ(api->tutorialShown.calls, 4) << "four attempts in all";
    EXPECT_EQ(log.With("onboarding stays unconfirmed after 4 attempts").size(), 1u);
    // No attempt succeeded, so the status is not refreshed. The tutorial stays hidden all the
    // same, because the local mark does not depend on the server's confirmation.
    EXPECT_EQ(status->updates, 0);
    EXPECT_FALSE(service->ShowTutorial());
}

// Two endings of the retry series are tried on one service, so the call counts add up: two calls
// in the first half, then one more in the second.
TEST_F(PartnersServiceTest, TheOnboardingRetriesEndWithTheServiceAndASuccessRefreshesTheStatus) {
    status->status = Running(true);
    Start();
    // Only one failure is scripted; the retry after it gets the endpoint's normal answer and
    // succeeds, which is what triggers the single status update.
    api->tutorialShown.Fail(std::make_exception_ptr(std::runtime_error("offline")));
    service->SetTutorialShown();
    driver_.RunFor(Core::TimeSpan::FromSeconds(2.1));
    EXPECT_EQ(api->tutorialShown.calls, 2);
    EXPECT_EQ(status->updates, 1) << "the second attempt succeeded";

    api->tutorialShown.Fail(std::make_exception_ptr(std::runtime_error("offline")));
    service->SetTutorialShown();
    // Disposed while the next attempt is still waiting out its two seconds. Ten more seconds pass
    // without a fourth call, so the pending retry has to be dropped along with the service.
    service->Dispose();
    driver_.RunFor(Core::TimeSpan::FromSeconds(10));
    EXPECT_EQ(api->tutorialShown.calls, 3) << "no attempt after the service ended";
}

// Before the first load there is no active event, and asking about an unlockable must answer false
// instead of failing. After it, the balance, bets, possible wins and price per bet come from the
// loaded response, and the event id goes into the global log context.
TEST_F(PartnersServiceTest, ALoadTakesTheServersTokensAndTheWheel) {
    Start();
    int loads = 0;
    const Core::EventConnection loaded = service->PartnersDataLoaded().Connect([&loads] { ++loads; });
    EXPECT_EQ(service->ActiveEvent(), nullptr);
    EXPECT_FALSE(service->IsUnlockableFromCurrentEvent(7));
    Api::PartnersEventResponse event = Event();
    event.add_unlockables()->set_id(7);
    ASSERT_TRUE(Load(event));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(service->Tokens().Value(), 1000);
    EXPECT_THAT(service->Bets(), ElementsAre(1, 5));
    EXPECT_THAT(service->PossibleWins(), ElementsAre(10, 50, 300));
    EXPECT_EQ(service->TokensForBet(), 20);
    EXPECT_TRUE(service->IsUnlockableFromCurrentEvent(7));
    EXPECT_FALSE(service->IsUnlockableFromCurrentEvent(8));
    EXPECT_EQ(Logging::PropertyText(*Logging::GlobalContext::Get("event_id")), "event-1");

    // A later load that fails must leave the earlier event in place. The error reaches the
    // subscriber and no pop-up is shown, unlike in the page requests and plays below, which show
    // their own.
    api->eventData.Fail(std::make_exception_ptr(std::runtime_error("down")));
    bool failed = false;
    const Rx::Disposable subscription =
        service->GetEventData().Subscribe([](Rx::Unit) {}, [&failed](std::exception_ptr) { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_THAT(popUps->shown, IsEmpty()) << "the caller decides";
    EXPECT_EQ(service->ActiveEvent()->event_id(), "event-1");
}

// The record is one JSON object holding a player id, an event id and four scores by slot. It is
// kept only when both ids match the current ones; otherwise, or when it cannot be read, four zeros
// replace it. The load writes the record back in every case, even when nothing changed. Each case
// needs its own fixture because a service reads the record once.
TEST(PartnersServiceCases, TheSeenScoresAreThisPlayersRecordOfThisEvent) {
    const std::string fresh = R"({"Id":"player-1","EventId":"event-1","LastSeenScores":[0,0,0,0]})";
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        std::string written;
        // Collab c1 sits in slot 1, so its score is the second number of the list: [1,2,3,4] gives
        // 2 and [5,6] gives 6.
        int seenAtSlot1;
        // Set for text that does not parse and for JSON with a field of the wrong type, such as a
        // numeric Id. A record of another player or event is well formed and is replaced without a
        // report.
        bool reported;
    };
    const std::vector<Case> cases{
        {"nothing stored", std::nullopt, fresh, 0, false},
        {"another player's", R"({"Id":"player-2","EventId":"event-1","LastSeenScores":[1,2,3,4]})", fresh, 0,
         false},
        {"another event's", R"({"Id":"player-1","EventId":"event-0","LastSeenScores":[1,2,3,4]})", fresh, 0,
         false},
        {"this one's", R"({"Id":"player-1","EventId":"event-1","LastSeenScores":[1,2,3,4]})",
         R"({"Id":"player-1","EventId":"event-1","LastSeenScores":[1,2,3,4]})", 2, false},
        {"a short list", R"({"Id":"player-1","EventId":"event-1","LastSeenScores":[5,6]})",
         R"({"Id":"player-1","EventId":"event-1","LastSeenScores":[5,6,0,0]})", 6, false},
        {"a long list", R"({"Id":"player-1","EventId":"event-1","LastSeenScores":[5,6,7,8,9]})",
         R"({"Id":"player-1","EventId":"event-1","LastSeenScores":[5,6,7,8]})", 6, false},
        {"unreadable", std::string("{\"Id\":"), fresh, 0, true},
        {"of another shape", R"({"Id":3,"EventId":"event-1","LastSeenScores":[]})", fresh, 0, true},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        PartnersFixture f;
        f.status->status = f.Running();
        // Has to be stored before the load, since that is when the service reads it. With nullopt
        // the key stays absent, which differs from storing an empty text.
        if (one.stored) {
            f.storage->texts["PartnersLocalSave"] = *one.stored;
        }
        f.Start();
        ASSERT_TRUE(f.Load(Event()));
        ASSERT_EQ(f.storage->stores.size(), 1u);
        EXPECT_EQ(f.storage->stores[0].json, one.written);
        EXPECT_EQ(f.service->GetSeenPartnersScore("c1"), one.seenAtSlot1);
        EXPECT_EQ(f.storage->unreadable.size(), one.reported ? 1u : 0u);
        // Loading a different event does not read or write the record again, so the number of
        // stores stays at one although the event id has changed.
        ASSERT_TRUE(f.Load(Event(4, "event-2")));
        EXPECT_EQ(f.storage->stores.size(), 1u) << "read once per service life";
    }
}

// While the event runs, the seen score comes from the saved record, indexed by the collab's
// position. Once the event has ended it is the partner's current points instead, so nothing looks
// new any more.
TEST_F(PartnersServiceTest, TheSeenScoreFollowsThePartnersPointsAndCountsEverythingAfterTheEnd) {
    status->status = Running();
    Start();
    Api::PartnersEventResponse event = Event();
    event.mutable_collabs(2)->set_partner_collected_points(70);
    // Position 7 lies outside the four saved slots. Such a collab must neither be written past the
    // end of the list nor stop the others from working.
    event.mutable_collabs(3)->set_position_index(7);
    event.mutable_collabs(3)->set_partner_collected_points(90);
    ASSERT_TRUE(Load(event));
    std::vector<std::string> updated;
    const Core::EventConnection watched = service->CollabUpdated().Connect(
        [&updated](const Api::PartnersCollab& collab) { updated.push_back(collab.collab_id()); });
    EXPECT_EQ(service->GetSeenPartnersScore("c2"), 0);
    // Copies the partner's 70 points into slot 2, the collab's position, and saves the whole
    // record at once.
    service->SetSeenPartnersScore("c2");
    EXPECT_EQ(service->GetSeenPartnersScore("c2"), 70);
    EXPECT_EQ(storage->stores.back().json,
              R"({"Id":"player-1","EventId":"event-1","LastSeenScores":[0,0,70,0]})");
    service->SetSeenPartnersScore("nobody");
    service->SetSeenPartnersScore("c3");
    EXPECT_EQ(log.With("collab c3 has no seen score at position 7").size(), 1u) << "skipped, not written";
    EXPECT_EQ(storage->stores.back().json,
              R"({"Id":"player-1","EventId":"event-1","LastSeenScores":[0,0,70,0]})");
    EXPECT_EQ(service->GetSeenPartnersScore("c3"), 0);
    // Collab c3 is announced although its score was skipped, whereas the unknown id raises no
    // update at all.
    EXPECT_THAT(updated, ElementsAre("c2", "c3"));
    EXPECT_EQ(service->GetSeenPartnersScore("nobody"), 0);

    Refresh(Status(""));
    // The points are now read from the collab itself, so the missing slot no longer matters and c3
    // gives 90. An unknown collab still gives 0.
    EXPECT_EQ(service->GetSeenPartnersScore("c3"), 90) << "after the end everything counts as seen";
    EXPECT_EQ(service->GetSeenPartnersScore("nobody"), 0);
}

// --- Invites, accepting and declining ---------------------------------------------------------------

TEST_F(PartnersServiceTest, APageOfInvitesOrSuggestionsIsNoneWhenCancelledOrFailed) {
    Start();
    Tasks::CancellationTokenSource cancelled;
    cancelled.Cancel();
    Tasks::Task<IPartnersViewModel::InvitesPage> none = service->GetPartnershipInvites("", cancelled.Token());
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_EQ(none.Result(), nullptr);
    EXPECT_THAT(api->inviteRequests, IsEmpty()) << "nothing is sent";

    api->invites.reply->set_last_evaluated_key("next");
    Tasks::Task<IPartnersViewModel::InvitesPage> page = service->GetPartnershipInvites("k1", {});
    ASSERT_TRUE(page.IsCompleted());
    ASSERT_NE(page.Result(), nullptr);
    EXPECT_EQ(page.Result()->last_evaluated_key(), "next");
    // The key passed in goes out unchanged as last_evaluated_key, and the reply's own key is what
    // the caller passes for the following page. This is request 0 because the cancelled call sent
    // nothing.
    EXPECT_EQ(api->inviteRequests.at(0).last_evaluated_key(), "k1");

    api->suggestions.Fail(std::make_exception_ptr(std::runtime_error("down")));
    Tasks::Task<IPartnersViewModel::SuggestionsPage> failed = service->GetPartnersSuggestions("", {});
    ASSERT_TRUE(failed.IsCompleted());
    EXPECT_EQ(failed.Result(), nullptr);
    EXPECT_THAT(popUps->shown, ElementsAre("Error SomethingWentWrong: GetPartnersSuggestions"));
}

// Both directions of AcceptPartnerInvite run through one table: accepting a request reloads the
// event and raises PlayerAccepted, while sending an invite raises PlayerInvited without a reload.
// Codes 75, 76, 83 and 84 have texts of their own, and code 12 shows the server's detail. These
// refusals complete the task with false; code 39 shows its detail as well but makes the task fail.
TEST(PartnersServiceCases, AcceptingReportsTheServersRefusalsByTheirCodes) {
    struct Case {
        const char* name;
        bool isInvitation;
        std::exception_ptr failure;
        std::optional<bool> result;  // none: the task fails
        std::vector<std::string> shown;
        std::vector<std::string> accepted;
        std::vector<std::string> invited;
        // Counts the event requests in total, including the one made by the initial Load, so 1
        // means no reload and 2 means one.
        int loads;
    };
    const std::vector<Case> cases{
        {"a request accepted", true, nullptr, true, {}, {"p9"}, {}, 2},
        {"an invite sent", false, nullptr, true, {}, {}, {"p9"}, 1},
        {"all slots filled",
         true,
         ServerError(75),
         false,
         {"Error: Error, Player has already filled all 4 slots, OK"},
         {},
         {},
         1},
        {"no event",
         false,
         ServerError(76),
         false,
         {"Error: Error, No active partners event, OK"},
         {},
         {},
         1},
        {"already partners",
         true,
         ServerError(83),
         false,
         {"Error: Error, Players are already partners, OK"},
         {},
         {},
         1},
        {"already invited",
         false,
         ServerError(84),
         false,
         {"Error: Error, Invitation already exist, OK"},
         {},
         {},
         1},
        {"another code",
         true,
         ServerError(12, "Try later"),
         false,
         {"Error: Error, Try later, OK"},
         {},
         {},
         1},
        {"player not found",
         true,
         ServerError(39, "Player not found"),
         std::nullopt,
         {"Error: Error, Player not found, OK"},
         {},
         {},
         1},
        {"not an HTTP error",
         true,
         std::make_exception_ptr(std::runtime_error("down")),
         false,
         {"Error SomethingWentWrong: AcceptPartnerInvite"},
         {},
         {},
         1},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        PartnersFixture f;
        f.Start();
        ASSERT_TRUE(f.Load(Event()));
        // Scripted after the load, on the relation endpoint alone, so a later event request would
        // still succeed. An unexpected reload would therefore be visible in the load count.
        if (one.failure) {
            f.api->relation.Fail(one.failure);
        }
        std::vector<std::string> accepted;
        std::vector<std::string> invited;
        int loadsSeenAtAccept = 0;
        const Core::EventConnection a = f.service->PlayerAccepted().Connect([&](const std::string& id) {
            accepted.push_back(id);
            // The count is taken inside the handler, since a check after the task has completed
            // could not tell whether the reload came before or after the event was raised.
            // Listeners can rely on finding the new partner's data already loaded.
            loadsSeenAtAccept = f.api->eventData.calls;
        });
        const Core::EventConnection i =
            f.service->PlayerInvited().Connect([&](const std::string& id) { invited.push_back(id); });
        Tasks::Task<bool> task = f.service->AcceptPartnerInvite("p9", one.isInvitation, {});
        ASSERT_TRUE(task.IsCompleted());
        if (one.result) {
            EXPECT_EQ(task.Result(), *one.result);
        } else {
            EXPECT_TRUE(task.IsFaulted());
        }
        EXPECT_EQ(f.popUps->shown, one.shown);
        EXPECT_EQ(accepted, one.accepted);
        EXPECT_EQ(invited, one.invited);
        EXPECT_EQ(f.api->eventData.calls, one.loads);
        if (!one.accepted.empty()) {
            EXPECT_EQ(loadsSeenAtAccept, 2) << "the event is reloaded before PlayerAccepted";
        }
        // The waiting state must be released on each path, refusals and the failing task included,
        // or the player would be left behind it.
        EXPECT_THAT(f.loading->waitingCalls, ElementsAre(true, false));
        ASSERT_EQ(f.api->relationRequests.size(), 1u);
        EXPECT_EQ(f.api->relationRequests[0].operation(),
                  one.isInvitation ? Api::accept_from_request : Api::invite_from_suggestion);
        const std::vector<std::string> analytics =
            f.log.With(one.isInvitation ? "ANALYTICS|partner_added" : "ANALYTICS|partner_invite_sent");
        // One analytics line is written whatever the outcome, even for a refusal.
        ASSERT_EQ(analytics.size(), 1u);
        EXPECT_NE(analytics[0].find("-1"), std::string::npos) << analytics[0] << ": p9 is in no slot yet";
    }
}

// The server has accepted, but the reload that must precede PlayerAccepted is still open when the
// service ends. Dispose has to complete the task, or its awaiter would hang; it yields false and
// no event is raised.
TEST_F(PartnersServiceTest, AnAcceptWhoseReloadOutlivesTheServiceReportsNothing) {
    Start();
    ASSERT_TRUE(Load(Event()));
    Rx::Subject<std::shared_ptr<Api::PartnersEventResponse>> held;
    api->eventData.queued.push_back(held);
    int accepted = 0;
    const Core::EventConnection watched =
        service->PlayerAccepted().Connect([&accepted](const std::string&) { ++accepted; });
    Tasks::Task<bool> accept = service->AcceptPartnerInvite("p9", true, {});
    EXPECT_FALSE(accept.IsCompleted()) << "the event reloads";
    service->Dispose();
    ASSERT_TRUE(accept.IsCompleted());
    EXPECT_FALSE(accept.Result());
    EXPECT_EQ(accepted, 0);
}

// PlayerDenied and PlayerDismissed are raised during the call, without waiting for the server. One
// request is left unanswered and the other fails, and neither delays the report, takes it back or
// shows a pop-up.
TEST_F(PartnersServiceTest, DecliningIsReportedAtOnceAndItsAnswerIgnored) {
    Start();
    ASSERT_TRUE(Load(Event()));
    std::vector<std::string> seen;
    const Core::EventConnection denied =
        service->PlayerDenied().Connect([&seen](const std::string& id) { seen.push_back("denied " + id); });
    const Core::EventConnection dismissed = service->PlayerDismissed().Connect(
        [&seen](const std::string& id) { seen.push_back("dismissed " + id); });
    auto held = std::make_shared<Rx::Subject<std::shared_ptr<Api::UpdatePartnersStatusResponse>>>();
    api->relation.queued.push_back(Rx::Observable<std::shared_ptr<Api::UpdatePartnersStatusResponse>>(*held));
    api->relation.Fail(std::make_exception_ptr(std::runtime_error("down")));
    service->DeclinePartnerInvite("p7", true);
    service->DeclinePartnerInvite("p8", false);
    EXPECT_THAT(seen, ElementsAre("denied p7", "dismissed p8"));
    ASSERT_EQ(api->relationRequests.size(), 2u);
    EXPECT_EQ(api->relationRequests[0].operation(), Api::deny_from_request);
    EXPECT_EQ(api->relationRequests[1].operation(), Api::dismiss_from_suggestion);
    EXPECT_THAT(popUps->shown, IsEmpty());
    // Denying a request and dismissing a suggestion are separate operations on the wire but share
    // one analytics name, hence two lines.
    EXPECT_EQ(log.With("ANALYTICS|partner_request_denied").size(), 2u);
}

// --- The wheel --------------------------------------------------------------------------------------

class PartnersPlayTest : public PartnersServiceTest {
protected:
    // Connects after the load, so updates holds only what a test itself causes. Tests built on
    // this class start with 1000 tokens, a running event and one event request already counted.
    PartnersPlayTest() {
        status->status = Running();
        Start();
        Load(Event());
        connection_ = service->CollabUpdated().Connect(
            [this](const Api::PartnersCollab& collab) { updates.push_back(collab.collab_id()); });
    }

    // The field index and value are fixed at 2 and 300, which a successful play must return as its
    // result. The ids are meant for the milestones in order, the first id for the first milestone.
    static std::shared_ptr<Api::PartnersPlayGameResponse> Reply(int points, int partnerPoints,
                                                                std::vector<std::string> rewardIds) {
        auto reply = std::make_shared<Api::PartnersPlayGameResponse>();
        reply->set_field_index(2);
        reply->set_field_value(300);
        reply->set_collected_points(points);
        reply->set_partner_collected_points(partnerPoints);
        for (std::string& id : rewardIds) {
            reply->add_reward_ids(std::move(id));
        }
        return reply;
    }

    // Gives one entry per milestone, in order; a milestone that has no reward id yet appears as an
    // empty string.
    std::vector<std::string> RewardIds(int collab) const {
        std::vector<std::string> ids;
        for (const Api::PartnersMilestone& milestone : Collab(collab).milestones()) {
            ids.push_back(milestone.reward_id());
        }
        return ids;
    }

    std::vector<std::string> updates;

private:
    // Declared after updates so that it is destroyed first, before the vector its handler writes
    // to.
    Core::EventConnection connection_;
};

// A play costs the bet times the price per bet: 5 x 20 = 100, taking the balance from 1000 to 900.
// Two ids for three milestones fill the first two and leave the third empty.
TEST_F(PartnersPlayTest, APlayTakesTheServersPointsAndRewardIdsAndSpendsBetTimesPrice) {
    api->play.reply = Reply(1500, 40, {"r0", "r1"});
    Tasks::Task<std::optional<PartnersGameResult>> play = service->PlayGame("p1", "c1", 5);
    ASSERT_TRUE(play.IsCompleted());
    ASSERT_TRUE(play.Result().has_value());
    EXPECT_EQ(*play.Result(), (PartnersGameResult{2, 300}));
    EXPECT_EQ(Collab(1).collected_points(), 1500);
    EXPECT_EQ(Collab(1).partner_collected_points(), 40);
    EXPECT_THAT(RewardIds(1), ElementsAre("r0", "r1", ""));
    // CollabUpdated comes twice for one play. The play also moves the seen score, and marking a
    // score as seen raises the same event, so listeners must tolerate a repeat.
    EXPECT_THAT(updates, ElementsAre("c1", "c1"));
    EXPECT_EQ(service->Tokens().Value(), 900);
    EXPECT_EQ(service->GetSeenPartnersScore("c1"), 40) << "the partner's new points count as seen";
    EXPECT_EQ(storage->stores.back().json,
              R"({"Id":"player-1","EventId":"event-1","LastSeenScores":[0,40,0,0]})");
    ASSERT_EQ(api->playRequests.size(), 1u);
    EXPECT_EQ(api->playRequests[0].partner_id(), "p1");
    EXPECT_EQ(api->playRequests[0].bet(), 5);
    EXPECT_EQ(api->playRequests[0].collab_id(), "c1");
    EXPECT_THAT(loading->waitingCalls, ElementsAre(true, false));
    EXPECT_EQ(Logging::PropertyText(*Logging::GlobalContext::Get("current_token_balance")), "900");
    ASSERT_EQ(log.With("ANALYTICS|partner_spin").size(), 1u);
    EXPECT_THAT(popUps->shown, IsEmpty());
}

// Too many ids must not turn a charged play into a failure. The first three are applied, r3 is
// dropped, and the bet of 1 costs 1 x 20 tokens, leaving 980.
TEST_F(PartnersPlayTest, RewardIdsPastTheLastMilestoneAreDroppedWithAWarningAndThePlayStands) {
    api->play.reply = Reply(400, 0, {"r0", "r1", "r2", "r3"});
    Tasks::Task<std::optional<PartnersGameResult>> play = service->PlayGame("p0", "c0", 1);
    ASSERT_TRUE(play.IsCompleted());
    ASSERT_TRUE(play.Result().has_value()) << "the server has charged it";
    EXPECT_THAT(RewardIds(0), ElementsAre("r0", "r1", "r2"));
    EXPECT_EQ(service->Tokens().Value(), 980);
    EXPECT_EQ(log.With("4 reward ids for the 3 milestones of collab c0").size(), 1u);
    EXPECT_THAT(popUps->shown, IsEmpty());
}

// All three cases share one service because a failed play has to leave it untouched: each case
// finds the same 1000 tokens and 0 points as the one before. Only the pop-up list needs clearing
// in between.
TEST_F(PartnersPlayTest, AFailedPlayChangesNothingShowsItsPopUpAndFails) {
    struct Case {
        const char* name;
        std::exception_ptr failure;
        std::string collabId;
        std::string shown;
    };
    const std::vector<Case> cases{
        {"refused", ServerError(76), "c0", "Error: Error, No active partners event, OK"},
        {"not an HTTP error", std::make_exception_ptr(std::runtime_error("down")), "c0",
         "Error SomethingWentWrong: Partners PlayGame"},
        {"an unknown collab", nullptr, "c9", "Error SomethingWentWrong: Partners PlayGame"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        popUps->shown.clear();
        // For the unknown collab nothing is scripted to fail: the request is sent and answered,
        // and the play fails on the client's side. Tokens must still not be deducted then, so the
        // collab has to be found before any balance changes.
        if (one.failure) {
            api->play.Fail(one.failure);
        }
        Tasks::Task<std::optional<PartnersGameResult>> play = service->PlayGame("p0", one.collabId, 5);
        ASSERT_TRUE(play.IsCompleted());
        EXPECT_TRUE(play.IsFaulted());
        EXPECT_THAT(popUps->shown, ElementsAre(one.shown));
        EXPECT_EQ(service->Tokens().Value(), 1000);
        EXPECT_EQ(Collab(0).collected_points(), 0);
        EXPECT_THAT(updates, IsEmpty());
    }
    EXPECT_EQ(api->playRequests.size(), 3u) << "each play is sent once";
    EXPECT_EQ(api->eventData.calls, 1) << "a play refused before delivery needs no reload";
}

// With this error the request may have reached the server, so the client cannot know whether the
// bet was charged. It must not send the play again, which could spend the 100 tokens twice; it
// reloads the event and takes the server's figures. The task fails in both cases because the
// wheel's result is lost, but the pop-up appears only when the figures show that the play was not
// taken.
TEST(PartnersServiceCases, APlayWhoseAnswerWasLostReloadsTheServersFigures) {
    struct Case {
        const char* name;
        int tokensAfter;
        int pointsAfter;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases{
        {"taken by the server", 900, 1500, {}},
        {"not taken", 1000, 0, {"Error SomethingWentWrong: Partners PlayGame"}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        PartnersFixture f;
        f.status->status = f.Running();
        f.Start();
        ASSERT_TRUE(f.Load(Event()));
        f.api->play.Fail(std::make_exception_ptr(Net::DeliveredNetworkErrorException("time-out")));
        Api::PartnersEventResponse after = Event();
        after.set_tokens_balance(one.tokensAfter);
        after.mutable_collabs(0)->set_collected_points(one.pointsAfter);
        // Replaced after the first load, so the service starts from 1000 tokens and 0 points and
        // only the reload brings the new figures.
        f.api->eventData.reply = std::make_shared<Api::PartnersEventResponse>(after);
        Tasks::Task<std::optional<PartnersGameResult>> play = f.service->PlayGame("p0", "c0", 5);
        ASSERT_TRUE(play.IsCompleted());
        EXPECT_TRUE(play.IsFaulted()) << "the wheel does not turn";
        EXPECT_EQ(f.api->playRequests.size(), 1u);
        EXPECT_EQ(f.api->eventData.calls, 2);
        EXPECT_EQ(f.service->Tokens().Value(), one.tokensAfter);
        EXPECT_EQ(f.Collab(0).collected_points(), one.pointsAfter);
        EXPECT_EQ(f.popUps->shown, one.shown);
        EXPECT_THAT(f.loading->waitingCalls, ElementsAre(true, false));
    }
}

// Ending the service is not an error for the caller: the pending task completes with nullopt
// instead of failing. The balance stays as it was, no pop-up appears, and the waiting state is
// still released.
TEST_F(PartnersPlayTest, APlayPendingWhenTheServiceEndsYieldsNoneAndChangesNothing) {
    auto held = std::make_shared<Rx::Subject<std::shared_ptr<Api::PartnersPlayGameResponse>>>();
    api->play.queued.push_back(Rx::Observable<std::shared_ptr<Api::PartnersPlayGameResponse>>(*held));
    Tasks::Task<std::optional<PartnersGameResult>> play = service->PlayGame("p0", "c0", 5);
    EXPECT_FALSE(play.IsCompleted());
    service->Dispose();
    ASSERT_TRUE(play.IsCompleted());
    EXPECT_EQ(play.Result(), std::nullopt);
    EXPECT_EQ(service->Tokens().Value(), 1000);
    EXPECT_THAT(popUps->shown, IsEmpty());
    EXPECT_THAT(loading->waitingCalls, ElementsAre(true, false));
}

// --- Rewards ------------------------------------------------------------------------------------------

std::shared_ptr<Api::BonusReward> Bonus(const std::string& id, Api::ItemId item = Api::BingoCredits) {
    auto reward = std::make_shared<Api::BonusReward>();
    reward->set_reward_id(id);
    Api::RewardItem& payout = *reward->add_payout();
    payout.set_item_id(item);
    payout.set_amount(1);
    return reward;
}

// Completion needs four collabs, a reward id on every milestone, none of those ids still among the
// uncollected rewards, and at least one grand prize waiting. Each false case breaks exactly one of
// these.
TEST(PartnersServiceCases, TheEventIsCompletedWithFourCollectedCollabsWhileItsGrandPrizeWaits) {
    const auto allCollected = [](int collabs) {
        Api::PartnersEventResponse event = Event(collabs);
        for (Api::PartnersCollab& collab : *event.mutable_collabs()) {
            for (Api::PartnersMilestone& milestone : *collab.mutable_milestones()) {
                // Forms ids such as c2-200 from the collab and the points its milestone requires.
                // The pending case names that very id, so changing this format or the milestone
                // points would make it miss its milestone.
                milestone.set_reward_id(collab.collab_id() + "-" +
                                        std::to_string(milestone.required_points()));
            }
        }
        return event;
    };
    struct Case {
        const char* name;
        Api::PartnersEventResponse event;
        std::vector<std::string> pending;
        int grandPrizes;
        bool completed;
    };
    const std::vector<Case> cases{
        {"three collabs, all collected", allCollected(3), {}, 1, false},
        {"four collabs, all collected", allCollected(4), {}, 1, true},
        {"four collabs, no grand prize", allCollected(4), {}, 0, false},
        {"four collabs, two grand prizes", allCollected(4), {}, 2, true},
        {"a milestone still pending", allCollected(4), {"c2-200"}, 1, false},
        {"a milestone ahead", Event(4), {}, 1, false},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        PartnersFixture f;
        f.Start();
        ASSERT_TRUE(f.Load(one.event));
        // A reward found by id is one the player has yet to collect, so adding it here reopens a
        // milestone that otherwise counts as collected.
        for (const std::string& id : one.pending) {
            f.rewards->bonusRewardsById[id] = Bonus(id);
        }
        std::vector<IRewardViewModel::Reward> prizes;
        for (int index = 0; index < one.grandPrizes; ++index) {
            prizes.push_back(Bonus("grand-" + std::to_string(index)));
        }
        f.rewards->bonusRewardsByType[Api::partners_grand_prize] = prizes;
        EXPECT_EQ(f.service->IsCompleted(), one.completed);
        const IPartnersViewModel::Reward main = f.service->GetMainReward();
        EXPECT_EQ(main != nullptr ? main->reward_id() : std::string("none"),
                  one.grandPrizes > 0 ? std::string("grand-0") : std::string("none"));
        // With two grand prizes the first one is still returned, and the surplus is only logged.
        EXPECT_EQ(f.log.With("There is more then 1 grand prize (2)!").empty(), one.grandPrizes != 2);
    }
}

// All three milestones have ids, but only m0 and m2 have a reward waiting, so m1 is passed over.
// After the egg reward m0 the rewards are fetched again before the egg pop-up is shown; the
// credits of m2 need neither step. The waiting state spans the whole run instead of toggling for
// each reward.
TEST_F(PartnersServiceTest, PendingMilestoneRewardsAreCollectedInOrderWithTheirEggPopUps) {
    Start();
    Api::PartnersEventResponse event = Event();
    Api::PartnersCollab& collab = *event.mutable_collabs(1);
    collab.mutable_milestones(0)->set_reward_id("m0");
    collab.mutable_milestones(1)->set_reward_id("m1");
    collab.mutable_milestones(2)->set_reward_id("m2");
    ASSERT_TRUE(Load(event));
    rewards->bonusRewardsById["m0"] = Bonus("m0", Api::EggsGoldPrehatched);
    rewards->bonusRewardsById["m2"] = Bonus("m2");
    std::vector<bool> collected;
    const Core::EventConnection watched =
        service->RewardCollected().Connect([&collected](bool last) { collected.push_back(last); });
    Tasks::Task<> shown = service->ShowPendingRewards("c1");
    ASSERT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_THAT(*rewards->calls, ElementsAre("FetchRewards", "CollectBonusReward m0", "FetchRewards",
                                             "ShowPendingEggOpenedReward", "CollectBonusReward m2"));
    // The flag marks the last reward of the run: false for m0, true for m2. It counts the waiting
    // rewards, not the milestones.
    EXPECT_THAT(collected, ElementsAre(false, true));
    EXPECT_THAT(loading->waitingCalls, ElementsAre(true, false));

    Tasks::Task<> missing = service->ShowPendingRewards("c9");
    ASSERT_TRUE(missing.IsFaulted());
    // rethrow_exception never returns, so the check in the handler cannot be skipped silently; an
    // exception of another type would escape and fail the test.
    try {
        std::rethrow_exception(missing.Exception());
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Not found collab c9");
    }
}

// CollectMainReward fetches first and then looks the id up, so a prize that appears between two
// calls is found by the second. A missing prize completes the task normally, without an event or a
// pop-up, so callers learn of a collection from MainRewardCollected and not from the task's
// success.
TEST_F(PartnersServiceTest, TheGrandPrizeIsCollectedOnceFoundAndAMissingOneIsOnlyLogged) {
    Start();
    ASSERT_TRUE(Load(Event()));
    int collected = 0;
    const Core::EventConnection watched =
        service->MainRewardCollected().Connect([&collected] { ++collected; });
    Tasks::Task<> missing = service->CollectMainReward("grand");
    ASSERT_TRUE(missing.IsCompletedSuccessfully());
    EXPECT_EQ(log.With("Reward grand doesn't exist.").size(), 1u);
    EXPECT_EQ(collected, 0);
    rewards->bonusRewardsById["grand"] = Bonus("grand");
    Tasks::Task<> found = service->CollectMainReward("grand");
    ASSERT_TRUE(found.IsCompletedSuccessfully());
    EXPECT_EQ(collected, 1);
    // The first call contributes only its fetch, which shows that nothing was collected for the
    // missing id.
    EXPECT_THAT(*rewards->calls, ElementsAre("FetchRewards", "FetchRewards", "CollectBonusReward grand"));
    EXPECT_THAT(loading->waitingCalls, ElementsAre(true, false, true, false));
    EXPECT_THAT(popUps->shown, IsEmpty());
}

}  // namespace
}  // namespace Tovak::Application::Testing
