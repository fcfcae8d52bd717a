/*
 * The small views of a card are tested here on bare scene objects: each test adds the component,
 * creates the children it needs and assigns them to the view's fields by hand. Most views answer a
 * setter at once and are read back directly. The multiplier dial plays out over time, so its
 * fixture steps frames and records the texts it passes through. That fixture also fills the
 * multiplier table in Framework::Config, which is shared state and is replaced again after each of
 * its tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bingo/views/cells/CardCellItemView.h"
#include "bingo/views/cells/CardColumnView.h"
#include "bingo/views/cells/CardMultiplierView.h"
#include "bingo/views/cells/CardPlaceView.h"
#include "bingo/views/cells/EggBingoView.h"
#include "framework/Config.h"
#include "framework/logging/testing/LogCapture.h"
#include "platform/engine/testing/SceneFixture.h"
#include "protocol/common/CellPrize.pb.h"
#include "protocol/common/MultiplierConfigItem.pb.h"

namespace Tovak::BingoClient {
namespace {

using Core::TimeSpan;

TEST(CardPlaceView, TrophiesForTheFirstPlacesThenTheOrdinalText) {
    Engine::Testing::SceneFixture f;
    Engine::SceneObject& object = f.scene.CreateObject("Place");
    auto& place = object.AddComponent<CardPlaceView>();
    place._placeText = &object.CreateChild("TMP_Place").AddComponent<Engine::WorldText>();
    for (int trophy = 0; trophy < 3; ++trophy) {
        // The trophy at index 0 belongs to place 1, so a place shows the trophy at place - 1.
        place._placeTrophies.push_back(&object.CreateChild("Trophy" + std::to_string(trophy)));
    }
    struct Case {
        int place;
        int trophy;  // -1 for none
        std::string text;
    };
    // One view goes through all the cases, so each must also undo the one before: place 4 has to
    // hide trophy 1 left by place 2. The larger places check the endings, where 11 and 113 take
    // "th" although 22 takes "nd".
    for (const Case& c : std::vector<Case>{{3, 2, ""},
                                           {2, 1, ""},
                                           {4, -1, "4<sup>th</sup>"},
                                           {11, -1, "11<sup>th</sup>"},
                                           {22, -1, "22<sup>nd</sup>"},
                                           {113, -1, "113<sup>th</sup>"}}) {
        place.SetPlace(c.place);
        EXPECT_EQ(place._placeText->Text(), c.text) << c.place;
        for (int trophy = 0; trophy < 3; ++trophy) {
            EXPECT_EQ(place._placeTrophies[trophy]->ActiveSelf(), trophy == c.trophy) << c.place;
        }
    }
}

TEST(EggBingoView, EachEggItsObjectAndOthersAnError) {
    Engine::Testing::SceneFixture f;
    Engine::SceneObject& object = f.scene.CreateObject("Egg");
    auto& egg = object.AddComponent<EggBingoView>();
    egg._eggPlainObject = &object.CreateChild("Plain");
    egg._eggSilverObject = &object.CreateChild("Silver");
    egg._eggGoldObject = &object.CreateChild("Gold");
    // The flags come in the order plain, silver, gold, so {false, true, false} means that just the
    // silver egg is up.
    auto shown = [&] {
        return std::vector<bool>{egg._eggPlainObject->ActiveSelf(), egg._eggSilverObject->ActiveSelf(),
                                 egg._eggGoldObject->ActiveSelf()};
    };
    egg.SetEgg(Api::ItemId::EggsSilver);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    egg.SetEgg(Api::ItemId::EggsGold);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    // None is a valid way to clear the view, while an item that is no egg, such as Coins below,
    // also hides every egg but logs a message.
    egg.SetEgg(Api::ItemId::None);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    Framework::LogCapture console;
    egg.SetEgg(Api::ItemId::Coins);
    EXPECT_TRUE(console.Contains("not supported item for eggs bingo view"));
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
}

TEST(CardCellItemView, TheAmountOfItsItemShowsOnlyAboveOne) {
    Engine::Testing::SceneFixture f;
    Engine::SceneObject& object = f.scene.CreateObject("GoldenBall");
    auto& view = object.AddComponent<Views::CardCellItemView>();
    view._itemId = Api::ItemId::GoldenBallTokens;
    view._textAmount = &object.CreateChild("TMP_Amount").AddComponent<Engine::WorldText>();
    Api::CellPrize prize;
    // Entries are appended to the same prize, so every call adds to what the view counts next
    // time.
    auto add = [&prize](Api::ItemId item, int amount) {
        Api::RewardItem& reward = *prize.add_reward_items();
        reward.set_item_id(item);
        reward.set_amount(amount);
    };
    add(Api::ItemId::GoldenBallTokens, 1);
    // The 50 coins must not count: the view's own item totals 1, and an amount of 1 stays hidden.
    add(Api::ItemId::Coins, 50);
    view.SetAmount(prize);
    EXPECT_FALSE(view._textAmount->Object().ActiveSelf());
    // A second entry of the same item: amounts are summed over the entries, 1 + 1 = 2, which
    // passes the limit and shows the text.
    add(Api::ItemId::GoldenBallTokens, 1);
    view.SetAmount(prize);
    EXPECT_TRUE(view._textAmount->Object().ActiveSelf());
    EXPECT_EQ(view._textAmount->Text(), "2");
}

TEST(CardColumnView, SetsTheAnimatorOnlyOnAChange) {
    Engine::Testing::SceneFixture f;
    Engine::SceneObject& object = f.scene.CreateObject("Letter");
    auto controller = std::make_shared<Engine::AnimatorController>("Letter");
    // The view drives its animator through this integer, so the test controller has to declare it
    // under the same name.
    controller->AddParameter("state", Engine::AnimatorControllerParameterType::Int);
    controller->AddLayer("Base Layer").AddState("Rest");
    auto& column = object.AddComponent<CardColumnView>();
    column._animator = &object.AddComponent<Engine::Animator>(controller);
    // The state before any call is -1, which equals neither the 0 nor the 1 written below, so the
    // first call counts as a change.
    EXPECT_EQ(column.CurrentState(), -1);
    column.Highlight();
    EXPECT_EQ(column._animator->GetInteger("state"), 1);
    // The 5 is a marker: had the repeated Highlight written to the animator, it would read 1
    // again.
    column._animator->SetInteger("state", 5);  // set elsewhere
    column.Highlight();                        // the same state again: untouched
    EXPECT_EQ(column._animator->GetInteger("state"), 5);
    column.ResetHighlight();
    EXPECT_EQ(column._animator->GetInteger("state"), 0);
}

// Sets up a dial with four arrow angles against a table of four multipliers. The two sizes have to
// agree or SetMultiplier refuses to run, which one of the tests provokes on purpose.
class CardMultiplierViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<Api::MultiplierConfigItem> table;
        for (int multiplier : {1, 2, 3, 5}) {
            Api::MultiplierConfigItem item;
            item.set_multiplier(multiplier);
            table.push_back(item);
        }
        Framework::Config::FillMultiplierInformation(table);
        dial._multiplierText = &object.CreateChild("TMP_Multiplier").AddComponent<Engine::WorldText>();
        dial._arrow = &object.CreateChild("Arrow").Transform();
        // Angles pair with table entries by index: 60 for x 1, 20 for x 2, -20 for x 3 and -60 for
        // x 5.
        dial._arrowAngles = {60, 20, -20, -60};
    }
    // The table outlives the test, so it is cut back to a single x 1 entry. Otherwise later tests
    // in the same process would find these four multipliers.
    void TearDown() override {
        Api::MultiplierConfigItem one;
        one.set_multiplier(1);
        Framework::Config::FillMultiplierInformation({one});
    }

    // The dial's texts, read once a frame, each change once.
    std::vector<std::string> Run(double seconds) {
        // The list opens with the text shown before any frame, so a text set directly by
        // SetMultiplier is recorded too.
        std::vector<std::string> texts{dial._multiplierText->Text()};
        for (double at = 0; at < seconds; at += 1.0 / 60) {
            f.driver.Step(TimeSpan::FromSeconds(1.0 / 60));
            // Only neighbouring repeats are dropped. A text that returns later is listed again, as
            // x 3 is when the sweep passes it going up and then ends on it.
            if (dial._multiplierText->Text() != texts.back()) {
                texts.push_back(dial._multiplierText->Text());
            }
        }
        return texts;
    }

    // The declaration order matters: the object needs the scene in f, and the dial is added to the
    // object.
    Engine::Testing::SceneFixture f;
    Engine::SceneObject& object = f.scene.CreateObject("Dial");
    CardMultiplierView& dial = object.AddComponent<CardMultiplierView>();
};

TEST_F(CardMultiplierViewTest, SweepsUpThroughTheTableAndDownToTheCardsMultiplier) {
    dial.SetMultiplier(3, false);
    EXPECT_EQ(dial._multiplierText->Text(), "x 1");
    EXPECT_FLOAT_EQ(dial._arrow->LocalEulerAngles().z, 60);
    // 0.5 s start, four 0.5 s steps up, 0.1 s, two steps down (5, then 3; 2 is below the card's 3).
    EXPECT_EQ(Run(3.7), (std::vector<std::string>{"x 1", "x 2", "x 3", "x 5", "x 3"}));
    // The arrow rests at the angle of x 3, which is -20. Euler angles read back as positive
    // values, so 340 is expected.
    EXPECT_NEAR(dial._arrow->LocalEulerAngles().z, 360 - 20, 0.01);
}

TEST_F(CardMultiplierViewTest, AJackpotHidesTheDialForItsWait) {
    dial.SetMultiplier(5, true);
    // The object is hidden inside the call itself, before any frame runs.
    EXPECT_FALSE(object.ActiveSelf());
    f.driver.RunFor(TimeSpan::FromSeconds(0.55), 60);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(dial._multiplierText->Text(), "x 1");  // the start delay follows
}

TEST_F(CardMultiplierViewTest, ATableOfAnotherSizeIsLoggedAndLeavesTheDial) {
    // Two angles against the four table entries bring about the mismatch.
    dial._arrowAngles = {60, -60};
    // A text that the dial would not produce from this table shows that it was left alone, not
    // even reset to "x 1".
    dial._multiplierText->SetText("x 7");
    Framework::LogCapture console;
    dial.SetMultiplier(3, false);
    EXPECT_TRUE(
        console.Contains("Bingo win multiplier arrow positions setup is not correct, it has 2 positions, but "
                         "multiplier config has 4 items"));
    EXPECT_EQ(dial._multiplierText->Text(), "x 7");
}

}  // namespace
}  // namespace Tovak::BingoClient
