// The CRM pop-ups' report endpoint of the local back end over HTTPS, as the client's transport reaches it.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <utility>

#include "backend/BackendState.h"
#include "backend/LocalBackend.h"
#include "backend/tests/BackendPost.h"
#include "net/HttpTransport.h"
#include "platform/core/TestDriver.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/CRMPopupRequest.pb.h"
#include "protocol/api/CRMPopupsResponse.pb.h"

namespace Tovak::Backend {
namespace {

class CrmAreaTest : public ::testing::Test {
protected:
    void Report(Api::CRMPopupUserAction action) {
        Api::CRMPopupRequest request;
        request.set_popup_id("crm-rate-show");
        request.set_action(action);
        EXPECT_EQ(Testing::PostTo(driver, transport, backend, "dips", request.SerializeAsString()).statusCode, 200);
    }
    std::int64_t Amount(Api::ItemId item) const {
        std::lock_guard lock(backend.State().mutex);
        return backend.State().player.Amount(item);
    }

    Core::TestDriver driver;
    LocalBackend backend;
    Net::HttpTransport transport{Net::HttpTransportOptions{backend.CertificatePem()}};
};

// The vote on the rate-the-show pop-up pays its thank-you gift once (the pop-up then leaves the list).
TEST_F(CrmAreaTest, TheRateShowVotePaysItsGiftOnce) {
    const std::int64_t coins = Amount(Api::Coins);
    const std::int64_t credits = Amount(Api::BingoCredits);
    Report(Api::button_click);
    EXPECT_EQ(Amount(Api::Coins), coins + 500);
    EXPECT_EQ(Amount(Api::BingoCredits), credits + 5);
    Report(Api::button_click);
    EXPECT_EQ(Amount(Api::Coins), coins + 500) << "paid once";
}

// Closed without a vote, it pays nothing, and a vote after the close finds no pop-up to pay for.
TEST_F(CrmAreaTest, TheRateShowClosedWithoutAVotePaysNothing) {
    const std::int64_t coins = Amount(Api::Coins);
    Report(Api::popup_close);
    Report(Api::button_click);
    EXPECT_EQ(Amount(Api::Coins), coins);
}

// The log-in's pop-up greets a player with no rounds before this run "Welcome", a returning one "Welcome
// back", as GET "dips" answers it.
TEST_F(CrmAreaTest, TheLogInPopUpWelcomesANewPlayerAndWelcomesBackAReturningOne) {
    const auto welcomeName = [this] {
        const Net::HttpTransferOutcome outcome = Testing::GetFrom(driver, transport, backend, "dips");
        EXPECT_EQ(outcome.statusCode, 200) << outcome.body;
        Api::CRMPopupsResponse reply;
        EXPECT_TRUE(Api::Parse(outcome.body, reply));
        for (const Api::CRMPopup& popup : reply.popups()) {
            if (popup.popup_id() == "crm-welcome") {
                return popup.popup_name();
            }
        }
        return std::string("none");
    };
    const std::pair<int, std::string> cases[] = {{0, "Welcome"}, {1, "Welcome back"}, {3, "Welcome back"}};
    for (const auto& [rounds, name] : cases) {
        {
            std::lock_guard lock(backend.State().mutex);
            backend.State().player.roundsPlayed = rounds;
        }
        EXPECT_EQ(welcomeName(), name) << rounds << " rounds played";
    }
}

}  // namespace
}  // namespace Tovak::Backend
