// A collection item landing on its cell: the pet, the cards panel held still for a second, the collection's
// art with its retries.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bingo/views/CardViewCollectionsArt.h"
#include "bingo/views/RoundScreenSprites.h"
#include "bingo/views/tests/AnalyticsCapture.h"
#include "bingo/views/tests/CardViewFixture.h"
#include "bingo/views/tests/RoundScreenShot.h"
#include "collections/contracts/CollectionSpriteCollectionsData.h"
#include "framework/logging/testing/LogCapture.h"
#include "platform/engine/animation/AnimationState.h"

namespace Tovak::BingoClient {
namespace {

using Application::CollectionSpriteCollectionItemData;
using Core::TimeSpan;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// The prize, the daub and the pet checks all refer to this cell index, so they have to share one
// constant.
constexpr int PetCell = 7;

// A bound card whose cell 7 carries a silver fox of the forest collection, in a round whose second ball is
// called (the item lands at once); the collections' drawn art.
struct LandingCard : Testing::CardViewFixture {
    CardView& card = AddCard(0, {-2.68f, 0});
    std::shared_ptr<FakeCardViewModel> model = Testing::CardModel(BingoClient::Testing::LargeCard());
    std::shared_ptr<CollectionSpriteCollectionItemData> forest = Forest();

    // The number of balls called decides how the item arrives: with two it lands during the bind,
    // with one it waits for itemLandedToCard. The art and the prize are set here because Bind
    // already reads them.
    explicit LandingCard(int ballsCalled = 2) {
        collections->generalData = BuildCardViewCollectionsArt();
        collections->collectionData = forest;
        for (int ball = 0; ball < ballsCalled; ++ball) {
            round->ballCalls.push_back(70 + ball);
        }
        Api::CellPrize& prize = *model->features->add_cell_prizes();
        prize.set_cell_index(PetCell);
        prize.set_collection_item_id("fox");
        prize.set_collection_id("forest");
        prize.set_collection_item_rarity(Api::rarity_silver);
    }

