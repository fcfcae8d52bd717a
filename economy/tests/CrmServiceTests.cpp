// The CRM service's data, triggers, choice and reports over recording fakes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "economy/crm/CrmTriggerService.h"
#include "economy/tests/CrmFixture.h"
#include "platform/rx/testing/Recorder.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Joins the fixture to gtest, so a TEST_F body uses its members directly. The table tests build a
// separate CrmFixture for each row instead, because triggered pop-ups, reports and the log would
// otherwise carry over from one row to the next.
class CrmServiceTest : public ::testing::Test, public CrmFixture {};

// Each row fills the answer, fetches it, raises its triggers in order and asks once for a pop-up.
// Comparing both the shown ids and the ids left in the triggered list tells three fates apart:
// shown, kept waiting, and removed. A pop-up that was triggered but is in neither list was
// removed.
TEST_F(CrmServiceTest, TheChoiceOfALocation) {
    struct Row {
        const char* name;
        std::function<void(CrmFixture&)> setUp;
        Api::GameLocation location;
        Strings shown;
        Strings left;
        // Rows that leave this out raise lobby_opened alone, so a pop-up with another trigger
        // never enters the list.
        std::vector<Api::CRMPopupTrigger> triggers = {Api::lobby_opened};
    };
    // The gate's level travels as text, as the descriptor's value. Rows that use this helper
    // capture it by reference, which holds because they run inside this test body.
    const auto gateAt12 = [](Api::CRMPopup& popup) {
        popup.mutable_crm_trigger_descriptor()->set_trigger(Api::level_up);
        popup.mutable_crm_trigger_descriptor()->set_value("12");
    };
    const std::vector<Row> rows = {
        {"lobby 50 and 20 beside round 10",
         [](CrmFixture& f) {
             // The lower number wins: 20 beats 50. The 10 would beat both, but it belongs to the
             // round and stays in the list while the lobby is asked.
             f.Add(MakePopup("l50", 50));
             f.Add(MakePopup("r10", 10, Api::round, Api::lobby_opened));
             f.Add(MakePopup("l20", 20));
         },
         Api::lobby,
         {"l20"},
         {"l50", "r10"}},
        {"two of 30: the one triggered later wins",
         [](CrmFixture& f) {
             // Both have priority 30, so only the order of the triggers decides. store_opened is
             // raised first and puts this one in the list ahead of the second.
             f.Add(MakePopup("first", 30, Api::lobby, Api::store_opened));
             f.Add(MakePopup("second", 30));
         },
         Api::lobby,
         {"second"},
         {"first"},
         {Api::store_opened, Api::lobby_opened}},
        {"100 and above are never shown",
         [](CrmFixture& f) {
             // The limit itself is tested: 100 is already too high. Such pop-ups are passed over
             // but not removed, so both stay in the list.
             f.Add(MakePopup("p100", 100));
             f.Add(MakePopup("p150", 150));
         },
         Api::lobby,
         {},
         {"p100", "p150"}},
        {"a level-12 gate at level 11 waits",
         [&](CrmFixture& f) {
             // At level 11 the gate holds the pop-up back without removing it, so it can still be
             // chosen later.
             gateAt12(f.Add(MakePopup("gated", 10)));
             f.inventory->level.SetValue(11);
         },
         Api::lobby,
         {},
         {"gated"}},
        {"a level-12 gate at level 12 shows",
         [&](CrmFixture& f) {
             // The comparison includes the gate's own level: 12 passes a gate of 12.
             gateAt12(f.Add(MakePopup("gated", 10)));
             f.inventory->level.SetValue(12);
         },
         Api::lobby,
         {"gated"},
         {}},
        {"a gate in words sets no condition",
         [](CrmFixture& f) {
             // The value does not read as a number, so the gate is dropped and the pop-up shows
             // whatever the level is.
             Api::CRMPopup& popup = f.Add(MakePopup("words", 10));
             popup.mutable_crm_trigger_descriptor()->set_trigger(Api::level_up);
             popup.mutable_crm_trigger_descriptor()->set_value("twelve");
         },
         Api::lobby,
         {"words"},
         {}},
        {"the gate is tested before the end date",
         [&](CrmFixture& f) {
             // Both tests would reject this pop-up, but with different results: a closed gate
             // keeps it and a passed end date removes it. Finding it still in the list proves that
             // the gate was asked first.
             Api::CRMPopup& popup = f.Add(MakePopup("gated", 10));
             gateAt12(popup);
             popup.set_end_date("2023-01-01T00:00:00.000Z");
             f.inventory->level.SetValue(11);
         },
         Api::lobby,
         {},
         {"gated"}},
        {"an end date passed, or one that does not read, is removed",
         [](CrmFixture& f) {
             // Both of these have priority 10 and would beat the 40. They are missing from the
             // shown and the left ids alike, so a date that cannot be read counts as passed.
             f.Add(MakePopup("passed", 10)).set_end_date("2023-12-31T23:59:59.000Z");
             f.Add(MakePopup("unread", 10)).set_end_date("soon");
             f.Add(MakePopup("fine", 40));
         },
         Api::lobby,
         {"fine"},
         {}},
        {"watch_ad_credits without a video is removed though another wins",
         [](CrmFixture& f) {
             // The video pop-up has the best priority but is dropped from the list during the
             // choice, and the 40 wins. The third is in neither list for another reason: its
             // store_opened trigger is not raised in this row.
             f.Add(MakePopup("video", 10)).mutable_button()->set_action(Api::watch_ad_credits);
             f.Add(MakePopup("other", 40));
             f.Add(MakePopup("later", 60, Api::lobby, Api::store_opened));
         },
         Api::lobby,
         {"other"},
         {}},
        {"an endless sale unavailable is removed; one missing wins and shows nothing",
         [](CrmFixture& f) {
             // This offer never gets is_trigger_available, so its pop-up is removed in spite of
             // its priority of 10. The next, at 20, has an endless sale type but no chain offer
             // behind it: it wins, leaves the list and shows nothing, and the 30 is not tried in
             // its place.
             Api::PopupChainOffer& closed = *f.api->answer.add_chain_offers();
             *closed.mutable_popup_info() = MakePopup("closed", 10);
             closed.mutable_popup_info()->set_type(Api::crm_popup_endless_sale_3);
             f.Add(MakePopup("missing", 20)).set_type(Api::crm_popup_endless_sale_6);
             f.Add(MakePopup("plain", 30));
         },
         Api::lobby,
         {},
         {"plain"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CrmFixture f;
        row.setUp(f);
        ASSERT_TRUE(f.Fetch());
        for (const Api::CRMPopupTrigger trigger : row.triggers) {
            f.crm->TriggerCrmPopup(trigger);
        }
        // The stream completes at once in every row, with no frame stepped and no button pressed,
        // also where nothing is shown.
        Rx::Testing::Recorder<Rx::Unit> ended;
        ended.Watch(f.crm->ShowCrmPopup(row.location));
        EXPECT_EQ(ended.completions, 1);
        EXPECT_EQ(f.ShownIds(), row.shown);
        EXPECT_EQ(f.Triggered(), row.left);
        EXPECT_THAT(f.chainShown, IsEmpty());
    }
}

// The pop-up is triggered once, before the level is high enough. The first request at level 11
// leaves it in the list, so the second at level 12 finds it without another trigger or fetch.
TEST_F(CrmServiceTest, AGatedPopUpShowsOnceThePlayerReachesItsLevel) {
    Api::CRMPopup& gated = Add(MakePopup("gated", 10));
    gated.mutable_crm_trigger_descriptor()->set_trigger(Api::level_up);
    gated.mutable_crm_trigger_descriptor()->set_value("12");
    ASSERT_TRUE(Fetch());
    crm->TriggerCrmPopup(Api::lobby_opened);
    inventory->level.SetValue(11);
    crm->ShowCrmPopup(Api::lobby).Subscribe().Dispose();
    EXPECT_THAT(ShownIds(), IsEmpty());
    inventory->level.SetValue(12);
    crm->ShowCrmPopup(Api::lobby).Subscribe().Dispose();
    EXPECT_THAT(ShownIds(), ElementsAre("gated"));
}

TEST_F(CrmServiceTest, AnswersReconcileTheTriggeredList) {
    struct Row {
        const char* name;
        // Changes the server's answer between the two fetches. At that point a and b are already
        // waiting in the triggered list.
        std::function<void(Api::CRMPopupsResponse&)> second;
        Strings triggered;
    };
    const std::vector<Row> rows = {
        {"naming a pop-up that waits adds nothing",
         [](Api::CRMPopupsResponse& r) { r.add_popup_ids("a"); },
         {"a", "b"}},
        {"naming an active pop-up appends it",
         [](Api::CRMPopupsResponse& r) {
             *r.add_popups() = MakePopup("server", 70, Api::lobby, Api::no_trigger);
             // The pop-up itself has no_trigger, so only its id in popup_ids can bring it into the
             // list. It is appended behind the entries that already wait.
             r.add_popup_ids("server");
         },
         {"a", "b", "server"}},
        {"naming no active pop-up adds nothing",
         [](Api::CRMPopupsResponse& r) { r.add_popup_ids("nowhere"); },
         {"a", "b"}},
        {"an id gone from the pop-ups removes its entry",
         [](Api::CRMPopupsResponse& r) { r.mutable_popups()->DeleteSubrange(0, 1); },
         {"b"}},
        {"no pop-ups at all empty the list", [](Api::CRMPopupsResponse& r) { r.clear_popups(); }, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CrmFixture f;
        f.Add(MakePopup("a", 40));
        f.Add(MakePopup("b", 50));
        ASSERT_TRUE(f.Fetch());
        f.crm->TriggerCrmPopup(Api::lobby_opened);
        // The server changes a's record; the waiting entry keeps the one it was triggered with.
        f.api->answer.mutable_popups(0)->set_priority(5);
        // Runs after the priority change because some rows delete a, and mutable_popups(0) would
        // then reach another pop-up or none.
        row.second(f.api->answer);
        ASSERT_TRUE(f.Fetch());
        EXPECT_EQ(f.Triggered(), row.triggered);
        // In some rows a is gone and the list is empty or starts with b. The old priority of 40 is
        // checked only where a is still first.
        if (!f.crm->TriggeredPopups().empty() && f.crm->TriggeredPopups()[0]->popup_id() == "a") {
            EXPECT_EQ(f.crm->TriggeredPopups()[0]->priority(), 40);
        }
    }
}

// The queue is x, miss, y when the data arrives. The first call puts x at the front, meets miss,
// drops it and stops, so y has to wait for the second call.
TEST_F(CrmServiceTest, DeepLinksGoToTheFrontAndAMissStopsTheLoop) {
    Add(MakePopup("event", 40));
    Add(MakePopup("x", 40, Api::lobby, Api::no_trigger));
    Add(MakePopup("y", 40, Api::lobby, Api::no_trigger));
    crm->ActivateDeepLinkCrmPopup("x");
    crm->TriggerDeepLinkCrmPopup();  // no data yet: the queue waits
    crm->ActivateDeepLinkCrmPopup("miss");
    crm->ActivateDeepLinkCrmPopup("y");
    ASSERT_TRUE(Fetch());
    crm->TriggerCrmPopup(Api::lobby_opened);
    // Raised after the event's trigger, yet x lands before the event, since deep links are
    // inserted at the front and not appended.
    crm->TriggerDeepLinkCrmPopup();
    EXPECT_THAT(Triggered(), ElementsAre("x", "event"));
    crm->TriggerDeepLinkCrmPopup();
    EXPECT_THAT(Triggered(), ElementsAre("y", "x", "event"));
    // Equal priorities: the event's pop-up wins over deep links, and of these the one inserted first.
    crm->ShowCrmPopup(Api::lobby).Subscribe().Dispose();
    // With the event gone the list is y, x. Among equal priorities the entry furthest back wins,
    // so x is shown before y.
    crm->ShowCrmPopup(Api::lobby).Subscribe().Dispose();
    EXPECT_THAT(ShownIds(), ElementsAre("event", "x"));
}

TEST_F(CrmServiceTest, LogInIsTriggeredOnceAfterTheFirstSuccessfulFetch) {
    Add(MakePopup("welcome", 10, Api::lobby, Api::login));
    // The first fetch fails, which must not use up the one login trigger.
    api->fetchReply = Rx::Observable<>::Throw<std::shared_ptr<Api::CRMPopupsResponse>>(
        std::make_exception_ptr(std::runtime_error("offline")));
    // Fetch succeeds here because the service turns the error into a log line and a normal value,
    // so a caller waiting for the data is not stopped by it.
    EXPECT_TRUE(Fetch()) << "a failure still gives its one value";
    EXPECT_THAT(Triggered(), IsEmpty());
    api->fetchReply.reset();
    ASSERT_TRUE(Fetch());
    EXPECT_THAT(Triggered(), ElementsAre("welcome"));
    // Showing takes welcome out of the list. Without this step it would still be waiting, and the
    // empty list below could not prove that login is not raised a second time.
    crm->ShowCrmPopup(Api::lobby).Subscribe().Dispose();
    ASSERT_TRUE(Fetch());
    EXPECT_THAT(Triggered(), IsEmpty()) << "not raised again";
    EXPECT_EQ(log.Count("CrmService.UpdateCrmPopupsData failed"), 1);
}

TEST_F(CrmServiceTest, AFetchIsAbandonedAfterSixSecondsAndALaterAnswerIgnored) {
    // A subject stays silent until the test speaks, so only the service's own time limit can end
    // the fetch.
    Rx::Subject<std::shared_ptr<Api::CRMPopupsResponse>> answer;
    api->fetchReply = answer.AsObservable();
    Rx::Testing::Recorder<Rx::Unit> fetched;
    fetched.Watch(crm->UpdateCrmPopupsData());
    driver.RunFor(Core::TimeSpan::FromSeconds(5.9));
    EXPECT_FALSE(fetched.Ended());
    // The clock stands at 5.9 seconds before this step and at 6.1 after it, so the limit of six
    // falls in between.
    driver.RunFor(Core::TimeSpan::FromSeconds(0.2));
    EXPECT_EQ(fetched.values.size(), 1u);
    // The timeout ends the stream like a failed fetch: one value, then completion, with the error
    // only in the log.
    EXPECT_EQ(fetched.completions, 1);
    EXPECT_EQ(log.Count("ERROR|TimeoutException: CrmService.UpdateCrmPopupsData"), 1);
    auto late = std::make_shared<Api::CRMPopupsResponse>();
    *late->add_banners() = MakePopup("late", 1);
    // The request is answered only now. The banners stay empty and the endless offers unset, so
    // nothing of the late answer was taken.
    answer.OnNext(late);
    EXPECT_THAT(crm->Banners(), IsEmpty());
    EXPECT_FALSE(crm->EndlessOffers().has_value());
}

TEST_F(CrmServiceTest, TheListsOfAnAnswer) {
    // Before the first answer the offers have no value at all, so a caller must test for that
    // before reading the list.
    EXPECT_FALSE(crm->CrmOffers().has_value());
    // The offer and the rate-show pop-up have no_trigger, which keeps them out of the triggered
    // list at the end of this test while they still fill their own lists.
    Add(MakePopup("offer", 10, Api::lobby, Api::no_trigger)).set_type(Api::crm_popup_type_offer);
    Add(MakePopup("rate", 10, Api::round, Api::no_trigger)).set_type(Api::crm_popup_type_rate_show);
    *api->answer.add_banners() = MakePopup("banner", 3);
    Api::PopupChainOffer& chain = *api->answer.add_chain_offers();
    *chain.mutable_popup_info() = MakePopup("chain", 20);
    int updates = 0;
    const Core::EventConnection counted = crm->DataUpdated().Connect([&updates] { ++updates; });
    ASSERT_TRUE(Fetch());
    // One answer raises the event once, although it fills the offers, the banners and the endless
    // offers together.
    EXPECT_EQ(updates, 1);
    ASSERT_TRUE(crm->CrmOffers().has_value());
    ASSERT_EQ(crm->CrmOffers()->size(), 1u);
    EXPECT_EQ(crm->CrmOffers()->front()->popup_id(), "offer");
    EXPECT_THAT(crm->GetRateShowCampaignIds(), ElementsAre("rate"));
    ASSERT_EQ(crm->Banners().size(), 1u);
    ASSERT_EQ(crm->EndlessOffers()->size(), 1u);
    // The chain's pop-up joins the active ones: its trigger triggers it.
    crm->TriggerCrmPopup(Api::lobby_opened);
    EXPECT_THAT(Triggered(), ElementsAre("chain"));
}

// Listeners answer true to keep a pop-up out. They are asked at the moment of the trigger, so a
// pop-up refused once can still enter with a later trigger when the veto is gone.
TEST_F(CrmServiceTest, VetoesAreAskedWhenAPopUpIsTriggered) {
    Add(MakePopup("vetoed", 10));
    Add(MakePopup("kept", 20));
    ASSERT_TRUE(Fetch());
    // Connected before the real veto, to show that its exception does not keep the next listener
    // from being asked.
    const Core::EventConnection throwing = crm->PopupInvalidated().Connect(
        [](const Api::CRMPopup&) -> bool { throw std::runtime_error("bad"); });
    Core::EventConnection veto = crm->PopupInvalidated().Connect(
        [](const Api::CRMPopup& popup) { return popup.popup_id() == "vetoed"; });
    crm->TriggerCrmPopup(Api::lobby_opened);
    EXPECT_THAT(Triggered(), ElementsAre("kept"));
    EXPECT_EQ(log.Count("ERROR|"), 2) << "a throwing veto is logged for each pop-up and counts as false";
    veto.Disconnect();
    // The second trigger adds the pop-up that is no longer refused. The other one is already
    // waiting and is not entered twice.
    crm->TriggerCrmPopup(Api::lobby_opened);
    EXPECT_THAT(Triggered(), ElementsAre("kept", "vetoed"));
}

TEST_F(CrmServiceTest, TheHubsTriggersReachTheService) {
    Add(MakePopup("store", 10, Api::lobby, Api::store_opened));
    ASSERT_TRUE(Fetch());
    triggers->TriggerCrmPopup(Api::store_opened);
    // The answer depends on where the waiting pop-up belongs, not on its trigger: a store_opened
    // pop-up of the lobby counts for the lobby alone.
    EXPECT_TRUE(crm->AnyPopupTriggeredInLocation(Api::lobby));
    EXPECT_FALSE(crm->AnyPopupTriggeredInLocation(Api::round));
}

TEST(CrmTriggerServiceTest, ATriggerReachesItsListenersInOrderAndIsLostWithoutOne) {
    CrmTriggerService hub;
    // Raised with nobody connected. The hub keeps nothing for later, so this trigger is absent
    // from what the listener hears.
    hub.TriggerCrmPopup(Api::store_opened);
    std::vector<int> heard;
    Core::EventConnection listening =
        hub.PopupTriggered().Connect([&heard](Api::CRMPopupTrigger trigger) { heard.push_back(trigger); });
    hub.TriggerCrmPopup(Api::level_up);
    hub.TriggerCrmPopup(Api::daily_reward_claimed);
    listening.Disconnect();
    // Raised after the disconnection, so it must not reach the listener either.
    hub.TriggerCrmPopup(Api::store_opened);
    EXPECT_THAT(heard, ElementsAre(Api::level_up, Api::daily_reward_claimed));
}

// Each row shows one pop-up and presses its buttons through the callbacks that the fixture
// recorded. The reports are compared as a whole list, so an extra or repeated report fails as well
// as a missing one.
TEST_F(CrmServiceTest, ReportsOfAChosenPopUp) {
    struct Row {
        const char* name;
        Api::CRMPopupType type;
        std::function<void(Shown&)> press;
        Strings reports;
        int opened;
    };
    const std::vector<Row> rows = {
        {"a click", Api::crm_popup_type_crm, [](Shown& s) { s.confirm(); }, {"p button_click"}, 1},
        {"a close", Api::crm_popup_type_crm, [](Shown& s) { s.close(); }, {"p popup_close"}, 1},
        {"the second button of a dual offer",
         Api::crm_popup_type_dual_offer,
         [](Shown& s) { s.dualConfirm(); },
         {"p dual_offer_button_click"},
         1},
        {"a soft update reports when shown and nothing after",
         Api::crm_popup_type_soft_update,
         [](Shown& s) {
             // Both buttons are pressed, and neither adds to the no_user_action report that went
             // out on showing.
             s.confirm();
             s.close();
         },
         {"p no_user_action"},
         1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CrmFixture f;
        f.Add(MakePopup("p", 10)).set_type(row.type);
        ASSERT_TRUE(f.Fetch());
        f.crm->TriggerCrmPopup(Api::lobby_opened);
        f.crm->ShowCrmPopup(Api::lobby).Subscribe().Dispose();
        ASSERT_EQ(f.shown.size(), 1u);
        row.press(f.shown[0]);
        EXPECT_EQ(f.api->reports, row.reports);
        // A soft update is counted under its own event name, so the expected name follows the
        // type.
        const char* opened =
            row.type == Api::crm_popup_type_soft_update ? "crm_soft_update_popup_shown" : "crm_popup_shown";
        EXPECT_EQ(f.Events(opened), row.opened);
    }
}

// The vote on a rate-the-show pop-up with a gift is granted at the server: the balance is fetched once its
// report is answered. A vote without a gift, a close and another pop-up's click fetch nothing.
TEST_F(CrmServiceTest, AVoteWithAGiftFetchesTheBalance) {
    struct Row {
        const char* name;
        Api::CRMPopupType type;
        int gifts;
        bool vote;
        // The flags passed to the inventory's update calls, in order. {false} means one update
        // with the flag false, and {} means that no update was asked for.
        std::vector<bool> updates;
    };
    const std::vector<Row> rows = {
        {"a vote with a gift", Api::crm_popup_type_rate_show, 2, true, {false}},
        {"a vote without a gift", Api::crm_popup_type_rate_show, 0, true, {}},
        {"a rate-show pop-up closed", Api::crm_popup_type_rate_show, 2, false, {}},
        {"a plain pop-up's click", Api::crm_popup_type_crm, 2, true, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CrmFixture f;
        f.InARoomThatMayBeRated();
        Api::CRMPopup& popup = f.Add(MakePopup("p", 10));
        popup.set_type(row.type);
        // With two gifts the first is 5 BingoCredits and the second 500 Coins. With none the loop
        // does not run, and the reward config is never created.
        for (int i = 0; i < row.gifts; ++i) {
            Api::RewardItem& gift = *popup.mutable_rate_host_config()->add_reward();
            gift.set_item_id(i == 0 ? Api::BingoCredits : Api::Coins);
            gift.set_amount(i == 0 ? 5 : 500);
        }
        ASSERT_TRUE(f.Fetch());
        f.crm->TriggerCrmPopup(Api::lobby_opened);
        f.crm->ShowCrmPopup(Api::lobby).Subscribe().Dispose();
        ASSERT_EQ(f.shown.size(), 1u);
        if (row.vote) {
            f.shown[0].confirm();
        } else {
            f.shown[0].close();
        }
        // Every row sends exactly one report, so the rows without a balance update do not owe that
        // to a report that failed to go out.
        EXPECT_EQ(f.api->reports.size(), 1u);
        EXPECT_EQ(f.inventory->updates, row.updates);
    }
}

TEST_F(CrmServiceTest, BannersAndTheOfferStrip) {
    // The chained assignment copies the pop-up into the answer and gives back the stored element,
    // so the changes below reach what the server sends.
    Api::CRMPopup& skip = *api->answer.add_banners() = MakePopup("skip", 1);
    skip.set_skip_banner_popup(true);
    skip.mutable_button()->set_action(Api::push_opt_in);
    Api::CRMPopup& update = *api->answer.add_banners() = MakePopup("update", 2);
    update.set_type(Api::crm_popup_type_soft_update);
    ASSERT_TRUE(Fetch());
    int optIns = 0;
    const Core::EventConnection counted = crm->PushOptIn().Connect([&optIns] { ++optIns; });

    // A banner that skips its pop-up runs the action and reports the click, with nothing shown or sent.
    crm->ShowCrmPopup(std::string("skip")).Subscribe().Dispose();
    // The action is seen through the PushOptIn event, the same way a listening service would learn
    // of it.
    EXPECT_EQ(optIns, 1);
    EXPECT_THAT(api->reports, ElementsAre("skip button_click"));
    EXPECT_THAT(shown, IsEmpty());
    EXPECT_EQ(log.Count("ANALYTICS|"), 0);

    // A soft update shown as a banner reports its click and its close.
    crm->ShowCrmPopup(std::string("update")).Subscribe().Dispose();
    ASSERT_EQ(shown.size(), 1u);
    // Chosen by location, a soft update would have reported no_user_action and ignored the
    // presses. Opened by its banner id it reports both of them.
    shown[0].confirm();
    shown[0].close();
    EXPECT_THAT(api->reports, ElementsAre("skip button_click", "update button_click", "update popup_close"));
    // An id that matches no banner shows nothing, and the stream is still safe to subscribe to:
    // the count of shown pop-ups stays at one.
    crm->ShowCrmPopup(std::string("none")).Subscribe().Dispose();
    EXPECT_EQ(shown.size(), 1u);

    // The strip's offer reports nothing and counts its icon when it closes.
    crm->ShowCrmPopupWithoutNotifying(MakePopup("icon", 5)).Subscribe().Dispose();
    ASSERT_EQ(shown.size(), 2u);
    // The second button's callback is empty here, so code that shows this pop-up has to test it
    // before calling.
    EXPECT_FALSE(shown[1].dualConfirm);
    shown[1].close();
    // Still the three reports of the two banners: closing the strip's offer added none.
    EXPECT_EQ(api->reports.size(), 3u);
    EXPECT_EQ(Events("crm_icon_open"), 1);
    EXPECT_EQ(log.Count("crm_icon_open, [[popup_name: icon name][location: lobby]]"), 1);
}

TEST_F(CrmServiceTest, AReportsAnswerIsTakenOver) {
    Add(MakePopup("p", 10));
    ASSERT_TRUE(Fetch());
    crm->TriggerCrmPopup(Api::lobby_opened);
    crm->ShowCrmPopup(Api::lobby).Subscribe().Dispose();
    // The answer is changed after the fetch, so the new banner can reach the service only through
    // the reply to the report.
    api->answer.clear_popups();
    *api->answer.add_banners() = MakePopup("after", 1);
    shown.at(0).confirm();
    ASSERT_EQ(crm->Banners().size(), 1u);
    EXPECT_EQ(crm->Banners()[0]->popup_id(), "after");
    // A failed report is dropped without a line.
    api->reportReply = Rx::Observable<>::Throw<std::shared_ptr<Api::CRMPopupsResponse>>(
        std::make_exception_ptr(std::runtime_error("offline")));
    // Starts the count afresh, so that it covers only the failing report of the close.
    log.Clear();
    shown.at(0).close();
    EXPECT_EQ(log.Count("ERROR|"), 0);
    // The failure also leaves the data of the last good answer in place.
    EXPECT_EQ(crm->Banners().size(), 1u);
}

TEST_F(CrmServiceTest, AChosenEndlessSaleRefreshesThenShowsItsChainOffer) {
    Api::PopupChainOffer& chain = *api->answer.add_chain_offers();
    *chain.mutable_popup_info() = MakePopup("chain", 10);
    chain.mutable_popup_info()->set_type(Api::crm_popup_endless_sale_3);
    // Needed for the offer to be chosen; without it the pop-up is removed from the list when a
    // location is asked.
    chain.set_is_trigger_available(true);
    chain.add_chain_offer_items();
    ASSERT_TRUE(Fetch());
    crm->TriggerCrmPopup(Api::lobby_opened);
    crm->ShowCrmPopup(Api::lobby).Subscribe().Dispose();
    // One fetch is the test's own and the other is the refresh made when the sale is chosen. The
    // chain offer goes to its own view, so the plain list stays empty.
    EXPECT_EQ(api->fetches, 2);
    EXPECT_THAT(chainShown, ElementsAre("chain"));
    EXPECT_THAT(shown, IsEmpty());
}

// The fake store holds a purchase open until Finish, so the test decides how it ends. The same
// purchase is run twice, once to success and once to failure.
TEST_F(CrmServiceTest, TheDefaultBannerIsBoughtThroughTheStore) {
    store->items[CrmService::DefaultBannerPurchaseBundle] =
        std::make_shared<FakeStoreItem>(CrmService::DefaultBannerPurchaseBundle, 4.99f);
    crm->PurchaseDefaultBanner();
    ASSERT_EQ(store->purchases.size(), 1u);
    EXPECT_EQ(store->purchases[0].productId, "com.tovak.storebundle.62");
    EXPECT_FALSE(store->purchases[0].softCurrency);
    store->Finish(true);
    EXPECT_THAT(popUps->record->shown, ElementsAre("StoreCongrats"));
    // Checked before the second purchase, so the count of one belongs to the first alone.
    EXPECT_EQ(log.Count("WARN|CrmService::PurchaseDefaultBanner(): com.tovak.storebundle.62"), 1);
    crm->PurchaseDefaultBanner();
    store->Finish(false);
    // The list still holds the single entry of the first purchase: a failed one congratulates
    // nobody.
    EXPECT_THAT(popUps->record->shown, ElementsAre("StoreCongrats"));
}

}  // namespace
}  // namespace Tovak::Application::Testing
