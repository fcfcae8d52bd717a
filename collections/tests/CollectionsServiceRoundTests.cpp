// The hot round's side of the collections service: the prizes, the start of the show, the landing cells,
// the sightings and the flying token's icon.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bingo/contracts/testing/FakeCardViewModel.h"
#include "collections/tests/CollectionsFixture.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "protocol/common/CardFeatures.pb.h"
#include "protocol/common/CellPrize.pb.h"
#include "protocol/common/Round.pb.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The forest's silver fox on card 0 (cell 7) and on card 2 (cell 4), its gold owl on the buddy's card 1.
class CollectionsRoundTest : public CollectionsFixture {
protected:
    // Sets the answer and the general art before the fetch, then creates the cells and cards, and
    // last listens to the service's events, so events holds only what happens after the setup.
    CollectionsRoundTest() {
        api->answer = [](const std::string&, const std::string& id) {
            Api::CollectionResponse response = Config({"forest"}, {}, "");
            // The first request has no id and gets a configuration that merely lists the forest.
            // The collection itself comes only when it is asked for by id.
            if (id == "forest") {
                *response.mutable_collections_config()->add_collections() = ForestWithPets();
            }
            return response;
        };
        // Two different pictures, so a test can tell from the token's icon which rarity was
        // chosen.
        art->_silverPetIcon = Engine::DrawnSprites::Find("Icons/Star");
        art->_goldPetIcon = Engine::DrawnSprites::Find("Icons/Heart");
        catalog->Add<CollectionSpriteCollectionsData>(CollectionsService::GeneralDataKey, art);
        FetchConfig();
        Engine::Scene& scene = world.CreateScene("Round");
        for (int card = 0; card < 3; ++card) {
            // These are the cells that carry the animals. Each gets an object with a telling name,
            // such as card2-cell4, which Landing() later returns.
            for (int cell : {3, 4, 7}) {
                cells[card][cell] =
                    &scene.CreateObject("card" + std::to_string(card) + "-cell" + std::to_string(cell))
                         .Transform();
            }
        }
        // A cell that was not created reads as null through the map, for example cell 2 of card 0,
        // where the bee is.
        requester->getCell = [this](int card, int cell) { return cells[card][cell]; };
        // Two ordinary cards hold a fox and the buddy's card holds the owl, so the order of the
        // cards and the buddy rule both show in the result.
        requester->AddCards({Card(0, false, {{2, "bee"}, {7, "fox"}}), Card(1, true, {{3, "owl"}}),
                             Card(2, false, {{4, "fox"}})});
        connections.push_back(service->HotRoundStarted().Connect(
            [this](const ICollectionsService::PrizeItems& items, bool hasCards) {
                // Writes the event as one line of text: ids joined by commas, a star after a
                // buddy's item, a question mark for a missing one, then whether there are cards. A
                // fox and a buddy's owl without cards give "HotRoundStarted(fox,owl*; intro)".
                std::string names;
                for (const CollectionPrizeItem& item : items) {
                    names += (names.empty() ? "" : ",") +
                             (item.Item ? item.Item->collection_item_id() : "?") + (item.IsBuddy ? "*" : "");
                }
                events.push_back("HotRoundStarted(" + names + "; " + (hasCards ? "cards" : "intro") + ")");
            }));
        connections.push_back(service->CardsBought().Connect([this] { events.emplace_back("CardsBought"); }));
    }

    static Api::Collection ForestWithPets() {
        // Starts from an empty collection so that fox and owl are its only items.
        Api::Collection forest = MakeCollection("forest", 0);
        *forest.add_items() = Item("fox", {Api::rarity_plain, Api::rarity_silver});
        *forest.add_items() = Item("owl", {Api::rarity_gold});
        return forest;
    }

    // A card whose cell prizes are the given (cell, item) pairs; "bee" is no collection prize.
    static std::shared_ptr<BingoClient::FakeCardViewModel> Card(
        int index, bool buddy, std::vector<std::pair<int, std::string>> prizes) {
        auto card = std::make_shared<BingoClient::FakeCardViewModel>();
        card->index = index;
        card->isBuddy = buddy;
        for (const auto& [cell, id] : prizes) {
            Api::CellPrize& prize = *card->features->add_cell_prizes();
            prize.set_cell_index(cell);
            // The bee gets a cell but neither an item nor a collection id, which stands for a
            // prize of another kind.
            if (id != "bee") {
                prize.set_collection_item_id(id);
                prize.set_collection_id("forest");
            }
        }
        return card;
    }

