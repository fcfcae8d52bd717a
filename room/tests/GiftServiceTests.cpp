/*
 * Runs the gift service against a fake transport, inventory and pop-up model, and checks the
 * catalogue, the range of items it sends, its reaction to an answer or a failure, the passing on
 * of received gifts and the panel flag. The fixture puts the log-in's configuration in place,
 * injects the pop-ups and starts the service; the tests then act as the server by answering,
 * failing or raising on the transport. The configuration is static state, which the fixture resets
 * before and after a test.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/Config.h"
#include "framework/contracts/GenericErrorPopupId.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "protocol/api/GiftNotification.pb.h"
#include "protocol/common/ClientConfig.pb.h"
#include "room/gifts/GiftService.h"
#include "room/tests/FakeGiftApiService.h"
#include "room/tests/VideoTestFixture.h"

namespace Tovak::Application::Testing {
namespace {

// Page and position place the entry in the catalogue; the tests tell two entries with the same id
// apart by price and name.
Api::GiftItem Entry(Api::ItemId id, int page, int position, int price, const std::string& name) {
    Api::GiftItem gift;
    gift.set_gift_id(id);
    gift.set_page(page);
    gift.set_position(position);
    gift.set_price_coins(price);
    gift.set_display_name(name);
    return gift;
}

// The gift service over the fake transport, the catalogue of the last log-in holding the thumbs-up twice
// (50 and 70 coins) and the unicorn.
struct GiftServiceFixture : VideoTestFixture {
    // The fakes are declared ahead of the service because its initialiser takes them, and members
    // are built in order of declaration.
    std::shared_ptr<FakeGiftApiService> api = std::make_shared<FakeGiftApiService>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> popUps =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<GiftService> service = std::make_shared<GiftService>(api, inventory);

    explicit GiftServiceFixture(bool withCatalogue = true) {
        // Clears what an earlier test may have left in the static configuration; with
        // withCatalogue false this reset state is what the service sees.
        Framework::Config::ResetToDefaults();
        if (withCatalogue) {
            Api::ClientConfig config;
            // Calling the mutable accessors marks these two messages as present, while their own
            // fields stay at the defaults.
            config.mutable_ftue();
            config.mutable_slots_config();
            config.set_game_websocket_url("wss://room.invalid/socket");
            *config.add_gifts_config() = Entry(Api::ThumbUpGift, 1, 0, 50, "Thumbs Up");
            *config.add_gifts_config() = Entry(Api::GoldenUnicornGift, 1, 1, 500, "Golden Unicorn");
            *config.add_gifts_config() = Entry(Api::ThumbUpGift, 2, 0, 70, "Second Thumb");
            Framework::Config::SetClientConfig(&config);
        }
        // The pop-ups come through Inject and not through the constructor, so this call goes
        // before Initialize.
        service->Inject(popUps);
        service->Initialize();
    }
    ~GiftServiceFixture() {
        // The service is stopped while the configuration it was started with is still set; the
        // reset follows.
        service->Dispose();
        Framework::Config::ResetToDefaults();
    }
    int Refreshes() const {
        int count = 0;
        // Counts just the refreshes asked for with false; other calls recorded by the inventory
        // leave the number alone.
        for (const std::string& call : *inventory->calls) {
            count += call == "UpdateInventory(false)" ? 1 : 0;
        }
        return count;
    }
};

// The thumbs-up stands at index 0 for 50 coins and at index 2 for 70. The list keeps both, in the
// order of the configuration, while a look-up by id stops at index 0 and so gives 50. An id
// outside the catalogue gives null.
TEST(GiftService, TheCatalogueIsTheLogInsAsItCameAndALookUpAnswersTheFirstEntry) {
    GiftServiceFixture f;
    ASSERT_TRUE(f.service->Gifts().has_value());
    ASSERT_EQ(f.service->Gifts()->size(), 3u);
    EXPECT_EQ((*f.service->Gifts())[2].display_name(), "Second Thumb");
    ASSERT_NE(f.service->GetGift(Api::ThumbUpGift), nullptr);
    EXPECT_EQ(f.service->GetGift(Api::ThumbUpGift)->price_coins(), 50);
    EXPECT_EQ(f.service->GetGift(Api::JackpotGift), nullptr);
}

// No configuration reads as an absent catalogue, not as an empty one, and a look-up still answers
// null.
TEST(GiftService, WithoutAConfigurationThereIsNoCatalogue) {
    GiftServiceFixture f(false);
    EXPECT_FALSE(f.service->Gifts().has_value());
    EXPECT_EQ(f.service->GetGift(Api::ThumbUpGift), nullptr);
}

TEST(GiftService, OnlyTheGiftRangeIsSentAndAnythingElseShowsThePopUpAndTheErrorLine) {
    struct Case {
        int id;
        bool sent;
        const char* name;
    };
    // The cases sit on both sides of both limits: 99 and 1000 are refused, 100 and 999 are sent,
    // so the range includes its ends. The name is what the error line would print for the id; 999
    // has no enum name, so its digits are used, and the line must be absent there.
    for (const Case c : {Case{99, false, "Gift"}, Case{1000, false, "PlayerFrame"}, Case{100, true, "ThumbUpGift"},
                         Case{999, true, "999"}}) {
        // A new fixture for the case, so that the sent list, the pop-ups and the log start empty
        // and the counts are 0 or 1.
        GiftServiceFixture f;
        f.service->SendGift(static_cast<Api::ItemId>(c.id), false, "x");
        EXPECT_EQ(f.api->sent.size(), c.sent ? 1u : 0u) << c.id;
        EXPECT_EQ(f.popUps->errorIds.size(), c.sent ? 0u : 1u) << c.id;
        if (!c.sent) {
            // Reading with at throws when the list is empty, which fails the test cleanly after
            // the count above has already failed.
            EXPECT_EQ(f.popUps->errorIds.at(0), Framework::GenericErrorPopupId::GiftSendError);
        }
        EXPECT_EQ(f.LogHas(std::string("Item '") + c.name + "' is not a gift."), !c.sent) << c.id;
    }
}

TEST(GiftService, ASuccessRefreshesTheInventoryOnceAndShowsNothing) {
    GiftServiceFixture f;
    f.service->SendGift(Api::ThumbUpGift, false, "Thumbs Up");
    EXPECT_EQ(f.api->sent, std::vector<std::string>{"ThumbUpGift free=false"});
    // Sending alone refreshes nothing; the refresh belongs to the server's answer. The index
    // passed to Answer picks the first request sent.
    EXPECT_EQ(f.Refreshes(), 0);
    f.api->Answer(0);
    EXPECT_EQ(f.Refreshes(), 1);
    EXPECT_TRUE(f.popUps->errorIds.empty());
}

TEST(GiftService, AFailureShowsThePopUpOnceRefreshesTheBalanceAndIsNotSentAgain) {
    GiftServiceFixture f;
    f.service->SendGift(Api::GoldenUnicornGift, true, "Golden Unicorn");
    f.api->Fail(0);
    // Still a single entry after the failure, so there was no second attempt. The free flag of the
    // call reaches the transport unchanged.
    EXPECT_EQ(f.api->sent, std::vector<std::string>{"GoldenUnicornGift free=true"});
    ASSERT_EQ(f.popUps->errorIds.size(), 1u);
    EXPECT_EQ(f.popUps->errorIds[0], Framework::GenericErrorPopupId::GiftSendError);
    // A failed send refreshes the inventory too, just as a successful one does, and in addition
    // shows the pop-up.
    EXPECT_EQ(f.Refreshes(), 1);
}

TEST(GiftService, ReceivedGiftsArePassedOnAsTheyComeUntilTheServiceGoes) {
    GiftServiceFixture f;
    std::vector<std::string> heard;
    Core::EventConnection listening = f.service->GiftReceived().Connect(
        [&heard](const std::shared_ptr<Api::GiftNotification>& gift) { heard.push_back(gift->name()); });
    // Ann comes twice on purpose: equal gifts in a row are both passed on, neither merged nor
    // dropped.
    for (const char* name : {"Ann", "Ann", "Bo"}) {
        auto gift = std::make_shared<Api::GiftNotification>();
        gift->set_name(name);
        f.api->received.Raise(gift);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"Ann", "Ann", "Bo"}));
    f.service->Dispose();
    // Raised after Dispose, this gift must not reach the listener, although the listener itself is
    // still connected to the service's event.
    f.api->received.Raise(std::make_shared<Api::GiftNotification>());
    EXPECT_EQ(heard.size(), 3u);
    // Starts the service again, so that the Dispose in the fixture's destructor has an Initialize
    // to match.
    f.service->Initialize();
}

// The flag is false from the start and then follows the last value reported.
TEST(GiftService, ThePanelStateFollowsThePopUp) {
    GiftServiceFixture f;
    EXPECT_FALSE(f.service->IsPanelOpen());
    f.service->PanelStateChanged(true);
    EXPECT_TRUE(f.service->IsPanelOpen());
    f.service->PanelStateChanged(false);
    EXPECT_FALSE(f.service->IsPanelOpen());
}

}  // namespace
}  // namespace Tovak::Application::Testing
