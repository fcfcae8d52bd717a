/*
 * Draws the purchase panel in several states, takes named shots and checks a few fields of the
 * view beside them. A test first adjusts the state that the fixture's constructor prepared, then
 * shows the panel and the countdown, runs the clock for a moment and shoots. One test takes no
 * shot and instead reads a pixel back from the frame, to prove the drawing order of the bought
 * cards' row. The tutorial buttons are drawn from their own template on a round screen built
 * without that fixture.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bingo/views/RoundScreen.h"
#include "bingo/views/WorldShapes.h"
#include "bingo/views/info/InfoTemplates.h"
#include "bingo/views/info/NextRoundView.h"
#include "bingo/views/purchase/CardPackageView.h"
#include "bingo/views/purchase/PurchaseTemplates.h"
#include "bingo/views/tests/BuyCardsFixture.h"
#include "bingo/views/tests/RoundScreenShot.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/graphics/SortingGroup.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace Tovak::BingoClient {
namespace {

// The purchase panel drawn headless at 1080 x 1920 over the round screen, held where the round screen holds
// it.
struct PurchaseShotFixture : Testing::BuyCardsFixture {
    // Built from a member of the base fixture, which C++ has already constructed by the time this
    // one is initialised.
    Testing::RoundScreenShot shot{f};

    PurchaseShotFixture() {
        HoldAsTheRoundScreen();
        collections->isCollectionsRunning.SetValue(true);
        moments->momentsAvailableForPlayer = true;
        // Counted from the current server time, so the album's end lies ahead whenever the test
        // runs.
        moments->albumEndTime.SetValue(Framework::DateTimeHelper::UtcServerTime() +
                                       Core::TimeSpan::FromDays(3));
        pullTab->isActive = true;
        pullTab->tokensPerMultiplier = 1;
        multiplier->alreadyShownAnimations = {1, 2, 3, 5};
        // Card count, then price: picking index 2 gives 4 cards for 40, which the texts and the
        // icon count below rely on.
        round->cardPackages = std::vector<Api::CardPackage>{Testing::Package(1, 10), Testing::Package(2, 20),
                                                            Testing::Package(4, 40)};
    }
    // The countdown to the round where the round screen's game information shows it: at its row's right end.
    void ShowCountdown() {
        Engine::SceneObject& object = screen.info->CreateChild("GRP_NextRound");
        object.Transform().SetLocalPosition({3.16f, -1.45f, 0});
        object.Transform().SetLocalScale({0.58f, 0.58f, 1});
        NextRoundView& countdown = BuildNextRound(object);
        // Injected only once the view is on the object; the view then gets a frame before it is
        // switched on.
        context->Container().InjectSceneObject(object);
        f.driver.Step();
        countdown.SetActive(true);
    }
    void Shoot(const std::string& name) { shot.Shoot(name); }
};

TEST(PurchaseScreenshots, APackageAtTimesThreeWithItsPriceMeterAndBadges) {
    PurchaseShotFixture s;
    s.events->activeEvents.emplace_back().set_event_type(Api::item_collection_event);
    s.Show();
    s.ShowCountdown();
    s.view->SelectPackage(2);
    s.Run(1.5);
    s.Shoot("purchase-package-x3");
    EXPECT_EQ(s.view->_packageCost->Text(), "Cost: 40");
    // The play button carries the total, 40 x 3 = 120, while the cost text keeps the price at
    // times one.
    EXPECT_EQ(s.view->_playText->Text(), "Play <color=yellow>120</color>");
}

TEST(PurchaseScreenshots, ThePickerLockedBelowItsLevel) {
    PurchaseShotFixture s;
    s.multiplier->isFeatureLocked = true;
    s.inventory->level.SetValue(3);
    s.collections->isCollectionsRunning.SetValue(false);
    s.moments->momentsAvailableForPlayer = false;
    s.SetMultiplier(0);
    s.Show();
    s.ShowCountdown();
    s.Run(1.5);
    s.Shoot("purchase-picker-locked");
    EXPECT_TRUE(s.view->_multiplier->_featureLock->ActiveSelf());
    EXPECT_EQ(s.view->_multiplier->_featureLockText->Text(), "Unlock lvl 5");
}

// A table of one multiplier: no meter and no badges under the price.
TEST(PurchaseScreenshots, OneMultiplierWithoutTheMeter) {
    PurchaseShotFixture s;
    s.multiplier->featureIsOn = false;
    s.multiplier->featureUnlockLevel = 0;
    s.SetMultiplier(0);
    s.Show();
    s.ShowCountdown();
    s.Run(1.5);
    s.Shoot("purchase-one-multiplier");
    EXPECT_FALSE(s.view->_meter->ActiveSelf());
}

// Between rounds the room's slot buttons take the band under the price: the picker stands under it in the
// meter's place, the meter and the badges hidden meanwhile.
TEST(PurchaseScreenshots, ThePickerUnderTheSlotButtonsBand) {
    PurchaseShotFixture s;
    const auto cover = s.CoverOfTheCardsPlace();
    s.Show();
    s.ShowCountdown();
    // Switched on only after the panel is up, so the panel has to react to the change while it is
    // on show.
    cover->SetControls(true);
    s.Run(1.5);
    s.Shoot("purchase-picker-under-the-slot-buttons");
    EXPECT_FALSE(s.view->_meter->ActiveSelf());
}

TEST(PurchaseScreenshots, TheBoughtIconsAfterTheFlight) {
    PurchaseShotFixture s;
    s.Show();
    s.ShowCountdown();
    s.view->SelectPackage(2);
    s.Run(0.2);
    s.Play();
    s.Run(1.6);
    s.Shoot("purchase-bought-icons");
    // The third package holds 4 cards, so 4 icons must stand in the row after the 1.6 s given to
    // the flight.
    EXPECT_EQ(s.view->_cardsIcons->ShownCount(), 4);
}

// Between rounds a panel over the cards' place (the room's slot lobby) hides the bought cards' row with the
// cards, under the purchase panel's group.
TEST(PurchaseScreenshots, TheBoughtIconsHideUnderACoverOfTheCardsPlace) {
    PurchaseShotFixture s;
    // The panel's holder draws in its sorting group as the round screen's does.
    s.screen.buyCards->AddComponent<Engine::SortingGroup>().SetSortingOrder(BoughtCardsOrder + 3);
    s.Show();
    s.ShowCountdown();
    s.view->SelectPackage(2);
    s.Run(0.2);
    s.Play();
    s.Run(1.6);
    const Engine::SceneObject& icon = s.view->_cardsIcons->_cardIcons[0]->Object();
    ASSERT_TRUE(icon.ActiveInHierarchy());
    Engine::Camera& camera = *Engine::Camera::Main(s.f.world);
    const Engine::Vector3 point = camera.WorldToScreenPoint(icon.Transform().Position());
    const auto x = static_cast<std::size_t>(point.x);
    // Screen points count y from the bottom and pixel rows from the top: a point at y = 1500 lies
    // in row 420.
    const auto y = static_cast<std::size_t>(1920 - point.y);
    // Reads the frame anew at each call but at the same pixel, since x and y are captured by
    // value.
    const auto colourAt = [&s, x, y] {
        const std::vector<std::uint8_t> pixels = s.shot.screen.Pixels();
        // Rows of 1080 pixels, four bytes each: x = 540, y = 420 starts at (420 * 1080 + 540) * 4
        // = 1816560. The first three bytes are returned and the fourth is left out.
        const std::size_t at = (y * 1080 + x) * 4;
        return std::vector<std::uint8_t>(pixels.begin() + static_cast<std::ptrdiff_t>(at),
                                         pixels.begin() + static_cast<std::ptrdiff_t>(at + 3));
    };
    const std::vector<std::uint8_t> bare = colourAt();
    EXPECT_GT(bare[0], 200) << "the white card icon shows";

    Engine::SceneObject& cover = s.f.scene.CreateObject("Cover");
    // One above the row's order and two below the purchase panel's group at + 3, so the cover lies
    // between them.
    cover.AddComponent<Engine::SortingGroup>().SetSortingOrder(BoughtCardsOrder + 1);
    WorldShapes::AddSprite(cover, "IMG_Cover", "UI/Panel", Engine::Color(0, 0, 1, 1),
                           {icon.Transform().Position().x, icon.Transform().Position().y}, 0, {3, 3});
    EXPECT_EQ(colourAt(), (std::vector<std::uint8_t>{0, 0, 255})) << "the cover hides the icon";
    // Only the order changes, so the return of the bare colour shows that the order alone decides
    // what is seen.
    cover.GetComponent<Engine::SortingGroup>()->SetSortingOrder(BoughtCardsOrder - 1);
    EXPECT_EQ(colourAt(), bare) << "a cover behind the row leaves it in sight";
}

TEST(PurchaseScreenshots, AutomaticBuyingOn) {
    PurchaseShotFixture s;
    s.buddy->isOn = true;
    s.buddy->isEnabled = true;
    s.Show();
    s.ShowCountdown();
    s.buddy->stateChanged.Raise();
    // The long press is raised directly as an event, so no hold time has to be run.
    s.view->_playButton->onLongPress().Raise();
    s.Run(1.5);
    s.Shoot("purchase-auto-buy-on");
    EXPECT_TRUE(s.view->_autoBuyActiveButton->Object().ActiveSelf());
}

}  // namespace
}  // namespace Tovak::BingoClient

namespace Tovak::BingoClient {
namespace {

TEST(PurchaseScreenshots, TheTutorialPackageButtons) {
    Engine::Testing::SceneFixture f;
    RoundScreen screen = RoundScreen::Build(f.scene);
    Testing::RoundScreenShot shot{f};
    auto source = BuildCardPackageViewTemplate();
    std::vector<CardPackageView*> packages;
    for (int index = 0; index < 3; ++index) {
        auto& view = *Engine::Instantiate(source->Root(), *screen.buyCards).GetComponent<CardPackageView>();
        // Three in a row, at x = -3.2, 0 and 3.2.
        view.Object().Transform().SetLocalPosition({-3.2f + 3.2f * static_cast<float>(index), 0, 0});
        view.SetPackageIndex(index);
        packages.push_back(&view);
    }
    f.driver.Step();
    for (CardPackageView* package : packages) {
        package->Animate(CardPackageView::Animation::Appear);
    }
    f.driver.RunFor(Core::TimeSpan::FromSeconds(0.4), 30);
    // The first package is left as Appear ended, so one shot shows the plain, selected and big win
    // looks side by side.
    packages[1]->Animate(CardPackageView::Animation::Select);
    packages[2]->Animate(CardPackageView::Animation::ShowBigWin);
    f.driver.RunFor(Core::TimeSpan::FromSeconds(0.5), 30);
    shot.Shoot("purchase-tutorial-packages");
    EXPECT_EQ(packages[2]->Object().Name(), "CardPackage_3");
}

}  // namespace
}  // namespace Tovak::BingoClient
