/*
 * Checks how the web-shop service turns app links, a configuration asset and token answers into
 * opened pages, purchase events and pop-ups. The fixture runs the real service against a fake SDK,
 * a fake pop-up view model and a hand-stepped loop, so a test decides when a load ends or time
 * passes. The usual order is Start, Load, a link or an open call, then an answer and a look at the
 * recorded pages, requests and log. The plain tests at the end check the JSON and payload records
 * without the service.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/offers/XsollaConfig.h"
#include "economy/offers/XsollaService.h"
#include "economy/offers/XsollaTokenRecords.h"
#include "economy/tests/EconomyTestSupport.h"
#include "framework/Config.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "platform/core/Base64.h"
#include "platform/core/Random.h"
#include "platform/core/TestDriver.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/device/Application.h"
#include "platform/webshop/testing/FakeWebShopSdk.h"

namespace Tovak::Application::Testing {
namespace {

using WebShop::FakeWebShopSdk;

// The vendor's links come back on the app's own scheme.
constexpr const char* VendorSchema = "vandrel://auth-webstore";
// A payload of the vendor's form: base64 of {"xsollaUid":"0123456789abcdef0123456789abcdef"}.
const std::string LinkPayload = Core::Base64::Encode(R"({"xsollaUid":"0123456789abcdef0123456789abcdef"})");

// Builds and injects the service but does not initialise it, so a test can still change the launch
// link, the player or the catalog before it calls Start.
class XsollaServiceTest : public ::testing::Test {
protected:
    // The static configuration outlives a test, so it is reset before the values are set. Project
    // 7 and merchant 9 differ, so swapping them would show in the exact request body compared
    // below.
    XsollaServiceTest() {
        Framework::Config::ResetToDefaults();
        Framework::Config::SetPlayerId("p-1");
        Framework::Config::CountryCode = "DE";
        auto config = std::make_shared<XsollaConfig>();
        config->ProjectId = 7;
        config->MerchantId = 9;
        config->LinkSchema = VendorSchema;
        config->LoginId = "login-1";
        catalog->Add<XsollaConfig>(std::string(XsollaConfig::Address), config);
        assets.AddCatalog(catalog);
        service->Inject(popUps);
    }
    // Dispose runs while the loop and the fakes still exist. The reset then keeps this player and
    // country out of later tests in the same process.
    ~XsollaServiceTest() override {
        service->Dispose();
        Framework::Config::ResetToDefaults();
    }

    void Start() {
        service->Initialize();
        purchases = service->OnWebstorePurchase().Connect([this] { ++returns; });
    }
    // The load's outcome arrives through the stepped loop, so the frames must run before a test
    // looks at the result. Load can be called again after a failure.
    void Load() {
        service->LoadConfig();
        driver.StepFrames(2);
    }
    // The operation payload of a token request's body.
    std::string PayloadOf(std::size_t request) const {
        const std::string& body = sdk->Requests().at(request).body;
        // The searched text is 20 characters long, so the sum points just past the opening quote
        // and the value runs to the next one. The payload must have been written as a string, not
        // as null.
        const auto at = body.find("\"operationPayload\":\"") + 20;
        return body.substr(at, body.find('"', at) - at);
    }

    // Members are destroyed in reverse order, so the driver stays first: the log uses its clock,
    // and the assets and the application use its loop.
    Core::TestDriver driver;
    LogCapture log{driver.Clock()};
    std::shared_ptr<Engine::AssetTypeRegistry> types = std::make_shared<Engine::AssetTypeRegistry>();
    Engine::AssetSystem assets{driver.Loop(), types};
    std::shared_ptr<Engine::AssetCatalog> catalog = std::make_shared<Engine::AssetCatalog>();
    std::shared_ptr<Engine::Application> application = std::make_shared<Engine::Application>(driver.Loop());
    std::shared_ptr<FakeWebShopSdk> sdk = std::make_shared<FakeWebShopSdk>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> popUps =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<XsollaService> service = std::make_shared<XsollaService>(sdk, application);
    Core::EventConnection purchases;
    int returns = 0;
};

TEST_F(XsollaServiceTest, TheReturnLinkIsAPrefixTestWithoutCase) {
    Start();
    Load();
    struct Case {
        const char* link;
        int returns;
    };
    // A path or a query after webstore-reward still counts. The last link agrees with the prefix
    // as far as it goes but lacks -reward, so it raises nothing.
    const std::vector<Case> cases = {
        {"vandrel://webstore-reward", 1},
        {"vandrel://WebStore-Reward", 1},
        {"vandrel://WEBSTORE-REWARD/done", 1},
        {"vandrel://webstore-reward?bundle=3", 1},
        {"vandrel://room/7", 0},
        {"vandrel://webstore", 0},
    };
    for (const Case& c : cases) {
        returns = 0;
        application->ActivateLink(c.link);
        EXPECT_EQ(returns, c.returns) << c.link;
    }
    EXPECT_TRUE(sdk->Requests().empty()) << "no link above is the vendor's";
    EXPECT_EQ(log.Count("INFO|[XsollaService] Activated: vandrel://room/7"), 1);
}

TEST_F(XsollaServiceTest, BeforeTheLoadOnlyTheLastLinkAndOneOpenRequestAreKept) {
    // Set before Start so that it is already there at Initialize. It is the first of three links;
    // room/7 and lobby both give way to webstore-reward, which is why a single Activated line is
    // expected below.
    ASSERT_TRUE(application->SetLaunchUrl("vandrel://room/7"));
    Start();
    application->ActivateLink("vandrel://lobby");
    application->ActivateLink("vandrel://webstore-reward");
    service->OpenWebShop();
    service->OpenWebShop();
    service->OpenWebShop();
    EXPECT_EQ(returns, 0);
    EXPECT_TRUE(sdk->Requests().empty());
    service->OpenWebDirectPurchase("com.tovak.coins.1");
    EXPECT_EQ(sdk->Pages().size(), 1u) << "the direct purchase needs no configuration";

    Load();
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_EQ(returns, 1) << "the second link, handled after the load";
    EXPECT_EQ(log.Count("[XsollaService] Activated: "), 1);
    ASSERT_EQ(sdk->Requests().size(), 1u) << "three open requests count as one";
    sdk->ReplyToken("tok-1");
    EXPECT_EQ(sdk->Pages().back(), "token=tok-1");
    // One page came from the direct purchase before the load and one from the token.
    EXPECT_EQ(sdk->Pages().size(), 2u);
}

TEST_F(XsollaServiceTest, AReturnLinkWithNobodyListeningIsDropped) {
    // Start would connect the listener, so Initialize is called directly. The event is not stored
    // for a later listener, unlike a link that arrives before the load.
    service->Initialize();
    Load();
    application->ActivateLink("vandrel://webstore-reward");
    purchases = service->OnWebstorePurchase().Connect([this] { ++returns; });
    driver.StepFrames(2);
    EXPECT_EQ(returns, 0);
}

TEST_F(XsollaServiceTest, TheTokenRequestCarriesTheConfigurationThePlayerAndAFreshPayload) {
    Framework::Config::CountryCode.clear();
    Start();
    Load();
    service->OpenWebShop();
    ASSERT_EQ(sdk->Requests().size(), 1u);
    const std::string payload = PayloadOf(0);
    // The whole body is compared, so member order counts as well as values. The payload is cut out
    // first because it is newly generated and cannot be known in advance. The cleared country must
    // appear as an empty string, not as null.
    EXPECT_EQ(
        sdk->Requests()[0].body,
        R"({"loginId":"login-1","settings":{"projectId":7,"merchantId":9},"user":{"id":"p-1","country":""},)"
        R"("operationPayload":")" +
            payload + R"("})");
    // The JSON text is 48 bytes: 14 before the id, 32 hex digits and 2 after. Base64 turns 3 bytes
    // into 4 characters, so 48 / 3 * 4 = 64 with no padding.
    EXPECT_EQ(payload.size(), 64u);
    EXPECT_TRUE(XsollaOperationPayload::IsWellFormed(payload));
    EXPECT_EQ(log.Count("INFO|[XsollaService]: Requesting token with payload: " + payload), 1);
}

// A link on the vendor's scheme leads to a token request whether or not its payload is usable. A
// well-formed payload goes into that request; otherwise an error is logged and a generated payload
// takes its place.
TEST_F(XsollaServiceTest, AVendorLinksPayloadServesExactlyOneRequest) {
    Start();
    Load();
    struct Case {
        std::string link;
        bool payloadTaken;
        const char* error;
    };
    // The second case has another letter case, a path and the payload as second parameter. In the
    // fourth the base64 and the JSON can be read, but chosen is not 32 hex digits.
    const std::vector<Case> cases = {
        {std::string(VendorSchema) + "?operationPayload=" + LinkPayload, true, nullptr},
        {"vandrel://AUTH-WEBSTORE/op?a=1&operationPayload=" + LinkPayload, true, nullptr},
        {std::string(VendorSchema), false,
         "ERROR|[XsollaService] No operationPayload found in the deep link URL with xsolla scheme"},
        {std::string(VendorSchema) + "?operationPayload=" + Core::Base64::Encode(R"({"xsollaUid":"chosen"})"),
         false, "ERROR|[XsollaService] The operationPayload of the deep link is not a well-formed payload"},
        {std::string(VendorSchema) + "?operationPayload=not-base64", false,
         "ERROR|[XsollaService] The operationPayload of the deep link is not a well-formed payload"},
    };
    for (const Case& c : cases) {
        log.Clear();
        // Requests pile up over the cases, two per pass, so first is 0, then 2, then 4.
        const std::size_t first = sdk->Requests().size();
        application->ActivateLink(c.link);
        ASSERT_EQ(sdk->Requests().size(), first + 1) << c.link;
        EXPECT_EQ(PayloadOf(first) == LinkPayload, c.payloadTaken) << c.link;
        EXPECT_EQ(PayloadOf(first).size(), 64u) << c.link;
        if (c.error != nullptr) {
            EXPECT_EQ(log.Count(c.error), 1) << c.link;
        }
        sdk->ReplyToken("tok");
        EXPECT_EQ(log.Count("INFO|[XsollaService] Token generated successfully"), 1) << c.link;
        EXPECT_EQ(sdk->Pages().back(), "token=tok") << c.link;

        service->OpenWebShop();
        EXPECT_NE(PayloadOf(first + 1), LinkPayload) << "the next request makes its own: " << c.link;
        // Answers the second request too, so that none is left open for the next pass.
        sdk->ReplyToken("tok");
    }
}

TEST_F(XsollaServiceTest, AFailedTokenRequestOpensNothingAndTellsThePlayer) {
    Start();
    Load();
    struct Case {
        const char* name;
        std::function<void()> answer;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"empty token", [&] { sdk->ReplyToken(""); }, "Invalid token response from server"},
        {"no object",
         [&] {
             sdk->Reply({WebShop::WebRequestResult::Success, 200, "", "[1]"});
         },
         "Invalid token response from server"},
        {"not json",
         [&] {
             sdk->Reply({WebShop::WebRequestResult::Success, 200, "", "<html>"});
         },
         "Failed to parse response: the answer is not JSON"},
        // The parser's own text would quote what it read.
        {"cut short after its token",
         [&] {
             sdk->Reply({WebShop::WebRequestResult::Success, 200, "", R"({"token":"secret-cut","expires":)"});
         },
         "Failed to parse response: the answer is not JSON"},
        {"refused", [&] { sdk->Fail(401, "unauthorized"); },
         "Request failed: HTTP/1.1 401\nStatus Code: 401\nResponse: unauthorized"},
        {"no answer in 10 s", [&] { driver.StepFrames(11, Core::TimeSpan::FromSeconds(1)); }, ""},
    };
    for (const Case& c : cases) {
        log.Clear();
        popUps->errorIds.clear();
        service->OpenWebShop();
        // The last case steps 11 frames of one second, which passes the 10 s limit without a
        // reply. Its expected message is empty, so the count below matches the line by its fixed
        // start and leaves the reason open.
        c.answer();
        driver.StepFrames(1);
        EXPECT_TRUE(sdk->Pages().empty()) << c.name;
        EXPECT_EQ(log.Count("ERROR|[XsollaService] Error generating token: " + c.message), 1) << c.name;
        EXPECT_EQ(
            popUps->errorIds,
            std::vector<Framework::GenericErrorPopupId>{Framework::GenericErrorPopupId::SomethingWentWrong})
            << c.name;
        EXPECT_EQ(sdk->OpenRequests(), 0) << c.name << ": a timed-out request is cancelled";
        // The answer that was cut short contains secret-cut, so an error quoting the body would be
        // caught here.
        for (const std::string& line : log.Lines()) {
            EXPECT_EQ(line.find("secret-"), std::string::npos) << line;
        }
    }
}

TEST_F(XsollaServiceTest, TheLaterTokenWinsAndNoTokenIsEverLogged) {
    Start();
    Load();
    service->OpenWebShop();
    service->OpenWebShop();
    // The second request is answered before the first. A page opens when its answer arrives, so
    // the pages follow the order of the answers, and the late token is still used.
    sdk->Reply(2, {WebShop::WebRequestResult::Success, 200, "", R"({"token":"secret-second","other":1})"});
    sdk->Reply(1, {WebShop::WebRequestResult::Success, 200, "", R"({"token":"secret-first"})"});
    EXPECT_EQ(sdk->Pages(), (std::vector<std::string>{"token=secret-second", "token=secret-first"}))
        << "each request opens the page once, with the token kept last";
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("secret-"), std::string::npos) << line;
    }
}

TEST_F(XsollaServiceTest, TheDirectPurchasePageEscapesThePlayerAndTheSku) {
    Framework::Config::SetPlayerId("p 1&x=y");
    Start();
    service->OpenWebDirectPurchase("a&redirect-url=x");
    // The & and = inside the sku become %26 and %3D, so its redirect-url stays part of the sku's
    // value and cannot act as a parameter. The real redirect is the app's return link.
    EXPECT_EQ(sdk->Pages(), std::vector<std::string>{"user-id=p%201%26x%3Dy&purchase-sku=a%26redirect-url%3Dx"
                                                     "&redirect-url=vandrel%3A%2F%2Fwebstore-reward"});
    EXPECT_TRUE(sdk->Requests().empty()) << "no token is asked for";
}

// With no browser to open it, or one handed the page that opened nothing, a page is not lost in silence:
// the player is told, once per attempt.
TEST_F(XsollaServiceTest, APageThatCannotBeOpenedIsToldToThePlayer) {
    const std::string told = std::string("Info: ") + XsollaService::PageNotOpenedTitle + ", " +
                             XsollaService::PageNotOpenedText + ", ";
    Start();
    Load();
    struct Case {
        const char* name;
        bool notHandedOver;
    };
    const Case cases[] = {{"not handed over", true}, {"handed over, then not opened", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popUps->shown.clear();
        const std::size_t pagesBefore = sdk->Pages().size();
        const int errorsBefore = log.Count("ERROR|[XsollaService] The web shop's page could not be opened");
        // Exactly one switch is on in each case: the first makes the hand-over itself fail, the
        // second lets it succeed and reports the failure later, which is why a frame is stepped
        // before the checks.
        sdk->SetPagesFail(c.notHandedOver);
        sdk->SetPagesFailLater(!c.notHandedOver);
        service->OpenWebShop();
        sdk->ReplyToken("secret-t");
        service->OpenWebDirectPurchase("sku-1");
        driver.StepFrames(1);
        EXPECT_EQ(sdk->Pages().size(), pagesBefore + 2);
        EXPECT_EQ(popUps->shown, (std::vector<std::string>{told, told}));
        EXPECT_EQ(log.Count("ERROR|[XsollaService] The web shop's page could not be opened"), errorsBefore + 2);
    }
}

TEST_F(XsollaServiceTest, APageReportedNotOpenedAfterTheServiceIsGoneTellsNothing) {
    sdk->SetPagesFailLater(true);
    // The fixture holds its own service until the end, so this test needs a separate one it can
    // let go. The two frames run after the reset, when the failure report is still due.
    auto gone = std::make_shared<XsollaService>(sdk, application);
    gone->Inject(popUps);
    gone->Initialize();
    gone->OpenWebDirectPurchase("sku-1");
    gone->Dispose();
    gone.reset();
    driver.StepFrames(2);
    // The page was handed over before the service went, so there was a failure to report.
    EXPECT_EQ(sdk->Pages().size(), 1u);
    EXPECT_TRUE(popUps->shown.empty());
    EXPECT_EQ(log.Count("ERROR|[XsollaService] The web shop's page could not be opened"), 0);
}

TEST_F(XsollaServiceTest, WithoutItsAssetTheServiceStaysUninitialisedAndKeepsRemembering) {
    // Takes the place of the configuration the fixture added at the same address.
    catalog->AddFailure(std::string(XsollaConfig::Address), "The bundle is damaged");
    Start();
    Load();
    EXPECT_FALSE(service->IsInitialized());
    EXPECT_GE(log.Count("ERROR|"), 1);
    application->ActivateLink("vandrel://webstore-reward");
    service->OpenWebShop();
    EXPECT_EQ(returns, 0);
    EXPECT_TRUE(sdk->Requests().empty());

    catalog->Add<XsollaConfig>(std::string(XsollaConfig::Address), std::make_shared<XsollaConfig>());
    Load();
    EXPECT_EQ(returns, 1) << "a later load handles what was kept";
    EXPECT_EQ(sdk->Requests().size(), 1u);
    // Any text starts with an empty prefix, so a bare prefix test would take this link for the
    // vendor's and make a second request.
    application->ActivateLink(std::string(VendorSchema) + "?operationPayload=" + LinkPayload);
    EXPECT_EQ(sdk->Requests().size(), 1u) << "an empty link prefix takes no link for the vendor's";
}

TEST(XsollaTokenRecordsTests, MissingTextsAreNullAndMembersKeepTheirOrder) {
    XsollaTokenRequest request;
    // A negative number and the largest 32-bit signed value must be written out unchanged.
    request.Settings = {-1, 2147483647};
    EXPECT_EQ(request.ToJson(), R"({"loginId":null,"settings":{"projectId":-1,"merchantId":2147483647},)"
                                R"("user":{"id":null,"country":null},"operationPayload":null})");
}

TEST(XsollaTokenRecordsTests, OnlyAPayloadOfTheVendorsFormIsWellFormed) {
    // The fixed seed gives the same payload on each run.
    Core::Random random(5);
    const std::string generated = XsollaOperationPayload::Generate(random);
    EXPECT_EQ(generated.size(), 64u);
    const std::optional<std::string> text = Core::Base64::Decode(generated);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->size(), 48u);
    EXPECT_TRUE(text->starts_with(R"({"xsollaUid":")"));
    struct Case {
        std::string payload;
        bool wellFormed;
    };
    // The 31-digit id gives 47 bytes, which base64 pads to the same 64 characters, so the encoded
    // length alone cannot reject it. The id ending in g has the right length and fails on that one
    // digit.
    const std::vector<Case> cases = {
        {generated, true},
        {Core::Base64::Encode(R"({"xsollaUid":"0123456789ABCDEF0123456789ABCDEF"})"), true},
        {Core::Base64::Encode(R"({"xsollaUid":"0123456789abcdef0123456789abcde"})"), false},
        {Core::Base64::Encode(R"({"xsollaUid":"0123456789abcdef0123456789abcdeg"})"), false},
        {Core::Base64::Encode(R"({"xsollaUid":"0123456789abcdef0123456789abcdef","x":1})"), false},
        {Core::Base64::Encode(R"( {"xsollaUid":"0123456789abcdef0123456789abcdef"})"), false},
        {generated.substr(0, 63), false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XsollaOperationPayload::IsWellFormed(c.payload), c.wellFormed) << c.payload;
    }
}

TEST(XsollaTokenRecordsTests, TheAnswersTokenIsReadAndAnythingElseIgnored) {
    EXPECT_EQ(XsollaTokenResponse::ReadToken(R"({"other":[1],"token":"t"})"), "t");
    // These bodies are all valid JSON, so they fail on the token and not in the parser.
    for (const char* body : {R"({"token":""})", R"({"token":5})", "{}", "null", "[]"}) {
        EXPECT_THROW(
            {
                try {
                    XsollaTokenResponse::ReadToken(body);
                } catch (const std::runtime_error& error) {
                    EXPECT_STREQ(error.what(), "Invalid token response from server") << body;
                    // EXPECT_THROW checks the type alone, so the message is compared in the
                    // handler. Without the rethrow it would see no exception and fail.
                    throw;
                }
            },
            std::runtime_error);
    }
}

}  // namespace
}  // namespace Tovak::Application::Testing
