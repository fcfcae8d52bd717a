/*
 * Checks what the bingo API asks of its session, using a fake that records each request instead of
 * sending it. Make builds the service on that fake, a call is subscribed to, and the recorded
 * path, method, body and retry flag are compared. The remaining tests cover calls that send
 * nothing and a switch that follows the session's configuration.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "net/tests/BingoApiTestSupport.h"
#include "protocol/MessageText.h"
#include "protocol/api/ApplyLuckyRocketRequest.pb.h"
#include "protocol/api/ApplyLuckyRocketResponse.pb.h"
#include "protocol/api/BingoCallRequest.pb.h"
#include "protocol/api/PurchaseCardRequest.pb.h"

namespace Tovak::Net::Testing {
namespace {

TEST_F(BingoApiTest, RoundCallsPostToTheirPathsAndSpendingOnesAreNotSentAgain) {
    Make();
    // The level shows up again as "playerLevel":8 in the instant win body. The coin booster's body
    // does not carry it.
    inventory->level.SetValue(8);
    struct Case {
        std::function<Rx::Observable<Rx::Unit>()> call;
        std::string path;
        // True when the request may be sent again even though the server may already have received
        // it. Here that holds for the bingo call alone.
        bool retryAfterDelivery;
        // The body's text form; empty for none.
        std::string body;
    };
    // The slash in "r/1" has to become %2F, or the id would split into two path segments. The
    // answer index moves up by one on the way out, so answer 0 is sent as 1.
    const std::vector<Case> cases = {
        {[&] { return service->PurchaseCardPackage("r/1", Api::PurchaseCardRequest()).AsUnitObservable(); },
         "rounds/r%2F1/purchase-card-package", false, "{}"},
        {[&] { return service->BingoCall("r1", Api::BingoCallRequest()).AsUnitObservable(); },
         "rounds/r1/bingo-call", true, "{}"},
        {[&] {
             return service->ExecuteCoinBooster("r1", "c1", {true, false}).AsUnitObservable();
         },
         "rounds/r1/execute-booster", false,
         R"({"boosterName":"coins_booster","cardId":"c1","daubs":[true,false]})"},
        {[&] { return service->ExecuteInstantWinBooster("r1", "c1", {false}).AsUnitObservable(); },
         "rounds/r1/execute-booster", false,
         R"({"boosterName":"instant_win","cardId":"c1","daubs":[false],"playerLevel":8})"},
        {[&] { return service->SendShowGameAnswer("g1", "q2", 0); }, "live-show-game/g1/q2", false,
         R"({"answerIndex":1})"},
        {[&] { return service->SpinMiniGame().AsUnitObservable(); }, "minigame/spin", false, ""},
        {[&] { return service->Spin(Api::SlotGameId(1), 25).AsUnitObservable(); }, "slots/spin", false,
         R"({"slotGameId":"goldvale","betPerLine":25})"},
    };
    for (const Case& item : cases) {
        // Cleared for each case, so that requests[0] is the request of this call.
        session->requests.clear();
        Rx::Testing::Recorder<Rx::Unit> reply;
        reply.Watch(item.call()).AddTo(subscriptions);
        EXPECT_EQ(reply.values.size(), 1u) << item.path;
        ASSERT_EQ(session->requests.size(), 1u) << item.path;
        const FakeApplicationApiService::Request& sent = session->requests[0];
        EXPECT_EQ(sent.path, item.path);
        EXPECT_EQ(sent.method, Framework::HttpApiMethod::POST) << item.path;
        EXPECT_EQ(sent.retryAfterDelivery, item.retryAfterDelivery) << item.path;
        // An empty message gives "{}" while a request without a body gives "", so the two stay
        // distinct.
        EXPECT_EQ(sent.body ? Api::ToJson(*sent.body) : "", item.body) << item.path;
    }
}

TEST_F(BingoApiTest, TheDecoratorsCallsAreNotThisClasssAndALuckyDaubSendsNothing) {
    Make();
    // These two throw during the call itself, so no subscription is needed to see the error.
    EXPECT_THROW(service->GetNextBooster(), std::logic_error);
    EXPECT_THROW(service->IsBoosterApplicable(Api::ItemId(6), 0), std::logic_error);
    Rx::Testing::Recorder<std::shared_ptr<Api::ApplyLuckyRocketResponse>> lucky;
    lucky.Watch(service->ApplyLuckyDaub("r1", Api::ApplyLuckyRocketRequest())).AddTo(subscriptions);
    ASSERT_EQ(lucky.values.size(), 1u);
    // A size of zero means that no field is set: the caller gets a default reply, not a null
    // pointer.
    EXPECT_EQ(lucky.values[0]->ByteSizeLong(), 0u);
    EXPECT_TRUE(session->requests.empty());
}

TEST_F(BingoApiTest, TheMiniGameSwitchFollowsTheBaseClientConfiguration) {
    auto config = std::make_shared<BaseClientConfig>();
    config->IsMiniGameEnabled = true;
    session->baseClientConfig = config;
    Make();
    EXPECT_TRUE(service->IsMiniGameEnabled());
    auto off = std::make_shared<BaseClientConfig>();
    session->baseClientConfig = off;
    // The new configuration is in place before the event is raised, so a handler that reads it
    // from the session finds the new one.
    session->BaseClientConfigUpdated().Raise();
    EXPECT_FALSE(service->IsMiniGameEnabled());
}

}  // namespace
}  // namespace Tovak::Net::Testing
