/*
 * Steps the boosters panel and its booster lesson through simulated time and checks what is
 * dimmed, raised and stored at each moment. A filled meter starts the lesson's half-second wait,
 * the first press on the slide applies the booster, the reply raises the marked cells over the
 * dimming, and the second press begins the way out. Each test or case builds its own fixture, so a
 * stored flag doesn't carry over. Begin has to run before the helpers that look at the slide or
 * the overlay, because they dereference the lesson it creates.
 */
#include <gtest/gtest.h>

#include <string>

#include "bingo/views/cells/CardCellView.h"
#include "bingo/views/tests/BoostersFixture.h"
#include "protocol/ItemIdExtensions.h"

namespace Tovak::BingoClient {
namespace {

using Api::ItemId;

const std::string InstantWinFlag = "BoosterTutorial.InstantWinBooster.Flag";

// The boosters panel and the lesson over two cards, the guide allowing the instant-win lesson.
struct Lesson : Testing::BoostersFixture {
    BoosterTutorialSlideView& Slide() const { return *lesson->_boosterTutorialSlides[0]; }
    Engine::Animator& Overlay() const { return *lesson->_backgroundOverlay; }
    int CellOrder(int card, int cell) const {
        return Card(card).Cell(cell)->_cellValueTexts[0]->SortingOrder();
    }
    int Applies() const {
        int count = 0;
        for (const std::string& call : *boosters->calls) {
            // Compares the whole text, so other calls in the fake's log don't add to the count.
            count += call == "ApplyBooster" ? 1 : 0;
        }
        return count;
    }
    // Fills the meter and steps until the panel reports the booster ready, which starts the lesson's wait.
    void ReadyBooster(ItemId item) {
        NextBooster(item);
        CallBall(1);
        for (int daub = 0; daub < NeededDaubs; ++daub) {
            CountDaub();
        }
        // Stops on the frame where the lesson starts waiting, so a caller's Advance counts from
        // there. The cap of 120 frames, about two seconds against a fill of one, ends the loop if
        // the lesson doesn't start.
        for (int frame = 0; frame < 120 && !lesson->IsLessonRunning(); ++frame) {
            f.driver.Step();
        }
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(lesson->IsLessonRunning());
        ASSERT_EQ(State(), BoosterMeterViewState::BoosterAvailable);
    }
    void Begin(bool settingOn) {
        // Set before the panel and the lesson exist, so both start with it in place. The panel
        // goes first because the lesson is injected from the context it creates.
        guide->shouldShowBoosterTutorial = settingOn;
        StartPanel();
        StartLesson();
    }
    // The first tap applied; the reply marks cell 8 of the first card and cell 4 of the second.
    void ShowAndApply() {
        ReadyBooster(ItemId::InstantWinBooster);
        // Past the half-second wait, so the slide is up when its button is pressed.
        Advance(0.55);
        Slide()._closeButton->Press();
        auto effects = Daubs({{cardModels[0]->cardId, {8}}, {cardModels[1]->cardId, {4}}});
        boosters->applyBoosterToCards.Raise(&effects);
    }
};

struct BoosterTutorialViewTests : ::testing::Test, Lesson {};

TEST_F(BoosterTutorialViewTests,
       DimsHalfASecondAfterReadyRaisesTheMarkedCellsAndPutsThemBackASecondAfterTheEnd) {
    Begin(true);
    ReadyBooster(ItemId::InstantWinBooster);
    // 0.45 s and then 0.1 s more bracket the half-second wait: nothing shows at 0.45 s, and the
    // overlay and slide are up at 0.55 s.
    Advance(0.45);
    EXPECT_FALSE(Overlay().Object().ActiveSelf());
    EXPECT_FALSE(Slide().Object().ActiveSelf());
    Advance(0.1);
    EXPECT_TRUE(Overlay().Object().ActiveSelf());
    EXPECT_EQ(Overlay().GetInteger("state"), BoosterTutorialView::OverlayShown);
    EXPECT_TRUE(Slide().Object().ActiveSelf());
    EXPECT_EQ(storage->ints[InstantWinFlag], 1);
    EXPECT_EQ(analytics.Sent(Framework::AnalyticsHook::instantwin_booster_onboarding_triggered).size(), 1u);
    EXPECT_EQ(Applies(), 0);

    // The ready signal again while the slide is up starts no second lesson.
    guide->PowerUpReady();
    // Longer than the wait, so a second lesson would have begun by now; state 0 shows the slide
    // hasn't moved on.
    Advance(0.6);
    EXPECT_EQ(Slide().CurrentState(), 0);

    Slide()._closeButton->Press();
    EXPECT_EQ(Applies(), 1) << "the first tap applies through the guide";
    EXPECT_EQ(Slide()._animator->GetInteger("state"), 1);
    auto effects = Daubs({{cardModels[0]->cardId, {8}}, {cardModels[1]->cardId, {4}}});
    boosters->applyBoosterToCards.Raise(&effects);
    EXPECT_EQ(CellOrder(0, 8), CardCellView::TopSpriteOrder);
    EXPECT_EQ(CellOrder(1, 4), CardCellView::TopSpriteOrder);
    // Cell 4 was marked on the second card only, so the same cell here keeps its order: raising
    // goes by card and cell together.
    EXPECT_EQ(CellOrder(0, 4), CardCellView::DefaultSpriteOrder);

    Slide()._closeButton->Press();
    EXPECT_EQ(Overlay().GetInteger("state"), BoosterTutorialView::OverlayLeaving);
    EXPECT_EQ(lesson->CurrentSlide(), nullptr);
    // The slide is no longer current, yet the lesson counts as running until the cells are back.
    // The checks at 0.9 s and 1.1 s bracket that second.
    EXPECT_TRUE(lesson->IsLessonRunning());
    Advance(0.9);
    EXPECT_EQ(CellOrder(0, 8), CardCellView::TopSpriteOrder);
    EXPECT_FALSE(Overlay().Object().ActiveSelf()) << "the dimming faded out";
    Advance(0.2);
    EXPECT_EQ(CellOrder(0, 8), CardCellView::DefaultSpriteOrder);
    EXPECT_EQ(CellOrder(1, 4), CardCellView::DefaultSpriteOrder);
    EXPECT_FALSE(lesson->IsLessonRunning());

    // The slide stays up in its last state until the next ready signal finds it shown and clears it.
    EXPECT_TRUE(Slide().Object().ActiveSelf());
    guide->PowerUpReady();
    Advance(0.6);
    EXPECT_FALSE(Slide().Object().ActiveSelf());
    EXPECT_FALSE(Overlay().Object().ActiveSelf());
    EXPECT_FALSE(lesson->IsLessonRunning());
}

TEST(BoosterTutorialView, ShowsNothingWithoutASlideOrWithTheSettingOffStoringTheFlagOnlyForTheSlide) {
    struct Case {
        ItemId item;
        bool settingOn;
        bool flagStored;
    };
    // The double daub has no slide, so nothing is stored even with the setting on. The instant win
    // has one, and its flag is stored although the setting keeps the slide away.
    for (const Case& c :
         {Case{ItemId::DoubleDaubBooster, true, false}, Case{ItemId::InstantWinBooster, false, true}}) {
        SCOPED_TRACE(Api::ItemIdExtensions::ToText(c.item));
        Lesson s;
        s.Begin(c.settingOn);
        s.ReadyBooster(c.item);
        s.Advance(0.6);
        EXPECT_FALSE(s.Overlay().Object().ActiveSelf());
        EXPECT_FALSE(s.Slide().Object().ActiveSelf());
        EXPECT_EQ(s.storage->ints.count(InstantWinFlag), c.flagStored ? 1u : 0u);

        // A reply with no slide up leaves the cells' drawing order alone.
        s.TapApply();
        auto effects = Lesson::Daubs({{s.cardModels[0]->cardId, {8}}});
        s.boosters->applyBoosterToCards.Raise(&effects);
        EXPECT_EQ(s.CellOrder(0, 8), CardCellView::DefaultSpriteOrder);
    }

    // A stored flag keeps the lesson away even with the setting on.
    Lesson s;
    // In place before the panel and lesson start, so the lesson meets it from its first frame.
    s.storage->ints[InstantWinFlag] = 1;
    s.Begin(true);
    s.ReadyBooster(ItemId::InstantWinBooster);
    s.Advance(0.6);
    EXPECT_FALSE(s.Slide().Object().ActiveSelf());
}

TEST_F(BoosterTutorialViewTests, ARoundEndMidLessonLiftsTheDimmingHidesTheSlideAndRestoresTheCells) {
    Begin(true);
    ShowAndApply();
    ASSERT_EQ(CellOrder(0, 8), CardCellView::TopSpriteOrder);

    // Raised without a second press, so the round's end alone has to undo the lesson. The cells
    // drop back at once here, not a second later; the overlay still goes through its leaving state
    // before it turns inactive.
    bingo->roundFinished.Raise();
    EXPECT_EQ(Overlay().GetInteger("state"), BoosterTutorialView::OverlayLeaving);
    EXPECT_FALSE(Slide().Object().ActiveSelf());
    EXPECT_EQ(lesson->CurrentSlide(), nullptr);
    EXPECT_EQ(CellOrder(0, 8), CardCellView::DefaultSpriteOrder);
    EXPECT_EQ(CellOrder(1, 4), CardCellView::DefaultSpriteOrder);
    EXPECT_FALSE(lesson->IsLessonRunning());
    Advance(1.5);
    EXPECT_FALSE(Overlay().Object().ActiveSelf());
}

}  // namespace
}  // namespace Tovak::BingoClient
