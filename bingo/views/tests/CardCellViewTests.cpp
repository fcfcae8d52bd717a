/*
 * These tests build one card cell in a test scene and judge it by what its named children and
 * animation states show after each call. Each test starts from its own CellFixture, so nothing
 * carries over between them. Setters are checked straight after the call where the change must be
 * immediate. Where a clip, a delay or an extra frame counts, the test steps the scene's driver
 * itself. The last test adds pets, which land only after the cell has been prepared for them.
 */
#include <gtest/gtest.h>

#include <string>

#include "bingo/views/CardCellPetTemplate.h"
#include "bingo/views/CardCellTemplate.h"
#include "bingo/views/cells/CardCellView.h"
#include "framework/logging/testing/LogCapture.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/testing/SceneFixture.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::BingoClient {
namespace {

using Core::TimeSpan;

// The members depend on their order: the card is created in the scene of f, and the cell is built
// on the card. Moving one above the member it uses would read an object not yet constructed.
struct CellFixture {
    Engine::Testing::SceneFixture f;
    Engine::SceneObject& card = f.scene.CreateObject("Card");
    CardCellView& cell = BuildCardCell(card, "Cell_7", {0, 0}, 2);

    // The path must name an existing child, because the result of Find is dereferenced without a
    // check.
    Engine::SceneObject& Child(const std::string& path) { return *cell.Object().Find(path); }
    // Reads the object's own flag, so Shown("Items/Coins") does not tell whether Items itself is
    // active.
    bool Shown(const std::string& path) { return Child(path).ActiveSelf(); }
    float Alpha(const std::string& path) {
        return Child(path).GetComponent<Engine::SpriteRenderer>()->Color().a;
    }
    std::string Number() { return cell._cellValueTexts[0]->Text(); }
};

TEST(CardCellView, NumberZeroWritesNothingAndOtherNumbersAreWrittenOnce) {
    CellFixture c;
    // A seeded text makes any write visible: with 0 neither "0" nor an empty string may replace
    // it.
    c.cell._cellValueTexts[0]->SetText("designed");
    c.cell.SetNumber(0);
    EXPECT_EQ(c.Number(), "designed");
    c.cell.SetNumber(42);
    EXPECT_EQ(c.Number(), "42");
    EXPECT_EQ(c.cell.CellNumber(), 42);
}

TEST(CardCellView, DaubMarksFollowTheHighlightAndStopThePulse) {
    CellFixture c;
    c.cell.SetHighlight(true);
    c.f.driver.RunFor(TimeSpan::FromSeconds(0.3));
    EXPECT_GT(c.Alpha("IMG_Highlight"), 0.2f);  // pulsing
    EXPECT_TRUE(c.cell._animation->State("CellHighlight")->Enabled());

    // Daubing a highlighted cell picks IMG_AutoDaub. Without the highlight the same call picks
    // IMG_Daub, as the second half shows.
    c.cell.SetDaub(true);
    EXPECT_TRUE(c.Shown("IMG_AutoDaub"));
    EXPECT_FALSE(c.Shown("IMG_Daub"));
    EXPECT_FALSE(c.cell._animation->State("CellHighlight")->Enabled());
    // The pulse was cut off with its alpha above 0.2, so zero here means the alpha was reset and
    // not left where the clip stopped.
    EXPECT_FLOAT_EQ(c.Alpha("IMG_Highlight"), 0);
    // The still daub pose: the number white over the mark.
    EXPECT_FLOAT_EQ(c.cell._cellValueTexts[0]->Color().r, 1);

    c.cell.SetHighlight(false);
    // The cell is already daubed at this point. The repeated call must still choose the mark
    // again, now that the highlight is gone.
    c.cell.SetDaub(true);
    EXPECT_TRUE(c.Shown("IMG_Daub"));
    EXPECT_FALSE(c.Shown("IMG_AutoDaub"));

    c.cell.SetDaub(false);
    c.cell.SetMissingDaub(true);
    EXPECT_TRUE(c.Shown("IMG_MissingDaub"));
    c.cell.SetDaub(true);
    EXPECT_FALSE(c.Shown("IMG_MissingDaub"));  // a daub hides the mark
    c.cell.SetDaub(false);
    EXPECT_TRUE(c.Shown("IMG_MissingDaub"));  // and re-applies it when undaubed
    EXPECT_FALSE(c.Shown("IMG_Daub"));
    // The undaubed number is dark again: red was 1 in the daub pose and must now be below 0.5.
    EXPECT_LT(c.cell._cellValueTexts[0]->Color().r, 0.5f);
}

TEST(CardCellView, ItemsShowAtOnceAndAnUnknownItemClearsTheCell) {
    CellFixture c;
    c.cell.SetItem(Api::ItemId::Coins);
    EXPECT_TRUE(c.Shown("Items/Coins"));
    EXPECT_EQ(c.cell.CurrentItem(), Api::ItemId::Coins);
    c.cell.SetItem(Api::ItemId::Coins);  // already shown: nothing
    EXPECT_TRUE(c.Shown("Items/Coins"));

    // An item without a clip does not leave the previous one standing: Coins is hidden and the
    // current item falls back to None.
    c.cell.SetItem(Api::ItemId::Xp);  // no animation for it
    EXPECT_EQ(c.cell.CurrentItem(), Api::ItemId::None);
    EXPECT_FALSE(c.Shown("Items/Coins"));

    c.cell.SetItem(Api::ItemId::SingleDaubBooster);  // no claim clip: clearing runs the appear clip back
    EXPECT_TRUE(c.cell.HasDaubBoosterItem());
    // No frame is stepped after this call, so the star has to be hidden by the time it returns.
    c.cell.ClearItem();
    EXPECT_FALSE(c.Shown("Items/Star"));
}

TEST(CardCellView, AMissingAppearClipIsLoggedAndNothingShows) {
    CellFixture c;
    // The clip is taken away before the item is set, so the lookup inside SetItem finds nothing
    // and the item's object stays hidden.
    c.cell._animation->RemoveClip("Appear_Coins");
    Framework::LogCapture console;
    c.cell.SetItem(Api::ItemId::Coins);
    EXPECT_TRUE(
        console.Contains("[CardCellView] SetItem(): Animation clip for item Coins not found in Cell_7"));
    EXPECT_FALSE(c.Shown("Items/Coins"));
}

// A booster's daub fills its cell as a daub does: a ball the daub's size under the number, not a lone star
// that the digits cut across.
TEST(CardCellView, ABoostersDaubIsABallTheSizeOfADaub) {
    CellFixture c;
    c.cell.SetNumber(67);
    c.cell.SetItem(Api::ItemId::SingleDaubBooster);
    // An ASSERT, because the lines below dereference the components and sprites and mean nothing
    // if the star is not up.
    ASSERT_TRUE(c.Shown("Items/Star"));
    const auto* ball = c.Child("Items/Star").GetComponent<Engine::SpriteRenderer>();
    const auto* daub = c.Child("IMG_Daub").GetComponent<Engine::SpriteRenderer>();
    ASSERT_NE(ball->Sprite(), nullptr);
    EXPECT_EQ(ball->Sprite()->Size().x, daub->Sprite()->Size().x);
    EXPECT_EQ(ball->Sprite()->Size().y, daub->Sprite()->Size().y);
    EXPECT_EQ(c.Number(), "67");
}

// Completion is bracketed from both sides: not yet at the clip's length, but within two more
// frames. Code that waits on this stream therefore resumes after the item has reached its final
// pose.
TEST(CardCellView, AnimateItemCompletesAfterTheClipAndOneFrame) {
    CellFixture c;
    bool done = false;
    Rx::Disposable run =
        c.cell.AnimateItem(Api::ItemId::DoubleDaubBooster).Subscribe([&](Rx::Unit) { done = true; });
    c.f.driver.RunFor(TimeSpan::FromSeconds(0.3), 60);  // the clip's length
    EXPECT_TRUE(c.Shown("Items/DoubleDaub"));
    EXPECT_FALSE(done);
    c.f.driver.StepFrames(2);
    EXPECT_TRUE(done);

    // The item already shown: at once.
    bool again = false;
    run = c.cell.AnimateItem(Api::ItemId::DoubleDaubBooster).Subscribe([&](Rx::Unit) { again = true; });
    // No frame passes between subscribing and this check, so the stream has to complete inside
    // Subscribe.
    EXPECT_TRUE(again);
}

TEST(CardCellView, AnimateItemCutShortLeavesTheItemShown) {
    CellFixture c;
    Rx::Disposable run = c.cell.AnimateItem(Api::ItemId::Coins).Subscribe();
    c.f.driver.Step();
    // Disposing after a single frame ends the run in the middle of the appear clip.
    run.Dispose();
    c.f.driver.Step();
    EXPECT_TRUE(c.Shown("Items/Coins"));
    // The scale is checked along with the flag, since an interrupted clip could leave the item
    // visible but at an in-between size.
    EXPECT_FLOAT_EQ(c.Child("Items/Coins").Transform().LocalScale().x, 0.42f);
}

TEST(CardCellView, AClaimDaubsTheCellButWithoutAnItemCompletesAtOnceAndDaubsNothing) {
    CellFixture c;
    bool done = false;
    Rx::Disposable run = c.cell.AnimateItemClaim().Subscribe([&](Rx::Unit) { done = true; });
    // With no item to claim the stream completes during Subscribe, and the cell must not be daubed
    // as a side effect.
    EXPECT_TRUE(done);
    EXPECT_FALSE(c.cell.IsDaubed());

    c.cell.SetItem(Api::ItemId::Coins);
    done = false;
    run = c.cell.AnimateItemClaim().Subscribe([&](Rx::Unit) { done = true; });
    // The daub and the cleared item are in place as soon as the claim is subscribed, before any
    // frame. Only the hidden object and the completion are checked after the clip.
    EXPECT_TRUE(c.cell.IsDaubed());
    EXPECT_EQ(c.cell.CurrentItem(), Api::ItemId::None);
    c.f.driver.RunFor(TimeSpan::FromSeconds(0.4), 60);
    EXPECT_FALSE(done);
    c.f.driver.StepFrames(2);
    EXPECT_TRUE(done);
    EXPECT_FALSE(c.Shown("Items/Coins"));
}

TEST(CardCellView, SortingOrdersFollowTheCellWithTheShadowOneAbove) {
    CellFixture c;
    // Two different orders are applied to the same cell, so a value that merely matched the
    // default would fail one of the rounds.
    for (int order : {CardCellView::TopSpriteOrder, CardCellView::DefaultSpriteOrder}) {
        c.cell.UpdateCellSpriteOrder(order);
        for (const auto& sprite : c.cell._cellBoosters) {
            EXPECT_EQ(sprite->SortingOrder(), order) << sprite->Object().Name();
        }
        EXPECT_EQ(c.cell._cellValueTexts[0]->SortingOrder(), order);
        EXPECT_EQ(c.cell._textShadow->SortingOrder(), order + 1);
    }
}

// Clicks add up through the test: one press, one automatic click, a press after it, and a press
// that pre-empts the second automatic click, which makes four.
TEST(CardCellView, ATapRaisesTheIndexAndAnAutoClickActsOnceAsATap) {
    CellFixture c;
    c.cell.SetCellIndex(7);
    std::vector<int> clicks;
    Core::EventConnection heard = c.cell.OnClick().Connect([&](int index) { clicks.push_back(index); });
    int hooked = 0;
    c.cell.SetPostTutorialDaubClick([&] { ++hooked; });
    c.cell.Button()->Press();
    EXPECT_EQ(clicks, (std::vector<int>{7}));
    EXPECT_EQ(hooked, 1);

    int autoActions = 0;
    c.cell.SetAutoClick(0.5, [&] { ++autoActions; });
    c.f.driver.RunFor(TimeSpan::FromSeconds(0.6), 60);
    // The automatic click goes out through OnClick like a tap, so listeners hear it as the second
    // click.
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_EQ(autoActions, 1);
    c.cell.Button()->Press();  // the action ran once only
    EXPECT_EQ(autoActions, 1);

    // A tap before the delay cancels the pending automatic click.
    c.cell.SetAutoClick(0.5, [&] { ++autoActions; });
    // This tap comes before the 0.5 s delay is over and runs the pending action itself, taking
    // autoActions from 1 to 2. The full second that follows must add neither a click nor an
    // action.
    c.cell.Button()->Press();
    c.f.driver.RunFor(TimeSpan::FromSeconds(1), 60);
    EXPECT_EQ(clicks.size(), 4u);
    EXPECT_EQ(autoActions, 2);
}

}  // namespace
}  // namespace Tovak::BingoClient

