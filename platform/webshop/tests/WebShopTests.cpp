/*
 * Checks LocalWebShopSdk against a scripted poster and a fake URL opener, then FakeWebShopSdk
 * itself. For token requests a test builds an Sdk, makes the request while the poster holds the
 * callback, and calls Answer to send an outcome back through the shop into the stored replies.
 * Page reports need a TestDriver instead, because they arrive when frames are stepped.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/TestDriver.h"
#include "platform/native/testing/FakeUrlOpener.h"
#include "platform/webshop/LocalWebShopSdk.h"
#include "platform/webshop/testing/FakeWebShopSdk.h"

namespace Tovak::WebShop {
namespace {

// Keeps each post until the test answers it.
class ScriptedPoster final : public IWebPoster {
public:
    PostId Post(WebPost post, std::function<void(WebPostOutcome)> onDone) override {
        posts.push_back(std::move(post));
        // Ids count up from 7, so the first post is 7 and the second 8, and the map's order is the
        // order of posting.
        open[next] = std::move(onDone);
        return next++;
    }
    void Cancel(PostId id) override {
        cancelled.push_back(id);
        open.erase(id);
    }
    void Answer(WebPostOutcome outcome) {
        // The lowest id is the oldest open post; at least one must be open. The callback is copied
        // out before its entry is erased, so it outlives the entry and may itself post or cancel.
        auto callback = open.begin()->second;
        open.erase(open.begin());
        callback(std::move(outcome));
    }

    std::vector<WebPost> posts;
    std::map<PostId, std::function<void(WebPostOutcome)>> open;
    std::vector<PostId> cancelled;
    PostId next = 7;
};

// One shop with its two collaborators, which are shared so that a test can still inspect them
// after sdk.reset().
struct Sdk {
    explicit Sdk(WebShopSettings settings)
        : sdk(std::make_unique<LocalWebShopSdk>(std::move(settings), poster, opener)) {}

    // Gives the reply only if it came during the call, otherwise none. The slot is shared with the
    // callback, so a later answer still lands in replies, at the index of its request.
    std::optional<WebShopReply> Request() {
        auto reply = std::make_shared<std::optional<WebShopReply>>();
        sdk->RequestToken(R"({"loginId":"l"})", [reply](WebShopReply answer) { *reply = std::move(answer); });
        replies.push_back(reply);
        return *reply;
    }

    std::shared_ptr<ScriptedPoster> poster = std::make_shared<ScriptedPoster>();
    std::shared_ptr<Native::FakeUrlOpener> opener = std::make_shared<Native::FakeUrlOpener>();
    // Declared after poster and opener: members are initialised in declaration order, and the
    // constructor passes both to the shop.
    std::unique_ptr<LocalWebShopSdk> sdk;
    std::vector<std::shared_ptr<std::optional<WebShopReply>>> replies;
};

// The first address ends in a slash, and the token request is still expected to have a single
// slash before its path.
const WebShopSettings Vendor{"https://login.vendor.example/", "https://shop.example"};

TEST(LocalWebShopSdkTests, WithoutSettingsEveryRequestFailsAtOnceAndNoPageOpens) {
    Sdk empty(WebShopSettings{});
    const std::optional<WebShopReply> reply = empty.Request();
    ASSERT_TRUE(reply.has_value()) << "answered inside the call";
    EXPECT_EQ(reply->result, WebRequestResult::ConnectionError);
    EXPECT_EQ(reply->statusCode, 0);
    EXPECT_EQ(reply->error, LocalWebShopSdk::NoTokenServiceError);
    EXPECT_TRUE(empty.poster->posts.empty());
    EXPECT_FALSE(empty.sdk->OpenPage("token=t", {}));
    EXPECT_TRUE(empty.opener->Opened().empty());
}

TEST(LocalWebShopSdkTests, TheTokenRequestPostsJsonToTheVendorsTokenPath) {
    Sdk shop(Vendor);
    EXPECT_FALSE(shop.Request().has_value());
    ASSERT_EQ(shop.poster->posts.size(), 1u);
    const WebPost& post = shop.poster->posts[0];
    EXPECT_EQ(post.url, "https://login.vendor.example/api/v1/user-id/token");
    EXPECT_EQ(post.headers, (std::vector<std::string>{"Content-Type: application/json", "Accept: */*"}));
    EXPECT_EQ(post.body, R"({"loginId":"l"})");
}

TEST(LocalWebShopSdkTests, OutcomesBecomeTheWebRequestsResults) {
    struct Case {
        const char* name;
        WebPostOutcome outcome;
        WebRequestResult result;
        long status;
        std::string error;
    };
    // A reply with a failing status is a ProtocolError whose text is built from the status, 401
    // giving "HTTP/1.1 401". A transport failure keeps the poster's own text and has status 0.
    const std::vector<Case> cases = {
        {"success", {false, "", 200, R"({"token":"t"})"}, WebRequestResult::Success, 200, ""},
        {"refused", {false, "", 401, "unauthorized"}, WebRequestResult::ProtocolError, 401, "HTTP/1.1 401"},
        {"server error", {false, "", 503, ""}, WebRequestResult::ProtocolError, 503, "HTTP/1.1 503"},
        {"no connection",
         {true, "Could not connect", 0, ""},
         WebRequestResult::ConnectionError,
         0,
         "Could not connect"},
    };
    for (const Case& c : cases) {
        Sdk shop(Vendor);
        shop.Request();
        shop.poster->Answer(c.outcome);
        ASSERT_TRUE(shop.replies[0]->has_value()) << c.name;
        const WebShopReply& reply = **shop.replies[0];
        EXPECT_EQ(reply.result, c.result) << c.name;
        EXPECT_EQ(reply.statusCode, c.status) << c.name;
        EXPECT_EQ(reply.error, c.error) << c.name;
        // The body must come through for failures as well, such as "unauthorized" in the 401 case.
        EXPECT_EQ(reply.body, c.outcome.body) << c.name;
    }
}

