/*
 * Checks the gift picker: the order of its cells, the gift chosen at first, locked and free cells,
 * and how icons are loaded and painted. The fixture's Open sets up the scene, optionally with a
 * callback that alters the picker, whereas popUp->Open brings the picker into sight. Icons load
 * only while their page shows, so tests open the pop-up, turn to the page and run the clock before
 * reading a cell. Until its icon has loaded, a cell's Gift is null.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/contracts/FeaturesUnlockSteps.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/testing/PaintedAhead.h"
#include "platform/engine/ui/Image.h"
#include "room/contracts/views/InfoBubbleView.h"
#include "room/contracts/views/LockedContentView.h"
#include "room/views/gifts/GiftItemView.h"
#include "room/views/gifts/GiftPageView.h"
#include "room/views/tests/GiftViewsFixture.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;
using Steps = Framework::FeaturesUnlockSteps;

// Pages are numbered from 1 here, and a page that does not exist makes at() throw.
std::vector<std::string> PageOf(const Views::GiftView& picker, int page) {
    std::vector<std::string> names;
    for (const auto& cell : picker.Pages().at(page)->Gifts()) {
        names.push_back(Api::ItemId_Name(cell->ItemId()));
    }
    return names;
}

// The check covers the label's parents too, since a label that is active itself is still out of
// sight under an inactive one. A missing label counts as not shown.
bool Shown(const Engine::Label* label) {
    return label != nullptr && label->Object().ActiveInHierarchy();
}

TEST(GiftPickerTest, CellsGoByPageThenPositionAndTheThumbsUpIsChosenOnceItsIconArrives) {
    GiftViewsFixture s;
    s.Open();
    ASSERT_EQ(s.picker->PageCount(), 3);
    EXPECT_THAT(PageOf(*s.picker, 1),
                ElementsAre("ThumbUpGift", "SmileyGift", "HeartGift", "CoffeeCupGift", "BalloonGift",
                            "FireworkGift", "GoldenUnicornGift", "CoinDropGift"));
    EXPECT_THAT(PageOf(*s.picker, 2), ElementsAre("PartyGift", "JackpotGift"));
    EXPECT_THAT(PageOf(*s.picker, 3), ElementsAre("AstronautGift", "CatGift"));
    s.Run(0.2);
    EXPECT_EQ(s.Cell(Api::ThumbUpGift)->Gift(), nullptr) << "a closed pop-up loads nothing";
    s.popUp->Open();
    s.Run(0.2);
    Views::GiftContainerItemView* thumb = s.Cell(Api::ThumbUpGift);
    ASSERT_NE(thumb->Gift(), nullptr) << "the icon loaded while its page showed";
    EXPECT_EQ(s.picker->SelectedGift(), thumb);
    EXPECT_EQ(thumb->_coinPriceLabel->Text(), "10");
    EXPECT_EQ(s.Cell(Api::CoinDropGift)->_coinPriceLabel->Text(), "1,500");
    EXPECT_EQ(s.Cell(Api::PartyGift)->Gift(), nullptr) << "a page out of sight loads nothing";
    // ShowPage counts from 0, unlike PageOf: ShowPage(1) brings up the page with PartyGift, which
    // PageOf reads as page 2.
    s.picker->ShowPage(1);
    s.Run(0.2);
    EXPECT_NE(s.Cell(Api::PartyGift)->Gift(), nullptr);
}

TEST(GiftPickerTest, ALockedCellShowsItsLevelAndBubbleAndALevelRiseOpensIt) {
    GiftViewsFixture s;
    s.Open();
    s.popUp->Open();
    s.picker->ShowPage(2);
    s.Run(0.4);
    Views::GiftContainerItemView* jet = s.Cell(Api::AstronautGift);
    EXPECT_TRUE(jet->Locked()->Object().ActiveSelf());
    EXPECT_EQ(jet->Locked()->_levelText->Text(), "LVL 7");
    EXPECT_FALSE(Shown(jet->_coinPriceLabel.Get()));
    EXPECT_FALSE(jet->Toggle()->Interactable());
    // The cat is on the same page and stays open, so the lock belongs to the cell and not to the
    // page.
    EXPECT_TRUE(s.Cell(Api::CatGift)->Toggle()->Interactable());

    jet->Locked()->_button->Press();
    InfoBubbleView* bubble = s.picker->_infoBubble.Get();
    EXPECT_TRUE(bubble->Object().ActiveSelf());
    EXPECT_EQ(bubble->_infoLabel->Text(), "Reach level 7 to unlock");
    // World positions are compared, so the result does not depend on which parents the bubble and
    // the lock have.
    EXPECT_EQ(bubble->Object().Transform().Position(), jet->Locked()->Object().Transform().Position());
    s.Run(0.3);
    s.Shoot("gift-locked-bubble");

    // Level 7 is exactly the level the cell asks for, so reaching it is enough. No frame runs
    // before the checks, so the cell has to follow the level's change at once.
    s.inventory->level.SetValue(7);
    EXPECT_TRUE(jet->Toggle()->Interactable()) << "without reopening";
    EXPECT_TRUE(Shown(jet->_coinPriceLabel.Get()));
}

TEST(GiftPickerTest, TheTutorialPickerLetsOnlyTheThumbsUpBeChosen) {
    GiftViewsFixture s;
    s.Open([&s] { s.picker->_isTutorial = true; });
    for (Views::GiftContainerItemView* cell : s.picker->Cells()) {
        // Comparing the two conditions checks both directions: the thumbs-up must be selectable
        // and every other cell must not be.
        EXPECT_EQ(cell->Toggle()->Interactable(), cell->ItemId() == Api::ThumbUpGift)
            << Api::ItemId_Name(cell->ItemId());
    }
}

TEST(GiftPickerTest, WhileTheFreeStepIsNotSeenTheUnicornIsChosenAndFreeAndASinglePageSkipsTheStep) {
    {
        GiftViewsFixture s;
        // The step is set before Open, so the picker finds it active when it starts.
        s.unlocks->steps[Steps::GiftsChooseWindow] = FeatureUnlockStepStates::Active;
        s.Open();
        s.popUp->Open();
        // By now the thumbs-up's icon has had time to load, which is the moment that would
        // otherwise make it the chosen gift.
        s.Run(0.4);
        Views::GiftContainerItemView* unicorn = s.Cell(Api::GoldenUnicornGift);
        EXPECT_EQ(s.picker->SelectedGift(), unicorn) << "the thumbs-up's icon does not take the choice back";
        EXPECT_TRUE(unicorn->IsFree());
        EXPECT_TRUE(Shown(unicorn->_freeText.Get()));
        EXPECT_FALSE(Shown(unicorn->_coinPriceLabel.Get()));
        s.Shoot("gift-picker-free-unicorn");
    }
    {
        GiftViewsFixture s;
        s.unlocks->steps[Steps::GiftsChooseWindow] = FeatureUnlockStepStates::Off;
        // Both gifts are on page 1, at positions 0 and 1, so the picker has a single page. Opening
        // it moves the step from Off to Seen, and the unicorn is not free.
        s.gifts->gifts =
            std::vector<Api::GiftItem>{GiftEntry(Api::ThumbUpGift, 1, 0, 10, "Thumbs Up"),
                                       GiftEntry(Api::GoldenUnicornGift, 1, 1, 500, "Golden Unicorn")};
        s.Open();
        EXPECT_EQ(s.unlocks->CheckStep(Steps::GiftsChooseWindow), FeatureUnlockStepStates::Seen);
        EXPECT_FALSE(s.Cell(Api::GoldenUnicornGift)->IsFree());
    }
}

// An icon's picture is painted as it arrives and kept: the picker opened again, or its page turned back to,
// draws it without painting it anew.
TEST(GiftPickerTest, AnIconIsPaintedAsItArrivesAndKept) {
    GiftViewsFixture s;
    s.Open();
    s.popUp->Open();
    s.Run(0.2);
    const Views::GiftItemView* icon = s.Cell(Api::HeartGift)->Gift();
    ASSERT_NE(icon, nullptr);
    const auto* image = dynamic_cast<const Engine::Image*>(icon->TargetGraphic());
    // A dynamic_cast of a null pointer gives null, so this one assertion covers a missing graphic,
    // a graphic of another type and an image without a sprite.
    ASSERT_TRUE(image != nullptr && image->Sprite() != nullptr);
    const std::shared_ptr<Engine::Texture>& picture = image->Sprite()->Texture();
    EXPECT_TRUE(picture->HoldsPixels()) << "painted before anything drew it";
    EXPECT_FALSE(picture->ReleasePainted()) << "a renderer that stops drawing it lets nothing go";
}

// The picker's own pictures (its cells' frames, rims and price coins) are painted ahead once the room starts
// and kept, so the picker's opening paints only the gifts' icons, which load as their cells show.
TEST(GiftPickerTest, ThePickersOwnPicturesArePaintedAheadAndKept) {
    GiftViewsFixture s;
    s.Open();
    // Comparing with an empty list rather than a count makes a failure print the entries that were
    // found.
    EXPECT_EQ(Engine::Testing::PicturesNotPaintedAheadAndKept(s.picker->Object()),
              std::vector<std::string>{});
}

TEST(GiftPickerTest, AnIconLoadIsTriedFourTimesTwoSecondsApart) {
    GiftViewsFixture s;
    // The failure is registered before Open, and the callback below points the smile's entry at
    // that address, so its first load already fails.
    s.catalog->AddFailure("Gifts/Icons/Broken", "the bundle is damaged");
    s.Open([&s] {
        for (auto& entry : s.picker->_giftCollection->_entryItems) {
            if (entry.itemId == Api::SmileyGift) {
                entry.assetAddress = "Gifts/Icons/Broken";
            }
        }
    });
    s.popUp->Open();
    s.Run(0.1);
    EXPECT_EQ(s.Logged("the bundle is damaged"), 1);
    s.Run(1.8);
    EXPECT_EQ(s.Logged("the bundle is damaged"), 1);
    s.Run(0.3);
    EXPECT_EQ(s.Logged("the bundle is damaged"), 2);
    // The tries fall at about 0, 2, 4 and 6 s. By now some 12 s have passed, so a fifth try at 8 s
    // would have been logged; the count of 4 shows that the loading gives up.
    s.Run(10);
    EXPECT_EQ(s.Logged("the bundle is damaged"), 4);
    EXPECT_TRUE(s.Cell(Api::SmileyGift)->_loaderState->ActiveSelf()) << "it keeps its loader";
}

}  // namespace
}  // namespace Tovak::Application::Testing