    // Builds a prize as the round reports it, with its rarity but without a cell; the cells come
    // from the cards.
    static CollectionCellPrize Prize(const std::string& id, Api::CollectionItemRarity rarity, bool buddy) {
        auto prize = std::make_shared<Api::CellPrize>();
        prize->set_collection_item_id(id);
        prize->set_collection_item_rarity(rarity);
        prize->set_collection_id("forest");
        return CollectionCellPrize{prize, buddy};
    }

    // Calls that leave out the id describe the same round, which matters to the sightings, as
    // those are counted once per round.
    static Api::Round Round(bool hot, const char* id = "round-1") {
        Api::Round round;
        round.set_round_id(id);
        round.mutable_round_rules()->set_is_hot(hot);
        round.mutable_round_rules()->set_is_hot_chance(hot);
        return round;
    }

    // Turns the cell into its object's name, so a wrong cell shows up by name in a failure and a
    // missing one as "none".
    std::string Landing(const std::string& id) const {
        Engine::Transform* cell = service->GetCollectionPrizeCellTransform(id);
        return cell ? cell->Object().Name() : "none";
    }

    // Returns -1 when the item has no entry for the rarity, to keep that apart from an entry with
    // no sightings. The item itself must exist.
    int SeenTimes(const std::string& id, Api::CollectionItemRarity rarity) const {
        for (const Api::ItemRarity& entry : service->FindItemByItemId(id)->item_rarities()) {
            if (entry.rarity() == rarity) {
                return entry.seen_times();
            }
        }
        return -1;
    }

    // The fox is there twice on purpose, to show that a repeated animal is shown and counted once.
    const ICollectionsService::Prizes prizes = {Prize("fox", Api::rarity_silver, false),
                                                Prize("owl", Api::rarity_gold, true),
                                                Prize("fox", Api::rarity_silver, false)};
    std::shared_ptr<CollectionSpriteCollectionsData> art =
        std::make_shared<CollectionSpriteCollectionsData>();
    Engine::World world{driver.Loop()};
    std::map<int, std::map<int, Engine::Transform*>> cells;
    std::vector<std::string> events;
};

