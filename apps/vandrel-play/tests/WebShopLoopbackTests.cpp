// The web shop as the game composes it (the local web-shop layer over the composition's HTTPS poster),
// against the vendor's stand-in on the loopback back end.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "apps/vandrel-play/tests/RoundLoopbackClient.h"
#include "backend/areas/RewardArea.h"
#include "backend/areas/WebShopArea.h"
#include "economy/contracts/IXsollaViewModel.h"
#include "economy/views/congrats/WebStoreCongratsPopupView.h"
#include "framework/Config.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/popups/GenericPopUpView.h"
#include "net/HttpTransport.h"
#include "platform/di/Context.h"
#include "platform/engine/device/Application.h"
#include "protocol/api/RewardsListResponse.pb.h"

namespace Tovak::RoundLoopback {
namespace {

using Backend::WebShopArea;
using Framework::ApplicationState;

// Brings a client to the lobby and gives the tests the shop it composed, a count of purchase
// returns, the pages handed to the browser and a way to fetch them. Opening a page and visiting it
// are separate steps: the back end learns of a visit or a purchase only when Browse fetches the
// address.
class WebShopLoopbackTest : public ::testing::Test {
protected:
    // The set-up is here rather than in a constructor because ASSERT_TRUE returns from the
    // function it is in, which a constructor does not allow.
    void SetUp() override {
        client.Start();
        ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); }));
        // Resolved from the running project's container, so the tests call the shop with the
        // game's own wiring behind it.
        shop = client.app.project->Context()->Container().Resolve<Application::IXsollaViewModel>();
        purchases = shop->OnWebstorePurchase().Connect([this] { ++returns; });
    }

    // The pages handed to the browser so far.
    std::size_t Pages() const { return client.app.urlOpener->Opened().size(); }
    // The page as a browser fetches it from the site.
    std::string Browse(const std::string& url) {
        // A transport apart from the game's, given the back end's certificate for the HTTPS
        // connection.
        Net::HttpTransport browser(Net::HttpTransportOptions{backend.CertificatePem()});
        std::optional<Net::HttpTransferOutcome> outcome;
        browser.Start({url, "GET", {}, std::nullopt},
                      [&](Net::HttpTransferOutcome done) { outcome = std::move(done); });
        // The result arrives through the callback, so the client is pumped until it is there. If
        // it never comes, the failure is recorded and an empty body returned instead of reading an
        // empty optional.
        EXPECT_TRUE(client.PumpUntil([&] { return outcome.has_value(); }));
        return outcome.has_value() ? outcome->body : std::string();
    }

    Backend::LocalBackend backend;
    Testing::TestEnvironmentScope environment{backend.Environment()};
    Testing::RoundLoopbackClient client{backend};
    // Takes the address of the client's clock, so it has to be declared after the client.
    Application::Testing::AppLogCapture log{&client.Driver().Clock()};
    std::shared_ptr<Application::IXsollaViewModel> shop;
    Core::EventConnection purchases;
    int returns = 0;
};

// The shop page opens with the stand-in's token; an empty token and a refusal open nothing and tell the
// player; the token is in no line the client writes.
TEST_F(WebShopLoopbackTest, TheShopOpensWithTheVendorsTokenAndFailuresTellThePlayer) {
    // A null error marks the row that must open a page. In the other rows error is text the log
    // must contain, and page is not read.
    struct Case {
        WebShopArea::TokenAnswer answer;
        std::string page;
        const char* error;
    };
    const std::string site = backend.Environment().WebShopSiteUri;
    const std::vector<Case> cases = {
        {WebShopArea::TokenAnswer::Token, "?token=shop-token-1", nullptr},
        {WebShopArea::TokenAnswer::EmptyToken, "",
         "[XsollaService] Error generating token: Invalid token response from server"},
        {WebShopArea::TokenAnswer::Unauthorized, "", "\nStatus Code: 401\n"},
        {WebShopArea::TokenAnswer::Malformed, "",
         "[XsollaService] Error generating token: Failed to parse response: the answer is not JSON"},
    };
    std::size_t popUps = client.OpenPopUps().size();
    // Token requests add up over the rows, one for each opening, so row i waits for i + 1 of them:
    // the malformed answer, at i = 3, waits for the fourth.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Scripted before the shop is opened, since the opening is what sends the token request.
        backend.Area<WebShopArea>().ScriptTokenAnswers({c.answer});
        const std::size_t pages = Pages();
        shop->OpenWebShop();
        ASSERT_TRUE(
            client.RunUntil([&] { return backend.Area<WebShopArea>().TokenRequests().size() == i + 1; }));
        // The wait above ends when the back end has the request, not when the client has dealt
        // with the answer. This second lets the page or the pop-up appear, and would also let a
        // page that must not open show itself.
        client.RunFor(Core::TimeSpan::FromSeconds(1));
        if (c.error == nullptr) {
            ASSERT_EQ(Pages(), pages + 1) << Testing::RoundLoopbackClient::Tail(log);
            // Dropping the last character of the site and adding a slash gives exactly one slash
            // before the query when the site ends in one.
            EXPECT_EQ(client.app.urlOpener->Opened().back(), site.substr(0, site.size() - 1) + "/" + c.page);
            EXPECT_NE(Browse(client.app.urlOpener->Opened().back()).find("The web store is open."),
                      std::string::npos);
            // The visit was made by the Browse call just above, and its token is the one carried
            // in the page's address.
            EXPECT_EQ(backend.Area<WebShopArea>().ShopVisits(), std::vector<std::string>{"shop-token-1"});
        } else {
            EXPECT_EQ(Pages(), pages) << c.error;
            EXPECT_TRUE(log.HasLineContaining(c.error)) << Testing::RoundLoopbackClient::Tail(log);
            ASSERT_EQ(client.OpenPopUps().size(), popUps + 1) << "SomethingWentWrong: " << c.error;
            // Closed and given time to go, so that the next row starts without this row's message.
            client.OpenPopUps().back()->Close();
            client.RunFor(Core::TimeSpan::FromSeconds(1));
        }
        // Counted again after each row, so the next one is measured against what is open at its
        // own start.
        popUps = client.OpenPopUps().size();
    }
    const std::string body = backend.Area<WebShopArea>().TokenRequests().at(0);
    // The match is on raw text: the country key has to follow the player's id directly, with no
    // spaces between.
    EXPECT_NE(body.find(R"("user":{"id":")" + Framework::Config::PlayerId() + R"(","country":)"),
              std::string::npos)
        << body;
    client.ExpectNoSecretLeft(log);
    for (const std::string& text : client.OutgoingTexts(log)) {
        EXPECT_EQ(text.find("shop-token-1"), std::string::npos) << text.substr(0, 300);
        EXPECT_EQ(text.find("cut-token-1"), std::string::npos) << text.substr(0, 300);
    }
    EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{});
}

