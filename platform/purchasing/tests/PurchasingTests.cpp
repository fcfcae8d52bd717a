#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/TestDriver.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/ui/Label.h"
#include "platform/purchasing/LocalPurchasingSdk.h"
#include "platform/purchasing/PurchaseSheetView.h"
#include "platform/purchasing/ReceiptSigner.h"
#include "platform/purchasing/testing/FakePurchasingSdk.h"

namespace Tovak::Purchasing {
namespace {

using Core::TestDriver;

// Writes down every report of a store, in order.
struct ReportLog {
    explicit ReportLog(IPurchasingSdk& sdk) {
        connections.push_back(sdk.Initialized().Connect([this] { lines.push_back("initialized"); }));
        connections.push_back(sdk.InitializeFailed().Connect(
            [this](InitializationFailureReason, const std::string& message) { lines.push_back("init failed " + message); }));
        connections.push_back(sdk.ProcessPurchase().Connect([this](const Product& product) {
            lines.push_back("purchase " + product.id);
            products.push_back(product);
        }));
        connections.push_back(sdk.PurchaseFailed().Connect([this](const Product& product, PurchaseFailureReason reason) {
            lines.push_back("failed " + product.id + " " + std::string(ReasonName(reason)));
        }));
        connections.push_back(sdk.TransactionsRestored().Connect(
            [this](bool success, const std::string&) { lines.push_back(success ? "restored" : "restore failed"); }));
    }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
    std::vector<Product> products;
    std::vector<Core::EventConnection> connections;
};

struct LocalFixture {
    TestDriver driver;
    Engine::World world{driver.Loop()};
    Engine::Scene& scene = world.CreateScene("Lobby");
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("purchasing-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());

    LocalFixture() {
        world.SetScreenSize(1080, 1920);
        std::filesystem::remove_all(folder);
    }
    ~LocalFixture() { std::filesystem::remove_all(folder); }

    std::unique_ptr<LocalPurchasingSdk> Make(LocalPurchasingSdk::Sheet sheet) {
        std::map<std::string, LocalPrice, std::less<>> prices{
            {"com.tovak.coins.1", {"5,000 Coins", "4.99", "USD", "$4.99"}},
            {"com.tovak.luckycoins.1", {"10 Lucky Coins", "0.99", "EUR", "0,99 €"}},
        };
        return std::make_unique<LocalPurchasingSdk>(world, folder, prices, sheet);
    }
    static std::vector<ProductDefinition> Definitions() {
        return {{"com.tovak.coins.1", ProductType::Consumable},
                {"com.tovak.luckycoins.1", ProductType::Consumable},
                {"com.tovak.bingocredits.1", ProductType::Consumable}};
    }
};

// The receipt's parts as a server reads them.
struct GoogleReceipt {
    std::string store;
    std::string transactionId;
    std::string json;
    std::string signature;
};

GoogleReceipt Read(const Product& product) {
    const nlohmann::json receipt = nlohmann::json::parse(product.receipt);
    const nlohmann::json payload = nlohmann::json::parse(receipt.at("Payload").get<std::string>());
    return {receipt.at("Store"), receipt.at("TransactionID"), payload.at("json"), payload.at("signature")};
}

TEST(PurchasingTests, SignaturesVerifyOnlyForTheirDataAndKey) {
    const ReceiptSigner signer;
    const ReceiptSigner other;
    const std::string signature = signer.Sign("{\"orderId\":\"GPA.1\"}");
    EXPECT_TRUE(ReceiptSigner::Verify(signer.PublicKey(), "{\"orderId\":\"GPA.1\"}", signature));
    EXPECT_FALSE(ReceiptSigner::Verify(signer.PublicKey(), "{\"orderId\":\"GPA.2\"}", signature));
    EXPECT_FALSE(ReceiptSigner::Verify(other.PublicKey(), "{\"orderId\":\"GPA.1\"}", signature));
    EXPECT_FALSE(ReceiptSigner::Verify(signer.PublicKey(), "{\"orderId\":\"GPA.1\"}", "not base64!"));
    EXPECT_FALSE(ReceiptSigner::Verify("bm90IGEga2V5", "{\"orderId\":\"GPA.1\"}", signature));
}

TEST(PurchasingTests, TheLocalStorePricesFromItsTableAndSellsWithSignedReceipts) {
    LocalFixture f;
    auto sdk = f.Make(LocalPurchasingSdk::Sheet::BuyAtOnce);
    ReportLog log(*sdk);
    sdk->Initialize(LocalFixture::Definitions());
    EXPECT_TRUE(log.lines.empty()) << "never during the call";
    f.driver.Step();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"initialized"}));

