// The pull-tab party's part of the local back end over HTTPS: the tokens that cards bought in a round give,
// and the log-in's card-multiplier table that says so.
#include <gtest/gtest.h>

#include <string>

#include "backend/LocalBackend.h"
#include "backend/areas/PullTabArea.h"
#include "backend/areas/RoomArea.h"
#include "backend/tests/BackendPost.h"
#include "net/HttpTransport.h"
#include "platform/core/TestDriver.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/AuthorizationRequest.pb.h"
#include "protocol/api/AuthorizationResponseV2.pb.h"
#include "protocol/api/PurchaseCardRequest.pb.h"
#include "protocol/api/PurchaseCardResponse.pb.h"
#include "protocol/common/MultiplierConfigItem.pb.h"

namespace Tovak::Backend {
namespace {

// Buys cards before and during a pull-tab event and compares the tokens earned with the rate the
// log-in announces. Purchases and log-ins go over the transport, while the event is started and
// the tokens are read directly on the back end's area. The order of steps carries the test: the
// purchase before the event gives the base count that the later one is measured against.
class PullTabAreaTest : public ::testing::Test {
protected:
    // Uses EXPECT and not ASSERT because a fatal assertion returns without a value, which a
    // function returning T does not allow.
    template <class T>
    T Parsed(const Net::HttpTransferOutcome& outcome) {
        T reply;
        EXPECT_EQ(outcome.statusCode, 200) << outcome.body;
        EXPECT_TRUE(Api::Parse(outcome.body, reply));
        return reply;
    }
    // The count returned is a running total for the round, so a caller subtracts the earlier count
    // to learn what one purchase dealt.
    int BuyCards(int multiplier) {
        Api::PurchaseCardRequest buy;
        buy.set_card_package_id("pack-2");
        buy.set_multiplier(multiplier);
        const auto reply = Parsed<Api::PurchaseCardResponse>(Testing::PostTo(
            driver, transport, backend,
            "rounds/" + backend.Area<RoomArea>().RoundId() + "/purchase-card-package", Api::Encode(buy)));
        return reply.cards_size();
    }
    Api::AuthorizationResponseV2 LogIn() {
        return Parsed<Api::AuthorizationResponseV2>(Testing::PostTo(
            driver, transport, backend, "authorization/v2", Api::Encode(Api::AuthorizationRequest())));
    }
    PullTabArea& Area() { return backend.Area<PullTabArea>(); }

    Core::TestDriver driver;
    LocalBackend backend;
    Net::HttpTransport transport{Net::HttpTransportOptions{backend.CertificatePem()}};
};

TEST_F(PullTabAreaTest, CardsBoughtWhileTheEventRunsGiveTheTokensTheLogInsTableCarries) {
    EXPECT_EQ(LogIn().authorization_response().configs().multipliers_size(), 0) << "no event, no table";
    const int before = BuyCards(1);
    EXPECT_EQ(Area().Tokens(), 0);
    Area().StartEvent(PullTabArea::Week, 0);
    // Held by value on purpose: LogIn returns a temporary, and a reference into it would dangle
    // after this statement.
    const auto configs = LogIn().authorization_response().configs();
    ASSERT_EQ(configs.multipliers_size(), 1) << "one entry: the multiplier feature stays as it was";
    EXPECT_EQ(configs.multipliers(0).multiplier(), 1);
    EXPECT_EQ(configs.multipliers(0).pull_tokens_reward(), 25);
    // The reply holds all the round's cards; only those dealt during the event give tokens.
    const int dealt = BuyCards(1) - before;
    // Without this check, a purchase that dealt nothing would pass the next line as 0 equal to 0.
    // With four cards dealt, the next line expects 100 tokens.
    ASSERT_GT(dealt, 0);
    EXPECT_EQ(Area().Tokens(), 25 * dealt);
}

}  // namespace
}  // namespace Tovak::Backend
