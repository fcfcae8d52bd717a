// The gifts' endpoints of the local back end over HTTPS: the catalogue in the log-in and the server's own
// judgement of a purchase.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "backend/LocalBackend.h"
#include "backend/areas/GiftArea.h"
#include "backend/tests/BackendPost.h"
#include "net/HttpTransport.h"
#include "platform/core/TestDriver.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/GiftRequest.pb.h"

namespace Tovak::Backend {
namespace {

// Sends gift purchases over HTTPS to a back end in the same process and checks the status, the
// error code and the coins left after each. Buy posts the request, CodeOf takes the code from the
// reply's body, and Coins reads the back end's state directly. The cases run in order on one back
// end, so each expected balance rests on the purchases before it.
class GiftAreaTest : public ::testing::Test {
protected:
    Net::HttpTransferOutcome Buy(Api::ItemId gift, bool free = false, const std::string& room = "room-1") {
        Api::GiftRequest request;
        request.set_gift_id(gift);
        request.set_game_id(room);
        // A level far above the player's own, so that a back end which believed the request would
        // let the astronaut gift through.
        request.set_player_level(99);
        request.set_free_gift(free);
        return Testing::PostTo(driver, transport, backend, "gifts/purchase-gift", request.SerializeAsString());
    }
    static int CodeOf(const Net::HttpTransferOutcome& outcome) {
        // Parses without exceptions: a body that is not JSON gives a discarded value, which is no
        // object, and the code is then 0.
        const nlohmann::json body = nlohmann::json::parse(outcome.body, nullptr, false);
        return body.is_object() && body.contains("code") ? body["code"].get<int>() : 0;
    }
    std::int64_t Coins() {
        const std::lock_guard lock(backend.State().mutex);
        return backend.State().player.Amount(Api::Coins);
    }

    Core::TestDriver driver;
    LocalBackend backend;
    // Must stay below the back end, whose certificate it takes while the members are built in
    // order.
    Net::HttpTransport transport{Net::HttpTransportOptions{backend.CertificatePem()}};
    GiftArea& gifts = backend.Area<GiftArea>();
};

TEST_F(GiftAreaTest, ThePurchaseIsJudgedByTheServersOwnCatalogueLevelAndBalance) {
    gifts.GiveCoins(600);
    struct Case {
        const char* name;
        Api::ItemId gift;
        bool free;
        const char* room;
        int status;
        int code;
        std::int64_t coinsAfter;
    };
    // Refusals leave 580 coins untouched. The second free unicorn is refused, not charged,
    // although 580 would cover it: paid, it costs 580 - 80 = 500.
    const Case cases[] = {
        {"a paid gift at the catalogue's price", Api::SmileyGift, false, "room-1", 200, 0, 580},
        {"an unknown gift", Api::WowGift, false, "room-1", 400, 35, 580},
        {"a retired gift", static_cast<Api::ItemId>(GiftArea::RetiredGift), false, "room-1", 400, 36, 580},
        {"another room", Api::SmileyGift, false, "room-elsewhere", 400, 32, 580},
        {"a gift above the player's level, whatever the request says", Api::AstronautGift, false, "room-1", 400, 33,
         580},
        {"more than the balance", Api::JackpotGift, false, "room-1", 400, 10, 580},
        {"the free gift", Api::GoldenUnicornGift, true, "room-1", 200, 0, 580},
        {"a second free gift", Api::GoldenUnicornGift, true, "room-1", 400, 10, 580},
        {"the unicorn paid", Api::GoldenUnicornGift, false, "room-1", 200, 0, 80},
    };
    for (const Case& c : cases) {
        const Net::HttpTransferOutcome outcome = Buy(c.gift, c.free, c.room);
        EXPECT_EQ(outcome.statusCode, c.status) << c.name << ": " << outcome.body;
        EXPECT_EQ(CodeOf(outcome), c.code) << c.name;
        EXPECT_EQ(Coins(), c.coinsAfter) << c.name;
    }
    EXPECT_EQ(gifts.Purchases().size(), std::size(cases)) << "every request is recorded";
    EXPECT_EQ(gifts.Purchases()[0], "SmileyGift free=false room=room-1 level=99 -> 200 0");
    EXPECT_TRUE(backend.UnknownRequests().empty());
}

}  // namespace
}  // namespace Tovak::Backend
