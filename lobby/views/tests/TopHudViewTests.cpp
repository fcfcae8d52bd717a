/*
 * Checks the top bar on a rendered canvas, with fakes in place of the services it reads: counters,
 * store taps, locks, and what shows in the lobby, in rooms and in host mode. A test sets the
 * fakes' first values, calls Open to build and bind the bar, then changes a fake or presses a
 * button and reads the widgets back. Where the result needs a frame or an animation, the test
 * steps the driver or passes time first. Layout is judged from world corners, and what covers what
 * from pixels read back after drawing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/contracts/testing/FakePlayerViewModel.h"
#include "app/contracts/testing/FakeRewardedVideoService.h"
#include "app/contracts/testing/FakeTopHudViewModel.h"
#include "app/testing/AppLogCapture.h"
#include "bingo/contracts/testing/FakeLuckyDaubService.h"
#include "collections/contracts/testing/FakeCollectionsServices.h"
#include "collections/contracts/testing/FakeEggsViewModel.h"
#include "collections/contracts/testing/FakeMomentsAlbumLoader.h"
#include "economy/contracts/testing/FakeStoreViewModel.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeOverlayPopUpViewModel.h"
#include "framework/formatting/Culture.h"
#include "framework/ui/ViewKit.h"
#include "liveops/contracts/views/EventButtonTemplate.h"
#include "lobby/views/hud/CounterLift.h"
#include "lobby/views/hud/TopHudTemplate.h"
#include "lobby/views/hud/TopHudView.h"
#include "lobby/views/kit/LobbyKit.h"
#include "lobby/views/tests/HudViewsFixture.h"
#include "onboarding/contracts/testing/FakeOnboardingServices.h"
#include "onboarding/contracts/testing/FakeTutorialViewModel.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/LayoutIntent.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "platform/logging/GlobalContext.h"
#include "protocol/api/MomentsAlbumResponse.pb.h"

namespace Tovak::Application::Views::Testing {
namespace {

using Framework::ApplicationState;
using Framework::StoreType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;

// The top bar over a lobby backdrop, on fakes of everything it reads.
class TopHudTest : public ::testing::Test, public HudViewsFixture {
protected:
    // The threshold of 2000 gives the experience bar simple ratios: 1500 fills 0.75 of it and 500
    // fills 0.25. A test can replace either value before Open or after it.
    TopHudTest() {
        LobbyBackdrop();
        inventory->xpThreshold = 2000;
        inventory->level.SetValue(12);
    }

    // Builds the bar and binds it to the fakes. What a test sets before this call is the state the
    // bar starts from, and what it sets later reaches the bar as a change, so the place of the
    // call within a test matters.
    void Open() {
        hud = &BuildTopHud(canvas);
        for (Framework::ADisposableView* view : std::initializer_list<Framework::ADisposableView*>{
                 hud, hud->_coins.Get(), hud->_bingoCredits.Get(), hud->_diveVoded.Get(),
                 hud->_luckyCoins.Get(), hud->_boosters.Get(), hud->_playerLevel.Get()}) {
            // The qualified name switches virtual dispatch off, so the base class's own Init runs
            // for each view; the views' own Init calls with their services come after it.
            view->Framework::ADisposableView::Init(Audio());
        }
        hud->_playerLevel->Init(player, inventory);
        hud->Init(player, inventory, Di::Optional<Framework::IImageViewModel>(), store, topHud, tutorial,
                  application, postTutorial, video, moments, album, lucky, eggs);
        // The lift is a separate component on the bar's object, so it is given the pop-up fake
        // itself. A test steers it through that fake's anyOpened and contentRect.
        hud->Object().GetComponent<CounterLift>()->Init(
            std::shared_ptr<Framework::IOverlayPopUpViewModel>(popUps));
        f.driver.Step();
    }
    // Reads the object's own flag and does not look at its parents, so a part can count as shown
    // while something above it is hidden.
    static bool Shown(const Engine::Ref<Engine::SceneObject>& object) { return object->ActiveSelf(); }
    template <class T>
    static bool Shown(const Engine::Ref<T>& component) {
        return component->Object().ActiveSelf();
    }
    // Gives 1 or 0, not a running count: whether the animator is in its Pulse state at this
    // moment. A test has to ask before the pulse has run out, and has to let an earlier pulse end
    // before it looks for a new one.
    int Pulses(const Framework::FlyingTokenTargetView& counter) const {
        return counter._animator->GetCurrentAnimatorStateInfo(0).IsName("Pulse") ? 1 : 0;
    }
    void EnterRoom(Api::GameType type = Api::game_type_regular) {
        Framework::ShowGameModel room;
        room.GameId = "room-1";
        room.GameType = type;
        // The room goes in before the state changes, so that whatever reacts to the change already
        // finds the new game type. Tests also call this while in a room, to go from a regular room
        // to a slot room and back.
        application->currentRoomGame = room;
        application->SetState(ApplicationState::Game);
    }
    bool Free() const { return hud->_bingoCredits->IsBannerShown(); }

    // Pins the number format, so that figures such as 1,234,567 do not depend on the machine's
    // locale. A test can lay another culture over it within a scope.
    Framework::ScopedCulture culture{"en-US"};
    // The fixture keeps the fakes under their concrete types and shares them with the views, so a
    // test can still change their state and read what they recorded once the bar is bound.
    std::shared_ptr<FakePlayerViewModel> player = std::make_shared<FakePlayerViewModel>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<FakeStoreViewModel> store = std::make_shared<FakeStoreViewModel>();
    std::shared_ptr<FakeTopHudViewModel> topHud = std::make_shared<FakeTopHudViewModel>();
    std::shared_ptr<FakeTutorialViewModel> tutorial = std::make_shared<FakeTutorialViewModel>();
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<FakePostTutorialService> postTutorial = std::make_shared<FakePostTutorialService>();
    std::shared_ptr<FakeRewardedVideoService> video = std::make_shared<FakeRewardedVideoService>();
    std::shared_ptr<FakeMomentsViewModel> moments = std::make_shared<FakeMomentsViewModel>();
    std::shared_ptr<FakeMomentsAlbumLoader> album = std::make_shared<FakeMomentsAlbumLoader>();
    std::shared_ptr<BingoClient::FakeLuckyDaubService> lucky =
        std::make_shared<BingoClient::FakeLuckyDaubService>();
    std::shared_ptr<FakeEggsViewModel> eggs = std::make_shared<FakeEggsViewModel>();
    std::shared_ptr<Framework::FakeOverlayPopUpViewModel> popUps =
        std::make_shared<Framework::FakeOverlayPopUpViewModel>();
    // Null until Open, and not owned here: it points to a component in the scene. After the bar's
    // object is destroyed the pointer must not be used until Open has set it again.
    TopHudView* hud = nullptr;
};

TEST_F(TopHudTest, CountersStartAtZeroSoEachNonZeroBalanceHighlightsOnceAndEqualValuesAreLeftAlone) {
    // The start values differ on purpose: coins and boosters move away from zero and must pulse,
    // while credits stay at zero and must not.
    inventory->coins.SetValue(1234567);
    inventory->bingoCredits.SetValue(0);
    inventory->boosterQuantity = 7;
    inventory->xp.SetValue(1500);
    Open();
    EXPECT_EQ(hud->_coins->_valueText->Text(), "1,234,567");
    EXPECT_EQ(hud->_bingoCredits->_valueText->Text(), "0");
    EXPECT_EQ(hud->_boosters->_valueText->Text(), "7");
    EXPECT_EQ(Pulses(*hud->_coins), 1);
    EXPECT_EQ(Pulses(*hud->_bingoCredits), 0) << "a zero balance does not highlight";
    EXPECT_EQ(Pulses(*hud->_boosters), 1);
    EXPECT_TRUE(audio->calls.empty()) << "counters highlight without sound";
    // Half a second lets the pulses run out and the experience slider finish its rise to 1500 /
    // 2000 = 0.75. The later check that an equal value gives no pulse relies on the first pulse
    // being over.
    Pass(0.5);
    EXPECT_EQ(hud->_playerLevel->_levelText->Text(), "12");
    EXPECT_EQ(hud->_playerLevel->_levelOnBarText->Text(), "1,500 / 2,000");
    EXPECT_FLOAT_EQ(hud->_playerLevel->_progressSlider->Value(), 0.75f);
    for (const Engine::Label* text :
         {hud->_coins->_valueText.Get(), hud->_playerLevel->_levelOnBarText.Get()}) {
        EXPECT_TRUE(FitsItsWidth(*text)) << text->Text() << " keeps inside its box";
    }
    Shoot("hud-lobby");

    inventory->coins.SetValue(1234567);
    f.driver.Step();
    EXPECT_EQ(Pulses(*hud->_coins), 0) << "the same value neither rewrites nor highlights";
    inventory->coins.SetValue(1234600);
    f.driver.Step();
    EXPECT_EQ(hud->_coins->_valueText->Text(), "1,234,600");
    EXPECT_EQ(Pulses(*hud->_coins), 1);
    // The quantity is a plain field that notifies nobody, so the event has to be raised before the
    // counter reads it again.
    inventory->boosterQuantity = 9;
    inventory->inventoryChanged.Raise();
    EXPECT_EQ(hud->_boosters->_valueText->Text(), "9");
    // Taken while the counter reads 0, so this is the size of a figure that needs no shrinking.
    // The ten digits that follow must shrink, and 25 must get this size back.
    const float fullSize = hud->_bingoCredits->_valueText->FontSize();
    inventory->bingoCredits.SetValue(1234567890);
    EXPECT_TRUE(FitsItsWidth(*hud->_bingoCredits->_valueText)) << "a longer balance is written smaller";
    inventory->bingoCredits.SetValue(25);
    EXPECT_FLOAT_EQ(hud->_bingoCredits->_valueText->FontSize(), fullSize)
        << "and a short one at full size again";
    // The threshold is a plain field and so goes first; the experience set next is what makes the
    // bar write both figures. Six digits on each side make a long text for the label.
    inventory->xpThreshold = 150000;
    inventory->xp.SetValue(125000);
    EXPECT_TRUE(FitsItsWidth(*hud->_playerLevel->_levelOnBarText))
        << hud->_playerLevel->_levelOnBarText->Text();

    {
        // The culture is looked up when a figure is written, not when the bar is built. The
        // balance has to be a new one, since an equal value would not be written again.
        Framework::ScopedCulture german("de-DE");
        inventory->coins.SetValue(9876543);
        EXPECT_EQ(hud->_coins->_valueText->Text(), "9.876.543") << "the device culture's grouping";
    }
}

// A highlight ends with the counter at its own size however the frames fall: a slow frame at start-up may
// pass the pulse's end without drawing it.
TEST_F(TopHudTest, ACounterComesBackToItsOwnSizeAfterItsHighlightWhateverTheFramePace) {
    // Frame lengths in seconds. They add up to 0.2, 0.35 and 0.5: the first pace draws many points
    // of the pulse, the second jumps from 0.05 straight to 0.35, and the third draws nothing in
    // between.
    const FramePace paces[] = {
        {"at 60 frames a second", std::vector<double>(12, 1.0 / 60)},
        {"a slow frame after the peak", {0.05, 0.3}},
        {"one frame over the whole pulse", {0.5}},
    };
    inventory->bingoCredits.SetValue(500);
    Open();
    // Lets the pulse of the opening balance end, so that the one asserted in the loop belongs to
    // the new value.
    Pass(0.5);
    std::int64_t balance = 500;
    for (const FramePace& pace : paces) {
        // The balance goes 510, 520, 530, because only a changed value starts a pulse.
        inventory->bingoCredits.SetValue(balance += 10);
        f.driver.Step();
        // Asserted rather than expected: without a running pulse, a scale of 1 afterwards would
        // prove nothing.
        ASSERT_EQ(Pulses(*hud->_bingoCredits), 1) << pace.name;
        RunAtPace(pace);
        f.driver.Step();
        const Engine::Vector3 scale = hud->_bingoCredits->Object().Transform().LocalScale();
        EXPECT_FLOAT_EQ(scale.x, 1) << pace.name;
        EXPECT_FLOAT_EQ(scale.y, 1) << pace.name;
    }
}

// Flying tokens hold a counter while they land (the reward is credited as they set off) and add what each
// carries: the counter ends at the balance, not at twice the reward, and catches up with any other change.
TEST_F(TopHudTest, ACounterHeldByFlyingTokensCountsTheRewardOnceAndSettlesOnTheBalance) {
    inventory->coins.SetValue(0);
    Open();
    Framework::FlyingTokenTargetView& coins = *hud->_coins;
    // Between Retain and Release the counter stops following the balance and moves by SetAmount
    // alone. The credit of 500 therefore leaves 0 on show, and the two landings take it to 300 and
    // then to 500.
    coins.Retain(Api::Coins);
    inventory->coins.SetValue(500);
    f.driver.Step();
    EXPECT_EQ(hud->_coins->_valueText->Text(), "0") << "the landings show the credit";
    coins.SetAmount(coins.Amount() + 300);
    coins.SetAmount(coins.Amount() + 200);
    EXPECT_EQ(hud->_coins->_valueText->Text(), "500");
    coins.Release();
    EXPECT_EQ(hud->_coins->_valueText->Text(), "500") << "counted once";

    // Here the tokens carry less than the balance gained: 500 + 800 makes 1300 while the balance
    // stands at 1500, and Release closes the gap of 200.
    coins.Retain(Api::Coins);
    inventory->coins.SetValue(1500);
    coins.SetAmount(coins.Amount() + 800);
    coins.Release();
    EXPECT_EQ(hud->_coins->_valueText->Text(), "1,500") << "settled on the balance when the last token lands";

    // Experience tokens likewise: the round's experience is shown once, at the server's figure.
    inventory->xp.SetValue(350);
    PlayerLevelView& level = *hud->_playerLevel;
    level.Retain(Api::Xp);
    // Had the held view followed this credit, the landing of 25 would take it from 375 to 400
    // instead of from 350 to 375.
    inventory->xp.SetValue(375);
    level.SetAmount(level.Amount() + 25);
    EXPECT_EQ(level.Amount(), 375) << "counted once";
    level.Release();
    EXPECT_EQ(level.Amount(), 375);
    // A landing with no credit behind it: the amount rises to 400, and Release brings it back to
    // 375.
    level.Retain(Api::Xp);
    level.SetAmount(level.Amount() + 25);
    level.Release();
    EXPECT_EQ(level.Amount(), 375) << "settled on the server's figure";
}

// A screen canvas of its own in the sorting order given, holding one flat rectangle placed from the top left.
Engine::SceneObject& Layer(Engine::Scene& scene, const char* name, int order, Engine::Vector2 at,
                           Engine::Vector2 size, Engine::Color color) {
    Engine::SceneObject& layer = scene.CreateObject<Engine::RectTransform>(name).Object();
    // The layer has a canvas of its own so that its sorting order alone decides whether it is
    // drawn over the bar or under it.
    layer.AddComponent<Engine::Canvas>().SetSortingOrder(order);
    layer.AddComponent<Engine::CanvasScaler>();
    Engine::RectTransform& rect = LobbyKit::PlaceFromTopLeft(layer, "IMG_Face", at, size);
    rect.Object().AddComponent<Engine::Image>().SetColor(color);
    Engine::LayoutIntent::Declare(rect.Object(), Engine::LayoutIntent::LiesOver,
                                  "it covers the bar when open");
    return layer;
}

// The most any channel of a pixel inside the text's rectangle differs between two frames (RGBA).
int MostChangedIn(const std::vector<std::uint8_t>& one, const std::vector<std::uint8_t>& other,
                  const Engine::Label& text) {
    // Corner 0 is the bottom left and corner 2 the top right. The loops take one world unit as one
    // pixel of a frame 1080 wide and 1920 high, and they do not clip, so the text must lie within
    // that frame.
    const auto corners = text.Object().TransformAs<Engine::RectTransform>().WorldCorners();
    int most = 0;
    // World y grows upwards while rows count from the top, so the text's top edge gives the first
    // row: a top at 1800 starts at row 120.
    for (int y = static_cast<int>(1920 - corners[2].y); y < static_cast<int>(1920 - corners[0].y); ++y) {
        for (int x = static_cast<int>(corners[0].x); x < static_cast<int>(corners[2].x); ++x) {
            // Rows follow one another with four bytes to a pixel: x 10 on row 2 starts at byte (2
            // * 1080 + 10) * 4 = 8680. The loop over channels stops at three and so leaves alpha
            // out.
            const std::size_t at = (static_cast<std::size_t>(y) * 1080 + static_cast<std::size_t>(x)) * 4;
            for (std::size_t channel = 0; channel < 3; ++channel) {
                most = std::max(most, std::abs(int{one[at + channel]} - int{other[at + channel]}));
            }
        }
    }
    return most;
}

// A pop-up's panel on the pop-up's layer: a purple band across its top with the pop-up's title, white in the
// band's middle.
Engine::RectTransform& AddPopUpPanel(Engine::SceneObject& popUp, const char* name, Engine::Vector2 at,
                                     Engine::Vector2 size, const char* title) {
    namespace Kit = Framework::ViewKit;
    Engine::RectTransform& panel = LobbyKit::PlaceFromTopLeft(popUp, name, at, size);
    Kit::AddImage(panel, "UI/Panel", Kit::Palette::Background);
    Engine::RectTransform& band = LobbyKit::PlaceFromTopLeft(panel.Object(), "Header", {0, 0}, {size.x, 150});
    Kit::AddImage(band, "UI/Panel", Kit::Palette::Purple);
    // Without wrapping the title stays on one line in the band, whatever its length.
    Kit::AddLabel(Kit::Centred(band.Object(), "TMP_Title", {740, 100}), title, 56, Engine::Color::White())
        .SetWordWrapping(false);
    return panel;
}

// Where the rectangle stands on the screen, as the gatekeeper tells it of a pop-up's panel.
Engine::Rect OnScreen(const Engine::RectTransform& rect) {
    // Two opposite corners are enough to span the rectangle as long as it is not rotated.
    const auto corners = rect.WorldCorners();
    return Engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

// While a reward's tokens land on a counter under an open pop-up's dim, the counter stands over the dim,
// counting, and takes no taps, unless its rectangle meets what the pop-up draws (a panel reaching up to the
// bar, whose title it would cover); with no pop-up open it stays on the bar's canvas, under the side menu
// that covers the bar. It goes back as soon as either the pop-up or the landing ends.
TEST_F(TopHudTest, ACounterStandsOverAPopUpsDimWhileTokensLandOnItClearOfThePopUpsPanel) {
    inventory->coins.SetValue(12500);
    Open();
    // The bar at 40 lies under the side menu at 45 and the pop-up at 50. A lifted counter has to
    // be drawn above 50, while one in its usual place is covered by both layers.
    canvas.GetComponent<Engine::Canvas>()->SetSortingOrder(40);
    Engine::SceneObject& menu =
        Layer(f.scene, "SideMenu", 45, {0, 0}, {820, 1920}, Engine::Color::FromBytes(0x3A, 0x21, 0x6E));
    Engine::SceneObject& popUp =
        Layer(f.scene, "PopUp", 50, {0, 0}, {1080, 1920}, Engine::Color(0, 0, 0, 0.6f));
    // The daily bonus's panel in the screen's middle, and the golden ball's, nearly the whole screen.
    Engine::RectTransform& dailyBonus =
        AddPopUpPanel(popUp, "IMG_DailyBonus", {70, 580}, {940, 760}, "DAILY BONUS");
    Engine::RectTransform& goldenBall =
        AddPopUpPanel(popUp, "IMG_GoldenBall", {20, 30}, {1040, 1860}, "GOLDEN BALL DROP");
    f.driver.Step();
    // Both rectangles are measured once, while both panels are active. The cases below switch the
    // panels on and off and hand these same rectangles to the fake as the pop-up's place.
    const Engine::Rect clear = OnScreen(dailyBonus);
    const Engine::Rect tall = OnScreen(goldenBall);
    // Guards the premise of the tall case: if the panel did not reach the counters, there would be
    // no reason to expect the counter to stay down. At 30 below the top of a 1920 high screen, the
    // panel's upper edge is at 1890.
    ASSERT_GT(tall.YMax(), OnScreen(hud->_coins->Object().TransformAs<Engine::RectTransform>()).YMin())
        << "the golden ball's panel reaches up over the bar's counters";
    CurrencyView& coins = *hud->_coins;
    CurrencyView& credits = *hud->_bingoCredits;
    // How much a counter's white figure shows: drawn with it and without it. Over the dim it stands out
    // whole; under the dim it shows at most 40% as bright, under the menu or a panel not at all.
    constexpr int OverTheDim = 180;
    // Draws the scene twice, with the figure and without it, and takes the strongest change inside
    // the text's rectangle, so whatever lies behind the figure cancels out. The driver is not
    // stepped between the two, which leaves the lift as it was. The figure is switched on again
    // before the second read, which still returns the frame drawn without it.
    const auto shows = [&](const CurrencyView& counter) {
        Engine::SceneRenderer renderer(f.world, screen.Target(), false);
        renderer.DrawFrame();
        const std::vector<std::uint8_t> with = screen.Target().ReadPixels();
        counter._valueText->Object().SetActive(false);
        renderer.DrawFrame();
        counter._valueText->Object().SetActive(true);
        return MostChangedIn(with, screen.Target().ReadPixels(), *counter._valueText);
    };

    // What the pop-up fake reports. PlaceUnknown is an open pop-up that gives no rectangle; the
    // counter must then stay down, because nothing says that it would be clear of the panel.
    enum class PopUp { None, ClearOfTheBar, ReachingTheBar, PlaceUnknown };
    // The lifted member is the expected result, and a null picture means that no shot is taken.
    struct Case {
        const char* name;
        PopUp popUp;
        bool menuOpen;
        bool landing;
        bool lifted;
        const char* picture;
    };
    // The counter is lifted in the two cases where tokens land, a pop-up is open and its panel is
    // known to be clear of the bar; the menu underneath makes no difference. Each of the other
    // cases lacks one of these conditions.
    for (const Case& c : {
             Case{"tokens landing under a pop-up clear of the bar", PopUp::ClearOfTheBar, false, true, true,
                  "hud-counter-over-the-popup"},
             Case{"tokens landing under a pop-up whose panel reaches the bar", PopUp::ReachingTheBar, false,
                  true, false, "hud-counter-under-a-tall-popup"},
             Case{"tokens landing under the side menu", PopUp::None, true, true, false,
                  "hud-counter-under-the-menu"},
             Case{"a pop-up clear of the bar over the side menu", PopUp::ClearOfTheBar, true, true, true,
                  nullptr},
             Case{"a pop-up with no tokens landing", PopUp::ClearOfTheBar, false, false, false, nullptr},
             Case{"tokens landing with nothing over the bar", PopUp::None, false, true, false, nullptr},
             Case{"a pop-up whose place the gatekeeper cannot tell", PopUp::PlaceUnknown, false, true, false,
                  nullptr},
         }) {
        SCOPED_TRACE(c.name);
        const bool open = c.popUp != PopUp::None;
        popUps->anyOpened = open;
        popUps->contentRect = c.popUp == PopUp::ClearOfTheBar    ? std::optional<Engine::Rect>(clear)
                              : c.popUp == PopUp::ReachingTheBar ? std::optional<Engine::Rect>(tall)
                                                                 : std::nullopt;
        menu.SetActive(c.menuOpen);
        popUp.SetActive(open);
        // PlaceUnknown draws the same panel as the clear case, so only the missing rectangle can
        // account for the different result.
        dailyBonus.Object().SetActive(c.popUp != PopUp::ReachingTheBar);
        goldenBall.Object().SetActive(c.popUp == PopUp::ReachingTheBar);
        if (c.landing) {
            coins.Retain(Api::Coins);
        }
        f.driver.Step();
        // With nothing over the bar the figure is bright whether it is lifted or not, so pixels
        // could not tell the two apart. The check on raycasts covers that case.
        if (open || c.menuOpen) {
            EXPECT_EQ(shows(coins) > OverTheDim, c.lifted);
        }
        EXPECT_EQ(Engine::CanvasGroup::BlocksRaycastsOf(coins.Object()), !c.lifted) << "taps on the counter";
        if (open) {
            EXPECT_LE(shows(credits), OverTheDim) << "a counter no token lands on stays under the dim";
        }
        if (c.picture != nullptr) {
            Shoot(c.picture);
        }
        // Matches the Retain above, so that the next case starts from a counter that follows its
        // balance again.
        if (c.landing) {
            coins.Release();
        }
        f.driver.Step();
        EXPECT_TRUE(Engine::CanvasGroup::BlocksRaycastsOf(coins.Object())) << "back once the landing ends";
        if (open) {
            EXPECT_LE(shows(coins), OverTheDim) << "back under the dim once the landing ends";
        }
    }

    // Back as soon as the pop-up closes, its tokens still landing; up again with the next pop-up.
    menu.SetActive(false);
    popUp.SetActive(true);
    dailyBonus.Object().SetActive(true);
    goldenBall.Object().SetActive(false);
    popUps->contentRect = clear;
    // One Retain spans the closing and the reopening, so the counter goes up, down and up again on
    // the pop-up's state alone.
    coins.Retain(Api::Coins);
    popUps->anyOpened = true;
    f.driver.Step();
    EXPECT_GT(shows(coins), OverTheDim);
    popUps->anyOpened = false;
    popUps->contentRect.reset();
    f.driver.Step();
    EXPECT_TRUE(Engine::CanvasGroup::BlocksRaycastsOf(coins.Object()));
    EXPECT_LE(shows(coins), OverTheDim) << "the dim left on screen without a pop-up covers the counter";
    popUps->anyOpened = true;
    popUps->contentRect = clear;
    f.driver.Step();
    EXPECT_GT(shows(coins), OverTheDim);
    coins.Release();
}

TEST_F(TopHudTest, StoreTapsAreThinnedToOneInOneAndAHalfSecondsAndTheBuyButtonWaitsForTheStore) {
    Open();
    EnterRoom();
    // The taps come at 0, 1.4 and 1.6 s. The second falls inside the window of 1.5 s that the
    // first one opened and is dropped; the third lies past it and goes through.
    hud->_creditsButton->Press();
    Pass(1.4);
    hud->_creditsButton->Press();
    EXPECT_EQ(store->openings.size(), 1u);
    Pass(0.2);
    hud->_creditsButton->Press();
    ASSERT_EQ(store->openings.size(), 2u);
    EXPECT_EQ(store->openings[0], std::make_pair(StoreType::Coins, false));
    EXPECT_FALSE(hud->_buyButton->Interactable());
    // The fake keeps the answer callback of each opening in order. This one answers the first
    // opening with false, and the loop below answers with true, so both answers are tried.
    store->closings[0](false);
    EXPECT_TRUE(hud->_buyButton->Interactable()) << "whatever the store answers";

    struct Case {
        // A pointer to member lets one loop press different buttons of the same bar.
        Engine::Ref<Engine::Button> TopHudView::*button;
        StoreType type;
        bool video;
    };
    store->openings.clear();
    // No time passes between these presses, so the thinning has to be kept for each button
    // separately: with one window shared by all, the second press would be dropped and the last
    // opening would have the wrong type.
    for (const Case& c : {Case{&TopHudView::_bingoCreditsButton, StoreType::BingoCredits, false},
                          Case{&TopHudView::_boostCreditsButton, StoreType::PowerUps, false},
                          Case{&TopHudView::_buyButton, StoreType::Offers, false}}) {
        (hud->*c.button)->Press();
        ASSERT_FALSE(store->openings.empty());
        EXPECT_EQ(store->openings.back(), std::make_pair(c.type, c.video));
        store->closings.back()(true);
    }
    // The free credits button opens the offers with the video flag set, while the other store
    // buttons pressed in this test pass false.
    hud->_bingoCreditsFreeButton->Press();
    EXPECT_EQ(store->openings.back(), std::make_pair(StoreType::Offers, true));
}

TEST_F(TopHudTest, TheStoreSetsGamePlaceAndPlacementByTypeAndState) {
    Open();
    struct Case {
        StoreType type;
        bool video;
        bool inGame;
        const char* gamePlace;
        const char* placement;
    };
    // The place's ending follows the state, round or lobby, and the placement follows the type.
    // Offers opened with a video are the exception: one place name in both states, and the
    // placement is left as it was found. Packs are reported under the same names as offers.
    for (const Case& c :
         {Case{StoreType::BingoCredits, false, true, "credits_balance_round", "store_credits"},
          Case{StoreType::BingoCredits, false, false, "credits_balance_lobby", "store_credits"},
          Case{StoreType::PowerUps, false, true, "power_up_balance_round", "store_power_ups"},
          Case{StoreType::PowerUps, false, false, "power_up_balance_lobby", "store_power_ups"},
          Case{StoreType::Coins, false, true, "coins_balance_round", "store_coins"},
          Case{StoreType::Coins, false, false, "coins_balance_lobby", "store_coins"},
          Case{StoreType::DiveVoded, false, true, "bucks_balance_round", "store_bucks"},
          Case{StoreType::DiveVoded, false, false, "bucks_balance_lobby", "store_bucks"},
          Case{StoreType::Offers, true, true, "free_credits_banner", "kept"},
          Case{StoreType::Offers, true, false, "free_credits_banner", "kept"},
          Case{StoreType::Offers, false, true, "store_button_round", "store_offers"},
          Case{StoreType::Packs, false, false, "store_button_lobby", "store_offers"}}) {
        SCOPED_TRACE(std::string(c.gamePlace) + (c.inGame ? " in a room" : " in the lobby"));
        // Written straight to the field and not through SetState, so the bar is told nothing:
        // OpenStore has to read the state at the moment of the call.
        application->state = c.inGame ? ApplicationState::Game : ApplicationState::Lobby;
        // Set afresh for each case, as the previous one may have overwritten it. That an opening
        // leaves the placement alone can be seen only against a known value.
        Logging::GlobalContext::Set("placement", std::string("kept"));
        hud->OpenStore(c.type, c.video);
        EXPECT_EQ(Logging::GlobalContext::Get("game_place"),
                  Logging::PropertyValue(std::string(c.gamePlace)));
        EXPECT_EQ(Logging::GlobalContext::Get("placement"), Logging::PropertyValue(std::string(c.placement)));
    }
    // The context is global, so what the cases wrote is removed before another test can read it.
    Logging::GlobalContext::Clear();
}

TEST_F(TopHudTest, UnderThePostTutorialLockTheStoreMenuAndProfileWarnAndPlayTheLockedAnimationOfTheType) {
    Open();
    postTutorial->isActiveNow = true;
    postTutorial->isHudLocked = true;
    Application::Testing::AppLogCapture log;
    // These calls go to OpenStore itself, past the buttons and their thinning, so all five must be
    // refused and logged although no time passes between them.
    for (StoreType type : {StoreType::Coins, StoreType::BingoCredits, StoreType::PowerUps, StoreType::Any,
                           StoreType::Offers}) {
        hud->OpenStore(type, false);
    }
    EXPECT_TRUE(store->openings.empty());
    EXPECT_EQ(log.Count("Try to open store during post ftue"), 5);
    EXPECT_TRUE(hud->_postFtueStoreCoinsLockedAnimation->IsPlaying());
    EXPECT_TRUE(hud->_postFtueStoreBingoLockedAnimation->IsPlaying());
    EXPECT_TRUE(hud->_postFtueStorePowerUpsLockedAnimation->IsPlaying());
    EXPECT_TRUE(hud->_postFtueStoreLockedAnimation->IsPlaying()) << "Any plays the store's own";
    hud->_menuButton->Press();
    hud->_playerProfileButton->Press();
    EXPECT_EQ(log.Count("Try to open menu during post ftue"), 1);
    EXPECT_EQ(log.Count("Try to open profile during post ftue"), 1);
    EXPECT_TRUE(topHud->menuActiveCalls.empty());
    EXPECT_FALSE(hud->_playerProfileView->IsOpen());
    EXPECT_TRUE(audio->calls.empty());

    // Only the lock is lifted; the post-tutorial stays active. The menu must open again, and the
    // single tap sound counted here shows that the refused presses before it made none.
    postTutorial->isHudLocked = false;
    hud->_menuButton->Press();
    EXPECT_THAT(topHud->menuActiveCalls, ElementsAre(true));
    EXPECT_EQ(Taps(), 1);
}

// In the guided first room the menu is held: a tap shakes the button (so it does not look dead) and opens
// nothing; the shake ends with the button upright.
TEST_F(TopHudTest, AHeldMenuTapInTheGuidedRoomShakesTheButton) {
    Open();
    EnterRoom();
    RoomBackdrop();
    Pass(0.3);
    postTutorial->isActiveNow = true;
    postTutorial->isHudLocked = true;
    Engine::Transform& menu = hud->_postFtueMenuLockedAnimation->Object().Transform();
    hud->_menuButton->Press();
    // Early enough to catch the button leaning; the half second passed after the picture is long
    // enough for the shake to end.
    Pass(0.08);
    // Angles run from 0 to 360, so a lean of 10 degrees to the other side reads as 350. The
    // smaller of the angle and 360 minus the angle is the real lean, 10 in both directions.
    const float tilt = menu.LocalEulerAngles().z;
    EXPECT_GT(std::min(tilt, 360 - tilt), 6.0f) << "the button is tilted mid-shake";
    Shoot("hud-room-menu-held");
    Pass(0.5);
    const float after = menu.LocalEulerAngles().z;
    EXPECT_LT(std::min(after, 360 - after), 0.5f);
    EXPECT_TRUE(topHud->menuActiveCalls.empty());
}

TEST_F(TopHudTest, TheFreeCreditsBannerShowsTenSecondsInEveryThirtyInARoomAfterTheTutorialWithAVideo) {
    video->bannerEnabled = true;
    video->available.SetValue(true);
    Open();
    EXPECT_FALSE(Free()) << "not in the lobby";
    // The banner's cycle starts with the entry into the room, so the times below are counted from
    // here.
    EnterRoom();
    RoomBackdrop();
    EXPECT_TRUE(Free()) << "at 0 s";
    Pass(5);
    Shoot("hud-room-free-credits");
    // Shown, the banner stands clear of the credits' icon and "+", of the egg badge's place (its "!" at the
    // top right corner), of the collections button and of the events' icons, its caption inside it.
    const auto apart = [](const Engine::RectTransform& a, const Engine::SceneObject& b) {
        const auto box = [](const Engine::RectTransform& rect) {
            const auto corners = rect.WorldCorners();
            return Engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
        };
        return !box(a).Overlaps(box(*b.GetComponent<Engine::RectTransform>()));
    };
    const auto& banner = *hud->_bingoCreditsFreeButton->Object().GetComponent<Engine::RectTransform>();
    for (const auto& [name, object] :
         std::initializer_list<std::pair<const char*, const Engine::SceneObject*>>{
             {"the credits' icon", hud->_bingoCredits->Object().Find("IMG_Icon")},
             {"the credits' +", hud->_bingoCredits->Object().Find("BTN_Plus")},
             {"the egg badge", hud->Object().Find("GRP_EggsNotification")},
             {"the collections button", hud->_collectionsButton.Get()},
             {"the events' icons", hud->_eventIconHolder.Get()}}) {
        // Find gives null for a part that is not there, and the comparison below dereferences the
        // pointer, so the test has to stop here.
        ASSERT_NE(object, nullptr) << name;
        EXPECT_TRUE(apart(banner, *object)) << name;
    }
    // It hangs from the credits' pill inside the strip, its foot clear of the strip's gold edge, so it stands
    // by the pill it belongs to rather than over the second row.
    const auto box = [](const Engine::SceneObject& object) {
        // Taking the smaller and the larger of each pair keeps the rectangle's sides in order even
        // for an object that is mirrored, where corner 0 is no longer the lower left one.
        const auto corners = object.GetComponent<Engine::RectTransform>()->WorldCorners();
        return Engine::Rect::MinMaxRect(
            std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
            std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y));
    };
    const Engine::Rect tab = box(banner.Object());
    const Engine::Rect strip = box(*hud->Object().Find("IMG_Strip"));
    const Engine::Rect pill = box(hud->_bingoCredits->Object());
    // The foot has to clear the top of the gold edge by at least 4 units, while the upper side is
    // allowed half a unit for rounding.
    EXPECT_GE(tab.YMin(), box(*hud->Object().Find("IMG_StripEdge")).YMax() + 4);
    EXPECT_LE(tab.YMax(), strip.YMax() + 0.5f);
    EXPECT_GE(tab.XMin(), pill.XMin());
    EXPECT_LE(tab.XMax(), pill.XMax());
    EXPECT_TRUE(FitsItsWidth(*banner.Object().GetComponentInChildren<Engine::Label>()));
    // With the 5 s before the picture the passes add up to 10.05, 29.95 and 30.05 s, so each check
    // falls just beside the edge it is about instead of on it.
    Pass(5.05);
    EXPECT_FALSE(Free()) << "at 10 s";
    Pass(19.9);
    EXPECT_FALSE(Free());
    Pass(0.1);
    EXPECT_TRUE(Free()) << "at 30 s";

    video->available.SetValue(false);
    EXPECT_FALSE(Free()) << "a cancelled loop hides the banner";
    // When a video is available again the banner shows at once, without waiting for the next
    // thirty-second mark.
    video->available.SetValue(true);
    EXPECT_TRUE(Free());
    application->SetState(ApplicationState::HostGameMode);
    EXPECT_FALSE(Free()) << "host mode is not a room";
    // Changed while the bar is outside a room, so the entry that follows is the first one to meet
    // an unfinished tutorial, with the video still available.
    tutorial->isTutorialFinished = false;
    EnterRoom();
    EXPECT_FALSE(Free()) << "not before the tutorial is finished";
}

// The moments' dot and the eggs' count stand inside their buttons' top right corners, clear of the buttons'
// captions: each caption's text ends before its badge's place.
TEST_F(TopHudTest, TheRowButtonsBadgesStandClearOfTheirCaptions) {
    // These are set before Open so that the moments button and its dot are on show while they are
    // measured; the checks at the end confirm that they were.
    moments->momentsAvailableForPlayer = true;
    moments->album = MomentsAlbum::From(Api::MomentsAlbumResponse());
    moments->hasUnseenCards.SetValue(true);
    Open();
    EnterRoom();
    RoomBackdrop();
    const auto box = [](const Engine::SceneObject& object) {
        const auto corners = object.GetComponent<Engine::RectTransform>()->WorldCorners();
        return Engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    };
    // The eggs' count is the collections' own part: 40 units at 2 from the corner.
    struct Case {
        const char* name;
        const Engine::SceneObject* button;
        float badgeLeft;  // from the button's right end
    };
    const Engine::SceneObject& dot = *hud->_momentsNewBadge;
    for (const Case& c : {Case{"moments", &hud->_momentsButton->Object(), box(dot).width + 6},
                          Case{"collections", hud->_collectionsButton.Get(), 42}}) {
        const Engine::Rect button = box(*c.button);
        // The button counts as 72 units high, so this is the number of pixels to a unit. On a
        // button 108 pixels high a unit is 1.5, and a badge that begins 42 units from the end
        // begins 63 pixels before it.
        const float unit = button.height / 72;
        const Engine::SceneObject& caption = *c.button->Find("TMP_Caption");
        const auto& label = *caption.GetComponent<Engine::Label>();
        // The caption's rectangle can be wider than its text, so the text's end is worked out from
        // the middle: with a centre at 100, a preferred width of 80 and a unit of 1 it ends at
        // 140. This holds for centred text only.
        const float textRight = box(caption).Center().x + label.PreferredWidth() * unit / 2;
        EXPECT_LT(textRight + 6 * unit, button.XMax() - c.badgeLeft * unit) << c.name;
        EXPECT_TRUE(FitsItsWidth(label)) << c.name;
    }
    // From here on the name stands for the button's rectangle and hides the fixture's fake of the
    // same name.
    const Engine::Rect moments = box(hud->_momentsButton->Object());
    const Engine::Rect badge = box(dot);
    EXPECT_GE(badge.XMin(), moments.XMin());
    EXPECT_LE(badge.XMax(), moments.XMax());
    EXPECT_LE(badge.YMax(), moments.YMax());
    EXPECT_GT(badge.Center().y, moments.Center().y) << "in the button's upper half";
    ASSERT_TRUE(Shown(hud->_momentsButton));
    EXPECT_TRUE(Shown(hud->_momentsNewBadge));
    Shoot("hud-room-row-badges");
}

TEST_F(TopHudTest, TheStateDecidesWhichCurrenciesAndEntriesShow) {
    inventory->coins.SetValue(5000);
    inventory->diveVoded.SetValue(250);
    // The bar starts at the log-in; the lobby that follows the loading comes without a state change.
    application->state = ApplicationState::LogIn;
    Open();
    EXPECT_FALSE(Shown(hud->_buyButton));
    EXPECT_FALSE(Shown(hud->_iconsHolder));
    EXPECT_FALSE(Shown(hud->_eventIconHolder)) << "in the lobby from the start: the column holds the events";
    EXPECT_FALSE(Shown(hud->_luckyCoins));

    // Plain fields changed after Open, so the bar learns of them only when the entry into the room
    // makes it look again.
    moments->momentsAvailableForPlayer = true;
    moments->album = MomentsAlbum::From(Api::MomentsAlbumResponse());
    EnterRoom();
    RoomBackdrop();
    EXPECT_TRUE(Shown(hud->_buyButton));
    EXPECT_TRUE(Shown(hud->_iconsHolder));
    EXPECT_TRUE(Shown(hud->_eventIconHolder));
    EXPECT_TRUE(Shown(hud->_momentsButton));
    EXPECT_TRUE(Shown(hud->_collectionsButton));
    EXPECT_TRUE(Shown(hud->_coins));
    EXPECT_FALSE(Shown(hud->_diveVoded));
    Pass(0.3);
    Shoot("hud-room");

    // While the routine runs, the lucky coins take the place of the boosters in the bar. It is
    // ended before the slot room, so that it cannot affect what is checked there.
    lucky->isLuckyDaubRoutineInProgress.SetValue(true);
    EXPECT_TRUE(Shown(hud->_luckyCoins));
    EXPECT_FALSE(Shown(hud->_boosters));
    lucky->isLuckyDaubRoutineInProgress.SetValue(false);

    // The room changes type without a visit to the lobby in between, so the bar has to apply the
    // new room's rules over those of the old one.
    EnterRoom(Api::game_type_slot);
    EXPECT_FALSE(Shown(hud->_coins));
    EXPECT_FALSE(Shown(hud->_bingoCredits));
    EXPECT_FALSE(Shown(hud->_boosters));
    EXPECT_FALSE(Shown(hud->_inboxHud));
    EXPECT_TRUE(Shown(hud->_diveVoded));
    EXPECT_FALSE(Shown(hud->_momentsButton)) << "no moments in a slot room";
    EXPECT_FALSE(Shown(hud->_eventIconHolder)) << "the slot room keeps the events' icons hidden";
    Pass(0.3);
    Shoot("hud-slot-room");
    EnterRoom();
    EXPECT_TRUE(Shown(hud->_eventIconHolder)) << "a bingo room after the slot room shows them again";
    // Back to the slot room, because the host mode check needs a start in which the DiveVoded
    // counter shows; a regular room hides it.
    EnterRoom(Api::game_type_slot);

    // Hiding the bar in a room takes the menu button away too. The change to host mode brings that
    // button back, while the player's level stays hidden until the bar is shown again.
    topHud->ShowTopHud(false);
    application->SetState(ApplicationState::HostGameMode);
    EXPECT_FALSE(Shown(hud->_luckyCoins));
    EXPECT_TRUE(Shown(hud->_diveVoded)) << "host mode leaves the counters as they were";
    EXPECT_FALSE(Shown(hud->_playerLevel));
    EXPECT_TRUE(Shown(hud->_menuButton));
    topHud->ShowTopHud(true);
    EXPECT_TRUE(Shown(hud->_playerLevel));

    application->SetState(ApplicationState::Lobby);
    EXPECT_FALSE(Shown(hud->_buyButton));
    EXPECT_TRUE(Shown(hud->_coins));
    EXPECT_FALSE(Shown(hud->_collectionsButton));
}

// The guided first room comes straight from the loading (or from the lobby's Play) with no state change: its
// bar shows the events' icons as a room's does, and the lobby after it leaves them to the column.
TEST_F(TopHudTest, TheGuidedRoomsBarShowsTheEventsIconsAndTheLobbyAfterItDoesNot) {
    // With playedAfterStart the bar is already up when the tutorial begins and hears of it through
    // the event. Otherwise the state is Tutorial from the beginning, no event comes, and the bar
    // has to find that out while it is being opened.
    struct Case {
        const char* name;
        ApplicationState atStart;
        bool playedAfterStart;
    };
    for (const Case& c : {Case{"from the loading", ApplicationState::LogIn, true},
                          Case{"from the lobby's Play", ApplicationState::Lobby, true},
                          Case{"the bar made in the guided room", ApplicationState::Tutorial, false}}) {
        SCOPED_TRACE(c.name);
        application->state = c.atStart;
        Open();
        if (c.playedAfterStart) {
            EXPECT_FALSE(Shown(hud->_eventIconHolder));
            tutorial->onTutorialPlayed.Raise();
            // The event comes while the old state is still in place, and the state then changes
            // without a notification. The icons are therefore looked at only after a further
            // frame.
            application->state = ApplicationState::Tutorial;
        }
        f.driver.Step();
        EXPECT_TRUE(Shown(hud->_eventIconHolder));
        if (c.atStart == ApplicationState::LogIn) {
            RoomBackdrop();
            Pass(0.3);
            Shoot("hud-guided-room");
        }
        application->SetState(ApplicationState::Lobby);
        EXPECT_FALSE(Shown(hud->_eventIconHolder)) << "the lobby's column holds the events";
        // The next case builds another bar on the same canvas and the same fakes. Without this the
        // old bar would still be there and react to the same events.
        hud->Object().Destroy();
        f.driver.Step();
    }
}

// A room's own screens take the view: hidden there, the whole bar goes (the menu, the balance and the room's
// buttons too), and shown again it is as the room's rules want it, also for what changed meanwhile.
TEST_F(TopHudTest, HiddenInARoomTheWholeBarGoesAndComesBackToTheRoomsRules) {
    inventory->diveVoded.SetValue(250);
    Open();
    EnterRoom(Api::game_type_slot);
    // Lists the active direct children by name in sibling order, so comparing two lists also
    // compares the order of the parts.
    const auto shownParts = [this] {
        std::vector<std::string> names;
        for (const Engine::SceneObject* part : hud->Object().Children()) {
            if (part->ActiveSelf()) {
                names.push_back(part->Name());
            }
        }
        return names;
    };
    const std::vector<std::string> inTheRoom = shownParts();
    // The collections entry has to be in the list here, or taking it out of the expected parts
    // further down would change nothing and prove nothing.
    ASSERT_THAT(inTheRoom, IsSupersetOf({"BTN_MenuButton", "GRP_DiveVoded", "BTN_Buy", "BTN_Collections"}));

    topHud->ShowTopHud(false);
    EXPECT_THAT(shownParts(), IsEmpty());
    eggs->hasEggToOpen = true;
    // Hiding a second time must not change what comes back: a bar that remembered the parts on
    // show at this call would remember none and return empty.
    topHud->ShowTopHud(false);
    topHud->ShowTopHud(true);
    std::vector<std::string> expected = inTheRoom;
    std::erase(expected, std::string("BTN_Collections"));
    EXPECT_EQ(shownParts(), expected) << "an egg to open hides the collections entry";
    Pass(0.3);
    Shoot("hud-slot-room-shown-again");
}

// The overlay shows the bar again on the way back to the lobby and into a room, and the lobby's start-up
// chain does once more in the lobby: the room's buttons keep to their rules through that and through later
// updates.
TEST_F(TopHudTest, TheRoomButtonsKeepToTheirRulesWhenTheBarIsShownAgainAndAtLaterUpdates) {
    moments->momentsAvailableForPlayer = true;
    moments->album = MomentsAlbum::From(Api::MomentsAlbumResponse());
    application->state = ApplicationState::Lobby;
    Open();
    auto roomButtons = [this] {
        return std::vector<bool>{Shown(hud->_buyButton), Shown(hud->_momentsButton),
                                 Shown(hud->_collectionsButton)};
    };
    const std::vector<bool> none{false, false, false};
    const std::vector<bool> all{true, true, true};

    // The bar is already visible in the lobby. Showing it by switching on every part would bring
    // up the room's buttons here.
    topHud->ShowTopHud(true);
    EXPECT_EQ(roomButtons(), none) << "the lobby's start-up chain shows the bar";
    EnterRoom();
    topHud->ShowTopHud(true);
    inventory->xp.SetValue(700);
    EXPECT_EQ(roomButtons(), all) << "in a room";
    // Shown once more on each side of the state change, first while still in the room and then in
    // the lobby, so the result cannot hang on which of the two comes first.
    topHud->ShowTopHud(true);
    application->SetState(ApplicationState::Lobby);
    topHud->ShowTopHud(true);
    EXPECT_EQ(roomButtons(), none) << "back in the lobby";
    // Experience and level are changed one after the other, as either update could make the bar
    // set its buttons anew.
    inventory->xp.SetValue(800);
    inventory->level.SetValue(13);
    EXPECT_EQ(roomButtons(), none) << "an experience update in the lobby";
    Pass(0.3);
    Shoot("hud-lobby-after-a-room");

    topHud->ShowTopHud(false);
    application->SetState(ApplicationState::HostGameMode);
    EXPECT_FALSE(Shown(hud->_playerLevel));
    EXPECT_EQ(roomButtons(), none) << "host mode starts from the lobby";
}

TEST_F(TopHudTest, TheExperienceBarRisesSmoothlyAndDropsAtOnceAfterALevelUp) {
    inventory->xp.SetValue(500);
    Open();
    // Lets the first rise to 500 / 2000 = 0.25 finish, so that the next one starts from a known
    // value.
    Pass(1);
    EXPECT_FLOAT_EQ(hud->_playerLevel->_progressSlider->Value(), 0.25f);
    inventory->xp.SetValue(1000);
    // A quarter of a second is midway through the tween, so the value must lie strictly between
    // 0.25 and 0.5. The further 0.3 s make 0.55 and take it past its end.
    Pass(0.25);
    const float halfway = hud->_playerLevel->_progressSlider->Value();
    EXPECT_GT(halfway, 0.25f);
    EXPECT_LT(halfway, 0.5f) << "tweened over half a second";
    Pass(0.3);
    EXPECT_FLOAT_EQ(hud->_playerLevel->_progressSlider->Value(), 0.5f);

    inventory->level.SetValue(13);
    // 100 / 2000 = 0.05 lies below the 0.5 on show. No frame is stepped before the check, so a
    // drop that was tweened would still read the old value.
    inventory->xp.SetValue(100);
    EXPECT_FLOAT_EQ(hud->_playerLevel->_progressSlider->Value(), 0.05f) << "a smaller ratio is set at once";
    EXPECT_EQ(hud->_playerLevel->_levelText->Text(), "13");
}

TEST_F(TopHudTest, TheProfileOpensAtCustomizationAndCountsItsOpeningsAndClosings) {
    Open();
    // Capturing starts after Open, so what building the bar may log does not get into the exact
    // list compared at the end.
    Application::Testing::AppLogCapture log;
    hud->_playerProfileButton->Press();
    EXPECT_TRUE(hud->_playerProfileView->IsOpen());
    EXPECT_EQ(hud->_playerProfileView->currentTab, PlayerProfileView::ProfileTab::Customization);
    hud->_playerProfileView->Close();
    EXPECT_EQ(Taps(), 0) << "the profile opens without sound";
    // Openings and closings are counted separately: after one of each both say 1, where a shared
    // count would give the closing 2.
    EXPECT_THAT(log.Analytics(), ElementsAre("player_profile_open, [[location: lobby][action_count: 1]]",
                                             "player_profile_closed, [[location: lobby][action_count: 1]]"));
}

// The room's icon column as the social views stack it, with two social icons: the events' buttons (stand-ins
// of the top bar's button size for the holders their places load) stack under them, the golden ball drop's
// first, each inside the column's width (a row reaching left of it lay over the room's top five), a hidden
// one leaving no gap, and both end above the room's gift buttons, whose row stands 370 under the column's
// top.
TEST_F(TopHudTest, TheEventsButtonsStackInsideTheColumnUnderTheSocialIconsAndEndAboveTheRoomsGiftButtons) {
    Open();
    EnterRoom();
    Engine::SceneObject& column = *hud->Object().Find("GRP_IconsHolder");
    auto& stack = column.AddComponent<Engine::VerticalLayoutGroup>();
    stack.SetSpacing(16);
    stack.SetChildAlignment(Engine::TextAnchor::UpperCenter);
    // With size control and expansion off, the group only places and spaces its children and each
    // keeps its own size. The distances worked out below depend on that and on the spacing of 16.
    stack.SetChildControlWidth(false);
    stack.SetChildControlHeight(false);
    stack.SetChildForceExpandWidth(false);
    stack.SetChildForceExpandHeight(false);
    int index = 0;
    for (const char* name : {"BTN_FriendsIcon", "BTN_ReferralCode"}) {
        Engine::RectTransform& icon = Framework::ViewKit::PlaceFromTop(column, name, {0, 0}, {100, 100});
        Framework::ViewKit::AddImage(icon, "UI/Circle", Framework::ViewKit::Palette::Pink,
                                     Engine::ImageType::Simple);
        // The group stacks by sibling order, so the icons take positions 0 and 1 and push the
        // events' places, which are already in the column, below them.
        icon.Object().SetSiblingIndex(index++);
    }
    for (const char* place : {"Place_GoldenBall", "Place_PullTab"}) {
        ASSERT_NE(column.Find(place), nullptr) << place << " stands in the column itself";
    }
    const auto holder = [&column](const char* place, Engine::Color color) -> Engine::RectTransform& {
        Engine::RectTransform& made = Framework::ViewKit::PlaceFromTop(
            column, std::string(place) + "Holder", {0, 0}, EventButtonTemplate::TopBar.size);
        Framework::ViewKit::AddImage(made, "UI/Panel", color);
        // Each holder goes right after its place, which gives it that place's turn in the stack.
        // The place's index is read at each call, because inserting the first holder can shift the
        // siblings after it.
        made.Object().SetSiblingIndex(column.Find(place)->SiblingIndex() + 1);
        return made;
    };
    Engine::RectTransform& goldenBall = holder("Place_GoldenBall", Framework::ViewKit::Palette::Gold);
    Engine::RectTransform& pullTab = holder("Place_PullTab", Framework::ViewKit::Palette::Teal);
    struct Edges {
        float left, bottom, right, top;
    };
    const auto edges = [](const Engine::SceneObject& object) {
        const auto corners = object.TransformAs<Engine::RectTransform>().WorldCorners();
        return Edges{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    };
    // Two icons of 100 with a gap of 16 after each: the first events' button starts 232 below the
    // column's top.
    constexpr float Social = 2 * (100 + 16);
    const float height = EventButtonTemplate::TopBar.size.y;
    struct Case {
        const char* picture;
        bool goldenBall, pullTab;
        float pullTabDown;  // from the column's top
    };
    // With the golden ball on show the pull-tab starts one button and one gap below 232; with it
    // hidden the pull-tab must move up to 232 itself.
    for (const Case& c : {Case{"hud-room-event-buttons", true, true, Social + height + 16},
                          Case{"hud-room-event-buttons-pull-tab", false, true, Social}}) {
        goldenBall.Object().SetActive(c.goldenBall);
        pullTab.Object().SetActive(c.pullTab);
        // Gives the layout some frames to move the buttons after the switch, before their corners
        // are read.
        Pass(0.1);
        const Edges at = edges(column);
        const Edges golden = edges(goldenBall.Object());
        const Edges pull = edges(pullTab.Object());
        for (const auto& [name, shown, box] :
             {std::tuple{"golden ball", c.goldenBall, golden}, std::tuple{"pull-tab", c.pullTab, pull}}) {
            // A hidden button takes no part in the stack, so its corners say nothing about the
            // layout.
            if (!shown) {
                continue;
            }
            EXPECT_GE(box.left, at.left - 0.5f) << c.picture << ": the " << name << " inside the column";
            EXPECT_LE(box.right, at.right + 0.5f) << c.picture << ": the " << name << " inside the column";
            // World y grows upwards, so the column's top minus the button's bottom is how far down
            // the button reaches. The limit of 364 leaves 6 units free above the gift row.
            EXPECT_LE(at.top - box.bottom, 370 - 6) << c.picture << ": the " << name << " above the gifts";
        }
        if (c.goldenBall) {
            EXPECT_NEAR(at.top - golden.top, Social, 0.5f) << "under the two social icons";
        }
        EXPECT_NEAR(at.top - pull.top, c.pullTabDown, 0.5f) << c.picture;
        Shoot(c.picture);
    }
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
