// The CRM pop-ups' report endpoint of the local back end over HTTPS, as the client's transport reaches it.
#include <gtest/gtest.h>

#include <mutex>
#include <string>

#include "backend/BackendState.h"
#include "backend/LocalBackend.h"
#include "backend/tests/BackendPost.h"
#include "net/HttpTransport.h"
#include "platform/core/TestDriver.h"
#include "protocol/api/CRMPopupRequest.pb.h"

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

}  // namespace
}  // namespace Tovak::Backend