    // Static, so that the screenshot test can take the same art without building a LandingCard.
    static std::shared_ptr<CollectionSpriteCollectionItemData> Forest() {
        auto art = std::make_shared<CollectionSpriteCollectionItemData>();
        art->_collectionId = "forest";
        // The image's id has to equal the prize's collection_item_id, since the picture is looked
        // up by "fox".
        art->_images = {Application::CollectionSpriteImageData::WithCardImage(
            "fox", RoundScreenSprites::Load("Buy/SilverAnimal"))};
        return art;
    }
    // The cell's number called and daubed as asked, then the card bound.
    void Bind(bool daubed = false, bool called = false) {
        const int number = model->cells[PetCell];
        // Called and daubed are set separately because a daub on a number not yet called is a case
        // of its own: unconfirmed, it gets no pet.
        if (called) {
            round->called.insert(number);
        }
        model->daubs[PetCell] = daubed;
        // Binding comes last, since the landing can happen inside this call and works from the
        // round and the model as they stand.
        card.BindToCardModel(model);
    }
    CardCellView& PetCellView() { return *card.Cell(PetCell); }
    // Null until a pet has landed, so tests assert on it before going through its fields.
    CardCellPetAnimation* Pet() { return PetCellView().CurrentPet(); }
    bool Locked() const { return collections->isSwipeLocked; }
    // Compares the whole recorded text, arguments included: "SetSwipeLock(true)" and
    // "SetSwipeLock(false)" are counted apart.
    long Count(const std::string& call) const {
        return std::count(collections->calls->begin(), collections->calls->end(), call);
    }
    void Run(double seconds) { f.driver.RunFor(TimeSpan::FromSeconds(seconds), 60); }
};

TEST(CardViewCollections, AnItemLandsAsAPetThatTakesItsCollectionsPicture) {
    for (bool guided : {false, true}) {
        SCOPED_TRACE(guided ? "guided first round" : "plain round");
        LandingCard c;
        c.guide->isActiveNow = guided;
        // The capture is in place before Bind, because the event is sent while the card is being
        // bound.
        Testing::AnalyticsCapture analytics(c.f.driver);
        c.Bind();

        // ElementsAre fixes the full list and its order: the swipe lock is set before the art is
        // requested, and no other call has been made by the end of the bind.
        EXPECT_THAT(*c.collections->calls,
                    ElementsAre("GetCollectionById(forest)", "PrepareForCollectionAnimation(fox)",
                                "SetSwipeLock(true)", "LoadCollectionData(forest, true)"));
        EXPECT_THAT(analytics.Sent(Framework::AnalyticsHook::collection_item_appeared),
                    ElementsAre("collection_item_appeared, [[collection_item: fox][collection_set: forest]"
                                "[collection_item_type: 1][is_newbie_room: False][mode: normal]]"));
        // The pet stands on its cell under its highlight; the art arrived at once, so it shows the fox, as
        // does the reward area's card in the silver look.
        ASSERT_NE(c.Pet(), nullptr);
        EXPECT_TRUE(c.Pet()->Object().ActiveSelf());
        EXPECT_EQ(&c.Pet()->Object().Parent()->Transform(), &c.PetCellView().GetTransform());
        EXPECT_TRUE(c.PetCellView()._collectionHighlight->ActiveSelf());
        const auto fox = c.forest->GetCardImageById("fox");
        EXPECT_EQ(c.Pet()->_imgPet->Sprite(), fox);
        EXPECT_EQ(c.card._petCardRewardSprite->Sprite(), fox);
        EXPECT_EQ(c.card._petCardRewardSprite->SharedMaterial(),
                  c.collections->generalData->GetMaterialForRaritySprite(Api::rarity_silver));
        EXPECT_EQ(c.card.CollectionData(), c.forest);
        EXPECT_THAT(c.audio->calls, Contains("PlaySound(CollectionsItemLanding, 0, 1)"));

        // A second later the panel pages again and the collections tutorial, or the guide, takes over.
        c.Run(0.9);
        // The one-second hold is checked from both sides, locked at 0.9 s and free at 1.1 s.
        EXPECT_TRUE(c.Locked());
        c.Run(0.2);
        EXPECT_FALSE(c.Locked());
        // Just one of the two follows the landing: the collections tutorial in a plain round, or
        // the guide's step in a guided one.
        EXPECT_EQ(c.Count("TryStartTutorial(1)"), guided ? 0 : 1);
        EXPECT_EQ(std::count(c.guide->calls->begin(), c.guide->calls->end(), "TrySetStep(4)"),
                  guided ? 1 : 0);

        // Redraws do not land it again; its daub on a called number plays its collect.
        c.model->cellUpdated.Raise(PetCell);
        // Still one lock after the redraw. A second landing would have locked the panel again.
        EXPECT_EQ(c.Count("SetSwipeLock(true)"), 1);
        // The number is called and the daub set before the update is raised, because the cell is
        // redrawn from both and collects its pet only when they agree.
        c.round->called.insert(c.model->cells[PetCell]);
        c.model->daubs[PetCell] = true;
        c.model->cellUpdated.Raise(PetCell);
        EXPECT_FALSE(c.PetCellView()._collectionHighlight->ActiveSelf());
        EXPECT_TRUE(c.Pet()->_animation->State(c.Pet()->_collectionsCollectAnimationClip->Name())->Enabled());
    }
}

TEST(CardViewCollections, BeforeTheSecondBallTheItemWaitsForItsFlightAndABuddysCardPreparesNone) {
    for (bool buddy : {false, true}) {
        SCOPED_TRACE(buddy ? "buddy card" : "own card");
        LandingCard c(1);
        // Set before Bind, since preparing for the flight is part of binding.
        c.card._isBuddy = buddy;
        c.Bind();
        EXPECT_EQ(c.Count("PrepareForCollectionAnimation(fox)"), buddy ? 0 : 1);
        // The buddy's cell is prepared all the same. Just the request to the collections is left
        // out, so the item can still land on it.
        EXPECT_TRUE(c.PetCellView().IsCollectionPrepared());
        EXPECT_EQ(c.Pet(), nullptr);
        EXPECT_FALSE(c.Locked());
        c.collections->itemLandedToCard.Raise();
        EXPECT_TRUE(c.Locked());
        ASSERT_NE(c.Pet(), nullptr);
        // The wait ended with the landing.
        c.collections->itemLandedToCard.Raise();
        // The second event lands nothing, which shows in the lock count staying at 1.
        EXPECT_EQ(c.Count("SetSwipeLock(true)"), 1);
    }
}

TEST(CardViewCollections, ACollectedCellLandsItsPetAndCollectsItASecondLater) {
    LandingCard c;
    // Already daubed on a called number when bound, so no later update triggers the collect. The
    // card has to land the pet and start the collect on its own after the second.
    c.Bind(true, true);
    ASSERT_NE(c.Pet(), nullptr);
    const std::string collect = c.Pet()->_collectionsCollectAnimationClip->Name();
    // Straight after the bind the pet stands on the cell with its collect clip not yet running, so
    // the landing is seen first.
    EXPECT_FALSE(c.Pet()->_animation->State(collect)->Enabled());
    c.Run(1.1);
    EXPECT_TRUE(c.Pet()->_animation->State(collect)->Enabled());
}

TEST(CardViewCollections, TheCollectionsArtIsTriedFourTimesTwoSecondsApart) {
    struct Case {
        int failures;
        bool pictured;
    };
    // Three failures leave the fourth try to succeed, while four use up every try.
    for (const Case& test : {Case{3, true}, Case{4, false}}) {
        SCOPED_TRACE(test.failures);
        Framework::LogCapture console;
        LandingCard c;
        // Has to be set before Bind, which makes the first try at once.
        c.collections->collectionDataFailures = test.failures;
        c.Bind();
        const std::string load = "LoadCollectionData(forest, true)";
        EXPECT_EQ(c.Count(load), 1);
        // 1.9 s is still inside the first two-second gap. The next 0.2 s crosses it and brings the
        // second try.
        c.Run(1.9);
        EXPECT_EQ(c.Count(load), 1);
        c.Run(0.2);
        EXPECT_EQ(c.Count(load), 2);
        // The remaining tries fall at about 4 s and 6 s. Running on to about 12 s leaves ample
        // room for a fifth at 8 s, which must not come.
        c.Run(10);
        EXPECT_EQ(c.Count(load), 4);
        // Each failed try logs one error and a successful one logs none, so the number of errors
        // equals the number of failures.
        EXPECT_EQ(console.Count(Framework::ConsoleLevel::Error), static_cast<std::size_t>(test.failures));
        EXPECT_TRUE(console.Contains("[CardView] LoadCollectionData(forest) failed"));
        // After the last failure the pet keeps the placeholder.
        const auto shown = test.pictured ? c.forest->GetCardImageById("fox")
                                         : c.collections->generalData->UnknownCardSprite();
        EXPECT_EQ(c.Pet()->_imgPet->Sprite(), shown);
        EXPECT_EQ(c.card.CollectionData(), test.pictured ? c.forest : nullptr);
    }
}

// The swipe lock set at a landing goes in every branch: a pet placed, an item landing on a cell daubed but
// not yet confirmed (no pet), the card unbound or the view destroyed within the second.
TEST(CardViewCollections, TheSwipeLockSetAtALandingIsReleasedInEveryBranch) {
    // How the second after the landing goes: it runs out, the card is unbound during it, or the
    // view is destroyed during it.
    enum class End { Waits, Unbound, Destroyed };
    struct Case {
        const char* name;
        bool daubed;
        End end;
        bool pet;
    };
    for (const Case& test :
         {Case{"pet placed", false, End::Waits, true}, Case{"daubed, not confirmed", true, End::Waits, false},
          Case{"unbound", false, End::Unbound, true}, Case{"destroyed", false, End::Destroyed, true}}) {
        SCOPED_TRACE(test.name);
        LandingCard c;
        // The number is left uncalled, so the case with a daub is the unconfirmed one: the panel
        // is locked but no pet is placed.
        c.Bind(test.daubed);
        EXPECT_TRUE(c.Locked());
        EXPECT_EQ(c.Pet() != nullptr, test.pet);
        switch (test.end) {
            case End::Waits:
                c.Run(0.9);
                EXPECT_TRUE(c.Locked());
                c.Run(0.2);
                break;
            case End::Unbound:
                // No frame is stepped here, so unbinding has to release the lock itself and cannot
                // leave it to the timer.
                c.card.ResetCard();
                break;
            case End::Destroyed:
                c.card.Object().Destroy();
                // Destruction gets a frame to take effect before the lock is checked. From here on
                // the card must not be touched, and the checks below read only the collections.
                c.f.driver.Step();
                break;
        }
        EXPECT_FALSE(c.Locked());
        EXPECT_EQ(c.Count("SetSwipeLock(false)"), 1);
        // A pet is offered the collections tutorial only when its second passed.
        EXPECT_EQ(c.Count("TryStartTutorial(1)"), test.pet && test.end == End::Waits ? 1 : 0);
        // Two more seconds reach past the original timer. If it had survived the unbinding or the
        // destruction, the lock would be released a second time.
        c.Run(2);
        EXPECT_EQ(c.Count("SetSwipeLock(false)"), 1);
    }
}

TEST(CardViewCollections, ScreenshotOfAPetOnItsCellAndTheCollectionCardOfAWin) {
    Testing::CardViewFixture s;
    Testing::RoundScreenShot shot{s.f};
    s.collections->generalData = BuildCardViewCollectionsArt();
    s.collections->collectionData = LandingCard::Forest();
    // Two balls are already called, so the item on the first card lands as soon as that card is
    // bound.
    s.round->ballCalls = {3, 22};
    CardView& playing = s.AddCard(0, {-2.68f, 0});
    CardView& won = s.AddCard(1, {2.68f, 0});
    std::vector<std::shared_ptr<FakeCardViewModel>> models;
    for (int index : {0, 1}) {
        auto model =
            Testing::CardModel(BingoClient::Testing::LargeCard("card-" + std::to_string(index)), index);
        Api::CellPrize& prize = *model->features->add_cell_prizes();
        // The card in play carries the fox on cell 7, the winning card on cell 16.
        prize.set_cell_index(index == 0 ? PetCell : 16);
        prize.set_collection_item_id("fox");
        prize.set_collection_id("forest");
        prize.set_collection_item_rarity(Api::rarity_silver);
        models.push_back(model);
    }
    // These daubs leave out cell 7, so the pet stays on its cell for the picture and is not
    // collected.
    for (int cell : {0, 6, 18}) {
        models[0]->daubs[static_cast<std::size_t>(cell)] = true;
    }
    playing.BindToCardModel(models[0]);
    won.BindToCardModel(models[1]);
    // Place and state are both written before the update is raised, so that the card redraws with
    // the finished win.
    models[1]->cardPlace = 2;
    models[1]->cardState = Api::bingo;
    models[1]->cardStateUpdated.Raise();
    s.collections->itemDaubed.Raise("fox");
    // Runs past the one-second hold, so the picture is taken after the landing has settled.
    s.f.driver.RunFor(TimeSpan::FromSeconds(1.2), 60);
    shot.Shoot("card-collection-pet");
    EXPECT_EQ(playing.Cell(PetCell)->CurrentPet()->_imgPet->Sprite(),
              s.collections->collectionData->GetCardImageById("fox"));
    // Takes the parents into account as well: the reward container has to be visible on the won
    // card, not merely switched on itself.
    EXPECT_TRUE(won._petCardRewardContainer->ActiveInHierarchy());
}

}  // namespace
}  // namespace Tovak::BingoClient