namespace Tovak::BingoClient {
namespace {

TEST(CardCellView, APetLandsOnlyOnAPreparedCellAndIsCollectedOnce) {
    CellFixture c;
    auto petTemplate = BuildCardCellPetTemplate();
    // Makes a fresh pet in the scene, not under the cell, so the parent check further down proves
    // that the cell adopted it.
    auto land = [&c, &petTemplate]() -> CardCellPetAnimation& {
        Engine::SceneObject& object = Engine::Instantiate(petTemplate->Root(), c.f.scene);
        return *object.GetComponent<CardCellPetAnimation>();
    };
    CardCellPetAnimation& early = land();
    c.cell.SetCollectionItemAppear(early);  // not prepared: nothing
    EXPECT_EQ(c.cell.CurrentPet(), nullptr);

    // Hiding the pet icon is what marks the cell as prepared. Without this call
    // SetCollectionItemAppear ignores the pet, as it did with the early one.
    c.cell.HidePetIcon();
    EXPECT_TRUE(c.cell.IsCollectionPrepared());
    CardCellPetAnimation& pet = land();
    c.cell.SetCollectionItemAppear(pet);
    EXPECT_EQ(c.cell.CurrentPet(), &pet);
    EXPECT_EQ(pet.Object().Parent(), &c.cell.Object());
    EXPECT_TRUE(c.Shown("IMG_CollectionHighlight"));
    EXPECT_TRUE(pet._animation->State("PetLand")->Enabled());

    c.cell.SetCollectionItemCollect();
    EXPECT_FALSE(c.Shown("IMG_CollectionHighlight"));
    EXPECT_TRUE(pet._animation->State("PetCollect")->Enabled());
    c.f.driver.RunFor(TimeSpan::FromSeconds(0.2), 60);
    const float played = pet._animation->State("PetCollect")->Time();
    // The clip must have moved well past its start, otherwise a restart could not be told from a
    // clip that simply went on.
    EXPECT_GT(played, 0.05f);
    c.cell.SetCollectionItemCollect();  // once only: not played again from its start
    EXPECT_FLOAT_EQ(pet._animation->State("PetCollect")->Time(), played);

    c.cell.SetCollectionDecor(false);
    EXPECT_FALSE(pet.Object().ActiveSelf());
    // Refreshing the flags withdraws the preparation, so a later pet would need HidePetIcon again.
    c.cell.RefreshCollectionFlags();
    EXPECT_FALSE(c.cell.IsCollectionPrepared());
}

}  // namespace
}  // namespace Tovak::BingoClient
