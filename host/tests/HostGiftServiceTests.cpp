/*
 * Runs HostGiftService between a fake session and a fake room. Gift lists reach it through the
 * global Framework::Config, and the session's authorization event is its cue to read them, so a
 * new list has to be set before the event is raised. The second half checks both directions of
 * gift traffic: a notification raised by the room comes out of the service, and a gift sent
 * through the service shows up in the room's recorded calls.
 */
#include <gtest/gtest.h>

#include "framework/Config.h"
#include "host/HostGiftService.h"
#include "host/tests/HostTestFixture.h"
#include "net/testing/FakeApplicationApiService.h"
#include "protocol/api/GiftNotification.pb.h"
#include "protocol/common/ClientConfig.pb.h"
#include "room/contracts/testing/FakeRoomServices.h"

namespace Tovak::HostApplication::Testing {
namespace {

// A log-in's configuration with the gifts and their prices.
void LogInWithGifts(std::vector<std::pair<Api::ItemId, int>> gifts) {
    // The bare mutable_ calls mark both submessages as present though they stay empty, so the
    // configuration differs from one that lacks them.
    Api::ClientConfig config;
    config.mutable_ftue();
    config.mutable_slots_config();
    config.set_game_websocket_url("wss://room.invalid/socket");
    for (const auto& [id, price] : gifts) {
        Api::GiftItem* gift = config.add_gifts_config();
        gift->set_gift_id(id);
        gift->set_price_coins(price);
    }
    Framework::Config::SetClientConfig(&config);
}

TEST(HostGiftService, TheCatalogueIsTakenAgainAtEveryAuthorizationAndGiftsArePassedOn) {
    HostTestFixture fixture;
    auto room = std::make_shared<Application::FakeGiftService>();
    auto session = std::make_shared<Net::Testing::FakeApplicationApiService>();
    auto service = std::make_shared<HostGiftService>(room, room, session);
    service->Initialize();
    EXPECT_FALSE(service->Gifts().has_value()) << "nothing before the first log-in";

    LogInWithGifts({{Api::ThumbUpGift, 50}});
    session->OnAPIAuthorized().Raise();
    ASSERT_NE(service->GetGift(Api::ThumbUpGift), nullptr);
    EXPECT_EQ(service->GetGift(Api::ThumbUpGift)->price_coins(), 50);
    EXPECT_EQ(service->GetGift(Api::GoldenUnicornGift), nullptr);

    LogInWithGifts({{Api::ThumbUpGift, 70}, {Api::GoldenUnicornGift, 500}});
    session->OnAPIAuthorized().Raise();
    // Two entries, not three: the second list of two replaces the first list of one instead of
    // being added to it.
    EXPECT_EQ(service->Gifts()->size(), 2u);
    EXPECT_EQ(service->GetGift(Api::ThumbUpGift)->price_coins(), 70)
        << "a renewal's changed list, no restart";

    int received = 0;
    auto watching =
        service->GiftReceived().Connect([&](const std::shared_ptr<Api::GiftNotification>&) { ++received; });
    room->giftReceived.Raise(std::make_shared<Api::GiftNotification>());
    EXPECT_EQ(received, 1);
    service->SendGift(Api::ThumbUpGift, false, "Thumbs Up");
    EXPECT_EQ(room->calls->back(), "SendGift(ThumbUpGift, false, Thumbs Up)");
    service->Dispose();
    // No expectation follows: with the service disposed, this raise just has to get through
    // without a failure.
    session->OnAPIAuthorized().Raise();
}

}  // namespace
}  // namespace Tovak::HostApplication::Testing
