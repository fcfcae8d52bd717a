/*
 * Follows purchases through the real store from the request to the player's callback, including
 * what a restart finds. A bought product is journalled, sent to the server half a second later,
 * and confirmed to the platform and dropped from the journal once the server has given a definite
 * answer. Without such an answer both the platform and the journal keep it, and the next session
 * validates it again. Coin purchases go straight to the server and use neither the platform nor
 * the journal. Each test scripts the reply before the clock reaches the request, then compares
 * requests, confirmations, journal, pop-ups and the order of events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/contracts/IPurchaseResult.h"
#include "economy/tests/StoreFixture.h"
#include "platform/logging/GlobalContext.h"

namespace Tovak::Application::Testing {
namespace {

using Purchasing::PurchaseFailureReason;
using Purchasing::StoreKind;
using Strings = std::vector<std::string>;

class StorePurchaseTest : public StoreFixture {};

class ApplePurchaseTest : public StoreFixture {
protected:
    // The store kind decides which request is built: this one fills the iOS list of the fake
    // server, the default fills the Android one.
    ApplePurchaseTest() : StoreFixture(StoreKind::AppleAppStore) {}
};

// Walks the whole path of a successful purchase and checks each stage before the clock moves on,
// since the order is the point: journal first, then the request, then the confirmation. Confirming
// earlier would let the platform forget a purchase the server has not seen.
TEST_F(StorePurchaseTest, AKeptPurchaseIsValidatedWithThePlatformsDecimalPriceAndConfirmedAfterTheAnswer) {
    LogIn();
    // The request takes its room name from the logging context, so it has to be set before the
    // purchase is validated.
    Logging::GlobalContext::Set("room_name", std::string("Dive Bar"));
    api->validation = [] { return FakeStoreApi::Answer(Granted("AutoDaubBooster", 3, 1)); };
    PurchaseLog seen;
    Watch(seen);
    Buy("com.tovak.luckycoins.1", seen);
    EXPECT_TRUE(store->IsPurchaseInProgress());
    EXPECT_TRUE(store->IsInAppPurchaseInProgress());
    EXPECT_EQ(loading->loadingText, "Please Wait...");
    ASSERT_EQ(sdk->purchases, Strings{"com.tovak.luckycoins.1"});

    Deliver("com.tovak.luckycoins.1", "GPA.1");
    EXPECT_EQ(JournalSize(), 1u) << "journalled before validation";
    EXPECT_TRUE(api->android.empty()) << "the sequence steps after half a second";
    // Exactly the first step of the validation sequence, so the request is out and can be
    // inspected before Settle lets the rest run.
    driver.RunFor(Core::TimeSpan::FromSeconds(0.5));
    ASSERT_EQ(api->android.size(), 1u);
    const Api::AndroidPurchaseRequest& sent = api->android[0];
    // Taken from the platform's decimal "0.99", not from the localised "0,99 €", and turned into a
    // whole number.
    EXPECT_EQ(sent.purchase_price(), 99) << "0.99 in hundredths";
    EXPECT_EQ(sent.currency_code(), "EUR");
    EXPECT_EQ(sent.transaction_id(), "GPA.1");
    EXPECT_EQ(sent.room_name(), "Dive Bar");
    EXPECT_EQ(sent.signature(), "signature-GPA.1");
    EXPECT_NE(sent.receipt_json().find("token-GPA.1"), std::string::npos);
    Settle();
    EXPECT_EQ(sdk->confirmed, Strings{"GPA.1"}) << "confirmed once the server answered";
    EXPECT_EQ(JournalSize(), 0u);
    // The event comes before the callback, and each comes once.
    EXPECT_EQ(seen.lines, (Strings{"completed true", "callback true result"}));
    EXPECT_FALSE(store->IsPurchaseInProgress());
    EXPECT_FALSE(store->IsInAppPurchaseInProgress());
    // Shown once and hidden once, so the loading screen is neither left open nor closed twice.
    EXPECT_EQ(loading->loadingCalls, (std::vector<bool>{true, false}));
    EXPECT_EQ(hub->triggered.size(), 1u);
    EXPECT_TRUE(popUps->shown.empty());

    // The log never shows what proves the purchase.
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("signature-GPA.1"), std::string::npos) << line;
        EXPECT_EQ(line.find("token-GPA.1"), std::string::npos) << line;
        EXPECT_EQ(line.find("orderId"), std::string::npos) << line;
    }
}

// The receipt goes out as the platform gave it, and the price follows the same rule as on the
// other store: 4.99 becomes 499. This log does not watch the events, so it holds the callback
// alone.
TEST_F(ApplePurchaseTest, AnAppStoreReceiptIsSentWhole) {
    LogIn();
    PurchaseLog seen;
    Buy("com.tovak.coins.1", seen);
    Deliver("com.tovak.coins.1", "1000000123");
    Settle();
    ASSERT_EQ(api->ios.size(), 1u);
    EXPECT_EQ(api->ios[0].receipt_data(), "MIIApplereceipt-1000000123");
    EXPECT_EQ(api->ios[0].transaction_id(), "1000000123");
    EXPECT_EQ(api->ios[0].purchase_price(), 499);
    EXPECT_EQ(api->ios[0].currency_code(), "USD");
    EXPECT_EQ(seen.lines, Strings{"callback true result"});
    EXPECT_TRUE(store->IsRestorePurchasesSupported());
}

// A player who cancelled needs no error, and a duplicate transaction is silent too; a declined
// payment shows the pop-up. All three still end with the event and the callback.
TEST_F(StorePurchaseTest, PlatformFailuresEndThePurchaseOnceAndOnlyRealFailuresShowTheError) {
    struct Case {
        PurchaseFailureReason reason;
        Strings popUps;
    };
    const std::vector<Case> cases{
        {PurchaseFailureReason::UserCancelled, {}},
        {PurchaseFailureReason::DuplicateTransaction, {}},
        {PurchaseFailureReason::PaymentDeclined, {"Error StorePurchaseItemError: "}},
    };
    LogIn();
    // All cases run in one session, so a purchase flag left set by one failure would make the next
    // Buy be refused.
    for (const Case& c : cases) {
        popUps->shown.clear();
        PurchaseLog seen;
        Watch(seen);
        Buy("com.tovak.coins.1", seen);
        sdk->FailPurchase("com.tovak.coins.1", c.reason);
        EXPECT_TRUE(seen.lines.empty()) << "handled one frame later";
        driver.Step();
        EXPECT_EQ(seen.lines, (Strings{"completed false", "callback false"})) << ReasonName(c.reason);
        EXPECT_EQ(popUps->shown, c.popUps) << ReasonName(c.reason);
        EXPECT_FALSE(store->IsPurchaseInProgress());
        EXPECT_FALSE(store->IsInAppPurchaseInProgress());
        EXPECT_TRUE(api->android.empty());
        // Drops the handlers of this pass before its log goes out of scope; otherwise the next
        // pass would still write to it.
        connections.clear();
    }
    EXPECT_EQ(log.Count("INFO|Reason: 'UserCancelled'"), 1);
}

// A refused caller still gets its callback, so it does not wait forever, but the shared completed
// event stays quiet because listeners would take it for the end of the running purchase.
TEST_F(StorePurchaseTest, PurchasesAskedForWhileOneRunsAreRefusedWithAnAnswer) {
    LogIn();
    PurchaseLog first;
    PurchaseLog second;
    Watch(first);
    Buy("com.tovak.coins.1", first);
    Buy("com.tovak.luckycoins.1", second);
    EXPECT_EQ(second.lines, Strings{"callback false"}) << "no completed event for a refused call";
    // This log also watches the store's events, so its emptiness shows that the refusal raised
    // none.
    EXPECT_TRUE(first.lines.empty());
    EXPECT_EQ(log.Count("ERROR|Please wait, purchase is in progress"), 1);
    store->RestorePurchases();
    EXPECT_EQ(sdk->restores, 0);

    // While a validation runs, nothing else starts either.
    Deliver("com.tovak.coins.1", "GPA.1");
    // Setting the reply after the delivery is early enough, since the request goes out only half a
    // second later. The purchase is delivered but not settled, and the store still counts as busy.
    api->validation = [] { return FakeStoreApi::Hold<Api::PurchaseValidationResponse>(); };
    PurchaseLog third;
    store->Purchase(Item("com.tovak.powerups.5"), true, third.Callback());
    EXPECT_EQ(third.lines, Strings{"callback false"});
    // Just the first purchase reached the platform.
    EXPECT_EQ(sdk->purchases.size(), 1u);
    EXPECT_TRUE(api->soft.empty());
}

// Does the catalogue half of LogIn and leaves out the platform, so the item is found but cannot be
// bought. The refusal comes within the call, without an event and without a step of the driver.
TEST_F(StorePurchaseTest, APlatformThatCannotStartAnswersAtOnce) {
    PurchaseLog seen;
    Watch(seen);
    store->GetCatalogItems().Subscribe().AddTo(*store->DisposeWithService);
    driver.Step();
    Buy("com.tovak.coins.1", seen);
    EXPECT_EQ(seen.lines, Strings{"callback false"}) << "not initialised";
    EXPECT_EQ(log.Count("ERROR|Purchasing is not initialized."), 1);
    EXPECT_FALSE(store->IsPurchaseInProgress());
    // The loading screen had already been shown when the platform refused, so it has to be hidden
    // again on this path too.
    EXPECT_EQ(loading->loadingCalls, (std::vector<bool>{true, false}));
}

// What the player and the server see of one purchase by the server's answer, and after a new start over
// the same platform and files.
TEST_F(StorePurchaseTest, EachAnswerOfTheServerSettlesOrKeepsThePurchase) {
    // Whether a purchase is confirmed depends on how definite the answer is. A success or a 400
    // with the server's error body settles it; a 400 without a body, a 401, a network error or
    // silence keeps it.
    struct Case {
        const char* name;
        std::function<Net::ApiReply<Api::PurchaseValidationResponse>()> reply;
        bool confirmed;
        Strings popUps;
    };
    // The line the pop-up fake records: title, text and button. KeptText is read from the service,
    // so a change of wording does not break the test.
    const auto kept = "Info: Attention, " + std::string(StoreService::KeptText) + ", OK";
    const std::vector<Case> cases{
        {"validated", [] { return FakeStoreApi::Answer(Granted("DoubleDaubBooster", 3, 3)); }, true, {}},
        {"refused", [] { return FakeStoreApi::Fail<Api::PurchaseValidationResponse>(HttpError(400)); }, true,
         {"Error StorePurchaseValidationError: "}},
        {"validated before",
         [] {
             // The server has already handled this transaction, so the store treats it as a
             // success: confirmed, no error, and a true callback with a result.
             return FakeStoreApi::Fail<Api::PurchaseValidationResponse>(
                 HttpError(400, Api::repeated_request));
         },
         true,
         {}},
        {"400 without the server's error",
         [] { return FakeStoreApi::Fail<Api::PurchaseValidationResponse>(HttpError(400, 0, false)); },
         false,
         {kept}},
        {"not let in", [] { return FakeStoreApi::Fail<Api::PurchaseValidationResponse>(HttpError(401)); }, false,
         {kept}},
        {"server errors", [] { return FakeStoreApi::Fail<Api::PurchaseValidationResponse>(NetworkError()); }, false,
         {kept}},
        {"no answer", [] { return FakeStoreApi::Hold<Api::PurchaseValidationResponse>(); }, false, {kept}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The platform, files and server fakes survive Start, so the traces of the previous case
        // are wiped first; otherwise the new session would find an old purchase and validate it.
        sdk->pending.clear();
        sdk->confirmed.clear();
        files->files.clear();
        api->android.clear();
        popUps->shown.clear();
        Start();
        LogIn();
        // The server answers in the frame after the request.
        api->validation = [reply = c.reply] {
            // Holding the answer back by a frame leaves a moment in which the request is out and
            // unanswered. An immediate answer would hide a confirmation made too early.
            return Rx::Observable<>::TimerFrame(1).SelectMany([reply](std::int64_t) { return reply(); });
        };
        PurchaseLog seen;
        Watch(seen);
        Buy("com.tovak.coins.1", seen);
        Deliver("com.tovak.coins.1", std::string("GPA.") + c.name);
        driver.RunFor(Core::TimeSpan::FromSeconds(0.5));
        EXPECT_EQ(api->android.size(), 1u);
        EXPECT_TRUE(sdk->confirmed.empty()) << "nothing confirmed before the answer";
        // Long enough for the store to give up on the reply that never comes. The request count
        // stays at 1, so a kept purchase is not sent again within the same session.
        driver.RunFor(Core::TimeSpan::FromSeconds(31));
        EXPECT_EQ(api->android.size(), 1u);
        EXPECT_EQ(!sdk->confirmed.empty(), c.confirmed);
        EXPECT_EQ(JournalSize(), c.confirmed ? 0u : 1u);
        EXPECT_EQ(seen.lines.size(), 2u) << "one event, one callback";
        // A refused purchase is confirmed and still ends in "callback false": the platform may
        // forget it, but the player got nothing. That is why the condition also looks at the
        // pop-ups.
        EXPECT_EQ(seen.lines.back(), c.confirmed && c.popUps.empty() ? "callback true result" : "callback false");
        EXPECT_EQ(popUps->shown, c.popUps);
        EXPECT_FALSE(store->IsPurchaseInProgress());
        connections.clear();

        // The next start: the platform hands back what it was not told to forget; the server now answers.
        api->validation = [] { return FakeStoreApi::Answer(Granted("DoubleDaubBooster", 3, 3)); };
        api->android.clear();
        Start();
        PurchaseLog after;
        // Watching starts before LogIn, because the platform hands back kept purchases while it is
        // being initialised.
        Watch(after);
        LogIn();
        driver.RunFor(Core::TimeSpan::FromSeconds(2));
        // A kept purchase is now known twice, from the platform and from the journal, and still
        // leads to one request.
        EXPECT_EQ(api->android.size(), c.confirmed ? 0u : 1u) << "a kept purchase is validated once";
        // No callback survives a restart, so the player's interface learns of the purchase through
        // the pending event alone.
        EXPECT_EQ(after.lines, c.confirmed ? Strings{} : Strings{"pending completed com.tovak.coins.1"});
        EXPECT_TRUE(sdk->pending.empty());
        EXPECT_EQ(JournalSize(), 0u);
        connections.clear();
    }
}

// The journal belongs to the device and its entries to a player. Validating under another account
// could credit the wrong player, so an entry stays until its owner is back.
TEST_F(StorePurchaseTest, JournalledPurchasesOfAnotherPlayerWaitForThem) {
    LogIn();
    api->validation = [] { return FakeStoreApi::Fail<Api::PurchaseValidationResponse>(NetworkError()); };
    PurchaseLog seen;
    Buy("com.tovak.coins.1", seen);
    const Purchasing::Product bought = Deliver("com.tovak.coins.1", "GPA.7");
    Settle();
    ASSERT_EQ(JournalSize(), 1u);
    // The platform forgot it, the journal did not.
    sdk->ConfirmPendingPurchase(bought);
    sdk->confirmed.clear();
    api->android.clear();
    api->validation = [] { return FakeStoreApi::Answer(Api::PurchaseValidationResponse()); };

    // Changed before Start, so the new session runs as the other player from its beginning.
    Framework::Config::SetPlayerId("player-2");
    Start();
    LogIn();
    Settle();
    EXPECT_TRUE(api->android.empty()) << "another player's purchase waits";
    // Left in place, neither sent nor dropped.
    EXPECT_EQ(JournalSize(), 1u);

    Framework::Config::SetPlayerId("player-1");
    Start();
    PurchaseLog after;
    Watch(after);
    LogIn();
    Settle();
    ASSERT_EQ(api->android.size(), 1u);
    // The transaction number comes out of the journal unchanged, since the platform no longer has
    // it.
    EXPECT_EQ(api->android[0].transaction_id(), "GPA.7");
    EXPECT_EQ(after.lines, Strings{"pending completed com.tovak.coins.1"});
    EXPECT_EQ(JournalSize(), 0u);
}

// Runs the three outcomes in one session. With 499 coins for a price of 500 the store refuses on
// its own and sends nothing; with exactly 500 it sends one request.
TEST_F(StorePurchaseTest, CoinPurchasesAreSentOnceAndNeverWithoutTheCoins) {
    LogIn();
    inventory->coins.SetValue(499);
    PurchaseLog poor;
    Watch(poor);
    Buy("com.tovak.powerups.5", poor, true);
    EXPECT_EQ(poor.lines, (Strings{"completed false", "callback false"}));
    EXPECT_TRUE(api->soft.empty());
    EXPECT_FALSE(store->IsPurchaseInProgress());
    connections.clear();

    inventory->coins.SetValue(500);
    api->softReply = [] { return FakeStoreApi::Answer(Granted("DoubleDaubBooster", 4, 3)); };
    PurchaseLog rich;
    Watch(rich);
    Buy("com.tovak.powerups.5", rich, true);
    ASSERT_EQ(api->soft.size(), 1u);
    EXPECT_EQ(api->soft[0].price(), 500);
    EXPECT_EQ(api->soft[0].virtual_currency_type(), Api::Coins);
    EXPECT_EQ(rich.lines, (Strings{"completed true", "callback true result"}));
    EXPECT_EQ(log.Count("store_coin_transaction_confirmed"), 1);
    connections.clear();

    // The reply that never comes: the request's own time-out fails it, and nothing is sent again.
    api->softReply = [] {
        // Stands in for the request's time-out: silence for ten seconds, then a network error.
        return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(10))
            .SelectMany([](std::int64_t) { return FakeStoreApi::Fail<Api::PurchaseValidationResponse>(NetworkError()); });
    };
    PurchaseLog held;
    Watch(held);
    Buy("com.tovak.powerups.5", held, true);
    driver.RunFor(Core::TimeSpan::FromSeconds(11));
    // The list covers the whole test: one request from the successful purchase and one from this
    // one. Sending it again could charge the coins twice, as the first request may have reached
    // the server.
    EXPECT_EQ(api->soft.size(), 2u) << "one request for the held purchase";
    EXPECT_EQ(held.lines, (Strings{"completed false", "callback false"}));
    EXPECT_EQ(popUps->shown, Strings{"Error StorePurchaseItemError: "});
    // Also counted over the whole test, so the refused and the successful purchase asked for no
    // inventory update; only the unclear outcome does.
    EXPECT_EQ(inventory->updates, std::vector<bool>{false}) << "the inventory shows what the server holds";
}

TEST_F(StorePurchaseTest, ATransactionReportedTwiceIsValidatedOnce) {
    LogIn();
    PurchaseLog seen;
    Watch(seen);
    Buy("com.tovak.coins.1", seen);
    // The platform reports the purchase twice.
    Purchasing::Product first = sdk->DeliverPurchase("com.tovak.coins.1", "GPA.1");
    sdk->ProcessPurchase().RaiseSafe(first);
    driver.Step();
    EXPECT_EQ(log.Count("purchasedItem 'com.tovak.coins.1' is already in the queue, ignore."), 1);
    Settle();
    EXPECT_EQ(api->android.size(), 1u);
    // One confirmation as well, so the second report leaves no trace beyond the log line.
    EXPECT_EQ(sdk->confirmed, Strings{"GPA.1"});
}

// The two restored products take different ways: the subscription goes to the receipt endpoint,
// the consumable to the ordinary purchase validation. The player sees one pop-up for the whole
// restore, not one per product.
TEST_F(ApplePurchaseTest, RestoredSubscriptionsAreValidatedEachAndRestoredConsumablesCompleteAsPending) {
    LogIn();
    store->RestorePurchases();
    EXPECT_TRUE(store->IsRestorePurchaseInProgress());
    ASSERT_EQ(sdk->restores, 1);
    PurchaseLog seen;
    Watch(seen);
    sdk->FinishRestore(true, {{"com.tovak.membership.1", "1001"}, {"com.tovak.coins.1", "1002"}});
    driver.StepFrames(2);
    EXPECT_EQ(log.Count("ERROR|Restore Purchases works for Subscriptions only."), 0);
    driver.RunFor(Core::TimeSpan::FromSeconds(2));
    ASSERT_EQ(api->subscriptions.size(), 1u);
    EXPECT_EQ(api->subscriptions[0].ios_receipt().transaction_id(), "1001");
    ASSERT_EQ(api->ios.size(), 1u) << "a restored consumable asks the server too";
    EXPECT_EQ(api->ios[0].transaction_id(), "1002");
    // Only the consumable raises the pending event; the subscription is validated without one.
    EXPECT_EQ(seen.lines, Strings{"pending completed com.tovak.coins.1"});
    EXPECT_EQ(popUps->shown, Strings{"Info: Success, All purchases were successfully restored!, OK"});
    EXPECT_FALSE(store->IsRestorePurchaseInProgress());
    Strings confirmed = sdk->confirmed;
    // Sorted because the order in which the two are confirmed is not part of the rule.
    std::sort(confirmed.begin(), confirmed.end());
    EXPECT_EQ(confirmed, (Strings{"1001", "1002"})) << "each confirmed after its answer";

    // Nothing to restore.
    popUps->shown.clear();
    store->RestorePurchases();
    // The platform reports success with no products, which gets its own message instead of the one
    // about restored purchases, and the restore flag is cleared here too.
    sdk->FinishRestore(true);
    driver.StepFrames(2);
    EXPECT_EQ(popUps->shown, Strings{"Info: Attention, There is nothing to restore yet, OK"});
    EXPECT_FALSE(store->IsRestorePurchaseInProgress());
}

}  // namespace
}  // namespace Tovak::Application::Testing