    const std::optional<Product> coins = sdk->FindProduct("com.tovak.coins.1");
    ASSERT_TRUE(coins);
    EXPECT_TRUE(coins->availableToPurchase);
    EXPECT_EQ(coins->localizedPrice, "4.99");
    EXPECT_EQ(coins->localizedPriceString, "$4.99");
    EXPECT_FALSE(sdk->FindProduct("com.tovak.bingocredits.1")->availableToPurchase) << "not in the table";
    EXPECT_FALSE(sdk->FindProduct("com.tovak.pack.1")) << "not registered";

    sdk->InitiatePurchase("com.tovak.bingocredits.1");
    sdk->InitiatePurchase("com.tovak.coins.1");
    EXPECT_TRUE(log.lines.empty());
    f.driver.Step();
    EXPECT_EQ(log.Take(),
              (std::vector<std::string>{"failed com.tovak.bingocredits.1 ProductUnavailable", "purchase com.tovak.coins.1"}));
    const GoogleReceipt receipt = Read(log.products.at(0));
    EXPECT_EQ(receipt.store, "GooglePlay");
    EXPECT_EQ(receipt.transactionId, log.products[0].transactionId);
    EXPECT_EQ(nlohmann::json::parse(receipt.json).at("productId"), "com.tovak.coins.1");
    EXPECT_TRUE(ReceiptSigner::Verify(sdk->PublicKey(), receipt.json, receipt.signature));
}

TEST(PurchasingTests, UnconfirmedPurchasesComeBackAtTheNextStartSignedWithItsKey) {
    LocalFixture f;
    std::string kept;
    std::string json;
    {
        auto sdk = f.Make(LocalPurchasingSdk::Sheet::BuyAtOnce);
        ReportLog log(*sdk);
        sdk->Initialize(LocalFixture::Definitions());
        f.driver.Step();
        sdk->InitiatePurchase("com.tovak.coins.1");
        sdk->InitiatePurchase("com.tovak.luckycoins.1");
        f.driver.Step();
        ASSERT_EQ(log.products.size(), 2u);
        sdk->ConfirmPendingPurchase(log.products[0]);
        kept = log.products[1].transactionId;
        json = Read(log.products[1]).json;
    }
    auto sdk = f.Make(LocalPurchasingSdk::Sheet::BuyAtOnce);
    ReportLog log(*sdk);
    sdk->Initialize(LocalFixture::Definitions());
    f.driver.Step();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"initialized", "purchase com.tovak.luckycoins.1"}));
    ASSERT_EQ(log.products.size(), 1u);
    EXPECT_EQ(log.products[0].transactionId, kept);
    const GoogleReceipt receipt = Read(log.products[0]);
    EXPECT_EQ(receipt.json, json) << "the same purchase data";
    EXPECT_TRUE(ReceiptSigner::Verify(sdk->PublicKey(), receipt.json, receipt.signature));

    sdk->ConfirmPendingPurchase(log.products[0]);
    auto third = f.Make(LocalPurchasingSdk::Sheet::BuyAtOnce);
    ReportLog thirdLog(*third);
    third->Initialize(LocalFixture::Definitions());
    f.driver.Step();
    EXPECT_EQ(thirdLog.Take(), (std::vector<std::string>{"initialized"})) << "a confirmed one never comes back";
}

