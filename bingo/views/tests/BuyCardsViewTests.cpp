/*
 * Checks the panel that sells card packages, and the container that loads it, by driving a fixture
 * of fakes and reading what they recorded. A test sets the fakes first, then brings the panel up
 * with Show or Build, acts through Play, Reset, a button or a raised event, lets time pass with
 * Run, and compares purchases, analytics, animator states and visible objects. The order matters:
 * whatever the panel reads as it starts, such as the round, the stored position or the packages,
 * is in place before Show or Build. Flight timings are counted from the tap, and several tests
 * rest on the bought icons landing between 1.0 and 1.3 seconds after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bingo/contracts/testing/FakeCardViewModel.h"
#include "bingo/testing/MemoryLog.h"
#include "bingo/views/RoundScreenTemplates.h"
#include "bingo/views/purchase/BuyCardsContainer.h"
#include "bingo/views/purchase/PurchaseTemplates.h"
#include "bingo/views/tests/BuyCardsFixture.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/testing/PaintedAhead.h"
#include "platform/engine/ui/WorldText.h"
#include "platform/rx/Subject.h"
#include "slots/contracts/testing/FakeCardsPlaceCover.h"

namespace Tovak::BingoClient {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The cost label and the Play button show different amounts: 20 is the package's cost with the
// buddy on, and 60 is three times that, the amount the balance is held against. The same package
// counts as one card in the stepper's analytics and as two here.
TEST(BuyCardsViewTests, PricesThePackageAtTheMultiplierWithTheBuddysFactor) {
    Testing::BuyCardsFixture s;
    s.buddy->isOn = true;
    s.Show();
    s.view->SelectPackage(0);
    s.Run(0.1);
    EXPECT_EQ(s.view->_packageCost->Text(), "Cost: 20");
    EXPECT_EQ(s.view->_playText->Text(), "Play <color=yellow>60</color>");
    EXPECT_EQ(s.view->_packageCardsAmount->Text(), "2");
    EXPECT_EQ(s.view->_buyCardsIcons->ShownCount(), 2);
    // The credits check asks for the whole price.
    s.inventory->bingoCredits.SetValue(59);
    // The limit is tried from both sides: 59 credits against a price of 60 buy nothing, and
    // exactly 60 buy. Comparing the balance with the cost label's 20 would let the first tap
    // through.
    s.Play();
    EXPECT_THAT(s.Purchases(), IsEmpty());
    s.inventory->bingoCredits.SetValue(60);
    s.Play();
    // The list holds one entry although Play ran twice, so the refused tap left no purchase
    // behind. The last argument is true here and false in the tests that leave the buddy off.
    EXPECT_THAT(s.Purchases(), ElementsAre("PurchaseCardPackage(0, false, false, true)"));
}

// The panel shows at every round's end, all its pictures at once: they are painted ahead as it is made, and
// kept while it is hidden.
TEST(BuyCardsViewTests, ThePanelsPicturesArePaintedAheadAndKept) {
    Testing::BuyCardsFixture s;
    s.Build();
    EXPECT_THAT(Engine::Testing::PicturesNotPaintedAheadAndKept(s.view->Object()), IsEmpty());
}

// The panel does not choose the round itself: it passes the package to ChooseCardBuyRound and acts
// on the answer. Each row forces one answer and checks all the possible outcomes, so that a branch
// that also did another branch's work would fail.
TEST(BuyCardsViewTests, ATapBuysForTheRoundTheRoundEngineChooses) {
    struct Case {
        CardBuyRound round;
        std::vector<std::string> purchases;
        bool popUp;
        bool mainRoom;
        // Expected only where the answer is LateJoin. Asking for confirmation sends no event yet;
        // it goes out once the pop-up is answered.
        bool lateJoinEvent;
        // The package selected after the tap. The rows start from package 0, so 1 means the tap
        // moved the selection and 0 that it left it alone.
        int offered;
    };
    // The second argument is what tells a purchase for the next round from one for the current
    // round.
    const std::string current = "PurchaseCardPackage(0, false, false, false)";
    const std::string next = "PurchaseCardPackage(0, true, false, false)";
    const std::vector<Case> cases = {
        {CardBuyRound::Current, {current}, false, false, false, 0},
        {CardBuyRound::AskLateJoin, {}, true, false, false, 0},
        {CardBuyRound::LateJoin, {current}, false, false, true, 0},
        {CardBuyRound::Next, {next}, false, false, false, 0},
        {CardBuyRound::MainRoom, {}, false, true, false, 0},
        // The guided first round offers package 1 instead of buying.
        {CardBuyRound::GuidedPackage, {}, false, false, false, 1},
    };
    for (const Case& row : cases) {
        const int name = static_cast<int>(row.round);
        Testing::BuyCardsFixture s;
        s.Show();
        s.view->SelectPackage(0);
        s.round->cardBuyRound = row.round;
        s.Play();
        // Contains is enough here because the round fake records its other calls in the same list;
        // the 0 shows that the selected package's index was handed over.
        EXPECT_THAT(*s.round->calls, ::testing::Contains("ChooseCardBuyRound(0)")) << name;
        EXPECT_EQ(s.Purchases(), row.purchases) << name;
        EXPECT_EQ(static_cast<bool>(s.popUps->lateRoundJoinConfirm), row.popUp) << name;
        // The empty check has to come first, since front() on an empty list is undefined and the
        // rows that do not change rooms may record nothing.
        EXPECT_EQ(!s.show->calls->empty() && s.show->calls->front() == "JoinMainRoom", row.mainRoom) << name;
        EXPECT_EQ(s.Analytics(Framework::AnalyticsHook::late_round_join).size(), row.lateJoinEvent ? 1u : 0u)
            << name;
        EXPECT_EQ(s.view->SelectedPackageIndex(), row.offered) << name;
    }
}

// The tap only opens the pop-up and leaves a callback with it; the purchase happens when the
// callback is run. Its first value becomes the purchase's second argument, the next-round flag,
// and its second value becomes the third argument. Package 1 is bought because that is what a
// first visit offers.
TEST(BuyCardsViewTests, TheLateJoinConfirmationBuysAsChosen) {
    struct Case {
        bool wait;
        bool selectionMade;
        const char* purchase;
        const char* player;
    };
    for (const Case& row : {Case{false, false, "PurchaseCardPackage(1, false, false, false)",
                                 "FirstTimeLateRoundJoin(false, 30)"},
                            Case{true, true, "PurchaseCardPackage(1, true, true, false)",
                                 "FirstTimeLateRoundJoin(true, 30)"}}) {
        Testing::BuyCardsFixture s;
        s.Show();
        s.Call(6);
        s.round->bingoLeft.SetValue(30);
        s.round->cardBuyRound = CardBuyRound::AskLateJoin;
        s.Play();
        // The pop-up must have received its callback before the next line calls it, so a missing
        // one ends the test here.
        ASSERT_TRUE(s.popUps->lateRoundJoinConfirm);
        s.popUps->lateRoundJoinConfirm(row.wait, row.selectionMade);
        EXPECT_THAT(s.Purchases(), ElementsAre(row.purchase));
        EXPECT_EQ(s.player->calls.back(), row.player);
        // One event for either answer: waiting for the next round is reported as well as joining
        // late.
        EXPECT_EQ(s.Analytics(Framework::AnalyticsHook::late_round_join).size(), 1u);
    }
}

// The guide moves when the loading screen goes off, not when the cards are reset and not when the
// screen comes on. The step is therefore read after each of the three signals, and only the last
// may change it.
TEST(BuyCardsViewTests, WhileGuidedTheLoadingScreensSwitchOffMovesTheGuideToStepTwo) {
    Testing::BuyCardsFixture s;
    s.guide->isActiveNow = true;
    s.guide->currentStep = 1;
    s.Show();
    s.Reset();
    EXPECT_EQ(s.guide->currentStep, 1);
    s.loading->loadingScreenSetActive.Raise(true);
    EXPECT_EQ(s.guide->currentStep, 1);
    s.loading->loadingScreenSetActive.Raise(false);
    EXPECT_EQ(s.guide->currentStep, 2);
}

// The same two signals as in the test before, in the opposite order. With the screen gone first
// there is no later signal to wait for, so the panel has to remember that it went and move the
// guide at the reset.
TEST(BuyCardsViewTests, WhileGuidedALoadingScreenGoneBeforeTheResetMovesTheGuideAtTheReset) {
    Testing::BuyCardsFixture s;
    s.guide->isActiveNow = true;
    s.guide->currentStep = 1;
    // The panel starts before the join; the join lowers the loading screen before its reset of the cards
    // reaches the panel.
    s.round->roundId.reset();
    // Build is used and not Show, so that the panel starts while the round has no id and has not
    // yet been offered.
    s.Build();
    s.loading->loadingScreenSetActive.Raise(false);
    EXPECT_EQ(s.guide->currentStep, 1);
    s.Reset();
    EXPECT_EQ(s.guide->currentStep, 2);
}

// The cards bought, a re-join's loading screen (the cards kept, the panel not offered again) leaves the guide
// where the round took it.
TEST(BuyCardsViewTests, WhileGuidedALoadingScreenAfterThePurchaseLeavesTheGuideAlone) {
    Testing::BuyCardsFixture s;
    s.guide->isActiveNow = true;
    s.guide->currentStep = 1;
    s.Show();
    s.loading->loadingScreenSetActive.Raise(false);
    s.Play();
    ASSERT_FALSE(s.view->IsShown());
    // Stands for the progress the round made after the purchase; a second move to step 2 would
    // take the guide backwards.
    s.guide->currentStep = 4;
    // Cards held for the scheduled round are what keep the panel away at the reset below. Without
    // them it would be offered again, and the guide could rightly be moved.
    s.round->scheduledRoundCardsCount = 2;
    s.loading->loadingScreenSetActive.Raise(true);
    s.Reset();
    s.loading->loadingScreenSetActive.Raise(false);
    EXPECT_FALSE(s.view->IsShown());
    // The calls are counted instead of reading the current step, so even an attempt that changed
    // nothing would show. The one allowed call comes from the first time the loading screen went
    // off, before the purchase.
    EXPECT_EQ(std::count(s.guide->calls->begin(), s.guide->calls->end(), "TrySetStep(2)"), 1);
}

// A subject serves as the purchase's reply, which keeps the purchase open until the test ends it.
// That gives room for a second tap while the first is unanswered.
TEST(BuyCardsViewTests, AFailedPurchaseBringsThePanelBackAndASecondTapInFlightIsIgnored) {
    Testing::BuyCardsFixture s;
    s.Show();
    ASSERT_TRUE(s.view->IsShown());
    Rx::Subject<Rx::Unit> reply;
    s.round->purchaseReply = reply;
    s.Play();
    s.Play();
    EXPECT_EQ(s.Purchases().size(), 1u);
    EXPECT_EQ(s.view->_animator->GetInteger("state"), 1);
    // The reply completes without having given a value, and this counts as a failure too: the
    // reset that follows brings the panel back with animator state 2, where the tap had set 1.
    reply.OnCompleted();
    s.Reset();
    EXPECT_TRUE(s.view->IsShown());
    EXPECT_EQ(s.view->_animator->GetInteger("state"), 2);
    // With the finished subject taken out, the next tap uses the fake's own reply. The total of
    // two purchases then proves that the end of the failed one lifted the block on further taps.
    s.round->purchaseReply.reset();
    s.Play();
    EXPECT_EQ(s.Purchases().size(), 2u);
}

// A failed purchase puts the icons taken out for the flight back in their place, for a second failure too.
TEST(BuyCardsViewTests, AFailedPurchasePutsTheFlyingIconsBack) {
    Testing::BuyCardsFixture s;
    s.Show();
    // The icons' normal parent, read once before any purchase. Both attempts are compared with it,
    // so a second flight that remembered a wrong place to return to would be caught.
    Engine::SceneObject* place = s.view->_buyCardsIcons->Object().Parent();
    // If the icons already sat directly under the panel, being taken out and being put back would
    // look the same and the checks below would prove nothing.
    ASSERT_NE(place, &s.view->Object());
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Each attempt needs a subject of its own, because one that has ended with an error can
        // deliver nothing more.
        Rx::Subject<Rx::Unit> reply;
        s.round->purchaseReply = reply;
        s.Play();
        EXPECT_EQ(s.view->_buyCardsIcons->Object().Parent(), &s.view->Object()) << attempt;
        reply.OnError(std::make_exception_ptr(std::runtime_error("503")));
        // Checked before the reset, so the error itself must return the icons; the reset below
        // only makes the panel ready for the next attempt.
        EXPECT_EQ(s.view->_buyCardsIcons->Object().Parent(), place) << attempt;
        s.Reset();
    }
}

TEST(BuyCardsViewTests, TheBoughtIconsArriveAfterTheFlight) {
    Testing::BuyCardsFixture s;
    s.Show();
    s.view->SelectPackage(2);
    s.Run(0.1);
    s.Play();
    EXPECT_FALSE(s.view->IsShown());
    s.Run(1.0);
    EXPECT_FALSE(s.view->_cardsIcons->Object().ActiveSelf());
    s.Run(0.3);
    EXPECT_TRUE(s.view->_cardsIcons->Object().ActiveSelf());
    EXPECT_EQ(s.view->_cardsIcons->ShownCount(), 4);
    // Height 0 is the icons' resting place, so after landing they are back in the panel, ready for
    // its next appearance.
    EXPECT_EQ(s.view->_buyCardsIcons->GetTransform().LocalPosition().y, 0);
    // The stored text is compared as a whole, so the spelling of its keys is part of the saved
    // format. The regular game's index becomes the bought package, 2, while the speed bingo one
    // keeps -1, as nothing was bought there.
    EXPECT_EQ(s.preferences->LoadText(BuyCardsPlayerData::StorageKey).value_or(""),
              R"({"LastDefaltBoughtIndex":2,"LastSpeedBingoBoughtIndex":-1})");
}

// The slot panels over the cards' place hide the bought cards' row, whose foot would show below their
// backdrop, and give it back when they go; a flight they come over, or that would start under them, ends at
// once. Covered: before the purchase, into the flight, after it (seconds after the tap).
TEST(BuyCardsViewTests, TheBoughtIconsHideWhileTheSlotPanelsCoverTheCardsPlace) {
    for (const double coveredAt : {0.0, 0.5, 1.5}) {
        Testing::BuyCardsFixture s;
        s.collections->isCollectionsRunning.SetValue(true);
        s.HoldAsTheRoundScreen();
        const auto cover = s.CoverOfTheCardsPlace();
        s.Show();
        s.view->SelectPackage(2);
        s.Run(0.1);
        if (coveredAt == 0) {
            cover->Set(true);
        }
        s.Play();
        // At least 0.1 second passes even when the cover came first, so that the purchase gets
        // under way before the checks. Setting the cover again just below must then change nothing
        // for that case.
        s.Run(std::max(coveredAt, 0.1));
        cover->Set(true);
        EXPECT_FALSE(s.view->_cardsIcons->Object().ActiveSelf()) << coveredAt;
        EXPECT_EQ(s.view->_buyCardsIcons->GetTransform().LocalPosition().y, 0) << coveredAt;
        // For a cover at 0.5 this brings the total to 1.0 second, when an undisturbed flight would
        // not have landed yet. The row showing as soon as the cover goes therefore proves that the
        // flight was ended early and did not merely run out.
        s.Run(0.5);
        cover->Set(false);
        EXPECT_TRUE(s.view->_cardsIcons->Object().ActiveSelf()) << coveredAt;
        s.Run(0.1);
        EXPECT_EQ(s.view->_cardsIcons->ShownCount(), 4) << coveredAt;
        // Under the cover at the round's first ball, the row stays hidden once the panels go.
        cover->Set(true);
        s.round->ballCalls.Add(12);
        cover->Set(false);
        EXPECT_FALSE(s.view->_cardsIcons->Object().ActiveSelf()) << coveredAt;
    }
}

// The icons of cards bought before the round go when it starts, whether its first ball brings the count of
// bingos left the join already gave or another one.
TEST(BuyCardsViewTests, TheBoughtIconsGoWithTheRoundsFirstBall) {
    // With 30 the count stays as the join left it, with 29 it changes. A row that waited for a
    // change of the count would stay up in the first case, so the ball call itself has to hide it.
    for (const int ballsBingosLeft : {30, 29}) {
        Testing::BuyCardsFixture s;
        s.round->bingoLeft.SetValue(30);
        s.Show();
        s.Play();
        s.Run(1.5);
        ASSERT_TRUE(s.view->_cardsIcons->Object().ActiveSelf()) << ballsBingosLeft;
        s.round->ballCalls.Add(12);
        s.round->bingoLeft.SetValue(ballsBingosLeft);
        EXPECT_FALSE(s.view->_cardsIcons->Object().ActiveSelf()) << ballsBingosLeft;
    }
}

// The round's first ball while the icons fly: they land back in the panel and the row stays hidden, rather
// than standing over the bingos-left counter for the whole round.
TEST(BuyCardsViewTests, IconsThatLandAfterTheRoundsFirstBallLeaveTheRowHidden) {
    // The ball comes at 0.5 second, in the flight, and the check at 2.0, well after the landing.
    // The landing must therefore take into account that the round has started before it shows the
    // row.
    Testing::BuyCardsFixture s;
    s.Show();
    s.Play();
    s.Run(0.5);
    s.round->ballCalls.Add(12);
    s.Run(1.5);
    EXPECT_FALSE(s.view->_cardsIcons->Object().ActiveSelf());
    EXPECT_EQ(s.view->_buyCardsIcons->GetTransform().LocalPosition().y, 0) << "back in the panel";
}

// Cards bought in a round for the next: the round's end takes neither their icons still in flight nor the row
// they landed on; the first ball of the round they were bought for does. Cards of the round that ends go
// with it, in the flight or landed.
TEST(BuyCardsViewTests, TheRoundsEndLeavesTheRowOfCardsBoughtForTheNextWhetherTheyLandedOrNot) {
    struct Case {
        const char* name;
        CardBuyRound buyFor;
        // Seconds from the tap to the round's end: 0.5 falls in the flight and 1.5 after the
        // landing.
        double endAfter;
        bool kept;
    };
    const Case cases[] = {
        {"for the next round, the end in the flight", CardBuyRound::Next, 0.5, true},
        {"for the next round, the end after the landing", CardBuyRound::Next, 1.5, true},
        {"for this round, the end in the flight", CardBuyRound::Current, 0.5, false},
        {"for this round, the end after the landing", CardBuyRound::Current, 1.5, false},
    };
    for (const Case& c : cases) {
        Testing::BuyCardsFixture s;
        s.round->cardBuyRound = c.buyFor;
        s.Show();
        s.view->SelectPackage(2);
        s.Run(0.1);
        s.Play();
        s.Run(c.endAfter);
        s.round->roundFinished.Raise();
        // The rest of two seconds, so that all cases are judged at the same moment after the tap:
        // 0.5 + 1.5 or 1.5 + 0.5. By then a flight that was not cancelled has landed.
        s.Run(2 - c.endAfter);
        ASSERT_EQ(s.view->_cardsIcons->Object().ActiveSelf(), c.kept) << c.name;
        if (!c.kept) {
            continue;
        }
        EXPECT_EQ(s.view->_cardsIcons->ShownCount(), 4) << c.name;
        // The new round's id is set before its ball, so the ball is seen as belonging to the round
        // the cards were bought for.
        s.round->roundId = "round-2";
        s.round->ballCalls.Add(7);
        EXPECT_FALSE(s.view->_cardsIcons->Object().ActiveSelf()) << c.name << ": the next round's first ball";
    }
}

// Each badge goes from greyed out through coloured to animated as the meter climbs, each at its
// own pace: at position 2 the basic pack is animated, silver only coloured and the other three
// still grey. One fixture serves all rows, so the changes from one state to the next are exercised
// too.
TEST(BuyCardsViewTests, BadgesFollowTheMeterPosition) {
    using S = BuyCardsView::ItemState;
    struct Case {
        int position;
        S silver, gold, basic, goldPack, ace;
    };
    const std::vector<Case> cases = {
        {0, S::GreyedOut, S::GreyedOut, S::GreyedOut, S::GreyedOut, S::GreyedOut},
        {2, S::Colored, S::GreyedOut, S::Animated, S::GreyedOut, S::GreyedOut},
        {5, S::Animated, S::Animated, S::Animated, S::Colored, S::Colored},
        {8, S::Animated, S::Animated, S::Animated, S::Animated, S::Animated}};
    Testing::BuyCardsFixture s;
    s.collections->isCollectionsRunning.SetValue(true);
    s.moments->momentsAvailableForPlayer = true;
    // The album's end lies three days after the server's present time, so it cannot pass while the
    // test runs.
    s.moments->albumEndTime.SetValue(Framework::DateTimeHelper::UtcServerTime() +
                                     Core::TimeSpan::FromDays(3));
    s.Show();
    for (const Case& row : cases) {
        s.SetMultiplier(row.position);
        // Raised after the new position is in place, because the panel reads the multiplier when
        // it hears the event.
        s.multiplier->multiplierChanged.Raise();
        const auto state = [](const Engine::Ref<Engine::Animator>& a) {
            // The animator's integer is the ItemState value itself, so changing an enumerator's
            // number also changes which animation plays.
            return static_cast<S>(a->GetInteger("state"));
        };
        EXPECT_EQ(state(s.view->_silverAnimalAnimator), row.silver) << row.position;
        EXPECT_EQ(state(s.view->_goldAnimalAnimator), row.gold) << row.position;
        EXPECT_EQ(state(s.view->_basicPackAnimator), row.basic) << row.position;
        EXPECT_EQ(state(s.view->_goldPackAnimator), row.goldPack) << row.position;
        EXPECT_EQ(state(s.view->_acePackAnimator), row.ace) << row.position;
    }
    // No multiplier event follows: the panel has to react to the collections flag on its own and
    // set the badge to Off, which is a different state from greyed out.
    s.collections->isCollectionsRunning.SetValue(false);
    EXPECT_EQ(static_cast<S>(s.view->_silverAnimalAnimator->GetInteger("state")), S::Off);
}

// With a table of one multiplier the bet cannot be raised: the meter and the badges, which show what a higher
// bet gives, stay hidden, and come back with a table to choose from.
TEST(BuyCardsViewTests, WithOneMultiplierTheMeterAndTheBadgesHide) {
    using S = BuyCardsView::ItemState;
    Testing::BuyCardsFixture s;
    s.collections->isCollectionsRunning.SetValue(true);
    s.moments->momentsAvailableForPlayer = true;
    s.moments->albumEndTime.SetValue(Framework::DateTimeHelper::UtcServerTime() +
                                     Core::TimeSpan::FromDays(3));
    s.multiplier->featureIsOn = false;
    s.multiplier->featureUnlockLevel = 0;
    s.SetMultiplier(0);
    s.Show();
    s.Run(0.1);
    // Reads the animators anew at each call, so the same helper serves before and after the
    // feature is switched on.
    const auto states = [&s] {
        std::vector<S> all;
        for (const auto* animator :
             {&s.view->_silverAnimalAnimator, &s.view->_goldAnimalAnimator, &s.view->_basicPackAnimator,
              &s.view->_goldPackAnimator, &s.view->_acePackAnimator}) {
            all.push_back(static_cast<S>((*animator)->GetInteger("state")));
        }
        return all;
    };
    EXPECT_FALSE(s.view->_meter->ActiveSelf());
    EXPECT_EQ(states(), std::vector<S>(5, S::Off));
    s.multiplier->featureIsOn = true;
    s.multiplier->multiplierChanged.Raise();
    EXPECT_TRUE(s.view->_meter->ActiveSelf());
    // Greyed out and not Off: the meter stands at position 0, where the badges are visible but
    // none is earned yet.
    EXPECT_EQ(states(), std::vector<S>(5, S::GreyedOut));
}

// The world heights a part of the panel covers: its drawn sprites, as shown now.
struct Span {
    float bottom = 0;
    float top = 0;
    // The comparisons are strict, so parts that only touch do not overlap. A part from -6 to -5.15
    // against the band from -5.15 to -4.05 passes -6 < -4.05 but fails -5.15 < -5.15, and counts
    // as clear.
    bool Overlaps(const Span& other) const { return bottom < other.top && other.bottom < top; }
};
// Gives no span for a missing part, an inactive one or one with nothing to measure, so the callers
// can use an empty result as "not shown". Sprites are taken from the whole subtree, text only from
// the part itself.
std::optional<Span> DrawnSpan(const Engine::SceneObject* part) {
    if (part == nullptr || !part->ActiveInHierarchy()) {
        return std::nullopt;
    }
    std::optional<Span> span;
    const auto add = [&span](float bottom, float top) {
        // The first range starts the span instead of being merged into a default one. The panel's
        // foot lies at negative heights, and merging with 0 to 0 would stretch every span up to
        // height 0.
        span = span ? Span{std::min(span->bottom, bottom), std::max(span->top, top)} : Span{bottom, top};
    };
    for (const Engine::SpriteRenderer* sprite : part->GetComponentsInChildren<Engine::SpriteRenderer>()) {
        const Engine::Bounds bounds = sprite->WorldBounds();
        add(bounds.Min().y, bounds.Max().y);
    }
    if (const auto* text = part->GetComponent<Engine::WorldText>()) {
        const Engine::Rect rect = text->TextBounds();
        const float y = part->Transform().Position().y;
        const float scale = part->Transform().LossyScale().y;
        // Text bounds are local, so they are scaled and moved to the part's height: at -6 with a
        // scale of 0.5, a rectangle from -0.5 and 1 high covers -6.25 to -5.75. Using the height's
        // absolute value keeps the top above the bottom.
        add(y + rect.YMin() * scale, y + (rect.YMin() + std::abs(rect.height)) * scale);
    }
    return span;
}

// Between rounds the room's slot buttons stand over the panel in the band under its cost row, from 1365 to
// 1475 px below the screen's top (world heights -4.05 to -5.15). With the meter or without it, with the
// buttons shown or not, the panel keeps that band free and its foot's parts clear of one another, and stands
// no taller than they need: without the meter Play rises to the band's foot, and with the buttons the
// picker stands just under it in the meter's place.
TEST(BuyCardsViewTests, TheFootKeepsTheSlotButtonsBandFreeWithOrWithoutTheMeter) {
    constexpr Span Band{-5.15f, -4.05f};
    struct Case {
        const char* name;
        bool meter;
        bool buttons;
    };
    for (const Case& c : {Case{"meter, no buttons", true, false}, Case{"meter and buttons", true, true},
                          Case{"no meter, no buttons", false, false}, Case{"no meter, buttons", false, true},
                          Case{"meter again, no buttons", true, false}}) {
        SCOPED_TRACE(c.name);
        Testing::BuyCardsFixture s;
        s.collections->isCollectionsRunning.SetValue(true);
        s.HoldAsTheRoundScreen();
        const auto cover = s.CoverOfTheCardsPlace();
        s.multiplier->featureIsOn = c.meter;
        s.Show();
        // Shown and hidden once, as between two rounds.
        cover->SetControls(true);
        cover->SetControls(c.buttons);
        s.Run(0.2);
        const std::optional<Span> play = DrawnSpan(&s.view->_playButton->Object());
        const std::optional<Span> hint = DrawnSpan(s.view->_autoBuyText.Get());
        // The picker is looked up by its object name, so a rename in the template has to be made
        // here as well.
        const std::optional<Span> picker = DrawnSpan(s.view->_multiplier->Object().Find("GRP_Picker"));
        const std::optional<Span> meter = DrawnSpan(s.view->_meter.Get());
        const std::optional<Span> back = DrawnSpan(&s.view->_panelBacks.front()->Object());
        // Both spans are dereferenced below without further checks, while the hint, picker and
        // meter may be absent and are tested before use.
        ASSERT_TRUE(play && back);
        // The meter gives way to the slot buttons even when the feature is on, while the picker
        // stays. With meter and buttons both asked for, only the picker is left.
        EXPECT_EQ(meter.has_value(), c.meter && !c.buttons) << "the meter shown";
        EXPECT_EQ(picker.has_value(), c.meter) << "the picker shown";
        const auto state = [](const Engine::Ref<Engine::Animator>& badge) {
            return static_cast<BuyCardsView::ItemState>(badge->GetInteger("state"));
        };
        // One badge stands for the rule here: it is Off exactly when no meter is drawn, for either
        // of the two reasons the meter can be hidden.
        EXPECT_EQ(state(s.view->_goldAnimalAnimator) == BuyCardsView::ItemState::Off, !meter.has_value())
            << "the badges go with the meter";
        for (const auto& [name, part] : {std::pair{"Play", play}, std::pair{"the hint", hint},
                                         std::pair{"the picker", picker}, std::pair{"the meter", meter}}) {
            // Without the buttons the meter's foot lays out as it always has, the picker in the band.
            if (part && (c.buttons || !c.meter)) {
                EXPECT_FALSE(part->Overlaps(Band)) << name << " in the slot buttons' band";
            }
        }
        for (const auto& [name, part] :
             {std::pair{"the hint", hint}, std::pair{"the picker", picker}, std::pair{"the meter", meter}}) {
            if (part) {
                EXPECT_FALSE(part->Overlaps(*play)) << name << " over Play";
            }
        }
        // Play hangs over the back's foot a little, as with the meter.
        EXPECT_NEAR(play->bottom - back->bottom, -0.28f, 0.05f) << "the back ends with Play";
        if (!c.meter) {
            // Together with the overlap check above, this holds Play's top between -5.65 and
            // -5.15, so it can neither enter the band nor leave a large gap under it.
            EXPECT_LT(Band.bottom - play->top, 0.5f) << "Play stands under the band";
        }
        if (picker && !meter) {
            // Reached only with both the feature and the buttons on. The picker's top must be
            // above -5.45, just under the band's foot at -5.15.
            EXPECT_LT(Band.bottom - picker->top, 0.3f) << "the picker stands under the band";
        }
    }
}

// The long press swaps the Play button for the automatic one and buys nothing itself. The purchase
// comes from the event raised afterwards, without a tap.
TEST(BuyCardsViewTests, AutomaticBuyingSwitchesOnWithALongPressAndBuysOnItsEvent) {
    Testing::BuyCardsFixture s;
    s.Show();
    s.view->_playButton->onLongPress().Raise();
    EXPECT_THAT(*s.autoBuy->calls, ::testing::Contains("EnableAutoBuy(manually)"));
    EXPECT_TRUE(s.view->_autoBuyActiveButton->Object().ActiveSelf());
    EXPECT_FALSE(s.view->_playButton->Object().ActiveSelf());
    EXPECT_EQ(s.view->_playTextAutoBuy->Text(), "Auto Buy <color=yellow>30</color>");
    s.autoBuy->autoBuyPurchaseMade.Raise();
    EXPECT_EQ(s.Purchases().size(), 1u);
    // A price the balance no longer covers switches it off.
    s.inventory->bingoCredits.SetValue(100);
    s.SetMultiplier(5);
    s.multiplier->multiplierChanged.Raise();
    EXPECT_THAT(*s.autoBuy->calls, ::testing::Contains("DisableAutoBuy(credits, true)"));
}

TEST(BuyCardsViewTests, AStoredPositionBeyondThePackagesIsClampedAndNoPackagesBuyNothing) {
    Testing::BuyCardsFixture s;
    // Stored before Show, since the panel takes its starting package from there. With three
    // packages the last index is 2, so 7 becomes 2. The speed bingo key is left out, so reading
    // must cope with its absence.
    s.preferences->StoreText(BuyCardsPlayerData::StorageKey, R"({"LastDefaltBoughtIndex":7})");
    s.Show();
    EXPECT_EQ(s.view->SelectedPackageIndex(), 2);
    s.Play();
    EXPECT_THAT(s.Purchases(), ElementsAre("PurchaseCardPackage(2, false, false, false)"));

    Testing::BuyCardsFixture none;
    // No package list at all, which is not the same as an empty one: showing the panel and tapping
    // Play must both get by without it.
    none.round->cardPackages.reset();
    none.Show();
    none.Play();
    EXPECT_THAT(none.Purchases(), IsEmpty());
}

// The lock is checked before anything is bought: the tap ends in a single pop-up, whose text is
// searched and not compared whole, so the wording around the sentence may change.
TEST(BuyCardsViewTests, ALockedMultiplierAsksToChangeIt) {
    Testing::BuyCardsFixture s;
    s.multiplier->isCurrentOpenNow = false;
    s.Show();
    s.Play();
    EXPECT_THAT(s.Purchases(), IsEmpty());
    ASSERT_EQ(s.genericPopUps->shown.size(), 1u);
    EXPECT_NE(s.genericPopUps->shown[0].find("Change multiplier to play."), std::string::npos);
}

TEST(BuyCardsViewTests, AFailedPanelLoadLowersTheLoadingMark) {
    Testing::BuyCardsFixture s;
    s.Build();
    Engine::SceneObject& holder = s.screen.buyCards->CreateChild("BuyCardsContainer");
    auto& container = holder.AddComponent<BuyCardsContainer>();
    // The reference is replaced before the container is injected, so the load it then starts
    // already uses the address that cannot be found.
    container._buyCardsViewReference = Engine::AssetReference<Engine::SceneTemplate>("Bingo/Missing");
    s.context->Container().InjectSceneObject(holder);
    s.Run(0.2);
    // The exact list matters: a mark left raised would keep the loading display up, and lowering
    // it twice would fail here as well.
    EXPECT_THAT(s.player->calls,
                ElementsAre("SetLoadingAdditionalContent(true)", "SetLoadingAdditionalContent(false)"));
    EXPECT_EQ(container.Instance(), nullptr);
}

TEST(BuyCardsViewTests, AFirstVisitOffersPositionOneOrThreeInSpeedBingo) {
    for (const auto& [type, offered] :
         {std::pair{Api::game_type_regular, 1}, std::pair{Api::game_type_speed_bingo, 3}}) {
        Testing::BuyCardsFixture s;
        s.round->gameType = type;
        // A fourth package makes position 3 valid. With the usual three, the index would be cut to
        // 2 and the speed bingo row could not show its own starting position.
        s.round->cardPackages->push_back(Testing::Package(6, 10));
        s.Show();
        EXPECT_EQ(s.view->SelectedPackageIndex(), offered) << type;
    }
}

// Starts at package 1, the first visit's offer. Four presses follow, but the last plus finds the
// selection already at the end and must send nothing, so only three events are expected.
TEST(BuyCardsViewTests, TheStepperStopsAtBothEndsAndReportsEachStep) {
    Testing::BuyCardsFixture s;
    s.Show();
    s.view->_cardsBuyMinusButton->Press();
    EXPECT_EQ(s.view->SelectedPackageIndex(), 0);
    EXPECT_FALSE(s.view->_cardsBuyMinusButton->interactable());
    EXPECT_TRUE(s.view->_cardsBuyPlusButton->interactable());
    s.view->_cardsBuyPlusButton->Press();
    s.view->_cardsBuyPlusButton->Press();
    EXPECT_EQ(s.view->SelectedPackageIndex(), 2);
    EXPECT_FALSE(s.view->_cardsBuyPlusButton->interactable());
    s.view->_cardsBuyPlusButton->Press();
    EXPECT_EQ(s.view->SelectedPackageIndex(), 2);
    const std::vector<std::string> sent = s.Analytics(Framework::AnalyticsHook::card_amount_changed);
    // Action 0 is a step down and 1 a step up. The value is not the index: packages 0, 1 and 2
    // report 1, 2 and 4, and package 2 is also the one that shows four icons.
    EXPECT_THAT(sent, ElementsAre("card_amount_changed, [[action: 0][value: 1]]",
                                  "card_amount_changed, [[action: 1][value: 2]]",
                                  "card_amount_changed, [[action: 1][value: 4]]"));
}

// Two conditions have to hold together, so each of the two failing rows breaks just one: package 1
// is not the largest, and position 0 is not above normal.
TEST(BuyCardsViewTests, TheBigWinFrameShowsOnlyOnTheLargestPackageAboveNormal) {
    struct Case {
        int package;
        int position;
        bool frame;
    };
    Testing::BuyCardsFixture s;
    s.Show();
    for (const Case& row : {Case{2, 2, true}, Case{1, 2, false}, Case{2, 0, false}}) {
        s.SetMultiplier(row.position);
        // Selected after the multiplier is set, because no multiplier event is raised here and the
        // selection is what makes the panel look again. The package differs from the previous one
        // in each row.
        s.view->SelectPackage(row.package);
        EXPECT_EQ(s.view->_bigWinFrame->ActiveSelf(), row.frame) << row.package << " " << row.position;
        // Only the current win type's label shows.
        const int winType = s.multiplier->CurrentMultiplier().win_type();
        for (const Framework::MultiplierBigWinTypeGraphicsData& data : s.view->_bigWinLabels) {
            // Guards the index on the next line and fixes the expectation of one graphic for each
            // win type.
            ASSERT_EQ(data.Graphics.size(), 1u);
            EXPECT_EQ(data.Graphics[0]->ActiveSelf(), data.WinType == winType) << data.WinType;
        }
    }
}

TEST(BuyCardsViewTests, ThePanelComesBackAtAResetOnlyWithoutCardsOfEitherRound) {
    struct Case {
        const char* name;
        int scheduled;
        bool cardHeld;
        bool shown;
    };
    for (const Case& row : {Case{"a new round without cards", 0, false, true},
                            Case{"cards bought for the next round", 2, false, false},
                            Case{"cards of the round", 0, true, false}}) {
        Testing::BuyCardsFixture s;
        s.Show();
        s.Play();
        s.Run(1.5);
        ASSERT_FALSE(s.view->IsShown()) << row.name;
        s.round->scheduledRoundCardsCount = row.scheduled;
        // Clearing the collection gives the panel its reset signal. In the last case the card is
        // added only afterwards, so a decision taken from the empty collection at that instant
        // would wrongly bring the panel back.
        s.round->cards.Clear();
        if (row.cardHeld) {
            s.round->cards.Add(std::make_shared<FakeCardViewModel>());
        }
        s.Run(0.2);
        EXPECT_EQ(s.view->IsShown(), row.shown) << row.name;
        // State 2 goes with a panel that has come back and 0 with one that stays away; the 1 set
        // by the tap does not last.
        EXPECT_EQ(s.view->_animator->GetInteger("state"), row.shown ? 2 : 0) << row.name;
    }
}

// The panel loads while the room joins; one that starts after the join's reset of the cards looks at the
// round as that reset would have.
TEST(BuyCardsViewTests, APanelStartedAfterTheJoinAppliesTheReappearanceRule) {
    struct Case {
        const char* name;
        bool joined;
        int scheduled;
        bool cardHeld;
        bool shown;
    };
    for (const Case& row : {Case{"joined without cards", true, 0, false, true},
                            Case{"joined with cards for the next round", true, 2, false, false},
                            Case{"joined with cards of the round", true, 0, true, false},
                            Case{"not joined yet", false, 0, false, false}}) {
        Testing::BuyCardsFixture s;
        if (!row.joined) {
            // A missing round id means that the join has not happened. This row is otherwise equal
            // to the first, without cards of either kind, so the id alone decides that the panel
            // waits.
            s.round->roundId.reset();
        }
        s.round->scheduledRoundCardsCount = row.scheduled;
        if (row.cardHeld) {
            s.round->cards.Add(std::make_shared<FakeCardViewModel>());
        }
        s.Build();
        s.Run(0.2);
        EXPECT_EQ(s.view->IsShown(), row.shown) << row.name;
        EXPECT_EQ(s.view->_animator->GetInteger("state"), row.shown ? 2 : 0) << row.name;
    }
}

// A part of a panel copy whose injection throws.
class BrokenPart final : public Engine::Component {
public:
    // The exception comes out of injection, after the template has produced its object, so this
    // takes a different failing path from an address that cannot be loaded.
    void Init() { throw std::runtime_error("this part cannot be made"); }
    using Level = Di::Level<BrokenPart>;
    using Injection = Di::Method<&BrokenPart::Init>;
};

// Two ways for a load to end without a panel: the container is destroyed while it waits, or the
// copy fails to be made. Both must lower the mark exactly once, but only the second is an error.
TEST(BuyCardsViewTests, ALoadCutShortLowersTheLoadingMarkOnce) {
    for (const bool destroyedMidLoad : {true, false}) {
        Testing::BuyCardsFixture s;
        // Declared after the fixture, so it is destroyed first, while the loop it was given still
        // exists.
        Engine::AssetSystem assets(s.f.driver.Loop(), std::make_shared<Engine::AssetTypeRegistry>());
        auto catalog = std::make_shared<Engine::AssetCatalog>();
        RoundScreenTemplates::Add(*catalog);
        // The panel takes its time, so that the container can go first.
        catalog->Find(RoundScreenTemplates::BuyCardsView)->Frames(30);
        catalog->Add<Engine::SceneTemplate>("Bingo/Broken", [] {
            return Engine::SceneTemplate::Build(
                "Broken", [](Engine::SceneObject& root) { root.AddComponent<BrokenPart>(); });
        });
        assets.AddCatalog(catalog);
        s.Bind();
        Engine::SceneObject& holder = s.screen.buyCards->CreateChild("BuyCardsContainer");
        auto& container = holder.AddComponent<BuyCardsContainer>();
        if (!destroyedMidLoad) {
            container._buyCardsViewReference = Engine::AssetReference<Engine::SceneTemplate>("Bingo/Broken");
        }
        // The fixture logs analytics only; the failure goes to the default logger.
        s.memory = Testing::LogToMemory(s.f.driver, s.logScope);
        s.context->Container().InjectSceneObject(holder);
        // One step starts the load but cannot finish one that takes 30 frames, so in the first
        // case the container is destroyed with its request still open.
        s.f.driver.Step();
        if (destroyedMidLoad) {
            ASSERT_EQ(container.Instance(), nullptr) << "still loading";
            holder.Destroy();
        }
        // Run on after the destruction as well, so that a late completion of the load would get
        // its chance to lower the mark a second time.
        s.Run(0.5);
        EXPECT_THAT(s.player->calls,
                    ElementsAre("SetLoadingAdditionalContent(true)", "SetLoadingAdditionalContent(false)"))
            << (destroyedMidLoad ? "destroyed mid-load" : "the copy failing");
        const std::vector<std::string> lines = s.memory->Texts();
        // Compared with the case itself, so it checks both directions: the failing copy must log
        // its exception's text as an error, and an ordinary destruction must not.
        EXPECT_EQ(std::any_of(lines.begin(), lines.end(),
                              [](const std::string& line) {
                                  return line.starts_with("ERROR|") &&
                                         line.find("this part cannot be made") != std::string::npos;
                              }),
                  !destroyedMidLoad);
    }
}

// No reference is set here, so this checks the container's own default address, and that the copy
// it places is fully injected: it shows itself and prices its package like a panel built directly.
TEST(BuyCardsViewTests, TheContainerPlacesAnInjectedPanelFromItsAddress) {
    Testing::BuyCardsFixture s;
    Engine::AssetSystem assets(s.f.driver.Loop(), std::make_shared<Engine::AssetTypeRegistry>());
    auto catalog = std::make_shared<Engine::AssetCatalog>();
    RoundScreenTemplates::Add(*catalog);
    assets.AddCatalog(catalog);
    s.Bind();
    Engine::SceneObject& holder = s.screen.buyCards->CreateChild("BuyCardsContainer");
    auto& container = holder.AddComponent<BuyCardsContainer>();
    s.context->Container().InjectSceneObject(holder);
    // The load ends some steps later, so the test waits for the instance with a limit of 20 and
    // stops here if none comes, before it would be dereferenced.
    ASSERT_TRUE(s.f.driver.RunUntil([&] { return container.Instance() != nullptr; }, 20));
    s.f.driver.Step();  // the copy starts
    s.Reset();
    auto* panel = container.Instance()->GetComponent<BuyCardsView>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->_playText->Text(), "Play <color=yellow>30</color>");
    EXPECT_THAT(s.player->calls,
                ElementsAre("SetLoadingAdditionalContent(true)", "SetLoadingAdditionalContent(false)"));
    // Destroyed by hand, with one more step to let that take effect, while the asset system and
    // the catalog still exist; both go at the end of the scope.
    holder.Destroy();
    s.f.driver.Step();
}

}  // namespace
}  // namespace Tovak::BingoClient

namespace Tovak::BingoClient {
namespace {

// An empty list and a pair of other event types keep the items hidden; a bingo quest alone shows
// them. One matching event is enough, as the list need not consist of such events only.
TEST(BuyCardsViewTests, TheQuestItemsShowThePriceWhileAnItemCollectingEventRuns) {
    struct Case {
        std::vector<Api::EventType> events;
        bool shown;
    };
    for (const Case& c : std::vector<Case>{{{}, false},
                                           {{Api::basic_event, Api::animal_quest_event}, false},
                                           {{Api::staged_event, Api::item_collection_event}, true},
                                           {{Api::bingo_quest_event}, true}}) {
        Testing::BuyCardsFixture s;
        for (Api::EventType type : c.events) {
            // emplace_back returns the new event, so its type is set in place. This happens before
            // Show, as the panel looks at the events when it appears.
            s.events->activeEvents.emplace_back().set_event_type(type);
        }
        s.Show();
        s.view->SelectPackage(2);
        s.Run(0.1);
        EXPECT_EQ(s.view->_bingoQuestItemsView->ActiveSelf(), c.shown) << c.events.size();
        // Checked in the hidden cases too: the count is filled in whether or not the items are
        // shown.
        EXPECT_EQ(s.view->_bingoQuestItemsCount->Text(), "30");
    }
}

}  // namespace
}  // namespace Tovak::BingoClient
