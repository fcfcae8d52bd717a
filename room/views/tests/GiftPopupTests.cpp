/*
 * Works the gift pop-up and the thumbs-up button as a player would, then checks what they send,
 * show and log. A test first sets coins, unlock steps or locks on the fakes, then calls Open to
 * build the views over them; the view pointers are null until then. Results are read from the
 * fakes' call lists, from the state of the buttons and from log lines held in memory. The clock is
 * a manual one that moves as the driver runs, so the countdowns can be checked to a tenth of a
 * second.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/contracts/FeaturesUnlockSteps.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/input/Input.h"
#include "platform/native/testing/FakeUrlOpener.h"
#include "room/views/gifts/GiftCharityInfoView.h"
#include "room/views/tests/GiftViewsFixture.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;
using Steps = Framework::FeaturesUnlockSteps;

// The hands' balance: +1 for each "on", -1 for each "off".
int HandsBalance(const FakePostTutorialService& guide) {
    // A call is matched by how it begins, so arguments after the flag make no difference. Calls of
    // on, on, off give 1; zero means as many offs as ons.
    int balance = 0;
    for (const std::string& call : *guide.calls) {
        if (call.rfind("SetHandsActive(true", 0) == 0) {
            ++balance;
        } else if (call.rfind("SetHandsActive(false", 0) == 0) {
            --balance;
        }
    }
    return balance;
}

// Cell gives null for a gift without a cell and the result is used at once, so the gift must be in
// the catalogue and Open must have run.
void Choose(GiftViewsFixture& s, Api::ItemId gift) {
    s.Cell(gift)->Toggle()->SetIsOn(true);
}

TEST(GiftPopupTest, SendRestsTenSecondsCountingDownFromNineAfterTheFirstSecond) {
    GiftViewsFixture s;
    const Core::DateTime noon = Core::ManualClock::DefaultStart() + Core::TimeSpan::FromHours(12);
    s.f.driver.Clock().SetUtcNow(noon);
    s.Open();
    s.popUp->Open();
    s.Run(0.3);
    Choose(s, Api::SmileyGift);
    // Taken just before the press, because the rest is measured from here: the runs of 1, 2, 6.9
    // and 0.1 seconds below add up to exactly 10.
    const Core::DateTime sentAt = s.f.driver.Clock().UtcNow();
    s.popUp->_sendButton->Press();
    // The full list also fixes the order: the panel's opening is reported before the gift goes
    // out. The false says the gift is paid for, and Smile is its name in the catalogue.
    EXPECT_THAT(*s.gifts->calls, ElementsAre("PanelStateChanged(true)", "SendGift(SmileyGift, false, Smile)"));
    EXPECT_FALSE(s.popUp->_sendButton->Interactable());
    EXPECT_EQ(s.popUp->_sendButtonText->Text(), "SEND");
    s.Run(1);
    EXPECT_EQ(s.popUp->_sendButtonText->Text(), "9") << Core::TimeSpan(s.f.driver.Clock().UtcNow() - sentAt).TotalSeconds();
    s.Run(2);
    s.Shoot("gift-send-countdown");
    s.popUp->_sendButton->Press();
    EXPECT_EQ(s.Count(*s.gifts->calls, "SendGift(SmileyGift, false, Smile)"), 1) << "a tap while resting is dropped";
    // 9.9 seconds have now passed, and the 0.1 that is left still reads as 1. The last 0.1 ends
    // the rest.
    s.Run(6.9);
    EXPECT_EQ(s.popUp->_sendButtonText->Text(), "1");
    EXPECT_FALSE(s.popUp->_sendButton->Interactable());
    s.Run(0.1);
    EXPECT_EQ(s.popUp->_sendButtonText->Text(), "SEND");
    EXPECT_TRUE(s.popUp->_sendButton->Interactable());
    EXPECT_EQ(s.f.driver.Clock().UtcNow(), sentAt + Core::TimeSpan::FromSeconds(10));
    EXPECT_EQ(s.Logged("gift_sent"), 1);
    // One refresh in all, although the button was pressed twice.
    EXPECT_THAT(*s.inventory->calls, ElementsAre("UpdateInventory(false)"));
}

TEST(GiftPopupTest, TooFewCoinsSendNothingAndLeaveSendReady) {
    GiftViewsFixture s;
    // The Smile costs 20, so 15 coins are 5 short.
    s.inventory->coins.SetValue(15);
    s.Open();
    s.popUp->Open();
    s.Run(0.3);
    Choose(s, Api::SmileyGift);
    s.popUp->_sendButton->Press();
    EXPECT_EQ(s.Count(*s.gifts->calls, "SendGift(SmileyGift, false, Smile)"), 0);
    EXPECT_TRUE(s.popUp->_sendButton->Interactable());
    EXPECT_EQ(s.Logged("gift_sent"), 0);
    EXPECT_TRUE(s.inventory->calls->empty()) << "nothing is taken off locally either";
}

TEST(GiftPopupTest, TheFreeStepSendsTheChosenGiftFreeOnceSavesTheStepAndBalancesTheHands) {
    GiftViewsFixture s;
    // Replaces the Seen state the fixture starts with, and has to be in place before the views are
    // built and opened.
    s.unlocks->steps[Steps::GiftsChooseWindow] = FeatureUnlockStepStates::Active;
    // The Heart costs 30, so sending it with no coins shows that the free step does not depend on
    // the balance.
    s.inventory->coins.SetValue(0);
    s.Open();
    s.popUp->Open();
    EXPECT_TRUE(s.popUp->_stepShowUnicornGraphics->ActiveSelf());
    s.Run(0.3);
    Choose(s, Api::HeartGift);
    s.popUp->_sendButton->Press();
    EXPECT_EQ(s.Count(*s.gifts->calls, "SendGift(HeartGift, true, Heart)"), 1) << "free whatever was chosen";
    // A free send is logged as its unlock step and not as gift_sent, which the paid send in the
    // first test logs.
    EXPECT_EQ(s.Logged("gift_sent"), 0);
    EXPECT_EQ(s.Logged("gifts_unlock_step_3"), 1);
    EXPECT_EQ(s.unlocks->CheckStep(Steps::GiftsChooseWindow), FeatureUnlockStepStates::Seen);
    EXPECT_THAT(*s.unlocks->calls, ::testing::Contains("ForceSave"));
    // One send uses the step up, so the unicorn's cell has stopped being free while the pop-up is
    // still open.
    EXPECT_FALSE(s.Cell(Api::GoldenUnicornGift)->IsFree());
    EXPECT_FALSE(s.popUp->_stepShowUnicornGraphics->ActiveSelf());
    s.popUp->Close();
    // Read after Close, so that calls made while closing are counted too.
    EXPECT_EQ(HandsBalance(*s.postTutorial), 0);
    EXPECT_FALSE(s.gifts->IsPanelOpen());
}

TEST(GiftPopupTest, OpeningIsRefusedWhileTheGuideLocksTheHudAndTheTabEventsStopAtTwenty) {
    GiftViewsFixture s;
    s.Open();
    // Both flags are set for the refusal. Further down only the lock is lifted and the guide stays
    // active, which is enough to let the pop-up open.
    s.postTutorial->isActiveNow = true;
    s.postTutorial->isHudLocked = true;
    s.openButton->Press();
    EXPECT_TRUE(s.popUp->IsClosed());
    EXPECT_FALSE(s.gifts->IsPanelOpen());
    s.postTutorial->isHudLocked = false;
    // 21 rounds are one more than the limit of 20 for each event, so the last round still opens
    // and closes but adds no log line. The counts start from nothing because the fixture keeps its
    // preferences in a temporary folder.
    for (int i = 0; i < 21; ++i) {
        s.openButton->Press();
        EXPECT_FALSE(s.openButton->Interactable());
        s.popUp->Close();
        EXPECT_TRUE(s.openButton->Interactable());
    }
    EXPECT_EQ(s.Logged("gift_tab_open"), 20);
    EXPECT_EQ(s.Logged("gift_tab_closed"), 20);
    EXPECT_EQ(HandsBalance(*s.postTutorial), 0);
}

// The closed pop-up lies over the whole room: it must take none of the taps meant for what is under it
// (screen points are y up from the bottom).
TEST(GiftPopupTest, TheClosedPopUpLetsTapsThroughAndTheOpenOneTakesThem) {
    GiftViewsFixture s;
    // This test sends real pointer input, which needs an event system to reach the widgets; the
    // other tests call Press on the buttons directly.
    s.f.scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
    // Placed before Open, so that the pop-up joins the canvas after the cell.
    Engine::RectTransform& under = Kit::PlaceFromTop(s.canvas, "Cell", {0, 1000}, {300, 300});
    Engine::Button& cell = under.Object().AddComponent<Engine::Button>();
    cell.SetTargetGraphic(&Kit::AddImage(under, "UI/Panel", Kit::Palette::Gold));
    // The handler below holds a reference to this, so it is declared first and outlives the
    // connection.
    int taps = 0;
    Core::EventConnection counting = cell.OnClick().Connect([&taps] { ++taps; });
    s.Open();
    // A frame runs after the press and another after the release, so the input is seen down and
    // then up, which makes one click.
    const auto tap = [&s] {
        s.f.world.Input().PressPointer({540, 770});
        s.f.driver.Step();
        s.f.world.Input().ReleasePointer({540, 770});
        s.f.driver.Step();
    };
    tap();
    EXPECT_EQ(taps, 1) << "closed";
    s.popUp->Open();
    s.Run(0.5);
    tap();
    EXPECT_EQ(taps, 1) << "open: the pop-up takes it";
    s.popUp->Close();
    s.Run(0.5);
    tap();
    EXPECT_EQ(taps, 2) << "closed again";
}

TEST(GiftPopupTest, BuyCoinsOpensTheCoinStoreOnceUntilItAnswers) {
    GiftViewsFixture s;
    s.Open();
    s.popUp->Open();
    s.popUp->_buyButton->Press();
    // Ends the test here if the store was not opened, since the lines below index the first entry.
    ASSERT_EQ(s.store->openings.size(), 1u);
    EXPECT_EQ(s.store->openings[0].first, Framework::StoreType::Coins);
    EXPECT_FALSE(s.store->openings[0].second);
    EXPECT_FALSE(s.popUp->_buyButton->Interactable());
    // Running the kept callback is the store's answer. No frame runs before the next check, so the
    // button must be freed by the callback itself.
    s.store->closings[0](false);
    EXPECT_TRUE(s.popUp->_buyButton->Interactable());
}

TEST(GiftPopupTest, TheGiftButtonsAppearWithTheirStep) {
    GiftViewsFixture s;
    s.unlocks->steps[Steps::GiftsButtons] = FeatureUnlockStepStates::Off;
    s.Open();
    EXPECT_FALSE(s.openButton->Object().ActiveSelf());
    EXPECT_FALSE(s.thumbs->_sendGiftButton->Object().ActiveSelf());
    // The event names only the step, so the fake's state is changed first for anything that looks
    // the step up when it hears the event.
    s.unlocks->steps[Steps::GiftsButtons] = FeatureUnlockStepStates::Active;
    s.unlocks->onChangeToActive.Raise(Steps::GiftsButtons);
    EXPECT_TRUE(s.openButton->Object().ActiveSelf());
    EXPECT_TRUE(s.thumbs->_sendGiftButton->Object().ActiveSelf());
    EXPECT_TRUE(s.popUp->_stepShowButtonsGraphics->ActiveSelf());
    // Showing the hint is enough to mark the step Seen; the player has not pressed anything yet.
    EXPECT_EQ(s.unlocks->CheckStep(Steps::GiftsButtons), FeatureUnlockStepStates::Seen);
    s.popUp->_stepShowButtonsButton->Press();
    EXPECT_FALSE(s.popUp->_stepShowButtonsGraphics->ActiveSelf());
    EXPECT_EQ(HandsBalance(*s.postTutorial), 0);
    EXPECT_THAT(*s.unlocks->calls, ::testing::Contains("AnimationFinish"));
}

// The charity panel's links leave the game only as https addresses; its buttons hide it.
TEST(GiftPopupTest, TheCharityPanelOpensOnlyHttpsLinksAndItsButtonsHideIt) {
    GiftViewsFixture s;
    s.Open();
    s.popUp->Open();
    s.Run(0.3);
    // The argument true includes inactive objects in the search, so a hidden panel is found too.
    auto* panel = s.canvas.GetComponentInChildren<Views::GiftCharityInfoView>(true);
    auto* links = s.canvas.GetComponentInChildren<Views::GiftCharityInfoLinkView>(true);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(links, nullptr);
    auto opener = std::make_shared<Native::FakeUrlOpener>();
    links->Init(std::shared_ptr<Native::IUrlOpener>(opener));
    for (const char* refused : {"http://charity.example/gifts", "file:///etc/passwd", "javascript:alert(1)", ""}) {
        EXPECT_FALSE(links->OpenLink(refused)) << refused;
    }
    EXPECT_TRUE(links->OpenLink("https://charity.example/gifts"));
    // A list with this one address shows that none of the four refused strings reached the opener.
    EXPECT_EQ(opener->Opened(), std::vector<std::string>{"https://charity.example/gifts"});
    panel->Object().SetActive(true);
    s.Run(0.1);
    panel->_backButton->Press();
    EXPECT_FALSE(panel->Object().ActiveSelf());
}

TEST(ThumbsUpButtonTest, TwoTapsSendOneGiftAndTheButtonCountsDown) {
    GiftViewsFixture s;
    s.Open();
    // No frame passes between the two presses, so the first has to block the second at once.
    s.thumbs->_sendGiftButton->Press();
    s.thumbs->_sendGiftButton->Press();
    EXPECT_EQ(s.Count(*s.gifts->calls, "SendGift(ThumbUpGift, false, Thumbs Up)"), 1);
    EXPECT_FALSE(s.thumbs->_sendGiftButton->Interactable());
    EXPECT_EQ(s.Logged("thumb_up_pressed"), 1);
    EXPECT_EQ(s.Logged("gift_sent"), 1);
    EXPECT_EQ(s.thumbs->_sendButtonText->Text(), "");
    // 4 seconds into a rest of 10 leaves 6. The 6 seconds below complete it, and then the label is
    // empty and the button works again.
    s.Run(4);
    EXPECT_EQ(s.thumbs->_sendButtonText->Text(), "6");
    s.Shoot("gift-thumbs-up-cooldown");
    s.Run(6);
    EXPECT_EQ(s.thumbs->_sendButtonText->Text(), "");
    EXPECT_TRUE(s.thumbs->_sendGiftButton->Interactable());
    EXPECT_TRUE(s.inventory->calls->empty()) << "the button refreshes nothing itself";
}

TEST(ThumbsUpButtonTest, TooFewCoinsSendNothing) {
    GiftViewsFixture s;
    // One coin short of the 10 that the Thumbs Up costs. The press is then not logged either.
    s.inventory->coins.SetValue(9);
    s.Open();
    s.thumbs->_sendGiftButton->Press();
    EXPECT_EQ(s.Count(*s.gifts->calls, "SendGift(ThumbUpGift, false, Thumbs Up)"), 0);
    EXPECT_TRUE(s.thumbs->_sendGiftButton->Interactable());
    EXPECT_EQ(s.Logged("thumb_up_pressed"), 0);
}

}  // namespace
}  // namespace Tovak::Application::Testing
