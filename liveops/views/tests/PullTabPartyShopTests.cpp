// What the pull-tab pop-up reads off the cards and offers in its shop: the cards left and the next card in
// the collection's order, the cards-left text, the buy buttons' prices and the shop's pictures per amount.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "liveops/contracts/testing/FakeLiveOpsServices.h"
#include "liveops/views/pulltab/PullTabPartyCards.h"
#include "liveops/views/pulltab/PullTabShopCardsSpriteController.h"
#include "liveops/views/tests/PullTabTestRows.h"
#include "platform/core/TestDriver.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "protocol/common/PullTabCard.pb.h"

namespace Tovak::Views {
namespace {

using Application::FakePullTabPartyViewModel;
using Testing::Row;

// Rows are numbered from 1 and the first `open` of them are torn: HeldCard(rarity, 3, 1) has row 1
// open and rows 2 and 3 closed. The row count is free of the rarity, so a card can list fewer rows
// than its rarity has.
std::shared_ptr<Api::PullTabCard> HeldCard(Api::PullTabCardRarity rarity, int rows, int open) {
    auto card = std::make_shared<Api::PullTabCard>();
    card->set_card_rarity(rarity);
    for (int index = 1; index <= rows; ++index) {
        *card->add_rows() = Row(index, index <= open);
    }
    return card;
}

// A card is finished when its open rows reach the total of its rarity, not the number of rows it
// happens to list. "opened" is skipped with 3 of 3, while "gold" lists 4 open rows of 5 and so
// still counts as closed.
TEST(PullTabPartyCardsTest, TheNextCardIsTheFirstHeldWithRowsStillClosed) {
    FakePullTabPartyViewModel model;
    // With no cards held the result is null, so a caller has to check it before reading the card's
    // id.
    EXPECT_EQ(PullTabPartyCards::NextCardToReveal(model), nullptr);
    model.cards.Put("opened", HeldCard(Api::PullTabCardRarityCommon, 3, 3));
    model.cards.Put("gold", HeldCard(Api::PullTabCardRarityGold, 4, 4));     // a Gold card has 5 rows
    model.cards.Put("rowless", HeldCard(Api::PullTabCardRarityRare, 0, 0));  // no rows: all still to open
    model.cards.Put("common", HeldCard(Api::PullTabCardRarityCommon, 3, 1));
    // An ASSERT, because the next line dereferences the result and a null would crash the run
    // instead of failing the test.
    ASSERT_NE(PullTabPartyCards::NextCardToReveal(model), nullptr);
    EXPECT_EQ(PullTabPartyCards::NextCardToReveal(model)->first, "gold");
    // Gold, rowless and common are left; only "opened" is done.
    EXPECT_EQ(PullTabPartyCards::CardsLeft(model), 3);
    // Five of five rows take the gold card out of both answers: the next card moves on to
    // "rowless" and the count falls from 3 to 2.
    model.cards.Put("gold", HeldCard(Api::PullTabCardRarityGold, 5, 5));  // its place kept, now open
    EXPECT_EQ(PullTabPartyCards::NextCardToReveal(model)->first, "rowless");
    EXPECT_EQ(PullTabPartyCards::CardsLeft(model), 2);
}

// The text is compared whole, with its leading space and colour tags, so a change to the markup
// has to be made here as well. Zero takes the plural, like 12.
TEST(PullTabPartyCardsTest, TheCardsLeftTextSaysCardForExactlyOne) {
    for (const auto& [left, text] : std::vector<std::pair<int, std::string>>{
             {0, " <size=130%><b><color=#FFBE43>0</color></b></size> <color=#FFBE43>cards</color>"},
             {1, " <size=130%><b><color=#FFBE43>1</color></b></size> <color=#FFBE43>card</color>"},
             {12, " <size=130%><b><color=#FFBE43>12</color></b></size> <color=#FFBE43>cards</color>"}}) {
        EXPECT_EQ(PullTabPartyCards::CardsLeftText(left), text);
    }
}

// The price is the card price times the amount, and a balance equal to it is enough. With 120
// tokens and cards at 30, five cost 150 and are refused, while four cost exactly 120 and are
// allowed.
TEST(PullTabPartyCardsTest, ABuyButtonNeedsThePriceOfTheWholeAmount) {
    FakePullTabPartyViewModel model;
    model.pullTokens = 120;
    model.cardPrice = 30;
    EXPECT_EQ(PullTabPartyCards::Price(model, Api::PullTabCardRarityRare, 5), 150);
    EXPECT_FALSE(PullTabPartyCards::CanBuy(model, Api::PullTabCardRarityRare, 5));
    EXPECT_TRUE(PullTabPartyCards::CanBuy(model, Api::PullTabCardRarityRare, 4)) << "exactly the balance";
    EXPECT_TRUE(PullTabPartyCards::CanBuy(model, Api::PullTabCardRarityRare, 1));
    // 25 cards at 0 cost 0, which the 120 tokens cover, so a zero price leaves the button usable
    // at every balance of zero or more.
    model.cardPrice = 0;  // a rarity without a price
    EXPECT_TRUE(PullTabPartyCards::CanBuy(model, Api::PullTabCardRarityGold, 25));
}

// Wires a controller to three images kept in the order gold, purple, silver. The tests rely on
// that order: images[i] is expected to show sprite i of the chosen set.
class PullTabShopCardsSpriteControllerTest : public ::testing::Test {
protected:
    PullTabShopCardsSpriteControllerTest() {
        for (const char* name : {"GoldCard", "PurpleCard", "SilverCard"}) {
            // These are plain pointers to components that belong to the scene's objects, so they
            // must not be used after the world is gone.
            images.push_back(&scene.CreateObject(name).AddComponent<Engine::Image>());
        }
        controller._goldCard = images[0];
        controller._purpleCard = images[1];
        controller._silverCard = images[2];
    }
    // Each call creates new sprites, so comparing pointers tells both which set a picture came
    // from and its place in that set.
    static PullTabShopCardsSpriteController::Sprites Set(int size) {
        PullTabShopCardsSpriteController::Sprites sprites;
        for (int index = 0; index < size; ++index) {
            sprites.push_back(Engine::Sprite::Create(Engine::Texture::Create(8, 8), {0, 0, 8, 8}));
        }
        return sprites;
    }