// A direct purchase in the browser queues a web-store reward; the return link raises OnWebstorePurchase and
// the reward hub fetches it and shows it in the web store's congratulation. A SKU that carries query keys
// stays one value.
TEST_F(WebShopLoopbackTest, TheReturnLinkAfterADirectPurchaseFetchesItsReward) {
    shop->OpenWebDirectPurchase("a&redirect-url=x");
    ASSERT_EQ(Pages(), 1u);
    // The & and = inside the SKU must arrive as %26 and %3D. Left as they are, they would end the
    // SKU at "a" and put a second redirect-url in front of the game's own.
    EXPECT_NE(client.app.urlOpener->Opened()[0].find(
                  "&purchase-sku=a%26redirect-url%3Dx&redirect-url=vandrel%3A%2F%2Fwebstore-reward"),
              std::string::npos)
        << client.app.urlOpener->Opened()[0];
    // The page's text does not matter here; fetching it is what makes the back end record the
    // first purchase.
    Browse(client.app.urlOpener->Opened()[0]);

    shop->OpenWebDirectPurchase("com.tovak.coins.1");
    const std::string page = Browse(client.app.urlOpener->Opened().at(1));
    EXPECT_NE(page.find("Thank you for your purchase."), std::string::npos) << page;
    EXPECT_NE(page.find(R"(<a href="vandrel://webstore-reward">)"), std::string::npos)
        << "the way back: " << page;
    const std::vector<WebShopArea::DirectPurchase> bought = backend.Area<WebShopArea>().DirectPurchases();
    ASSERT_EQ(bought.size(), 2u);
    EXPECT_EQ(bought[0].sku, "a&redirect-url=x");
    EXPECT_EQ(bought[0].redirectUrl, "vandrel://webstore-reward");
    EXPECT_EQ(bought[0].playerId, Framework::Config::PlayerId());
    // The unknown SKU is recorded as a purchase but earns no reward, which is why just one reward
    // is pending below after two purchases.
    EXPECT_TRUE(bought[0].rewardId.empty()) << "nothing of that name is sold";
    ASSERT_FALSE(bought[1].rewardId.empty());
    // Read before the return link is followed, so it shows what the purchase alone has queued.
    const Api::RewardsListResponse pending = backend.Area<Backend::RewardArea>().Pending();
    ASSERT_EQ(pending.bonus_rewards_size(), 1);
    EXPECT_EQ(pending.bonus_rewards(0).type(), Api::webstore);
    EXPECT_EQ(pending.bonus_rewards(0).web_store_reward_data().bundles(0).store_item_id(),
              "com.tovak.coins.1");

    // Rewards may have been fetched before this point, so the test looks for growth over this
    // count rather than for a fixed number.
    const std::size_t fetches = backend.RequestsTo("/rewards/").size();
    ASSERT_TRUE(client.app.application.ActivateLink("vandrel://webstore-reward"));
    // No frame runs between the link and this check, so the event has to be raised inside
    // ActivateLink itself, and once only.
    EXPECT_EQ(returns, 1);
    ASSERT_TRUE(client.RunUntil([&] { return backend.RequestsTo("/rewards/").size() > fetches; }))
        << Testing::RoundLoopbackClient::Tail(log);
    EXPECT_TRUE(log.HasLineContaining("[XsollaService] Activated: vandrel://webstore-reward"));
    // The fetched reward shows in the web store's congratulation.
    ASSERT_TRUE(client.RunUntil([&] {
        for (auto* view :
             client.app.world.FindObjectsOfType<Application::Views::WebStoreCongratsPopupView>(false)) {
            // A view that exists but is inactive does not count as shown.
            if (view->Object().ActiveInHierarchy()) {
                return true;
            }
        }
        return false;
    })) << Testing::RoundLoopbackClient::Tail(log);
    EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Tovak::RoundLoopback
