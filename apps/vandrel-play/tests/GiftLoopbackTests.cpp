// The room's gifts end to end: the game's compositions against the local back end's gifts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "apps/vandrel-play/tests/RoundLoopbackClient.h"
#include "backend/areas/GiftArea.h"
#include "backend/areas/RoomArea.h"
#include "bingo/BingoService.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Label.h"
#include "platform/rx/Observable.h"
#include "protocol/common/GiftItem.pb.h"
#include "protocol/common/UnlockableContentItem.pb.h"
#include "room/contracts/IGiftService.h"
#include "room/contracts/IGiftViewModel.h"
#include "room/views/gifts/GiftAnimationBadgeView.h"
#include "room/views/gifts/GiftAnimationView.h"
#include "room/views/gifts/GiftContainerItemView.h"
#include "room/views/gifts/GiftPopupView.h"
#include "room/views/gifts/GiftView.h"
#include "room/views/gifts/ThumbsUpButtonView.h"

namespace Tovak::RoundLoopback {
namespace {

using Framework::ApplicationState;
using ::testing::ElementsAre;

// Shown compares whole label texts with this, so it has to match the message on screen letter for
// letter.
constexpr const char* SendError = "The gift sending is currently unavailable.";

// A test calls EnterTheRoom first: until then the view model and view pointers below are null, and
// Coins dereferences one of them.
class GiftLoopbackTest : public ::testing::Test {
protected:
    // A destructor body runs before the members are destroyed, so the back end can still be asked
    // here. A request it did not know fails the test, whatever the body checked.
    ~GiftLoopbackTest() override { EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{}); }

    // Gives the player the coins, logs in and enters the back end's room.
    void EnterTheRoom(std::int64_t coins) {
        // The coins are given before the client starts because the log-in carries the balance,
        // which is compared with them below.
        Gifts().GiveCoins(coins);
        backend.Room().ScheduleRound(InSeconds(300));
        client.Start();
        ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); })) << Tail();
        client.Navigator()->PlayGame(client.BackendRoom());
        // Round() can still be null while the room loads, so it is tested before its id is read.
        ASSERT_TRUE(client.RunUntil([&] { return client.Round() != nullptr && client.Round()->RoundId(); }))
            << Tail();
        gifts = client.RoomService<Application::IGiftViewModel>();
        inventory = client.RoomService<Framework::IInventoryViewModel>();
        ASSERT_NE(gifts, nullptr);
        ASSERT_NE(inventory, nullptr);
        // The log-in brought the balance and the level.
        EXPECT_EQ(Coins(), coins);
        // The fixture does not set this level; it comes with the log-in. The "level=10" in the
        // expected purchase lines and the locked gift both rest on it.
        EXPECT_EQ(inventory->Level().Value(), 10);
        client.RunFor(Core::TimeSpan::FromSeconds(1));
        popUp = client.app.world.FindObjectOfType<Application::Views::GiftPopupView>();
        thumbs = client.app.world.FindObjectOfType<Application::Views::ThumbsUpButtonView>(true);
        ASSERT_NE(popUp, nullptr);
        ASSERT_NE(thumbs, nullptr);
    }
    std::int64_t Coins() const { return inventory->Coins().Value(); }
    std::string Tail() const { return Testing::RoundLoopbackClient::Tail(log, 30); }
    // Counted from the client driver's clock, the same one the log capture uses.
    std::string InSeconds(double seconds) {
        return (client.Driver().Clock().UtcNow() + Core::TimeSpan::FromSeconds(seconds)).ToIsoString();
    }
    Backend::GiftArea& Gifts() { return backend.Area<Backend::GiftArea>(); }
    // The sender on screen: the special gift's badge, or the ordinary gift's own name; empty for none.
    std::string Playing() const {
        // The loop returns at the first animation it finds, so one name stands for the whole
        // screen. An ordinary gift carries its own name text; any other takes the badge's, and
        // without a badge the item's enum name, such as "HeartGift", is given.
        for (auto* animation : client.app.world.FindObjectsOfType<Application::Views::GiftAnimationView>()) {
            if (auto* named = dynamic_cast<Application::Views::SimpleGiftAnimationView*>(animation)) {
                return named->_nameText->PlainText();
            }
            // The badge is looked up in the whole world and not under this animation, so the name
            // is right as long as one special gift plays at a time.
            if (auto* badge = client.app.world.FindObjectOfType<Application::Views::GiftAnimationBadgeView>()) {
                return badge->_nameText->PlainText();
            }
            return Api::ItemId_Name(animation->ItemId());
        }
        return {};
    }
    // Counts every label with exactly this text, so an expected 1 fails both when the message is
    // missing and when it shows twice.
    int Shown(const std::string& text) const {
        int count = 0;
        for (const Engine::Label* label : client.app.world.FindObjectsOfType<Engine::Label>()) {
            count += label->Text() == text ? 1 : 0;
        }
        return count;
    }

    // The order of these members matters: the environment and the client are built from the back
    // end, and the log from the client's clock. Destruction runs in reverse, so each goes before
    // what it was built from.
    Backend::LocalBackend backend;
    Testing::TestEnvironmentScope environment{backend.Environment()};
    Testing::RoundLoopbackClient client{backend};
    Application::Testing::AppLogCapture log{&client.Driver().Clock()};
    std::shared_ptr<Application::IGiftViewModel> gifts;
    std::shared_ptr<Framework::IInventoryViewModel> inventory;
    Application::Views::GiftPopupView* popUp = nullptr;
    Application::Views::ThumbsUpButtonView* thumbs = nullptr;
};