TEST(LocalWebShopSdkTests, ACancelledRequestAndOneLeftAtTheEndNeverAnswer) {
    Sdk shop(Vendor);
    int answers = 0;
    const auto id = shop.sdk->RequestToken("{}", [&](WebShopReply) { ++answers; });
    shop.sdk->RequestToken("{}", [&](WebShopReply) { ++answers; });
    shop.sdk->Cancel(id);
    EXPECT_EQ(shop.poster->cancelled, std::vector<IWebPoster::PostId>{7});
    // Cancel took post 7 only. Destroying the shop must cancel 8, which is still open, and must
    // not cancel 7 a second time.
    shop.sdk.reset();
    EXPECT_EQ(shop.poster->cancelled, (std::vector<IWebPoster::PostId>{7, 8}));
    EXPECT_TRUE(shop.poster->open.empty());
    EXPECT_EQ(answers, 0);
}

TEST(LocalWebShopSdkTests, PagesAreTheSitesRootWithTheQuery) {
    for (const std::string site : {"https://shop.example", "https://shop.example/"}) {
        // The token address is left empty, since opening a page needs only the site. Both
        // spellings of the site must give the same page address.
        Sdk shop({"", site});
        EXPECT_TRUE(shop.sdk->OpenPage("token=abc", {}));
        EXPECT_EQ(shop.opener->Opened(), std::vector<std::string>{"https://shop.example/?token=abc"}) << site;
    }
    Sdk refused({"", "javascript:alert(1)"});
    EXPECT_FALSE(refused.sdk->OpenPage("token=abc", {})) << "the opener's policy still holds";
}

// What became of a page handed over reaches the caller in a later frame, and never once the shop is gone.
TEST(LocalWebShopSdkTests, APageHandedOverReportsLaterWhetherItOpened) {
    struct Case {
        const char* name;
        bool failsLater;
        bool destroyed;
        std::vector<bool> reports;
    };
    const Case cases[] = {
        {"opened", false, false, {true}},
        {"no program opened it", true, false, {false}},
        {"the shop gone before the report", true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created before the shop, so it outlives the shop in each case and can still step frames
        // after the reset.
        Core::TestDriver driver;
        Sdk shop(Vendor);
        shop.opener->SetFailsLater(c.failsLater);
        std::vector<bool> reports;
        EXPECT_TRUE(shop.sdk->OpenPage("token=abc", [&reports](bool opened) { reports.push_back(opened); }));
        EXPECT_TRUE(reports.empty()) << "never during the call";
        if (c.destroyed) {
            // The page is handed over but no frame has run yet, so the pending report must be
            // dropped.
            shop.sdk.reset();
        }
        driver.StepFrames(2);
        EXPECT_EQ(reports, c.reports);
    }
}

TEST(FakeWebShopSdkTests, AnswersTheOldestOpenRequestAndRecordsPages) {
    FakeWebShopSdk fake;
    std::vector<std::string> bodies;
    const auto first = fake.RequestToken("a", [&](WebShopReply reply) { bodies.push_back(reply.body); });
    fake.RequestToken("b", [&](WebShopReply reply) { bodies.push_back(reply.body); });
    // With the first request cancelled, the oldest open one is "b": ReplyToken goes there, and
    // Fail then finds nothing left to answer.
    fake.Cancel(first);
    EXPECT_TRUE(fake.ReplyToken("t2"));
    EXPECT_FALSE(fake.Fail(401));
    EXPECT_EQ(bodies, std::vector<std::string>{R"({"token":"t2"})"});
    EXPECT_EQ(fake.OpenRequests(), 0);
    Core::TestDriver driver;
    std::vector<bool> reports;
    const auto report = [&reports](bool opened) { reports.push_back(opened); };
    EXPECT_TRUE(fake.OpenPage("q=1", report));
    // Set between the two pages: q=1 was already posted as opened and keeps that result, while q=2
    // reports false.
    fake.SetPagesFailLater(true);
    EXPECT_TRUE(fake.OpenPage("q=2", report));
    fake.SetPagesFail(true);
    EXPECT_FALSE(fake.OpenPage("q=3", report));
    EXPECT_TRUE(reports.empty());
    driver.StepFrames(1);
    EXPECT_EQ(reports, (std::vector<bool>{true, false})) << "a page not handed over reports nothing";
    EXPECT_EQ(fake.Pages(), (std::vector<std::string>{"q=1", "q=2", "q=3"}));
}

}  // namespace
}  // namespace Tovak::WebShop