    // The order of these members matters: each one is built from one above it, and the
    // constructor's body needs the scene and the controller ready.
    Core::TestDriver driver;
    Engine::World world{driver.Loop()};
    Engine::Scene& scene = world.CreateScene("Shop");
    Engine::SceneObject& holder = scene.CreateObject("Controller");
    PullTabShopCardsSpriteController& controller = holder.AddComponent<PullTabShopCardsSpriteController>();
    std::vector<Engine::Image*> images;
};

// The steps build on each other: each set filled or cleared here decides what the later amounts
// fall back to.
TEST_F(PullTabShopCardsSpriteControllerTest, EachAmountShowsItsPicturesAndAMissingSetFallsBack) {
    controller._1xSprites = Set(3);
    controller._25xSprites = Set(3);
    controller.ChangeSprite(25);
    for (std::size_t index = 0; index < 3; ++index) {
        EXPECT_EQ(images[index]->Sprite(), controller._25xSprites[index]) << "gold, purple, silver in order";
    }
    // Only the sets for 1 and 25 are filled, so 5 takes the pictures for 1, replacing those that
    // 25 had just put up.
    controller.ChangeSprite(5);  // no set for 5
    EXPECT_EQ(images[0]->Sprite(), controller._1xSprites[0]);
    EXPECT_EQ(controller.GetSpritesForAmount(7), &controller._1xSprites);
    // Holding the shared pointer keeps this sprite alive when its set is cleared on the next line,
    // so the last check compares against a live object.
    const std::shared_ptr<Engine::Sprite> shown = images[2]->Sprite();
    controller._1xSprites.clear();
    EXPECT_EQ(controller.GetFallbackSprites(5), &controller._25xSprites) << "the first set there is";
    // A set of two cannot fill three images. The silver image, whose index 2 is out of range here,
    // must keep its old picture, which also shows that a short set does not fall back to the 25
    // set.
    controller._5xSprites = Set(2);  // too few pictures: nothing changes
    controller.ChangeSprite(5);
    EXPECT_EQ(images[2]->Sprite(), shown);
}

}  // namespace
}  // namespace Tovak::Views
