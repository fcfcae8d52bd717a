// The store over the local back end, the real REST session and the local platform store, as the play
// program runs it; each test may start the app again over the same data.
#include "economy/tests/StoreBackendFixture.h"

#include <set>

#include "economy/contracts/store/IStoreCustomData.h"
#include "economy/contracts/store/StoreConfig.h"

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

// The back end's packs tab as its tiles read it: each product names the packs its bundle gives, the least
// cards those hold and the least stars of a card, so no tile reads "x1", "0 CARDS AT LEAST", "0".
TEST_F(StoreBackendTest, EachPackProductCarriesThePacksItsBundleGivesAndTheirCardsAndStars) {
    LogIn();
    const std::vector<std::string> ids = StoreConfig::GetStoreItemsByType(Framework::StoreType::Packs);
    ASSERT_FALSE(ids.empty());
    std::set<std::int32_t> sizes;
    for (const std::string& id : ids) {
        const auto item = store->GetStoreItem(id, Api::None);
        ASSERT_NE(item, nullptr) << id;
        const IStoreItemData& data = item->CustomData();
        ASSERT_TRUE(data.MomentsPacks() && data.MomentsPacks()->HasCards()) << id;
        std::int32_t packs = 0;
        for (const PackData& group : *data.MomentsPacks()->Groups) {
            EXPECT_EQ(group.NumberOfPacks, item->GetBundledItemAmount(group.PackRarity)) << id;
            packs += group.NumberOfPacks;
        }
        sizes.insert(packs);
        EXPECT_EQ(data.MinCards(), static_cast<std::uint32_t>(packs * StoreArea::CardsPerPack)) << id;
        EXPECT_GE(data.MinStarsCount(), 1u) << id;
        EXPECT_FALSE(data.CardTypes().empty()) << id;
    }
    EXPECT_EQ(sizes.size(), ids.size()) << "a larger product gives more packs";
}

// Each answer of the server against confirmation, the journal, the event and the pop-up, then a new start
// over the same data folder: a kept purchase is validated again and granted once. Only the server's own
// verdict on the receipt settles it: validated (also "validated before", an earlier attempt whose answer was
// lost), or refused with its error body; anything else keeps it, unconfirmed to the platform.
TEST_F(StoreBackendTest, EachAnswerSettlesOrKeepsThePurchaseAndAKeptOneIsGrantedOnceAtTheNextStart) {
    using Fault = StoreArea::Fault;
    enum class Ends { Validated, Refused, Kept };
    struct Case {
        const char* name;
        std::vector<Fault> faults;
        Ends ends;
        // What the server granted by the first start's end, and by the next start's.
        std::int64_t coins;
        std::int64_t coinsAfterRestart;
        // The validation requests that reach the back end before the next start.
        int attempts;
        // The inventory read again after a validation whose answer named nothing.
        bool refreshed = false;
    };
    const std::string kept = "Info: Attention, " + std::string(StoreService::KeptText) + ", OK";
    const std::vector<Case> cases{
        {"200", {}, Ends::Validated, 5000, 5000, 1},
        {"400 with the server's error", {Fault::Refuse}, Ends::Refused, 0, 0, 1},
        {"400 without the server's error", {Fault::RefuseWithoutBody}, Ends::Kept, 0, 5000, 1},
        {"404", {Fault::NotFound}, Ends::Kept, 0, 5000, 1},
        {"409", {Fault::Conflict}, Ends::Kept, 0, 5000, 1},
        {"413", {Fault::TooLarge}, Ends::Kept, 0, 5000, 1},
        {"500 four times",
         {Fault::ServerError, Fault::ServerError, Fault::ServerError, Fault::ServerError},
         Ends::Kept,
         0,
         5000,
         4},
        {"held past 30 s", {Fault::Hold, Fault::Hold, Fault::Hold, Fault::Hold}, Ends::Kept, 0, 5000, 2},
        // Written again at once on a new connection: the server validated it before.
        {"dropped after delivery", {Fault::DropAfterReceipt}, Ends::Validated, 5000, 5000, 2, true},
        // Granted, then every answer lost: at the next start the server says it validated it before.
        {"granted, then the answers held past 30 s",
         {Fault::DropAfterReceipt, Fault::Hold, Fault::Hold, Fault::Hold},
         Ends::Kept,
         5000,
         5000,
         3},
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
        inventory->updates.clear();
        Buy("com.tovak.coins.1");
        // The session's four attempts, two seconds apart, and the validator's 30 s.
        Validate(31);
        const bool settled = c.ends != Ends::Kept;
        const Strings ended = c.ends == Ends::Validated ? Strings{"completed true", "callback true result"}
                                                        : Strings{"completed false", "callback false"};
        EXPECT_EQ(seen.lines, ended);
        EXPECT_EQ(PlatformPending(), settled ? 0u : 1u) << "confirmed once settled";
        EXPECT_EQ(Journal(), settled ? 0u : 1u);
        EXPECT_EQ(ServerCoins(), coins + c.coins);
        if (c.ends == Ends::Kept) {
            EXPECT_EQ(popUps->shown, Strings{kept});
        } else if (c.ends == Ends::Refused) {
            EXPECT_EQ(popUps->shown, Strings{"Error StorePurchaseValidationError: "});
        } else {
            EXPECT_TRUE(popUps->shown.empty());
        }
        EXPECT_EQ(!inventory->updates.empty(), c.refreshed);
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
        EXPECT_EQ(seen.lines, settled ? Strings{} : Strings{"pending completed com.tovak.coins.1"});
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