// The cases run one after another on the same service, so each begins with RoundChanged() to set
// its own state. The last argument of that call tells whether the first ball had already been
// called on joining.
TEST_F(CollectionsRoundTest, HotRoundCases) {
    struct Case {
        const char* name;
        std::function<void()> play;
        std::vector<std::string> events;
        std::string foxCell;
        bool hasPrizes;
    };
    const ICollectionsService::Prizes none;
    // In the round that is not hot the prizes are still known, but none of the three calls raises
    // an event or sets a landing cell.
    const std::vector<Case> cases = {
        {"not hot",
         [&] {
             service->RoundChanged(Round(false), prizes, false);
             service->BallCalled(prizes);
             service->UpdateCards(true);
         },
         {},
         "none",
         true},
        // The first ball sets one landing cell per non-buddy card (the last card in order wins) and asks
        // for the show; a second ball does nothing more.
        {"hot, joined before the first ball, with prizes",
         [&] {
             service->RoundChanged(Round(true), prizes, false);
             service->BallCalled(prizes);
             service->BallCalled(prizes);
         },
         {"CardsBought"},
         "card2-cell4",
         true},
        {"hot, joined before the first ball, without prizes",
         [&] {
             // With no prizes there is nothing to land, so the first ball starts the show directly
             // with an empty list and does not raise CardsBought.
             service->RoundChanged(Round(true), none, false);
             service->BallCalled(none);
         },
         {"HotRoundStarted(; intro)"},
         "none",
         false},
        {"hot, joined after the first ball, with prizes",
         [&] {
             // Joining late starts the show at once, with the two foxes merged into one. The ball
             // that follows adds no event and sets no landing cell.
             service->RoundChanged(Round(true), prizes, true);
             service->BallCalled(prizes);
         },
         {"HotRoundStarted(fox,owl*; intro)"},
         "none",
         true},
        // The bought cards' prizes have no items yet (the card view registers them as they land).
        {"hot, joined after the first ball, without prizes; cards bought then",
         [&] {
             // The prizes arrive with the ball here, after an empty start, so the service has
             // prizes at the end although both events list no items.
             service->RoundChanged(Round(true), none, true);
             service->UpdateCards(false);
             service->BallCalled(prizes);
             service->UpdateCards(true);
         },
         {"HotRoundStarted(; cards)", "HotRoundStarted(; cards)"},
         "none",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        c.play();
        // One frame passes before the checks, so an event that came a frame late or once too often
        // would be seen.
        driver.StepFrames(1);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(Landing("fox"), c.foxCell);
        // The owl is only on the buddy's card, and a buddy's card never gives a landing cell.
        EXPECT_EQ(Landing("owl"), "none");
        EXPECT_EQ(service->HasCollectionPrizes(), c.hasPrizes);
        // Whether the collections run depends on the round being hot and not on there being
        // prizes.
        EXPECT_EQ(service->IsCollectionsRunning().Value(), std::string(c.name) != "not hot");
    }
}

TEST_F(CollectionsRoundTest, TheLandedShowCountsEachAnimalSeenOnceAndTheTokenTakesTheLowestRarity) {
    std::vector<std::string> landed;
    connections.push_back(service->ItemLandedToCard().Connect([&] { landed.emplace_back("landed"); }));

    service->RoundChanged(Round(true), prizes, true);
    // Checked without stepping a frame: a late join has to raise the event within the call.
    ASSERT_THAT(events, ElementsAre("HotRoundStarted(fox,owl*; intro)"));
    service->StartShowView();
    // One landing is reported for the whole show, not one for each of the three prizes.
    EXPECT_THAT(landed, ElementsAre("landed"));
    // Silver ranks below gold, so the fox decides the icon although an owl is present too.
    EXPECT_EQ(images->GetItemIcon(Api::AnimalQuestItem), art->_silverPetIcon);
    EXPECT_EQ(SeenTimes("fox", Api::rarity_silver), 1);
    EXPECT_EQ(SeenTimes("owl", Api::rarity_gold), 1);
    EXPECT_TRUE(Logged("INFO|#collections StartShowView"));

    // A re-join of the same round (the socket dropped) counts nothing again.
    service->RoundChanged(Round(true), prizes, true);
    service->StartShowView();
    EXPECT_EQ(SeenTimes("fox", Api::rarity_silver), 1);
    EXPECT_EQ(SeenTimes("owl", Api::rarity_gold), 1);

    // The next round counts afresh; the prize map holds only its prizes.
    service->RoundChanged(Round(true, "round-2"), {Prize("owl", Api::rarity_gold, false)}, true);
    service->StartShowView();
    EXPECT_EQ(SeenTimes("fox", Api::rarity_silver), 1);
    EXPECT_EQ(SeenTimes("owl", Api::rarity_gold), 2);
    EXPECT_EQ(images->GetItemIcon(Api::AnimalQuestItem), art->_goldPetIcon);
    // The fox is no longer among the prizes, and an animal without a prize reads as plain.
    EXPECT_EQ(service->GetCollectionPrizeRarity("fox"), Api::rarity_plain);
}

TEST_F(CollectionsRoundTest, APreparedCellThatIsDestroyedReadsAsNone) {
    // Joined before the first ball and no ball follows, so the only landing cell is the one
    // prepared by hand below.
    service->RoundChanged(Round(true), prizes, false);
    Engine::SceneObject& cell = world.CreateScene("Other").CreateObject("cell");
    service->PrepareForCollectionAnimation("fox", &cell.Transform());
    EXPECT_EQ(Landing("fox"), "cell");
    Rx::Testing::Recorder<ICollectionsService::PrizeItems> items;
    items.Watch(service->FetchCollectionPrizeItems());
    // The prizes arrive as soon as the recorder subscribes, in a single list. Three prizes make
    // two items, the fox first and then the buddy's owl.
    ASSERT_EQ(items.values.size(), 1u);
    ASSERT_EQ(items.values[0].size(), 2u);
    EXPECT_EQ(items.values[0][0].Item->collection_item_id(), "fox");
    EXPECT_TRUE(items.values[0][1].IsBuddy);
    // The service was given a plain pointer to the cell's transform. Once the object is gone it
    // must answer null, or a caller would follow a pointer to a destroyed cell.
    cell.Destroy();
    driver.StepFrames(1);
    EXPECT_EQ(Landing("fox"), "none");
}

}  // namespace
}  // namespace Tovak::Application::Testing
