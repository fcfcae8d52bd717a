// The web-shop vendor's stand-in over HTTPS, as the web-shop layer and a browser reach it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "backend/LocalBackend.h"
#include "backend/areas/RewardArea.h"
#include "backend/areas/WebShopArea.h"
#include "net/HttpTransport.h"
#include "platform/core/TestDriver.h"
#include "protocol/api/RewardsListResponse.pb.h"

namespace Tovak::Backend {
namespace {

// The shop is a site of its own, so requests go to its address and not to the API endpoint, and
// they carry no session bearer.
class WebShopAreaTest : public ::testing::Test {
protected:
    // No body and an empty body are different things here: a GET leaves the optional unset. As the
    // callback fills a local, the method returns only after the pump has ended.
    Net::HttpTransferOutcome Send(const std::string& method, const std::string& path,
                                  std::optional<std::string> body = std::nullopt) {
        std::optional<Net::HttpTransferOutcome> outcome;
        transport.Start({backend.Environment().WebShopSiteUri + path,
                         method,
                         {"Content-Type: application/json"},
                         std::move(body)},
                        [&](Net::HttpTransferOutcome done) { outcome = std::move(done); });
        EXPECT_TRUE(driver.PumpIoUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(Net::HttpTransferOutcome{});
    }
    WebShopArea& Area() { return backend.Area<WebShopArea>(); }

    Core::TestDriver driver;
    LocalBackend backend;
    Net::HttpTransport transport{Net::HttpTransportOptions{backend.CertificatePem()}};
};

TEST_F(WebShopAreaTest, TheTokenServiceAnswersAsScriptedAndRecordsEachBody) {
    // The scripted answers are used up one per request, in order. Once both are spent, the service
    // goes back to issuing tokens.
    Area().ScriptTokenAnswers({WebShopArea::TokenAnswer::EmptyToken, WebShopArea::TokenAnswer::Unauthorized});
    struct Case {
        long status;
        std::string body;
    };
    // The first two are the scripted answers. The token number counts issued tokens and not
    // requests, so the third request gets shop-token-1.
    const std::vector<Case> cases = {
        {200, R"({"token":""})"},
        {401, R"({"error":"unauthorized"})"},
        {200, R"({"token":"shop-token-1","expires":3600})"},
        {200, R"({"token":"shop-token-2","expires":3600})"},
    };
    // Each body carries its index, from {"n":0} to {"n":3}, which lets the record below prove the
    // order as well as the count.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Net::HttpTransferOutcome reply =
            Send("POST", "api/v1/user-id/token", "{\"n\":" + std::to_string(i) + "}");
        EXPECT_EQ(reply.statusCode, cases[i].status) << i;
        EXPECT_EQ(reply.body, cases[i].body) << i;
    }
    // Requests answered with an empty token or a refusal are recorded too: four bodies, but only
    // two tokens.
    EXPECT_EQ(Area().TokenRequests(),
              (std::vector<std::string>{R"({"n":0})", R"({"n":1})", R"({"n":2})", R"({"n":3})"}));
    EXPECT_EQ(Area().Tokens(), (std::vector<std::string>{"shop-token-1", "shop-token-2"}));
}

TEST_F(WebShopAreaTest, ADirectPurchaseQueuesTheSkusBundleAsAWebStoreReward) {
    // The token in the query is recorded as a visit, while the plain address below gives the
    // store's front page.
    EXPECT_EQ(Send("GET", "?token=t-1").statusCode, 200);
    EXPECT_EQ(Area().ShopVisits(), std::vector<std::string>{"t-1"});
    EXPECT_NE(Send("GET", "").body.find("The web store."), std::string::npos);

    // The query values are percent-encoded: p%201 must come back as "p 1" in the purchase record,
    // and the redirect as a working link in the page.
    const Net::HttpTransferOutcome page = Send(
        "GET", "?user-id=p%201&purchase-sku=com.tovak.coins.1&redirect-url=vandrel%3A%2F%2Fwebstore-reward");
    EXPECT_EQ(page.contentType, "text/html; charset=utf-8");
    EXPECT_NE(page.body.find(R"(<a href="vandrel://webstore-reward">Back to the game</a>)"),
              std::string::npos);
    // Decoded, the SKU is <b> and the redirect ends in a quote and a bracket. Put into the page
    // unescaped, the first would open a tag and the second would end the href early.
    const Net::HttpTransferOutcome unknown =
        Send("GET", "?user-id=p%201&purchase-sku=%3Cb%3E&redirect-url=vandrel%3A%2F%2Fx%22%3E");
    EXPECT_NE(unknown.body.find("Nothing of that name is sold here."), std::string::npos);
    EXPECT_EQ(unknown.body.find("<b>"), std::string::npos);
    EXPECT_NE(unknown.body.find(R"(href="vandrel://x&quot;&gt;")"), std::string::npos)
        << "escaped: " << unknown.body;

    // The unknown SKU is recorded as a purchase as well, but with an empty reward id, so two
    // purchases leave a single pending reward.
    const std::vector<WebShopArea::DirectPurchase> bought = Area().DirectPurchases();
    ASSERT_EQ(bought.size(), 2u);
    EXPECT_EQ(bought[0].playerId, "p 1");
    EXPECT_TRUE(bought[1].rewardId.empty());
    const Api::RewardsListResponse pending = backend.Area<RewardArea>().Pending();
    ASSERT_EQ(pending.bonus_rewards_size(), 1);
    const Api::BonusReward& reward = pending.bonus_rewards(0);
    // The shared id ties the purchase to the reward that the reward area hands out.
    EXPECT_EQ(reward.reward_id(), bought[0].rewardId);
    EXPECT_EQ(reward.type(), Api::webstore);
    ASSERT_EQ(reward.web_store_reward_data().bundles_size(), 1);
    EXPECT_EQ(reward.web_store_reward_data().bundles(0).store_item_id(), "com.tovak.coins.1");
    EXPECT_GT(reward.web_store_reward_data().bundles(0).price(), 0.0f);
    EXPECT_GT(reward.payout_size(), 0) << "the catalogue bundle's items";
    EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Tovak::Backend