TEST_F(GiftLoopbackTest, APaidGiftIsChargedOnceAtTheCataloguePriceAndPlaysFromThePushWithThePlayersName) {
    EnterTheRoom(1000);
    ASSERT_TRUE(gifts->Gifts().has_value());
    EXPECT_EQ(gifts->Gifts()->size(), Backend::GiftArea::Catalogue().size()) << "the log-in's catalogue";
    popUp->Open();
    client.RunFor(Core::TimeSpan::FromSeconds(0.5));
    EXPECT_TRUE(client.RoomService<Application::IGiftService>()->IsPanelOpen());
    EXPECT_TRUE(client.Round()->IsUiOverlapped()) << "the open panel covers the round";
    Application::Views::GiftView* picker = popUp->_giftView.Get();
    for (Application::Views::GiftContainerItemView* cell : picker->Cells()) {
        // Switching the cell's toggle on picks the gift that the send button then sends, as the
        // recorded purchase confirms.
        if (cell->ItemId() == Api::HeartGift) {
            cell->Toggle()->SetIsOn(true);
        }
    }
    popUp->_sendButton->Press();
    std::string sender;
    // The name is kept in the lambda at the moment it is seen; asking Playing() again afterwards
    // could find the animation gone.
    ASSERT_TRUE(client.RunUntil([&] {
        sender = Playing();
        return !sender.empty();
    })) << Tail();
    EXPECT_EQ(sender, "Guest 1") << "the room's push plays it with the player's name";
    // The balance is waited for separately from the animation. The gift costs 30: 1000 - 30 = 970,
    // where a second charge would leave 940.
    ASSERT_TRUE(client.RunUntil([&] { return Coins() == 970; })) << Tail();
    EXPECT_THAT(Gifts().Purchases(), ElementsAre("HeartGift free=false room=room-1 level=10 -> 200 0"));
    EXPECT_EQ(backend.RequestsTo("/gifts/purchase-gift").size(), 1u);
    client.Shoot("gift-loopback", "gifts-loopback");
    popUp->Close();
    client.RunFor(Core::TimeSpan::FromSeconds(0.5));
    EXPECT_FALSE(client.Round()->IsUiOverlapped());
}

// The log-in's unlockable content locks the gift above the player's level in the picker.
TEST_F(GiftLoopbackTest, TheGiftAboveThePlayersLevelShowsItsLock) {
    EnterTheRoom(1000);
    popUp->Open();
    client.RunFor(Core::TimeSpan::FromSeconds(0.5));
    int checked = 0;
    for (Application::Views::GiftContainerItemView* cell : popUp->_giftView->Cells()) {
        // Both the cell's lock and its item may be null; either way the gift counts as unlocked.
        const Api::UnlockableContentItem* lock = cell->Locked() ? cell->Locked()->UnlockableItem() : nullptr;
        const bool lockedAbove = cell->ItemId() == Api::AstronautGift;
        EXPECT_EQ(lock != nullptr && lock->is_locked(), lockedAbove) << Api::ItemId_Name(cell->ItemId());
        EXPECT_EQ(cell->Toggle()->IsInteractable(), !lockedAbove) << Api::ItemId_Name(cell->ItemId());
        if (lockedAbove) {
            ASSERT_NE(lock, nullptr);
            EXPECT_EQ(lock->level(), Backend::GiftArea::LockedGiftLevel);
            EXPECT_TRUE(cell->Locked()->Object().ActiveSelf());
            ++checked;
        }
    }
    // Without this count the test would also pass with an empty picker or one lacking the locked
    // gift.
    EXPECT_EQ(checked, 1);
}

