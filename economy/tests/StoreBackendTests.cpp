// The store over the local back end, the real REST session and the local platform store, as the play
// program runs it; each test may start the app again over the same data.
#include "economy/tests/StoreBackendFixture.h"

namespace Tovak::Application::Testing {
namespace {

using Backend::StoreArea;
using Strings = std::vector<std::string>;

TEST_F(StoreBackendTest, OneCoinPurchaseIsSignedPricedValidatedConfirmedAndGranted) {
    LogIn();
    Buy("com.tovak.coins.1");
    EXPECT_EQ(Journal(), 1u);
    EXPECT_EQ(PlatformPending(), 1u);
    Validate();
    const std::vector<Net::Testing::RecordedRequest> sent =
        backend.RequestsTo("/store/validate-android-purchase/");
    ASSERT_EQ(sent.size(), 1u);
    Api::AndroidPurchaseRequest request;
    sent[0].ParseBody(request);
    EXPECT_EQ(request.purchase_price(), 499);
    EXPECT_EQ(request.currency_code(), "USD");
    EXPECT_EQ(request.room_name(), "lobby");
    EXPECT_FALSE(request.signature().empty());
    const nlohmann::json purchase = nlohmann::json::parse(request.receipt_json());
    EXPECT_EQ(purchase.at("productId"), "com.tovak.coins.1");

    EXPECT_EQ(seen.lines, (Strings{"completed true", "callback true result"}));
    EXPECT_EQ(PlatformPending(), 0u) << "confirmed after the answer";
    EXPECT_EQ(Journal(), 0u);
    EXPECT_EQ(ServerCoins(), 5000) << "the server granted the pack";
    EXPECT_TRUE(popUps->shown.empty());
    EXPECT_TRUE(backend.UnknownRequests().empty()) << backend.UnknownRequests().front();

    // No log line holds what proves the purchase.
    const std::string token = purchase.at("purchaseToken");
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find(token), std::string::npos) << line;
        EXPECT_EQ(line.find(request.signature().substr(0, 24)), std::string::npos) << line;
        EXPECT_EQ(line.find(request.receipt_json()), std::string::npos) << line;
    }
}

// Each answer of the server against confirmation, the journal, the event and the pop-up, then a new start
// over the same data folder: a kept purchase is granted once.
TEST_F(StoreBackendTest, EachAnswerSettlesOrKeepsThePurchaseAndAKeptOneIsGrantedOnceAtTheNextStart) {
    using Fault = StoreArea::Fault;
    struct Case {
        const char* name;
        std::vector<Fault> faults;
        bool settled;
        const char* callback;
        std::int64_t coins;
        std::int64_t coinsAfterRestart;
        // The validation requests that reach the back end before the next start.
        int attempts;
    };
    const std::string kept = "Info: Attention, " + std::string(StoreService::KeptText) + ", OK";
    const std::vector<Case> cases{
        {"200", {}, true, "callback true result", 5000, 5000, 1},
        {"400", {Fault::Refuse}, true, "callback false", 0, 0, 1},
        {"500 four times",
         {Fault::ServerError, Fault::ServerError, Fault::ServerError, Fault::ServerError},
         false,
         "callback false",
         0,
         5000,
         4},
        {"held past 30 s",
         {Fault::Hold, Fault::Hold, Fault::Hold, Fault::Hold},
         false,
         "callback false",
         0,
         5000,
         2},
        {"dropped after delivery", {Fault::DropAfterReceipt}, true, "callback false", 5000, 5000, 2},
    };
    std::int64_t coins = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popUps->shown.clear();
        seen.lines.clear();
        Start();
        LogIn();
        backend.Area<StoreArea>().ScriptValidations(c.faults);
        requestsBefore = backend.Area<StoreArea>().ValidationRequests();
        Buy("com.tovak.coins.1");
        // The session's four attempts, two seconds apart, and the validator's 30 s.
        Validate(31);
        EXPECT_EQ(seen.lines.size(), 2u) << "one event and one callback";
        EXPECT_EQ(seen.lines.empty() ? "" : seen.lines.back(), c.callback);
        EXPECT_EQ(PlatformPending(), c.settled ? 0u : 1u) << "confirmed once settled";
        EXPECT_EQ(Journal(), c.settled ? 0u : 1u);
        EXPECT_EQ(ServerCoins(), coins + c.coins);
        if (!c.settled) {
            EXPECT_EQ(popUps->shown, Strings{kept});
        } else if (std::string(c.callback) == "callback false") {
            EXPECT_EQ(popUps->shown, Strings{"Error StorePurchaseValidationError: "});
        } else {
            EXPECT_TRUE(popUps->shown.empty());
        }
        EXPECT_EQ(backend.Area<StoreArea>().ValidationRequests() - requestsBefore, c.attempts);
        backend.ForgetHeldRequests();
        driver.PumpIo(std::chrono::seconds(2));

        // The next start: the platform hands back what was not confirmed; the server answers now.
        backend.Area<StoreArea>().ScriptValidations({});
        seen.lines.clear();
        requestsBefore = backend.Area<StoreArea>().ValidationRequests();
        Start();
        LogIn();
        Validate();
        EXPECT_EQ(ServerCoins(), coins + c.coinsAfterRestart) << "granted once";
        EXPECT_EQ(seen.lines, c.settled ? Strings{} : Strings{"pending completed com.tovak.coins.1"});
        EXPECT_EQ(PlatformPending(), 0u);
        EXPECT_EQ(Journal(), 0u);
        coins = ServerCoins();
        if (::testing::Test::HasFailure()) {
            for (const std::string& line : log.Lines()) {
                std::cerr << line.substr(0, 200) << "\n";
            }
            return;
        }
        log.Clear();
    }
    EXPECT_TRUE(backend.UnknownRequests().empty());
}

TEST_F(StoreBackendTest, ACoinPurchaseIsValidatedByTheServerWhichSpendsTheCoins) {
    LogIn();
    Buy("com.tovak.coins.1");
    Validate();
    ASSERT_EQ(ServerCoins(), 5000);
    bool done = false;
    store->Purchase(store->GetStoreItem("com.tovak.powerups.5", Api::None), true,
                    [&done, this](bool success, const std::shared_ptr<const IPurchaseResult>& result) {
                        seen.lines.push_back(success ? "soft true" : "soft false");
                        ASSERT_TRUE(result);
                        ASSERT_EQ(result->Items().size(), 1u);
                        EXPECT_EQ(result->Items()[0].ItemId, Api::DoubleDaubBooster);
                        EXPECT_EQ(result->Items()[0].AmountIncremented, 3);
                        done = true;
                    });
    ASSERT_TRUE(driver.PumpIoUntil([&] { return done; }));
    EXPECT_EQ(ServerCoins(), 4500);
    EXPECT_EQ(backend.RequestsTo("/store/validate-soft-purchase/").size(), 1u);
}

}  // namespace
}  // namespace Tovak::Application::Testing
