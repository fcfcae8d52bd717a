// What the buttons of CRM pop-ups do, over recording fakes: each action value built when the pop-up is
// shown and run when its button is pressed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "economy/tests/CrmFixture.h"
#include "framework/Config.h"
#include "platform/logging/GlobalContext.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::string Context(const char* key) {
    const auto value = Logging::GlobalContext::Get(key);
    return value ? Logging::PropertyText(*value) : std::string("<none>");
}

// A table test: a row holds an action with its data, the state to prepare and the check to make
// after the press. The loop at the end takes each row through one path, on a fixture of its own:
// prepare, fetch, trigger, show, confirm, check. The state is set before the pop-up is shown,
// since an action may read it while it is being built and not just when it runs.
TEST(CrmActionsTest, EveryActionValue) {
    struct Row {
        const char* name;
        Api::CRMPopupAction action;
        std::string actionData;
        std::function<void(CrmFixture&)> setUp;
        std::function<void(CrmFixture&)> check;
        // Last and with a default, so a row may leave it out; the rate-show row is the one that
        // names another type.
        Api::CRMPopupType type = Api::crm_popup_type_crm;
    };
    using Type = Framework::StoreType;
    // Makes a check that compares the whole list of openings, so a second opening fails as well as
    // a wrong type. The expected list is captured by value because the check runs long after this
    // call has returned.
    const auto opened = [](std::vector<std::pair<Type, bool>> openings) {
        return [openings](CrmFixture& f) { EXPECT_EQ(f.store->openings, openings); };
    };
    // Puts an item under its product id into the store. A purchase needs it there: the row for
    // com.tovak.coins.9 leaves it out and expects no purchase at all.
    const auto bundle = [](CrmFixture& f, const std::string& id) {
        f.store->items[id] = std::make_shared<FakeStoreItem>(id, 1.99f);
    };
    const std::vector<Row> rows = {
        {"close_popup",
         Api::close_popup,
         "",
         {},
         [](CrmFixture& f) {
             EXPECT_THAT(f.store->openings, IsEmpty());
             EXPECT_THAT(f.popUps->record->shown, IsEmpty());
         }},
        {"open_store by name",
         Api::open_store,
         "Coins",
         {},
         [](CrmFixture& f) {
             // The data is matched as an enum name here; the next row gets the same Type::Coins
             // from the number "5".
             EXPECT_EQ(f.store->openings, (std::vector<std::pair<Type, bool>>{{Type::Coins, false}}));
             // Opening the store from a pop-up also marks the logging context, so that later log
             // lines can be traced back to the pop-up.
             EXPECT_EQ(Context("game_place"), "crm_popup");
             EXPECT_EQ(Context("placement"), "crm_popup");
             EXPECT_EQ(f.log.Count("Can't parse storeType"), 0);
         }},
        {"open_store by number", Api::open_store, "5", {}, opened({{Type::Coins, false}})},
        {"open_store in lower case",
         Api::open_store,
         "coins",
         {},
         [](CrmFixture& f) {
             // Names are matched with their case: "coins" is not Coins. The press still opens the
             // store, on Type::Any, and leaves one error in the log.
             EXPECT_EQ(f.store->openings, (std::vector<std::pair<Type, bool>>{{Type::Any, false}}));
             EXPECT_EQ(f.log.Count("ERROR|Can't parse storeType: actionData=coins"), 1);
         }},
        {"a rate-show pop-up under an open_store button votes", Api::open_store, "Coins",
         [](CrmFixture& f) { f.InARoomThatMayBeRated(); },
         [](CrmFixture& f) {
             // The pop-up's type wins over its button's action: although the button says
             // open_store with Coins, the press casts a vote and the store stays shut.
             EXPECT_THAT(f.store->openings, IsEmpty());
             // The arguments are the pop-up's id, then the room and the live host that
             // InARoomThatMayBeRated set.
             EXPECT_THAT(f.player->calls, ::testing::Contains("RateShowConfirmed(p, room-1, host-1)"));
             EXPECT_EQ(f.Events("rate_popup_voted"), 1);
         },
         Api::crm_popup_type_rate_show},
        {"open_friend_invite_popup",
         Api::open_friend_invite_popup,
         "",
         {},
         [](CrmFixture& f) {
             EXPECT_THAT(*f.friendInvite->calls, ElementsAre("ShowFriendsPopUp(4, false, false)"));
         }},
        {"open_leaderboard_invite_popup",
         Api::open_leaderboard_invite_popup,
         "",
         {},
         [](CrmFixture& f) {
             // The second argument is what tells this call from the one of
             // open_friend_invite_popup, which passes false there.
             EXPECT_THAT(*f.friendInvite->calls, ElementsAre("ShowFriendsPopUp(4, true, false)"));
         }},
        {"purchase_store_item of a coins bundle", Api::purchase_store_item, "com.tovak.coins.3",
         [&](CrmFixture& f) { bundle(f, "com.tovak.coins.3"); },
         [](CrmFixture& f) {
             // An ASSERT, since the next lines index the first purchase and would read past the
             // end of an empty list.
             ASSERT_EQ(f.store->purchases.size(), 1u);
             EXPECT_EQ(f.store->purchases[0].productId, "com.tovak.coins.3");
             EXPECT_FALSE(f.store->purchases[0].softCurrency);
             // The test decides the outcome of the purchase by hand; the congratulations depend on
             // this success, as the row with Finish(false) shows.
             f.store->Finish(true);
             EXPECT_THAT(f.popUps->record->shown, ElementsAre("StoreCongrats"));
             EXPECT_EQ(f.log.Count("WARN|CrmService::GetActionByTriggeredPopup(1): com.tovak.coins.3"), 1);
             // A coins product is not reported to the special offers. The next row buys a
             // storebundle id in the same way and does expect ApplyOfferPurchase.
             EXPECT_THAT(*f.specialOffers->calls, IsEmpty());
         }},
        {"purchase_store_item of an offer tells the special offers", Api::purchase_store_item,
         "com.tovak.storebundle.7", [&](CrmFixture& f) { bundle(f, "com.tovak.storebundle.7"); },
         [](CrmFixture& f) {
             f.store->Finish(true);
             EXPECT_THAT(*f.specialOffers->calls, ElementsAre("ApplyOfferPurchase(com.tovak.storebundle.7)"));
         }},
        {"purchase_store_item that fails grants nothing", Api::purchase_store_item, "com.tovak.coins.3",
         [&](CrmFixture& f) { bundle(f, "com.tovak.coins.3"); },
         [](CrmFixture& f) {
             f.store->Finish(false);
             // The purchase was started, but a failed one must not congratulate the player.
             EXPECT_THAT(f.popUps->record->shown, IsEmpty());
         }},
        {"purchase_store_item of nothing known",
         Api::purchase_store_item,
         "com.tovak.coins.9",
         {},
         [](CrmFixture& f) { EXPECT_THAT(f.store->purchases, IsEmpty()); }},
        {"crm_button_action_open_store_item of an offer",
         Api::crm_button_action_open_store_item,
         "com.tovak.storebundle.7",
         {},
         [](CrmFixture& f) {
             // The storebundle id alone leads to the offers tab: this row puts no item into the
             // store beforehand.
             EXPECT_EQ(f.store->openings, (std::vector<std::pair<Type, bool>>{{Type::Offers, false}}));
         }},
        {"open_inbox",
         Api::open_inbox,
         "",
         {},
         [](CrmFixture& f) { EXPECT_THAT(f.popUps->record->shown, ElementsAre("Inbox")); }},
        {"open_round",
         Api::open_round,
         "",
         {},
         [](CrmFixture& f) { EXPECT_THAT(*f.shows->calls, ElementsAre("JoinMainRoom")); }},
        {"watch_ad_credits", Api::watch_ad_credits, "",
         [](CrmFixture& f) { f.rewardedVideo->available.SetValue(true); },
         [](CrmFixture& f) { EXPECT_THAT(f.rewardedVideo->placements, ElementsAre("CRM Popup")); }},
        {"do_nothing",
         Api::do_nothing,
         "",
         {},
         [](CrmFixture& f) { EXPECT_THAT(f.popUps->record->shown, IsEmpty()); }},
        {"hyperlink to a web page",
         Api::hyperlink,
         "https://example.com/news",
         {},
         [](CrmFixture& f) { EXPECT_THAT(f.urlOpener->Opened(), ElementsAre("https://example.com/news")); }},
        {"hyperlink of another scheme is ignored",
         Api::hyperlink,
         "market://details?id=other",
         {},
         [](CrmFixture& f) {
             EXPECT_THAT(f.urlOpener->Opened(), IsEmpty());
             EXPECT_EQ(f.log.Count("WARN|CrmService: a hyperlink that is not a web address is ignored"), 1);
         }},
        {"open_partners_hub without a running event",
         Api::open_partners_hub,
         "",
         {},
         [](CrmFixture& f) {
             EXPECT_EQ(f.partners->eventDataRequests, 1) << "asked when shown";
             EXPECT_THAT(f.popUps->record->shown, IsEmpty());
             // With no event status there is nothing to wait for, so the loading screen must not
             // even flash up.
             EXPECT_THAT(f.loading->loadingCalls, IsEmpty());
         }},
        {"open_partners_hub", Api::open_partners_hub, "",
         [](CrmFixture& f) {
             auto status = std::make_shared<Api::EventsStatusResponse>();
             // An end time in 2030 makes the event count as running; the row above has no status
             // and so shows nothing.
             status->mutable_partners_event_status()->set_end_time("2030-01-01T00:00:00.000Z");
             f.eventStatus->status = status;
         },
         [](CrmFixture& f) {
             EXPECT_THAT(f.popUps->record->shown, ElementsAre("Partners"));
             // The screen goes on once and off once. A missing false would leave it covering the
             // game.
             EXPECT_THAT(f.loading->loadingCalls, ElementsAre(true, false));
         }},
        {"open_email_verification_popup",
         Api::open_email_verification_popup,
         "",
         {},
         [](CrmFixture& f) { EXPECT_THAT(f.popUps->record->shown, ElementsAre("EmailShare")); }},
        {"open_email_verification_popup with a verified address", Api::open_email_verification_popup, "",
         [](CrmFixture&) { Framework::Config::VerifiedEmailAdded = true; },
         [](CrmFixture& f) {
             EXPECT_THAT(f.popUps->record->shown, IsEmpty());
             // The flag is global and outlives the fixture, so it is put back here; otherwise
             // later tests would start with a verified address.
             Framework::Config::VerifiedEmailAdded = false;
         }},
        {"open_webstore",
         Api::open_webstore,
         "",
         {},
         [](CrmFixture& f) { EXPECT_THAT(*f.webShop->calls, ElementsAre("OpenWebShop")); }},
        {"web_direct_purchase",
         Api::web_direct_purchase,
         "sku-1",
         {},
         [](CrmFixture& f) { EXPECT_THAT(*f.webShop->calls, ElementsAre("OpenWebDirectPurchase(sku-1)")); }},
        {"open_golden_ball_hub not enabled fetches first", Api::open_golden_ball_hub, "",
         [](CrmFixture& f) { f.goldenBall->isActive = true; },
         [](CrmFixture& f) {
             // The order matters: isEnabled was left unset, so the configuration is asked for
             // before the pop-up is shown.
             EXPECT_THAT(*f.goldenBall->calls, ElementsAre("GetEventConfig", "GoldenBall ShowPopUp"));
         }},
        {"open_golden_ball_hub with its pop-up open", Api::open_golden_ball_hub, "",
         [](CrmFixture& f) {
             f.goldenBall->isEnabled = true;
             f.goldenBall->isActive = true;
             // An open pop-up makes the press do nothing. As the event is enabled too, not even
             // the configuration is fetched.
             f.goldenBall->isPopUpOpened = true;
         },
         [](CrmFixture& f) { EXPECT_THAT(*f.goldenBall->calls, IsEmpty()); }},
        {"open_pull_tab_party", Api::open_pull_tab_party, "",
         [](CrmFixture& f) {
             f.pullTab->isEnabled = true;
             f.pullTab->isActive = true;
         },
         [](CrmFixture& f) { EXPECT_EQ(f.pullTab->calls->size(), 1u); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The context is shared by the whole process, so what an earlier row wrote has to go, or a
        // check on "placement" could pass on old data.
        Logging::GlobalContext::Clear();
        CrmFixture f;
        // Add returns a reference into the answer the api will give, so the setters below must run
        // before Fetch, which copies that answer.
        Api::CRMPopup& popup = f.Add(MakePopup("p", 10));
        popup.set_type(row.type);
        popup.mutable_button()->set_action(row.action);
        popup.mutable_button()->set_action_data(row.actionData);
        // Many rows have no preparation, and calling an empty std::function throws.
        if (row.setUp) {
            row.setUp(f);
        }
        ASSERT_TRUE(f.Fetch());
        f.crm->TriggerCrmPopup(Api::lobby_opened);
        f.crm->ShowCrmPopup(Api::lobby).Subscribe().Dispose();
        // Ends the whole table when nothing was shown, because shown[0] is used next.
        ASSERT_EQ(f.shown.size(), 1u);
        // Forgets what was recorded while the pop-up was being shown, so that the check sees the
        // effects of the press alone.
        f.popUps->record->shown.clear();
        f.shown[0].confirm();
        row.check(f);
        // Whatever the action does, even nothing, the press is reported to the server exactly
        // once.
        EXPECT_THAT(f.api->reports, ElementsAre("p button_click"));
    }
    Logging::GlobalContext::Clear();
}

// The pop-up is closed and its button not pressed, yet the placement is set: that part of the
// action takes place at showing time, while the opening itself waits for the press.
TEST(CrmActionsTest, OpeningAnOffersItemAimsTheStoreWhenShown) {
    CrmFixture f;
    auto item = std::make_shared<FakeStoreItem>("com.tovak.storebundle.7", 1.99f);
    Api::CRMPopup& popup = f.Add(MakePopup("p", 10));
    popup.mutable_button()->set_action(Api::crm_button_action_open_store_item);
    popup.mutable_button()->set_action_data("com.tovak.storebundle.7");
    ASSERT_TRUE(f.Fetch());
    f.crm->TriggerCrmPopup(Api::lobby_opened);
    f.crm->ShowCrmPopup(Api::lobby).Subscribe().Dispose();
    f.shown.at(0).close();
    EXPECT_THAT(f.store->openings, IsEmpty());
    EXPECT_EQ(Context("placement"), "crm_popup");
    Logging::GlobalContext::Clear();
}

// The count stops at 20 but the action does not. The loop runs 21 times, so the last round is the
// first beyond the limit: 20 events, 21 opened pages.
TEST(CrmActionsTest, TheUpdateActionCountsTwentyTimesAndOpensTheStorePageEveryTime) {
    CrmFixture f;
    Api::CRMPopup& popup = f.Add(MakePopup("update", 10));
    popup.set_type(Api::crm_popup_type_soft_update);
    popup.mutable_button()->set_action(Api::open_store);
    ASSERT_TRUE(f.Fetch());
    for (int shown = 0; shown < 21; ++shown) {
        f.crm->TriggerCrmPopup(Api::lobby_opened);
        f.crm->ShowCrmPopup(Api::lobby).Subscribe().Dispose();
        // Each round must add one showing, or back() would confirm the pop-up of an earlier round
        // again.
        ASSERT_EQ(f.shown.size(), static_cast<std::size_t>(shown + 1));
        f.shown.back().confirm();
    }
    EXPECT_EQ(f.Events("crm_soft_update_popup_initiated"), 20);
    // The counter reaches 20 in one event; a second such line would mean that the 21st press was
    // logged too.
    EXPECT_EQ(f.log.Count("[action_count: 20]"), 1);
    EXPECT_EQ(f.urlOpener->Opened().size(), 21u);
    EXPECT_EQ(f.urlOpener->Opened().front(), Framework::Config::ApplicationStoreUrl);
    // The soft-update type overrides the button's open_store: the press leads to the application's
    // store page, not to the game's own store.
    EXPECT_THAT(f.store->openings, IsEmpty());
    // One report for each of 21 showings; if the presses were reported as well there would be 42.
    EXPECT_EQ(f.api->reports.size(), 21u) << "only the no_user_action of each showing";
}

}  // namespace
}  // namespace Tovak::Application::Testing
