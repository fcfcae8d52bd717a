/*
 * Checks single parts of the card purchase panel without its services. The smaller views are put
 * together by hand: a test creates scene objects, hands their components to the view's fields,
 * calls the setter and reads back sprites, texts and active flags. The tutorial package and the
 * whole panel are also copied from their templates, to show that a copy works on its own parts.
 * Package indices count from zero, while the object names made from them count from one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bingo/views/BuyCardsPlayerData.h"
#include "bingo/views/PullTabTokensView.h"
#include "bingo/views/RoundScreenSprites.h"
#include "bingo/views/purchase/BuyCardsView.h"
#include "bingo/views/purchase/CardIconsView.h"
#include "bingo/views/purchase/CardPackageView.h"
#include "bingo/views/purchase/PurchaseTemplates.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/ui/WorldText.h"

namespace Tovak::BingoClient {
namespace {

TEST(PurchasePanelPartsTests, PullTabTicketsShowTheIconWithThePartyAndTheCountWhenAny) {
    struct Case {
        int amount;
        bool active;
        bool iconShown;
        bool countShown;
        bool lit;
    };
    // An active party with 0 tickets keeps the icon, though not in white, and hides the count; an
    // inactive one hides both even with 3 tickets.
    const std::vector<Case> cases = {
        {3, true, true, true, true}, {0, true, true, false, false}, {3, false, false, false, false}};
    for (const Case& row : cases) {
        // A new scene for each row, so that no flag or colour set by an earlier row can make a
        // later one pass.
        Engine::Testing::SceneFixture f;
        Engine::SceneObject& root = f.scene.CreateObject("PullTab");
        auto& view = root.AddComponent<PullTabTokensView>();
        Engine::SceneObject& icon = root.CreateChild("Icon");
        view._iconImage = &icon.AddComponent<Engine::SpriteRenderer>();
        Engine::SceneObject& holder = root.CreateChild("Count");
        view._textParent = &holder;
        view._countText = &holder.AddComponent<Engine::WorldText>();
        view.Set(row.amount, row.active);
        const std::string label = std::to_string(row.amount) + (row.active ? " active" : " inactive");
        EXPECT_EQ(icon.ActiveSelf(), row.iconShown) << label;
        EXPECT_EQ(holder.ActiveSelf(), row.countShown) << label;
        // Read in the hidden rows too: the text must be written even when its holder is switched
        // off.
        EXPECT_EQ(view._countText->Text(), std::to_string(row.amount)) << label;
        EXPECT_EQ(view._iconImage->Color() == Engine::Color::White(), row.lit) << label;
    }
}

TEST(PurchasePanelPartsTests, TheStoredPackageChoiceKeepsItsFieldNamesAndDefaults) {
    BuyCardsPlayerData data;
    data.LastDefaltBoughtIndex = 2;
    // The whole string is compared, so a changed key spelling fails here, and so does a default
    // other than -1 for the choice left unset.
    EXPECT_EQ(nlohmann::json(data).dump(), R"({"LastDefaltBoughtIndex":2,"LastSpeedBingoBoughtIndex":-1})");
    // JSON without one of the keys must still load, with -1 for the absent choice.
    const auto read = nlohmann::json::parse(R"({"LastSpeedBingoBoughtIndex":1})").get<BuyCardsPlayerData>();
    EXPECT_EQ(read.LastDefaltBoughtIndex, -1);
    EXPECT_EQ(read.LastSpeedBingoBoughtIndex, 1);
}

TEST(PurchasePanelPartsTests, TheBuddysIconsTakeTheExtraSlotsAndGoBackWithTheBuddy) {
    Engine::Testing::SceneFixture f;
    Engine::SceneObject& root = f.scene.CreateObject("Icons");
    auto& icons = root.AddComponent<CardIconsView>();
    icons._sixBySixIcon = RoundScreenSprites::Load("Buy/Card");
    icons._threeByThreeIcon = RoundScreenSprites::Load("Buy/SpeedCard");
    icons._bingoBuddyIcon = RoundScreenSprites::Load("Buy/BuddyCard");
    for (int slot = 0; slot < 6; ++slot) {
        icons._cardIcons.emplace_back(
            &root.CreateChild("IMG_Icon_" + std::to_string(slot)).AddComponent<Engine::SpriteRenderer>());
    }
    // One letter per slot, in list order. Any sprite that is neither the buddy's nor the 3x3 one
    // reads as 6, so a 6 alone does not prove the 6x6 sprite.
    const auto sprites = [&icons] {
        std::string looks;
        for (const auto& icon : icons._cardIcons) {
            looks += icon->Sprite() == icons._bingoBuddyIcon     ? 'b'
                     : icon->Sprite() == icons._threeByThreeIcon ? '3'
                                                                 : '6';
        }
        return looks;
    };
    icons.SetCardType(false);
    // Four cards doubled run past the six slots: the buddy's reach the last one and no further.
    icons.SetPackage(4, 2);
    EXPECT_EQ(sprites(), "6666bb");
    // A factor of 1 leaves the buddy nothing: slots 4 and 5, which it held a moment ago, must
    // return to the plain sprite.
    icons.SetPackage(2, 1);
    EXPECT_EQ(sprites(), "666666");
    icons.SetCardType(true);
    // One card times three fills three slots: slot 0 keeps the card's own icon, 1 and 2 become the
    // buddy's, and 3 to 5 stay plain.
    icons.SetPackage(1, 3);
    EXPECT_EQ(sprites(), "3bb333");
}

TEST(PurchasePanelPartsTests, TheTutorialPackageButtonNamesItselfAndGivesItsPositionPerClick) {
    Engine::Testing::SceneFixture f;
    Engine::SceneObject& root = f.scene.CreateObject("Package");
    // The view is not handed this button, so the clicks below arrive only if it finds the one on
    // its own object.
    auto& button = root.AddComponent<Framework::SpriteRendererButton>();
    auto& view = root.AddComponent<CardPackageView>();
    view._cardAnimator = &root.AddComponent<Engine::Animator>();
    view.SetPackageIndex(2);
    EXPECT_EQ(root.Name(), "CardPackage_3");
    f.driver.Step();
    std::vector<int> clicks;
    Rx::Disposable subscription =
        view.CardBuyAsObservable().Subscribe([&clicks](int index) { clicks.push_back(index); });
    button.Press();
    button.Press();
    // The same index twice: a second press on one package must not be swallowed as a repeat.
    EXPECT_EQ(clicks, (std::vector<int>{2, 2}));
    subscription.Dispose();
}

TEST(PurchasePanelPartsTests, TheTutorialPackageTemplatePlaysEachAnimationOnItsParts) {
    Engine::Testing::SceneFixture f;
    auto source = BuildCardPackageViewTemplate();
    auto& view = *Engine::Instantiate(source->Root(), f.scene).GetComponent<CardPackageView>();
    view.SetPackageIndex(0);
    f.driver.Step();
    std::vector<int> clicks;
    Rx::Disposable subscription =
        view.CardBuyAsObservable().Subscribe([&clicks](int index) { clicks.push_back(index); });
    view._buyButton->Press();
    EXPECT_EQ(clicks, (std::vector<int>{0}));

    Engine::SceneObject& content = *view.Object().Find("GRP_Content");
    Engine::SceneObject& bigWin = *content.Find("GRP_BigWin");
    Engine::SceneObject& selected = *content.Find("IMG_Selected");
    // The animations play in sequence on one copy, so each check starts from the pose the one
    // before left; 0.6 s must be enough to reach the checked pose.
    auto play = [&f, &view](CardPackageView::Animation animation) {
        view.Animate(animation);
        f.driver.RunFor(Core::TimeSpan::FromSeconds(0.6), 30);
    };
    // Hidden first, so that Appear has to switch the content on itself.
    play(CardPackageView::Animation::Hide);
    EXPECT_FALSE(content.ActiveSelf());
    play(CardPackageView::Animation::Appear);
    EXPECT_TRUE(content.ActiveSelf());
    EXPECT_FLOAT_EQ(content.Transform().LocalScale().x, 1);
    play(CardPackageView::Animation::Select);
    EXPECT_TRUE(selected.ActiveSelf());
    EXPECT_GT(content.Transform().LocalScale().x, 1);
    play(CardPackageView::Animation::ShowBigWin);
    EXPECT_TRUE(bigWin.ActiveSelf());
    play(CardPackageView::Animation::HideBigWin);
    EXPECT_FALSE(bigWin.ActiveSelf());
    play(CardPackageView::Animation::Fly);
    EXPECT_FLOAT_EQ(content.Transform().LocalPosition().y, 3);
    play(CardPackageView::Animation::Disappear);
    EXPECT_FALSE(content.ActiveSelf());
    subscription.Dispose();
}

TEST(PurchasePanelPartsTests, ThePanelTemplateCopiesWithItsParts) {
    std::shared_ptr<Engine::SceneTemplate> panel = BuildBuyCardsViewTemplate();
    Engine::Testing::SceneFixture f;
    Engine::SceneObject& copy = Engine::Instantiate(panel->Root(), f.scene);
    auto* view = copy.GetComponent<BuyCardsView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_arrowRotations.size(), 9u);
    EXPECT_EQ(view->_bigWinBackgroundColors.size(), 9u);
    EXPECT_EQ(view->_multiplier->_meterItems.size(), view->_multiplier->_items.size());
    // The view's reference must lead into the copy; one still pointing into the template would
    // fail here.
    EXPECT_TRUE(view->_multiplier->Object().IsChildOf(copy));
}

}  // namespace
}  // namespace Tovak::BingoClient