TEST(PurchasingTests, TheSheetBuysOrCancelsAndRefusesASecondPurchase) {
    LocalFixture f;
    f.scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
    auto sdk = f.Make(LocalPurchasingSdk::Sheet::Shown);
    ReportLog log(*sdk);
    sdk->Initialize(LocalFixture::Definitions());
    f.driver.Step();
    log.Take();

    sdk->InitiatePurchase("com.tovak.coins.1");
    ASSERT_NE(sdk->Showing(), nullptr);
    EXPECT_EQ(sdk->Showing()->productLabel->Text(), "5,000 Coins");
    EXPECT_EQ(sdk->Showing()->priceLabel->Text(), "$4.99");
    sdk->InitiatePurchase("com.tovak.luckycoins.1");
    f.driver.Step();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"failed com.tovak.luckycoins.1 ExistingPurchasePending"}));
    sdk->Showing()->Cancel();
    f.driver.Step();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"failed com.tovak.coins.1 UserCancelled"}));
    EXPECT_EQ(sdk->LastStoreSpecificPurchaseErrorCode(), "UserCancelled");

    // Buy sits at the right of the sheet's bottom row: 200 right of the middle, 160 above the screen's bottom.
    sdk->InitiatePurchase("com.tovak.coins.1");
    f.world.Input().PressPointer({740, 160});
    f.driver.Step();
    f.world.Input().ReleasePointer({740, 160});
    f.driver.Step();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"purchase com.tovak.coins.1"}));
    f.driver.Step();
    EXPECT_EQ(f.world.FindObjectOfType<PurchaseSheetView>(), nullptr);
}

TEST(PurchasingTests, TheSheetIsDrawnOverTheGame) {
    LocalFixture f;
    Engine::Testing::HeadlessScreen screen(f.world, Engine::Testing::HeadlessScreen::Drawing::EachFrame);
    auto sdk = f.Make(LocalPurchasingSdk::Sheet::Shown);
    sdk->Initialize(LocalFixture::Definitions());
    f.driver.Step();
    sdk->InitiatePurchase("com.tovak.coins.1");
    f.driver.Step();
    ASSERT_TRUE(screen.Write("PurchaseSheetStandIn.png"));
    const auto pixels = screen.Target().ReadPixels();
    auto at = [&](int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * 1080 + static_cast<std::size_t>(x)) * 4;
        return std::vector<int>{pixels[i], pixels[i + 1], pixels[i + 2]};
    };
    const auto buy = at(740 - 120, 1920 - 160);
    EXPECT_GT(buy[1], 130) << "Buy is green";
    EXPECT_LT(buy[0], 80);
}

TEST(PurchasingTests, TheFakeKeepsDeliveredPurchasesPendingUntilConfirmed) {
    for (const StoreKind store : {StoreKind::GooglePlay, StoreKind::AppleAppStore}) {
        FakePurchasingSdk sdk(store);
        sdk.AddProduct("com.tovak.coins.1");
        ReportLog log(sdk);
        sdk.Initialize({{"com.tovak.coins.1", ProductType::Consumable}});
        EXPECT_FALSE(sdk.FindProduct("com.tovak.coins.1")) << "none before initialised";
        sdk.CompleteInitialize();
        const Product bought = sdk.DeliverPurchase("com.tovak.coins.1", "T-1");
        const nlohmann::json receipt = nlohmann::json::parse(bought.receipt);
        EXPECT_EQ(receipt.at("Store"), StoreName(store));
        EXPECT_EQ(receipt.at("TransactionID"), "T-1");
        sdk.CompleteInitialize();
        EXPECT_EQ(log.Take(), (std::vector<std::string>{"initialized", "purchase com.tovak.coins.1", "initialized",
                                                        "purchase com.tovak.coins.1"}));
        sdk.ConfirmPendingPurchase(bought);
        sdk.CompleteInitialize();
        EXPECT_EQ(log.Take(), (std::vector<std::string>{"initialized"}));
    }
}

}  // namespace
}  // namespace Tovak::Purchasing
