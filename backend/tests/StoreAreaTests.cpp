// The store's endpoints of the local back end over HTTPS, as the client's transport reaches them.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/BackendState.h"
#include "backend/LocalBackend.h"
#include "backend/areas/GoldenBallArea.h"
#include "backend/areas/MomentsArea.h"
#include "backend/areas/RewardArea.h"
#include "backend/areas/StoreArea.h"
#include "net/HttpTransport.h"
#include "platform/core/TestDriver.h"
#include "platform/purchasing/ReceiptSigner.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/AndroidPurchaseRequest.pb.h"
#include "protocol/api/PlayerInventoryResponse.pb.h"
#include "protocol/api/PurchaseValidationResponse.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/api/StoreResponse.pb.h"
#include "protocol/api/StoreTimedLimitsResponse.pb.h"
#include "protocol/api/VirtualCurrencyPurchaseRequest.pb.h"

namespace Tovak::Backend {
namespace {

// Runs a local back end in the test's own process and talks to its store over HTTPS with protobuf
// bodies, so that a purchase crosses the same path as a client's. A test builds a receipt signed
// by the fixture's signer, posts it, and then compares the reply with the coin balance, which is
// itself fetched by a request. Where no endpoint serves a test, it reaches into the back end's
// areas to script faults, start an event or read pending rewards. GoogleTest builds the fixture
// anew for each test, so balances, transaction ids and queued rewards don't carry over, and ids
// such as GPA.1 can be used again.
class StoreAreaTest : public ::testing::Test {
protected:
    // The body runs once the members are built, so the signer already has its key. Without this
    // step the back end would not know the key that the receipts below are signed with.
    StoreAreaTest() { backend.Area<StoreArea>().SetReceiptKey(signer.PublicKey()); }