// A gift the server charged whose reply never comes: held past the time-out, or its connection (one kept
// from an earlier reply) closed without it. The error shows once, the gift went out once, and the counter
// shows what the server took.
class GiftReplyLostTest : public GiftLoopbackTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GiftReplyLostTest, TheErrorShowsOnceWithOneRequestAndTheServersBalance) {
    const bool held = GetParam();
    EnterTheRoom(100);
    // The fault is set before the gift goes out because it applies to the next purchase.
    if (held) {
        Gifts().HoldNextPurchaseReply();
    } else {
        backend.CloseAfterHandlingNext("/gifts/purchase-gift");
    }
    thumbs->SendGift();
    // The back end's record marks the purchase as handled. The 25 s after it outlast the client's
    // time-out when the reply is held.
    ASSERT_TRUE(client.PumpUntil([&] { return Gifts().Purchases().size() == 1; })) << Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(25));
    EXPECT_EQ(Shown(SendError), 1) << Tail();
    const std::vector<Net::Testing::RecordedRequest> sent = backend.RequestsTo("/gifts/purchase-gift");
    ASSERT_EQ(sent.size(), 1u) << "a spend is never sent again";
    // Above 1 means the connection had already carried another request, which the
    // closed-connection case is about.
    EXPECT_GT(sent[0].onConnection, 1u) << "on a kept connection";
    // The gift costs 10, so 100 becomes 90. No purchase reply brought that figure, so a counter
    // relying on the reply would still show 100.
    EXPECT_EQ(Coins(), 90) << "the counter shows what the server took";
}

INSTANTIATE_TEST_SUITE_P(Faults, GiftReplyLostTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // These become part of the test names, where GoogleTest allows no
                             // spaces or punctuation.
                             return info.param ? "HeldPastTheTimeOut" : "ClosedAfterTheCharge";
                         });

TEST_F(GiftLoopbackTest, RequestsPastTheClientsChecksAreRefusedAndTheBalanceStays) {
    EnterTheRoom(50);
    // The view model is called directly, past the picker and its locked toggles, so the refusals
    // come from the back end. Waiting for each record before the next send fixes the order of the
    // four lines.
    gifts->SendGift(Api::JackpotGift, false, "Jackpot");
    ASSERT_TRUE(client.PumpUntil([&] { return Gifts().Purchases().size() == 1; })) << Tail();
    gifts->SendGift(Api::GoldenUnicornGift, true, "Golden Unicorn");
    ASSERT_TRUE(client.PumpUntil([&] { return Gifts().Purchases().size() == 2; })) << Tail();
    // The same free gift again: the first is accepted, this one refused.
    gifts->SendGift(Api::GoldenUnicornGift, true, "Golden Unicorn");
    ASSERT_TRUE(client.PumpUntil([&] { return Gifts().Purchases().size() == 3; })) << Tail();
    gifts->SendGift(Api::AstronautGift, false, "Jet");
    ASSERT_TRUE(client.PumpUntil([&] { return Gifts().Purchases().size() == 4; })) << Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(2));
    EXPECT_THAT(Gifts().Purchases(), ElementsAre("JackpotGift free=false room=room-1 level=10 -> 400 10",
                                                 "GoldenUnicornGift free=true room=room-1 level=10 -> 200 0",
                                                 "GoldenUnicornGift free=true room=room-1 level=10 -> 400 10",
                                                 "AstronautGift free=false room=room-1 level=10 -> 400 33"));
    // Three gifts were refused and the accepted one was free, so nothing is taken from the 50.
    EXPECT_EQ(Coins(), 50);
}

TEST_F(GiftLoopbackTest, OthersGiftsPlayInTurnAndAnUnknownDownloadIsDropped) {
    EnterTheRoom(0);
    Gifts().SendOthersGifts();
    std::vector<std::string> played;
    int specialFrames = 0;
    ASSERT_TRUE(client.RunUntil(
        [&] {
            const std::string now = Playing();
            // A name is added only when it differs from the last one, so a gift seen over many
            // frames gives one entry. Two gifts in a row under one name would merge.
            if (!now.empty() && (played.empty() || played.back() != now)) {
                played.push_back(now);
            }
            // Equality with 40 takes the picture once, some way into the animation.
            if (now == "Ivy" && ++specialFrames == 40) {
                client.Shoot("gift-loopback-special", "gifts-loopback");
            }
            // Five names are not enough: the screen must be empty too, so the last gift has
            // finished.
            return played.size() == 5 && Playing().empty();
        },
        4000))
        << Tail();
    EXPECT_THAT(played, ElementsAre("Mara", "Ivy", "Ola", "Tom", "DownloadableGift"));
    EXPECT_TRUE(log.HasLineContaining("Unknown downloadable gift animation: 'Gifts/Downloadable/NoSuchGift', ignored.")) << Tail();
}

}  // namespace
}  // namespace Tovak::RoundLoopback
