/*
 * Drives the cards panel through a fake round, fake services and simulated pointer input, and
 * checks what the player would see: which card a view binds, where the cards stand, when a swipe
 * turns the page, the edge hints, the lucky rocket layout and the tokens of collected items.
 * Events raised on the fakes are answered at once, while moves and timers need the driver to run,
 * so timed checks sit just before and just after a duration. Called numbers follow from the
 * fixture's cards, where cell c of card i holds 1 + c + 25 * i, apart from the free centre.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bingo/views/tests/CardsViewFixture.h"
#include "platform/engine/graphics/SortingGroup.h"

namespace Tovak::BingoClient {
namespace {

using Core::TimeSpan;
using Engine::Vector2;
using Testing::CardsViewFixture;

// The lower half of a 1080 x 1920 screen; a sixth of its width is 180 pixels.
constexpr Vector2 LowRight = {800, 400};
constexpr Vector2 LowLeft = {400, 400};

// The position relative to the parent: a card's value stays the same while its group pages, and
// the group's own value shows the paging.
float X(const Engine::Transform& transform) {
    return transform.LocalPosition().x;
}

// Folds angles above 180 to the negative side, so 358 reads as -2 and a card resting a hair below
// zero still compares as near 0.
float Tilt(CardView& card) {
    float z = card.GetTransform().LocalEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

// Starts the panel before adding cards, since the panel binds cards as they are announced and
// passes over those already in the list.
struct CardsPanel : CardsViewFixture {
    explicit CardsPanel(int cards = 4) {
        Start();
        for (int index = 0; index < cards; ++index) {
            AddRoundCard(index);
        }
    }
};

TEST(CardsView, CardViewsBindTheirOwnCardAndShowWhileItsNumbersAreKnown) {
    CardsViewFixture s;
    auto early = s.AddRoundCard(0);  // in the list before the panel starts: not bound
    s.Start();
    EXPECT_EQ(s.Card(0).CardViewModel(), nullptr);
    // The buddy's card has the same index and comes first, so a panel that matched by index alone
    // would bind it in place of the player's own.
    auto buddy = s.AddRoundCard(1, true);
    auto own = s.AddRoundCard(1);
    EXPECT_EQ(s.Card(1).CardViewModel(), own);
    EXPECT_EQ(s.Card(1).CardId(), "card-1");
    EXPECT_TRUE(s.Card(1).Object().ActiveSelf());
    EXPECT_FALSE(s.Card(2).Object().ActiveSelf());
    auto unknown = s.AddRoundCard(2);
    unknown->cells.clear();
    // The card was first announced with its numbers. Announcing it again with the cells emptied
    // makes the panel look anew: the view stays bound but is hidden.
    s.round->cardAdded.OnNext(unknown);
    EXPECT_EQ(s.Card(2).CardViewModel(), unknown);
    EXPECT_FALSE(s.Card(2).Object().ActiveSelf());

    s.round->Reset();
    EXPECT_EQ(s.Card(1).CardViewModel(), nullptr);
    EXPECT_TRUE(s.Card(1).Object().ActiveSelf());  // the views stay until the next card arrives

    // A round that calls its balls with none of the player's cards (bought for the next round) shows no
    // card of the last one to be tapped.
    s.round->balls.OnNext(12);
    EXPECT_FALSE(s.Card(1).Object().ActiveSelf());
    s.AddRoundCard(1);
    s.round->balls.OnNext(13);
    EXPECT_TRUE(s.Card(1).Object().ActiveSelf());
}

TEST(CardsView, OneCardIsCentredAndTwoFillTheWidth) {
    CardsViewFixture s;
    s.Start();
    // Read before the first card arrives, so it is the height from the template that centring a
    // single card must leave alone.
    const float designedY = s.Card(0).GetTransform().LocalPosition().y;
    s.AddRoundCard(0);
    EXPECT_FLOAT_EQ(X(s.Card(0).GetTransform()), 0);
    EXPECT_FLOAT_EQ(s.Card(0).GetTransform().LocalPosition().y, designedY);
    s.AddRoundCard(1);
    EXPECT_FLOAT_EQ(X(s.Card(0).GetTransform()), -2.68f);
    EXPECT_FLOAT_EQ(X(s.Card(1).GetTransform()), 2.68f);
    // The third card takes the left place of the next page: 2.68 - 5.36 = -2.68, moved right by
    // one page shift.
    EXPECT_FLOAT_EQ(X(s.Card(2).GetTransform()), 2.68f - 2 * 2.68f + CardsView::CardsShift);
}

TEST(CardsView, ValidSwipesPageToTheRightPairAndBack) {
    CardsPanel s;
    Engine::Transform& group = *s.panel->CardsGroup();
    s.Swipe(LowRight, LowLeft, 0.2);
    EXPECT_FALSE(s.panel->CardsOnLeftPosition());
    s.f.driver.RunFor(TimeSpan::FromSeconds(0.25), 60);
    // The group moves in the screen's units, the shift is the cards'.
    EXPECT_GT(X(group), -CardsView::CardsShift * CardsPanelScale);  // the move takes half a second
    // With the 0.25 s already run this makes 0.55 s, just past the end of the move, so the exact
    // target can be expected.
    s.f.driver.RunFor(TimeSpan::FromSeconds(0.3), 60);
    EXPECT_FLOAT_EQ(X(group), -CardsView::CardsShift * CardsPanelScale);
    s.Swipe(LowLeft, LowRight, 0.2);
    s.f.driver.RunFor(TimeSpan::FromSeconds(0.6), 60);
    EXPECT_TRUE(s.panel->CardsOnLeftPosition());
    EXPECT_FLOAT_EQ(X(group), 0);
    // The round hears of both page turns, in order: false for leaving the left pair, true for
    // coming back to it.
    EXPECT_EQ(s.round->sides, (std::vector<bool>{false, true}));
}

TEST(CardsView, SwipesThatDoNothing) {
    struct Case {
        const char* name;
        Vector2 from;
        Vector2 to;
        double seconds;
        int cards;
        bool locked;
        bool overlapped;
        bool luckyDaub;
    };
    // A row breaks one condition of the 400 pixel, 0.2 s swipe that pages in the test above. The
    // sixth-of-the-width row moves 800 - 620 = 180 pixels, exactly the threshold, so a swipe has
    // to be longer than that to count.
    const Case cases[] = {
        {"upper half", {800, 1400}, {400, 1400}, 0.2, 4, false, false, false},
        {"over half a second", LowRight, LowLeft, 0.6, 4, false, false, false},
        {"a sixth of the width", {800, 400}, {620, 400}, 0.2, 4, false, false, false},
        {"two cards", LowRight, LowLeft, 0.2, 2, false, false, false},
        {"swipe lock", LowRight, LowLeft, 0.2, 4, true, false, false},
        {"screen covered", LowRight, LowLeft, 0.2, 4, false, true, false},
        {"lucky daub", LowRight, LowLeft, 0.2, 4, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardsPanel s(c.cards);
        s.services->swipeLocked = c.locked;
        s.round->uiOverlapped = c.overlapped;
        s.services->luckyDaub.SetValue(c.luckyDaub);
        s.Swipe(c.from, c.to, c.seconds);
        EXPECT_TRUE(s.panel->CardsOnLeftPosition());
        // The page flag alone would not show a turn that was made and undone; the empty list
        // proves that the round was told of none.
        EXPECT_TRUE(s.round->sides.empty());
    }
}

TEST(CardsView, ACalledNumberOnTheHiddenPairLightsItsEdgeHint) {
    CardsPanel s(3);
    s.round->autoDaub = true;
    Engine::SceneObject& right = *s.panel->_rightCardEdgeAnimation;
    Engine::SceneObject& left = *s.panel->_leftCardEdgeAnimation;
    // The third card has index 2, so its cell 0 holds 1 + 0 + 50 = 51.
    s.round->Call(51);  // a number of the third card, undaubed
    EXPECT_TRUE(right.ActiveSelf());
    EXPECT_FALSE(left.ActiveSelf());

    s.Swipe(LowRight, LowLeft, 0.2);
    EXPECT_FALSE(right.ActiveSelf());
    s.Swipe(LowLeft, LowRight, 0.2);
    EXPECT_FALSE(right.ActiveSelf());
    // The pair is hidden again, but its hint waits for the half-second move to end: still dark
    // after 0.4 s, lit after 0.55 s.
    s.f.driver.RunFor(TimeSpan::FromSeconds(0.4), 60);
    EXPECT_FALSE(right.ActiveSelf());
    s.f.driver.RunFor(TimeSpan::FromSeconds(0.15), 60);
    EXPECT_TRUE(right.ActiveSelf());
}

TEST(CardsView, EdgeHintsNeedAutoDaubAndAnOpenCell) {
    CardsPanel s(3);
    auto third = s.round->cards[2];
    // The round's list holds the cards by their interface. The downcast holds because the fixture
    // adds nothing but fake cards.
    auto& model = static_cast<FakeCardViewModel&>(*third);
    s.round->Call(51);
    EXPECT_FALSE(s.panel->_rightCardEdgeAnimation->ActiveSelf());  // auto-daub off
    s.round->autoDaub = true;
    // Number 51 is in cell 0, now daubed, and 52 in cell 1, now covered by an extra daub, so
    // neither call leaves an open cell waiting on the hidden pair.
    model.daubs[0] = true;
    model.features->set_extra_daubs(1, true);
    s.round->Call(51);
    s.round->Call(52);
    EXPECT_FALSE(s.panel->_rightCardEdgeAnimation->ActiveSelf());
    model.hasMatchedPatterns = true;  // a pattern completed on the hidden pair
    s.round->Call(70);
    EXPECT_TRUE(s.panel->_rightCardEdgeAnimation->ActiveSelf());
}

TEST(CardsView, EggsFromTheThirdCardShowTheHighestEggOnTheRightArrow) {
    CardsViewFixture s;
    s.Start();
    auto first = s.AddRoundCard(0);
    first->features->set_egg_reward(Api::ItemId::EggsSilver);
    s.AddRoundCard(1);
    EXPECT_FALSE(s.panel->_rightCardEdgeAnimation->ActiveSelf());  // two cards: no right pair
    auto third = s.AddRoundCard(2);
    third->features->set_egg_reward(Api::ItemId::EggsPlain);
    // The egg was set after the card had been announced, so the announcement is repeated to make
    // the panel read it.
    s.round->cardAdded.OnNext(third);
    EXPECT_TRUE(s.panel->_rightCardEdgeAnimation->ActiveSelf());
    // The silver egg belongs to the first card, in the visible pair, and still wins over the plain
    // egg of the hidden third card.
    EXPECT_TRUE(s.panel->_rightArrowEgg->_eggSilverObject->ActiveSelf());
    EXPECT_FALSE(s.panel->_rightArrowEgg->_eggPlainObject->ActiveSelf());
    int silver = 0;
    for (const auto& [name, values] : s.services->analytics) {
        EXPECT_EQ(name, "collection_egg_appeared");
        silver +=
            values.at("egg_rarity") == std::to_string(static_cast<int>(Api::ItemId::EggsSilver)) ? 1 : 0;
    }
    // At every showing: none, the first card's, the first card's, then both.
    EXPECT_EQ(s.services->analytics.size(), 4u);
    // The four showings report 0 + 1 + 1 + 2 = 4 eggs. The plain one is in the last showing only,
    // which leaves three silver.
    EXPECT_EQ(silver, 3);
}

TEST(CardsView, LuckyRocketLayoutFrameByFrameAndItsReset) {
    CardsPanel s;
    // Taken before the layout starts, as these are the places the cards must return to when it is
    // switched off.
    const std::vector<float> defaults = {X(s.Card(0).GetTransform()), X(s.Card(1).GetTransform()),
                                         X(s.Card(2).GetTransform()), X(s.Card(3).GetTransform())};
    s.round->autoDaub = true;
    // The hint is lit first so that its going dark can be put down to the layout.
    s.round->Call(51);
    ASSERT_TRUE(s.panel->_rightCardEdgeAnimation->ActiveSelf());
    s.services->luckyDaub.SetValue(true);
    EXPECT_FALSE(s.panel->_rightCardEdgeAnimation->ActiveSelf());
    for (int index = 0; index < 4; ++index) {
        const Engine::SortingGroup* group = Engine::SortingGroup::Of(s.Card(index).Object());
        ASSERT_NE(group, nullptr);
        // The pair out of view gets the higher order, so it is drawn over the visible pair as it
        // slides in. With the right pair in view the numbers swap, as a later test checks.
        EXPECT_EQ(group->SortingOrder(), index < 2 ? 15 : 16);
    }
    // Tilts of the hidden pair: up from 0.55 s and 0.70 s, back from 1.0 s and 1.15 s.
    struct Frame {
        double at;
        float third;
        // The tolerance also tells how much a row claims: 1 with 0.95 accepts 0.05 to 1.95,
        // meaning the card is somewhere on its way, neither at rest nor at the top.
        float thirdTolerance;
        float fourth;
        float fourthTolerance;
    };
    // At 1.15 s the third card is on its way back, the fourth at the top.
    const Frame frames[] = {{0.54, 0, 0.01f, 0, 0.01f},
                            {1.0, 2, 0.05f, 1.9f, 0.1f},
                            {1.15, 1, 0.95f, 2, 0.05f},
                            {1.5, 0, 0.01f, 0, 0.01f}};
    double now = 0;
    for (const Frame& frame : frames) {
        // Frame times count from the switch, so a run covers only the difference: 0.54, then 0.46,
        // 0.15 and 0.35 s.
        s.f.driver.RunFor(TimeSpan::FromSeconds(frame.at - now), 100);
        now = frame.at;
        SCOPED_TRACE(frame.at);
        EXPECT_NEAR(Tilt(s.Card(2)), frame.third, frame.thirdTolerance);
        EXPECT_NEAR(Tilt(s.Card(3)), frame.fourth, frame.fourthTolerance);
        EXPECT_NEAR(Tilt(s.Card(0)), 0, 0.01f);
    }
    // Each card at its anchor, the last after 3 x 0.15 + 0.75 s.
    for (int index = 0; index < 4; ++index) {
        const Engine::Vector3 anchor =
            s.panel->_leftCaseCardAnchors[static_cast<std::size_t>(index)]->LocalPosition();
        // The clock stands at 1.5 s here, past the 1.2 s at which the last card lands.
        EXPECT_NEAR(X(s.Card(index).GetTransform()), anchor.x, 1e-3f);
        EXPECT_NEAR(s.Card(index).GetTransform().LocalPosition().y, anchor.y, 1e-3f);
    }
    s.AddRoundCard(0);  // during the routine the layout stays
    EXPECT_NEAR(s.Card(3).GetTransform().LocalPosition().y,
                s.panel->_leftCaseCardAnchors[3]->LocalPosition().y, 1e-3f);

    s.services->luckyDaub.SetValue(false);
    // One step is enough: the cards go straight back to their places, with no move to wait for.
    s.f.driver.Step();
    for (int index = 0; index < 4; ++index) {
        EXPECT_FLOAT_EQ(X(s.Card(index).GetTransform()), defaults[static_cast<std::size_t>(index)]);
        EXPECT_FLOAT_EQ(s.Card(index).GetTransform().LocalPosition().y, 0);
        EXPECT_NEAR(Tilt(s.Card(index)), 0, 1e-4f);
        EXPECT_EQ(Engine::SortingGroup::Of(s.Card(index).Object()), nullptr);
    }
}

TEST(CardsView, TheRightPairInViewTakesTheRightAnchors) {
    CardsPanel s;
    s.Swipe(LowRight, LowLeft, 0.2);
    // Lets the page move finish, so the layout starts from a group that stands still at its right
    // position.
    s.f.driver.RunFor(TimeSpan::FromSeconds(0.6), 60);
    s.services->luckyDaub.SetValue(true);
    EXPECT_EQ(Engine::SortingGroup::Of(s.Card(0).Object())->SortingOrder(), 16);
    EXPECT_EQ(Engine::SortingGroup::Of(s.Card(2).Object())->SortingOrder(), 15);
    // Longer than the 1.2 s the last card needs, so the anchors can be compared.
    s.f.driver.RunFor(TimeSpan::FromSeconds(1.3), 60);
    // The card's place in the group is its anchor's place moved by the group's shift.
    EXPECT_NEAR(X(s.Card(0).GetTransform()),
                s.panel->_rightCaseCardAnchors[0]->LocalPosition().x + CardsView::CardsShift, 1e-3f);
    EXPECT_NEAR(Tilt(s.Card(0)), 0, 0.05f);
}

TEST(CardsView, ABuddyPanelShowsTheBuddysCardsWithoutLookupOrLuckyRocket) {
    CardsViewFixture s;
    s.Start(0, true);
    s.AddRoundCard(0);
    auto buddy = s.AddRoundCard(0, true);
    // The player's card with the same index was announced first and is passed over, the mirror of
    // the player's own panel.
    EXPECT_EQ(s.Card(0).CardViewModel(), buddy);
    EXPECT_FALSE(s.Card(1).Object().ActiveSelf());
    EXPECT_TRUE(s.services->lookups.empty());
    for (int index = 1; index < 4; ++index) {
        s.AddRoundCard(index, true);
    }
    // Read once all four cards are in, because an arriving card can change the default places.
    const float x = X(s.Card(3).GetTransform());
    s.services->luckyDaub.SetValue(true);
    s.f.driver.RunFor(TimeSpan::FromSeconds(1.5), 60);
    EXPECT_EQ(Engine::SortingGroup::Of(s.Card(3).Object()), nullptr);
    EXPECT_FLOAT_EQ(X(s.Card(3).GetTransform()), x);
    // An active lucky daub blocks swipes, so it is switched off before paging is tried.
    s.services->luckyDaub.SetValue(false);
    s.Swipe(LowRight, LowLeft, 0.2);  // the buddy's four cards page like the player's
    EXPECT_FALSE(s.panel->CardsOnLeftPosition());
}

TEST(CardsView, TheCardListResetBringsTheLeftPairBack) {
    CardsPanel s;
    s.Swipe(LowRight, LowLeft, 0.2);
    s.f.driver.RunFor(TimeSpan::FromSeconds(0.6), 60);
    s.round->Reset();
    EXPECT_TRUE(s.panel->CardsOnLeftPosition());
    // The page flag flips with the reset itself. The group is home within 0.3 s, sooner than a
    // swipe's half-second move would bring it.
    s.f.driver.RunFor(TimeSpan::FromSeconds(0.3), 60);
    EXPECT_FLOAT_EQ(X(*s.panel->CardsGroup()), 0);
}

TEST(CardsView, SwipeHintHidesAtTheNextPressOrAfterThreeSeconds) {
    CardsPanel s;
    Engine::SceneObject& hint = *s.panel->_slidingAnimation;
    s.panel->ShowSliding();
    s.f.driver.RunFor(TimeSpan::FromSeconds(2.9), 60);
    EXPECT_TRUE(hint.ActiveSelf());
    // This brings the time to 3.1 s, just over the hint's three seconds.
    s.f.driver.RunFor(TimeSpan::FromSeconds(0.2), 60);
    EXPECT_FALSE(hint.ActiveSelf());

    s.panel->ShowSliding();
    s.f.driver.Step();
    // The press is in the upper half, where no swipe is accepted, so it shows that any press hides
    // the hint and not just one that could page.
    s.f.world.Input().PressPointer({500, 1500});
    s.f.driver.Step();
    EXPECT_FALSE(hint.ActiveSelf());
    s.f.world.Input().ReleasePointer({500, 1500});
    s.f.driver.Step();
}

TEST(CardsView, CollectedItemsFlyFromTheirCellsThroughTheCamera) {
    CardsPanel s;
    s.services->eventCollectable = Api::ItemId::EventItem;
    s.services->multiplier = 3;
    auto card = std::static_pointer_cast<FakeCardViewModel>(s.Card(1).CardViewModel());
    Api::CellPrize& prize = *card->features->add_cell_prizes();
    prize.set_cell_index(7);
    prize.set_item_id(Api::ItemId::EventItem);
    // The prize was added after the view had bound the card, so the state event is needed for the
    // view to build its event item.
    card->cardStateUpdated.Raise();
    ASSERT_NE(s.Card(1).EventItem(), nullptr);
    ASSERT_TRUE(s.Card(1).EventItem()->ActiveSelf());
    s.services->eventItemCollected.Raise("card-1", 7);
    // The item leaves its cell as its token flies.
    EXPECT_FALSE(s.Card(1).EventItem()->ActiveSelf());
    ASSERT_EQ(s.tokens->volleys.size(), 1u);
    const auto& volley = s.tokens->volleys[0];
    EXPECT_EQ(volley.item, Api::ItemId::EventItem);
    EXPECT_EQ(volley.amount, 3);
    EXPECT_FLOAT_EQ(volley.flight, 0.6f);
    EXPECT_FLOAT_EQ(volley.spawnDelay, 0.1f);
    // The expected start is worked out the same way from the cell's place in the scene, so the
    // check holds if the template moves the cells.
    const Engine::Vector3 expected =
        s.screen.camera->WorldToScreenPoint(s.Card(1).GetCardCellTransform(7)->Position());
    EXPECT_FLOAT_EQ(volley.from.x, expected.x);
    EXPECT_FLOAT_EQ(volley.from.y, expected.y);

    s.services->goldenBallClaimed.Raise("card-2", 3, 5);
    ASSERT_EQ(s.tokens->volleys.size(), 2u);
    EXPECT_EQ(s.tokens->volleys[1].item, Api::ItemId::GoldenBallTokens);
    // The amount comes from the claim as it is: 5, not 5 times the multiplier of 3.
    EXPECT_EQ(s.tokens->volleys[1].amount, 5);

    s.Card(3).Object().SetActive(false);  // not active in the scene: nothing flies
    s.services->goldenBallClaimed.Raise("card-3", 3, 5);
    s.services->eventItemCollected.Raise("card-unknown", 3);
    s.services->eventCollectable = Api::ItemId::None;
    s.services->eventItemCollected.Raise("card-1", 3);
    EXPECT_EQ(s.tokens->volleys.size(), 2u);
}

TEST(CardsView, IndexesOutsideThePanelOrTheCardAnswerNothing) {
    CardsPanel s;
    // Four views and 25 cells make 0 to 3 and 0 to 24 the valid ranges, so 4, -1 and 25 are the
    // nearest values outside them.
    EXPECT_EQ(s.panel->GetCardCellTransform(4, 0), nullptr);
    EXPECT_EQ(s.panel->GetCardCellTransform(-1, 0), nullptr);
    EXPECT_EQ(s.panel->GetCardCellTransform(0, 25), nullptr);
    const Engine::Vector3 origin = s.panel->GetCardCellWorldPosition(9, 3);
    EXPECT_FLOAT_EQ(origin.x, 0);
    // These two return nothing to check; the test is that an index without a card is passed over.
    s.panel->SetCellSpritesOrder(5, {1});
    s.panel->ResetCellsSpritesOrder(-2);
    bool completed = false;
    Rx::Disposable claim =
        s.panel->AnimateItemClaim(4, 0).Subscribe([](Rx::Unit) {}, [&] { completed = true; });
    // The claim ends at once even without a cell, so a caller waiting for its completion is not
    // left hanging.
    EXPECT_TRUE(completed);

    // The collections side finds a cell through the panel, never after it is gone.
    ASSERT_EQ(s.services->lookups.size(), 1u);
    EXPECT_EQ(s.services->lookups[0](2, 6), s.Card(2).GetCardCellTransform(6));
    s.panel->SetCellSpritesOrder(2, {6});
    EXPECT_EQ(s.Card(2).Cell(6)->_cellValueTexts[0]->SortingOrder(), CardCellView::TopSpriteOrder);
    s.panel->Object().Destroy();
    s.f.driver.Step();
    // The services still hold the lookup after the panel is destroyed, so it must answer null and
    // not reach for a card that is gone.
    EXPECT_EQ(s.services->lookups[0](2, 6), nullptr);
    EXPECT_FALSE(s.services->owners[0].IsAlive());
}

}  // namespace
}  // namespace Tovak::BingoClient