    // Makes an asynchronous transfer look synchronous: it starts the request and pumps the loop
    // until the callback has filled the outcome. If that never happens, the test is marked failed
    // and a default outcome comes back, so the caller's own checks still run.
    Net::HttpTransferOutcome Send(const std::string& method, const std::string& path,
                                  const std::optional<std::string>& body = std::nullopt) {
        Net::HttpTransferRequest request;
        request.url = backend.Environment().ApiEndpointUri + path;
        request.method = method;
        // The session token goes with each request, GETs included, so these tests act as the one
        // logged-in player.
        request.headers = {"Content-Type: application/protobuf", "Authorization: Bearer " + backend.SessionToken()};
        request.body = body;
        std::optional<Net::HttpTransferOutcome> outcome;
        transport.Start(request, [&](Net::HttpTransferOutcome done) { outcome = std::move(done); });
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function with
        // a result can't do.
        EXPECT_TRUE(driver.PumpIoUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(Net::HttpTransferOutcome{});
    }
    // Signs the exact text that is sent. The JSON is dumped once and used for both fields, because
    // a signature covers bytes: a second dump with other spacing or key order would no longer
    // match. The transaction stands both inside the signed text and beside it, and the price is
    // 499 whatever the product.
    Api::AndroidPurchaseRequest Receipt(const std::string& productId, const std::string& transaction) const {
        const std::string json = nlohmann::json{{"orderId", transaction}, {"productId", productId}}.dump();
        Api::AndroidPurchaseRequest receipt;
        receipt.set_receipt_json(json);
        receipt.set_signature(signer.Sign(json));
        receipt.set_transaction_id(transaction);
        receipt.set_purchase_price(499);
        receipt.set_currency_code("USD");
        return receipt;
    }
    // Asks the inventory endpoint and not the back end's state, so a change counts only once a
    // client could see it. A wallet missing from the reply reads as 0.
    std::int64_t Coins() {
        Api::PlayerInventoryResponse inventory;
        EXPECT_TRUE(Api::Parse(Send("GET", "inventory/v2").body, inventory));
        return inventory.inventory().wallet().co();
    }

    // The order of these members matters: they are built from top to bottom, and the transport's
    // initialiser reads the certificate of the back end above it.
    Core::TestDriver driver;
    LocalBackend backend;
    Net::HttpTransport transport{Net::HttpTransportOptions{backend.CertificatePem()}};
    Purchasing::ReceiptSigner signer;
};

TEST_F(StoreAreaTest, TheCatalogueHoldsEveryTabAndTheLimitsOfTheLiteralCatalogue) {
    Api::StoreResponse catalog;
    const Net::HttpTransferOutcome all = Send("GET", "store/all-items/");
    ASSERT_EQ(all.statusCode, 200) << all.body;
    ASSERT_TRUE(Api::Parse(all.body, catalog));
    std::vector<std::string> ids;
    for (const Api::StoreItem& item : catalog.items()) {
        ids.push_back(item.item_id());
    }
    // A sample of ids across the product families, not the full list, so adding a product doesn't
    // break the test.
    for (const char* id : {"com.tovak.coins.6", "com.tovak.powerups.5", "com.tovak.powerups.6", "com.tovak.autodaub.4",
                           "com.tovak.membership.1", "com.tovak.changename", "com.tovak.luckycoins.3",
                           "com.tovak.starterpack.1", "com.tovak.storebundle.62"}) {
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
    }
    // Each product has a name a player reads, never its id's tail.
    const auto nameOf = [&catalog](const std::string& id) {
        for (const Api::StoreItem& item : catalog.items()) {
            if (item.item_id() == id) {
                return item.display_name();
            }
        }
        return std::string("(none)");
    };
    EXPECT_EQ(nameOf("com.tovak.coins.2"), "Medium Coin Pack");
    EXPECT_EQ(nameOf("com.tovak.powerups.3"), "Small Power-Up Pack");
    EXPECT_EQ(nameOf("com.tovak.powerups.8"), "Mega Power-Up Pack");
    EXPECT_EQ(nameOf("com.tovak.starterpack.1"), "Starter Pack");
    for (const Api::StoreItem& item : catalog.items()) {
        // Catches a name made from the id, such as "coins.2" for com.tovak.coins.2. An empty name
        // fails as well, since any string ends with the empty one.
        EXPECT_FALSE(item.item_id().ends_with(item.display_name())) << item.display_name();
    }
    EXPECT_EQ(Send("GET", "store/items/").statusCode, 200);
    Api::StoreTimedLimitsResponse limits;
    ASSERT_TRUE(Api::Parse(Send("GET", "store/get-purchase-limits/catalogId").body, limits));
    // Two of five bought of one bundle; a global counter on another.
    ASSERT_EQ(limits.limits_size(), 2);
    // The limits are checked by index, so their order in the reply is part of what is tested.
    EXPECT_EQ(limits.limits(0).item_id(), "com.tovak.storebundle.62");
    EXPECT_EQ(limits.limits(0).current_purchase_counter(), 2);
    EXPECT_EQ(limits.limits(0).limit_value(), 5);
    EXPECT_EQ(limits.limits(1).item_id(), "com.tovak.storebundle.63");
    // A bundle's picture is named on the host asked and served as a PNG; an unknown one is not found.
    std::string art;
    // If the bundle is missing, art stays empty and the path check after the loop fails.
    for (const Api::StoreItem& item : catalog.items()) {
        if (item.item_id() == "com.tovak.storebundle.62") {
            art = item.custom_data();
        }
    }
    EXPECT_NE(art.find("/store/art/mega.png"), std::string::npos) << art;
    EXPECT_EQ(art.find("art:"), std::string::npos) << art;
    const Net::HttpTransferOutcome picture = Send("GET", "store/art/mega.png");
    EXPECT_EQ(picture.statusCode, 200);
    // A PNG file starts with one non-text byte followed by these three letters, hence the offset
    // of 1.
    EXPECT_EQ(picture.body.substr(1, 3), "PNG");
    EXPECT_EQ(Send("GET", "store/art/none.png").statusCode, 404);
    EXPECT_EQ(backend.Area<StoreArea>().LocalPrices().at("com.tovak.luckycoins.1").localizedPrice, "0.99");
    // The 404 for none.png above must therefore be the store's own answer, not that of a path the
    // back end doesn't know.
    EXPECT_TRUE(backend.UnknownRequests().empty());
}

TEST_F(StoreAreaTest, ACoinPurchaseSpendsItsCoinsAndIsRefusedWhenShort) {
    Api::VirtualCurrencyPurchaseRequest first;
    first.set_purchase_item_id("com.tovak.powerups.5");
    first.set_virtual_currency_type(Api::Coins);
    first.set_price(500);
    // The body is well formed and only the balance is lacking; the purchase further down, of the
    // same kind, succeeds once coins are there.
    EXPECT_EQ(Send("POST", "store/validate-soft-purchase/", Api::Encode(first)).statusCode, 400) << "no coins yet";
    ASSERT_EQ(Send("POST", "store/validate-android-purchase/", Api::Encode(Receipt("com.tovak.coins.1", "GPA.1")))
                  .statusCode,
              200);
    const std::int64_t before = Coins();
    // Pins the starting point: the pack gives 5000, so the player began with 0 and the refused
    // purchase changed nothing.
    ASSERT_EQ(before, 5000);
    Api::VirtualCurrencyPurchaseRequest buy;
    buy.set_purchase_item_id("com.tovak.powerups.6");
    buy.set_virtual_currency_type(Api::Coins);
    buy.set_price(1000);
    Api::PurchaseValidationResponse granted;
    ASSERT_TRUE(Api::Parse(Send("POST", "store/validate-soft-purchase/", Api::Encode(buy)).body, granted));
    ASSERT_EQ(granted.processed_items_size(), 1);
    EXPECT_EQ(granted.processed_items(0).item_id(), "TripleDaubBooster");
    EXPECT_EQ(granted.processed_items(0).uses_incremented_by(), 3);
    EXPECT_EQ(Coins(), before - 1000);

    // The balance is still 4000 here, so the refusal can only come from the price differing from
    // the catalogue's, not from a lack of coins.
    buy.set_price(1);
    EXPECT_EQ(Send("POST", "store/validate-soft-purchase/", Api::Encode(buy)).statusCode, 400) << "not its price";
    buy.set_price(1000);
    // From 4000 this buys four times, down to 0. The ASSERT leaves the loop at the first refusal,
    // which would otherwise repeat without end because the balance would stop falling.
    while (Coins() >= 1000) {
        ASSERT_EQ(Send("POST", "store/validate-soft-purchase/", Api::Encode(buy)).statusCode, 200);
    }
    EXPECT_EQ(Send("POST", "store/validate-soft-purchase/", Api::Encode(buy)).statusCode, 400) << "short of coins";
}

TEST_F(StoreAreaTest, AReceiptIsCheckedGrantedOnceAndItsFaultsAreScripted) {
    const std::int64_t before = Coins();
    const auto validate = [this](const Api::AndroidPurchaseRequest& receipt) {
        return Send("POST", "store/validate-android-purchase/", Api::Encode(receipt)).statusCode;
    };
    EXPECT_EQ(validate(Receipt("com.tovak.coins.1", "GPA.1")), 200);
    EXPECT_EQ(Coins(), before + 5000);
    EXPECT_EQ(validate(Receipt("com.tovak.coins.1", "GPA.1")), 400) << "a repeated transaction";
    Api::AndroidPurchaseRequest forged = Receipt("com.tovak.coins.1", "GPA.2");
    // Only the signature is replaced; the JSON and the transaction id stay valid, so the key is
    // the sole reason left to refuse.
    forged.set_signature(Purchasing::ReceiptSigner().Sign(forged.receipt_json()));
    EXPECT_EQ(validate(forged), 400) << "another key's signature";

    // The faults are used up in order, one for each validation: 500, then 400, and the third
    // attempt is judged normally.
    backend.Area<StoreArea>().ScriptValidations({StoreArea::Fault::ServerError, StoreArea::Fault::Refuse});
    EXPECT_EQ(validate(Receipt("com.tovak.coins.1", "GPA.3")), 500);
    EXPECT_EQ(validate(Receipt("com.tovak.coins.1", "GPA.3")), 400);
    // The same transaction passes now, so a failed attempt must not mark its id as used; a client
    // can retry with the receipt it holds.
    EXPECT_EQ(validate(Receipt("com.tovak.coins.1", "GPA.3")), 200);
    // GPA.1 is listed once despite its repeat, and the forged GPA.2 not at all. Two grants of 5000
    // make the 10000 below.
    EXPECT_EQ(backend.Area<StoreArea>().GrantedTransactions(), (std::vector<std::string>{"GPA.1", "GPA.3"}));
    EXPECT_EQ(Coins(), before + 10000);
}

// A product bought before the run, on the script: granted as a validated receipt grants it.
TEST_F(StoreAreaTest, AProductBoughtBeforeTheRunIsGrantedAndCountedAsBought) {
    const std::int64_t before = Coins();
    backend.Area<StoreArea>().SetBoughtBefore("com.tovak.coins.1");
    EXPECT_EQ(Coins(), before + 5000);
    {
        // This reads the state directly and not through a request, so it takes the state's mutex;
        // the block releases it before the next call into the back end.
        std::lock_guard lock(backend.State().mutex);
        EXPECT_EQ(backend.State().player.purchasedProducts, std::vector<std::string>{"com.tovak.coins.1"});
    }
    // An id outside the catalogue is an error in the script and throws, so a mistyped product
    // can't pass as a grant of nothing.
    EXPECT_THROW(backend.Area<StoreArea>().SetBoughtBefore("com.tovak.nothing"), std::invalid_argument);
}

// The golden ball tokens' bundle is in the catalogue but not on the offers tab; a validated purchase adds its
// tokens to the running event's balance, which the reply names; without an event they go nowhere.
TEST_F(StoreAreaTest, TheGoldenBallBundleAddsItsTokensToTheRunningEventsBalance) {
    Api::StoreResponse catalog;
    ASSERT_TRUE(Api::Parse(Send("GET", "store/all-items/").body, catalog));
    const auto bundle = std::find_if(catalog.items().begin(), catalog.items().end(),
                                     [](const Api::StoreItem& item) { return item.item_id() == StoreArea::GoldenBallBundle; });
    // Fatal, because the lines below dereference the iterator.
    ASSERT_NE(bundle, catalog.items().end());
    EXPECT_TRUE(bundle->has_bundle_flag());
    // The fallback is true, so leaving the key out fails the check: the bundle has to say outright
    // that it is not available.
    EXPECT_FALSE(nlohmann::json::parse(bundle->custom_data()).value("IsStoreAvailable", true));

    // Takes a new transaction id for each purchase, since a repeated one is refused.
    const auto buy = [this](const std::string& transaction) {
        Api::PurchaseValidationResponse granted;
        const std::string receipt = Api::Encode(Receipt(StoreArea::GoldenBallBundle, transaction));
        EXPECT_TRUE(Api::Parse(Send("POST", "store/validate-android-purchase/", receipt).body, granted));
        return granted;
    };
    GoldenBallArea& goldenBall = backend.Area<GoldenBallArea>();
    // The purchase is still accepted and its item still named in the reply; only the balance stays
    // at 0.
    const Api::PurchaseValidationResponse noEvent = buy("GPA.1");
    ASSERT_EQ(noEvent.processed_items_size(), 1);
    EXPECT_EQ(noEvent.processed_items(0).remaining_uses(), 0) << "no event keeps the tokens";

    goldenBall.StartEvent(GoldenBallArea::Week, 4);
    const Api::PurchaseValidationResponse granted = buy("GPA.2");
    ASSERT_EQ(granted.processed_items_size(), 1);
    EXPECT_EQ(granted.processed_items(0).item_id(), "GoldenBallTokens");
    EXPECT_EQ(granted.processed_items(0).uses_incremented_by(), StoreArea::GoldenBallBundleTokens);
    // The event opens with 4 tokens and gains one bundle. The bundle bought before it started is
    // not added later, or the sum would hold two.
    EXPECT_EQ(granted.processed_items(0).remaining_uses(), 4 + StoreArea::GoldenBallBundleTokens);
    EXPECT_EQ(goldenBall.Tokens(), 4 + StoreArea::GoldenBallBundleTokens);
}

// A product of moments packs, bought while the feature or its shadow mode is on, queues one
// `moments_pack_purchase` of that many packs, named for the product; bought while both are off, it queues
// none. The reply names the packs with no balance held.
TEST_F(StoreAreaTest, APackProductQueuesItsPacksWhileTheMomentsAreOn) {
    Api::StoreResponse catalog;
    ASSERT_TRUE(Api::Parse(Send("GET", "store/all-items/").body, catalog));
    // Finds the product by its content and not by an id. An amount above 1 is needed so that the
    // checks can tell one reward of several packs from one reward for each pack.
    const auto product =
        std::find_if(catalog.items().begin(), catalog.items().end(), [](const Api::StoreItem& item) {
            return item.bundle().rewards_size() == 1 &&
                   item.bundle().rewards(0).item_id() == Api::MomentsPackCommon &&
                   item.bundle().rewards(0).amount() > 1;
        });
    ASSERT_NE(product, catalog.items().end());
    const int packs = static_cast<int>(product->bundle().rewards(0).amount());
    // Filters by type, so other rewards that happen to be pending don't disturb the count.
    const auto purchases = [this] {
        std::vector<Api::BonusReward> found;
        const Api::RewardsListResponse pending = backend.Area<RewardArea>().Pending();
        for (const Api::BonusReward& reward : pending.bonus_rewards()) {
            if (reward.type() == Api::moments_pack_purchase) {
                found.push_back(reward);
            }
        }
        return found;
    };
    const auto buy = [&](const std::string& transaction) {
        Api::PurchaseValidationResponse granted;
        const std::string receipt = Api::Encode(Receipt(product->item_id(), transaction));
        EXPECT_TRUE(Api::Parse(Send("POST", "store/validate-android-purchase/", receipt).body, granted));
        EXPECT_EQ(granted.processed_items_size(), 1) << transaction;
        // The check above doesn't stop the test, so this guards the index against an empty reply.
        if (granted.processed_items_size() == 1) {
            EXPECT_EQ(granted.processed_items(0).uses_incremented_by(), packs) << transaction;
            EXPECT_EQ(granted.processed_items(0).remaining_uses(), 0) << transaction;
        }
    };
    MomentsArea& moments = backend.Area<MomentsArea>();
    buy("GPA.1");
    EXPECT_TRUE(purchases().empty()) << "the moments are off";

    // Switches on one flag alone, then the other alone, to show that either is enough to queue the
    // packs.
    moments.SetStatus(false, true, 0);
    buy("GPA.2");
    moments.SetStatus(true, false, 0);
    buy("GPA.3");
    const std::vector<Api::BonusReward> queued = purchases();
    // Three purchases but two rewards: turning the moments on doesn't queue the packs of GPA.1
    // afterwards.
    ASSERT_EQ(queued.size(), 2u);
    for (std::size_t index = 0; index < queued.size(); ++index) {
        EXPECT_EQ(queued[index].pack_rewards_size(), packs) << index;
        // The number at the end counts queued purchases, not all of them: GPA.2 gets 1 and GPA.3
        // gets 2, as GPA.1 used none.
        EXPECT_EQ(queued[index].moments_pack_purchase_reward_data().purchase_id(),
                  "purchase-" + product->item_id() + "-" + std::to_string(index + 1));
    }
}

}  // namespace
}  // namespace Tovak::Backend
