#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bingo/views/RoundScreenComposition.h"
#include "bingo/views/purchase/BuyCardsView.h"
#include "bingo/views/purchase/CardIconsView.h"
#include "bingo/views/purchase/PurchaseTemplates.h"
#include "framework/Config.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeMiniGameContainerService.h"
#include "framework/time/DateTimeHelper.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/graphics/SortingGroup.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/render/HeadlessTarget.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/testing/AuditedScreenshot.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/WorldText.h"
#include "protocol/api/SlotGameSpinResponse.pb.h"
#include "protocol/common/ClientConfig.pb.h"
#include "protocol/common/SlotGameConfig.pb.h"
#include "protocol/common/SlotsConfig.pb.h"
#include "room/views/RoomScreenComposition.h"
#include "slots/minigame/CardsPlaceCover.h"
#include "slots/minigame/MiniGameRoomComposition.h"
#include "slots/minigame/MiniGameService.h"
#include "slots/minigame/NextRoundHeading.h"
#include "slots/minigame/SlotContainerService.h"
#include "slots/minigame/tests/MiniGameFixture.h"
#include "slots/minigame/tests/RoomWithSlots.h"
#include "slots/minigame/tests/SlotsConfigFixture.h"
#include "slots/solo/ABaseSlotGameService.h"
#include "slots/solo/views/SlotReelView.h"
#include "slots/solo/views/SoloGameTemplates.h"

namespace Tovak::Application {
namespace {

using Testing::RoomWithSlots;

// Screen pixels from the top-left corner, as the pictures read.
Engine::Rect FromTop(Engine::Vector3 a, Engine::Vector3 b) {
    return Engine::Rect::MinMaxRect(std::min(a.x, b.x), 1920 - std::max(a.y, b.y), std::max(a.x, b.x),
                                    1920 - std::min(a.y, b.y));
}

Engine::Rect Union(const Engine::Rect& a, const Engine::Rect& b) {
    return Engine::Rect::MinMaxRect(std::min(a.XMin(), b.XMin()), std::min(a.YMin(), b.YMin()),
                                    std::max(a.XMax(), b.XMax()), std::max(a.YMax(), b.YMax()));
}

// What the sprites of the world under the object cover on the screen, shown or not.
Engine::Rect SpritesOnScreen(const Engine::Camera& camera, const Engine::SceneObject& object) {
    Engine::Rect all;
    bool first = true;
    for (const Engine::SpriteRenderer* sprite :
         object.GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
        const Engine::Bounds bounds = sprite->WorldBounds();
        const Engine::Rect one =
            FromTop(camera.WorldToScreenPoint(bounds.Min()), camera.WorldToScreenPoint(bounds.Max()));
        all = first ? one : Union(all, one);
        first = false;
    }
    return all;
}

// A rectangle of the slots' canvas on the screen.
Engine::Rect RectOnScreen(const Engine::Camera& camera, const Engine::SceneObject& object) {
    const std::array<Engine::Vector3, 4> corners =
        object.GetComponent<Engine::RectTransform>()->WorldCorners();
    return FromTop(camera.WorldToScreenPoint(corners[0]), camera.WorldToScreenPoint(corners[2]));
}

std::string Describe(const Engine::Rect& r) {
    return "x " + std::to_string(static_cast<int>(r.XMin())) + ".." +
           std::to_string(static_cast<int>(r.XMax())) + ", y " + std::to_string(static_cast<int>(r.YMin())) +
           ".." + std::to_string(static_cast<int>(r.YMax()));
}

// Between rounds the lobby and then the mini game take the cards' place; the cover follows what is open and
// clears when the round engine disables the mini game. It tells too whether the slots' button row stands
// over the place (the lobby's way back to the cards while it is open; none over the mini game).
TEST(MiniGameRoomTest, TheLobbyAndTheMiniGameTakeTheCardsPlaceInTheRoom) {
    RoomWithSlots room;
    CardsPlaceCover& cover = *MiniGameRoomComposition::FindCover(room.f.scene);
    std::vector<bool> changes;
    (void)cover.CoveredChanged().Add([&changes](bool covered) { changes.push_back(covered); });
    std::vector<bool> headings;
    (void)cover.HeadingChanged().Add([&headings](bool wanted) { headings.push_back(wanted); });
    std::vector<bool> controls;
    (void)cover.ControlsShownChanged().Add([&controls](bool shown) { controls.push_back(shown); });
    room.f.driver.StepFrames(2);
    EXPECT_FALSE(cover.IsCovered());
    EXPECT_FALSE(cover.AreControlsShown());

    room.roundEngine->miniGameStateChanged.Raise(Framework::MiniGameState::Forced);
    room.roundEngine->miniGameStateChanged.Raise(Framework::MiniGameState::Optional);
    room.f.driver.StepFrames(3);
    ASSERT_TRUE(room.container->IsLobbyActive());
    EXPECT_TRUE(cover.IsCovered());
    EXPECT_TRUE(cover.IsHeadingWanted());
    room.Shoot("mini-game-room-lobby");

    room.container->PlayMiniGame();
    room.f.driver.RunFor(Core::TimeSpan::FromSeconds(1.2));
    ASSERT_TRUE(room.container->IsMiniGameOpen());
    EXPECT_TRUE(cover.IsCovered());
    // The mini game announces the next round itself: the round's heading over the panels goes.
    EXPECT_FALSE(cover.IsHeadingWanted());
    room.Shoot("mini-game-room-open");

    room.roundEngine->miniGameStateChanged.Raise(Framework::MiniGameState::Disabled);
    room.f.driver.RunFor(Core::TimeSpan::FromSeconds(3));
    EXPECT_FALSE(cover.IsCovered());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(headings, (std::vector<bool>{true, false}));
    EXPECT_EQ(controls, (std::vector<bool>{true, false}));
}

// The round's bingos-left disc stands in the room's bottom row, the same with the slots over the cards or
// not: whole on the screen, clear below the cards' place (the buddy's row) and the slots' backdrop, and
// clear of the lobby's controls, the follow toggle and the auto-daub badge beside it.
TEST(MiniGameRoomTest, TheBingosLeftDiscStandsWholeAndClearOfTheSlotsCoverAndTheRoundsRow) {
    RoomWithSlots room;
    room.roundEngine->miniGameStateChanged.Raise(Framework::MiniGameState::Forced);
    room.roundEngine->miniGameStateChanged.Raise(Framework::MiniGameState::Optional);
    room.f.driver.StepFrames(3);
    ASSERT_TRUE(room.container->IsLobbyActive());
    room.SetRoundAwake(true);
    const Engine::Camera& camera = *Engine::Camera::Main(room.f.world);
    Engine::SceneObject& round = *room.f.scene.FindRoot("Game_Bingo");
    Engine::SceneObject& slots = *room.f.scene.FindRoot("Canvas_MiniGame");
    const Engine::Rect disc =
        SpritesOnScreen(camera, *round.Find("Screen_Bingo/GRP_Boosters/GRP_BingosLeft"));
    EXPECT_TRUE(disc.XMin() >= 0 && disc.XMax() <= 1080 && disc.YMin() >= 0 && disc.YMax() <= 1920)
        << Describe(disc);
    ASSERT_TRUE(slots.Find("IMG_CardsPlaceBackdrop")->ActiveInHierarchy());
    std::vector<std::pair<std::string, Engine::Rect>> others{
        {"the backdrop", RectOnScreen(camera, *slots.Find("IMG_CardsPlaceBackdrop"))},
        {"BACK TO CARDS", RectOnScreen(camera, room.container->_backToCardsButton->Object())},
        {"TO SLOTS", RectOnScreen(camera, room.container->_playSlotsGameButton->Object())},
        {"the follow toggle",
         RectOnScreen(camera, *room.f.scene.FindRoot("Canvas_Chat")->Find("GRP_HostFollow"))}};
    for (const char* part : {"GRP_BuddyRow/GRP_BuddyState", "GRP_BuddyRow/GRP_BuddyCards",
                             "GRP_BuddyRow/GRP_BuddySwitch", "GRP_AutoDaub"}) {
        others.emplace_back(
            part, SpritesOnScreen(camera, *round.Find(std::string("Screen_Bingo/GRP_Boosters/") + part)));
    }
    for (const auto& [name, rect] : others) {
        EXPECT_FALSE(disc.Overlaps(rect))
            << "the disc (" << Describe(disc) << ") and " << name << " (" << Describe(rect) << ")";
    }
    room.SetRoundAwake(false);
}

// What the shown icons of the bought cards' row cover on the screen.
Engine::Rect ShownIconsOnScreen(const Engine::Camera& camera, const Engine::SceneObject& row) {
    Engine::Rect all;
    bool first = true;
    for (const Engine::SceneObject* icon : row.Children()) {
        if (!icon->ActiveSelf() || icon->GetComponent<Engine::SpriteRenderer>() == nullptr) {
            continue;
        }
        const Engine::Rect one = SpritesOnScreen(camera, *icon);
        all = first ? one : Union(all, one);
        first = false;
    }
    return all;
}

// The room's bottom row in each state of a round, in a room with slots and in one without: the disc, the
// follow toggle, the auto-daub badge, the boosters panel, the buddy's panels (the foot of the cards' place,
// each at its whole extent, shown or not) and the bought cards' row (one to eight cards) stand clear of each
// other whatever else shows, the buddy's row hiding under the slots' cover with the cards rather than peek
// from under it. The bought cards stand in one line at a legible size, each card's edge in sight.
TEST(MiniGameRoomTest, TheBottomRowsPartsStandClearOfEachOtherInEachStateOfTheRound) {
    struct State {
        std::string what;
        bool slots;
        bool cover;
        int bought;
    };
    std::vector<State> states;
    for (int bought = 0; bought <= 8; ++bought) {
        states.push_back({"no slots, " + std::to_string(bought) + " bought", false, false, bought});
    }
    for (const int bought : {0, 2, 4, 8}) {
        states.push_back(
            {"slots, the cards' place open, " + std::to_string(bought) + " bought", true, false, bought});
    }
    states.push_back({"the slots' cover", true, true, 0});
    for (const State& state : states) {
        SCOPED_TRACE(state.what);
        RoomWithSlots room(state.slots);
        if (state.cover) {
            room.roundEngine->miniGameStateChanged.Raise(Framework::MiniGameState::Forced);
            room.roundEngine->miniGameStateChanged.Raise(Framework::MiniGameState::Optional);
        }
        room.f.driver.StepFrames(3);
        ASSERT_EQ(room.container != nullptr && room.container->IsLobbyActive(), state.cover);
        Engine::SceneObject& screen = *room.f.scene.FindRoot("Game_Bingo")->Find("Screen_Bingo");
        if (state.bought > 0) {
            // The purchase panel as its holder loads it.
            BingoClient::BuildBuyCardsView(screen.Find("GRP_BuyCards")->CreateChild("BuyCardsView"));
        }
        // Awake for frames to come, the views' scripts (which have no round) kept off.
        room.KeepRoundAwake();
        const Engine::Camera& camera = *Engine::Camera::Main(room.f.world);
        Engine::SceneObject& boosters = *screen.Find("GRP_Boosters");
        // The disc at its largest, the peak of the pulse its colour changes play.
        Engine::Transform& counter = boosters.Find("GRP_BingosLeft/GRP_Counter")->Transform();
        counter.SetLocalScale({1.12f, 1.12f, 1});
        std::vector<std::pair<std::string, Engine::Rect>> parts{
            {"the boosters panel",
             SpritesOnScreen(camera, *boosters.Find("BoosterMeter/GRP_Content/IMG_Tray"))},
            {"the auto-daub badge", SpritesOnScreen(camera, *boosters.Find("GRP_AutoDaub"))},
            {"the follow toggle",
             RectOnScreen(camera, *room.f.scene.FindRoot("Canvas_Chat")->Find("GRP_HostFollow"))},
            {"the disc", SpritesOnScreen(camera, *boosters.Find("GRP_BingosLeft"))}};
        Engine::SceneObject& buddy = *boosters.Find("GRP_BuddyRow");
        EXPECT_EQ(buddy.ActiveInHierarchy(), !state.cover);
        if (buddy.ActiveInHierarchy()) {
            for (const char* panel : {"GRP_BuddyState", "GRP_BuddyCards/IMG_Panel", "GRP_BuddySwitch"}) {
                parts.emplace_back(panel, SpritesOnScreen(camera, *buddy.Find(panel)));
            }
        }
        if (state.bought > 0) {
            Engine::SceneObject& row = *screen.Find("GRP_BuyCards/BuyCardsView/GRP_BoughtCards");
            row.SetActive(true);
            room.f.driver.Step();
            BingoClient::CardIconsView& icons = *row.GetComponent<BingoClient::CardIconsView>();
            icons.SetPackage(state.bought, 1);
            icons.SkipCurrentClip();
            parts.emplace_back("the bought cards' row", ShownIconsOnScreen(camera, row));
            // One line of cards, each at least 100 px high, each the next one's left edge at least 20 px on.
            std::vector<Engine::Rect> cards;
            for (int icon = 0; icon < state.bought; ++icon) {
                Engine::SceneObject& card = *row.Find("IMG_Icon_" + std::to_string(icon));
                ASSERT_TRUE(card.ActiveSelf()) << icon;
                cards.push_back(SpritesOnScreen(camera, card));
            }
            for (std::size_t icon = 0; icon < cards.size(); ++icon) {
                EXPECT_GE(cards[icon].height, 100) << "card " << icon << " " << Describe(cards[icon]);
                EXPECT_NEAR(cards[icon].Center().y, cards.front().Center().y, 0.5f) << "card " << icon;
                if (icon > 0) {
                    EXPECT_GE(cards[icon].XMin() - cards[icon - 1].XMin(), 20) << "card " << icon;
                }
            }
        }
        for (const auto& [name, rect] : parts) {
            EXPECT_TRUE(rect.XMin() >= 0 && rect.XMax() <= 1080 && rect.YMin() >= 0 && rect.YMax() <= 1920)
                << name << " (" << Describe(rect) << ") on the screen";
        }
        for (std::size_t a = 0; a < parts.size(); ++a) {
            for (std::size_t b = a + 1; b < parts.size(); ++b) {
                EXPECT_FALSE(parts[a].second.Overlaps(parts[b].second))
                    << parts[a].first << " (" << Describe(parts[a].second) << ") and " << parts[b].first
                    << " (" << Describe(parts[b].second) << ")";
            }
        }
        room.SetRoundAwake(false);
        counter.SetLocalScale({1, 1, 1});
        if (!state.slots &&
            (state.bought == 0 || state.bought == 2 || state.bought == 4 || state.bought == 8)) {
            room.Shoot("mini-game-room-bottom-row-" + std::to_string(state.bought) + "-bought");
        }
    }
}

// The heading over the lobby reads as the mini game's announcement at each moment of the round: the bingos
// left while it runs, the seconds to the next one's start after it; the mini game, opened, prints the same
// words itself and the heading goes.
TEST(MiniGameRoomTest, TheLobbysHeadingCountsTheRoundsBingosThenTheSecondsToTheNextRound) {
    RoomWithSlots room;
    MiniGame::NextRoundHeading& heading = *MiniGameRoomComposition::FindNextRoundHeading(room.f.scene);
    Framework::FakeMiniGameContainerService& round = *room.roundEngine;
    round.isRoundStarted = true;
    round.bingoLeft.SetValue(30);
    round.miniGameStateChanged.Raise(Framework::MiniGameState::Forced);
    round.miniGameStateChanged.Raise(Framework::MiniGameState::Optional);
    room.f.driver.StepFrames(3);
    ASSERT_TRUE(room.container->IsLobbyActive());
    ASSERT_TRUE(heading._text->Object().ActiveInHierarchy());
    const auto reads = [&heading](const std::string& words) {
        return heading._text->Text() == "NEXT ROUND STARTS IN <b><size=110%>" + words + "</b>";
    };
    EXPECT_TRUE(reads("30 BINGOS")) << heading._text->Text();
    room.Shoot("mini-game-room-lobby-heading");
    // Bingos called in one frame show in that frame, as the round's own counter shows them.
    round.bingoLeft.SetValue(27);
    room.f.driver.StepFrames(1);
    EXPECT_TRUE(reads("27 BINGOS")) << heading._text->Text();

    struct Moment {
        const char* what;
        bool started;
        int bingoLeft;
        double secondsToStart;
        const char* words;
    };
    for (const Moment& m :
         {Moment{"a running round", true, 2, 0, "2 BINGOS"}, Moment{"its last bingo", true, 1, 0, "1 BINGO"},
          Moment{"the round ended", true, 0, 0, "0 BINGO"},
          Moment{"the next round's countdown", false, 40, 25.5, "24 SECONDS"},
          Moment{"its last second", false, 40, 2.5, "1 SECOND"},
          Moment{"its start passed with no ball yet", false, 40, -2, "0 SECOND"}}) {
        SCOPED_TRACE(m.what);
        round.isRoundStarted = m.started;
        round.bingoLeft.SetValue(m.bingoLeft);
        round.roundStartTime = room.f.driver.Clock().UtcNow().AddSeconds(m.secondsToStart);
        room.f.driver.RunFor(Core::TimeSpan::FromSeconds(1.05));
        EXPECT_TRUE(reads(m.words)) << heading._text->Text();
    }

    room.container->PlayMiniGame();
    room.f.driver.RunFor(Core::TimeSpan::FromSeconds(1.2));
    ASSERT_TRUE(room.container->IsMiniGameOpen());
    EXPECT_FALSE(heading._text->Object().ActiveInHierarchy());
    EXPECT_EQ(room.miniGame->_announcementText->Text(), "NEXT ROUND STARTS IN <b><size=110%>0 SECOND</b>");
}

// The seconds over the lobby count to the round's start on the server's clock, as the room's countdown does,
// with the device's clock off the server's either way, and change in the frame the whole-second count does,
// whatever the phase of the lobby's opening against the start time.
TEST(MiniGameRoomTest, TheLobbysSecondsCountOnTheServersClockAndChangeInTheFrameTheCountDoes) {
    struct Offset {
        const char* what;
        double serverAheadSeconds;
        double openedAfterSeconds;
    };
    for (const Offset& o : {Offset{"a device behind the server", 90, 0.3},
                            Offset{"a device ahead of it", -45, 0.7}, Offset{"the same clock", 0, 0.05}}) {
        SCOPED_TRACE(o.what);
        RoomWithSlots room;
        Framework::Config::UseServerTime = true;
        Framework::Config::DiffServerTimeToLocal = Core::TimeSpan::FromSeconds(o.serverAheadSeconds);
        MiniGame::NextRoundHeading& heading = *MiniGameRoomComposition::FindNextRoundHeading(room.f.scene);
        Framework::FakeMiniGameContainerService& round = *room.roundEngine;
        round.isRoundStarted = false;
        round.roundStartTime = Framework::DateTimeHelper::UtcServerTime().AddSeconds(20.5);
        room.f.driver.RunFor(Core::TimeSpan::FromSeconds(o.openedAfterSeconds));
        round.miniGameStateChanged.Raise(Framework::MiniGameState::Forced);
        round.miniGameStateChanged.Raise(Framework::MiniGameState::Optional);
        room.f.driver.StepFrames(1);
        ASSERT_TRUE(heading._text->Object().ActiveInHierarchy());
        // Each frame for three seconds, the count the room's countdown reads off the same clock.
        for (int frame = 0; frame < 180; ++frame) {
            room.f.driver.StepFrames(1);
            const auto left = static_cast<int>(
                (round.roundStartTime - Framework::DateTimeHelper::UtcServerTime()).TotalSeconds());
            ASSERT_EQ(heading._text->Text(),
                      "NEXT ROUND STARTS IN <b><size=110%>" + std::to_string(left) + " SECONDS</b>")
                << "frame " << frame;
        }
    }
}

// A solo game's package loads in the lobby's window under the game's loading sign, which stands whole on the
// backdrop below the next round's heading and above BACK TO CARDS; the sign goes in the frame the game's
// reels show, Goldvale's and then Sunqueen's, each in its panel in the window. Opened again, the game comes
// from the device at once.
TEST(MiniGameRoomTest, ASoloGameLoadsUnderTheLoadingSignThenShowsItsReelsInTheWindow) {
    RoomWithSlots room(true, true);
    room.roundEngine->isRoundStarted = true;
    room.roundEngine->bingoLeft.SetValue(30);
    room.roundEngine->miniGameStateChanged.Raise(Framework::MiniGameState::Forced);
    room.roundEngine->miniGameStateChanged.Raise(Framework::MiniGameState::Optional);
    room.f.driver.StepFrames(3);
    ASSERT_TRUE(room.container->IsLobbyActive());
    Engine::SceneObject& slots = *room.f.scene.FindRoot("Canvas_MiniGame");
    Engine::SceneObject& sign = *room.container->_slotGameLoadingSign;
    Engine::SceneObject& root = room.container->_slotGameRootTransform->Object();
    const auto loadedGame = [&root] {
        return root.GetComponentInChildren<Slots::ABaseSlotGameService>(true);
    };
    namespace Package = Slots::SoloGameTemplates;
    struct Game {
        Api::SlotGameId id;
        std::int64_t size;
        const char* name;
    };
    for (const Game& game : {Game{Api::goldvale, Package::GoldvaleDownloadSize, "goldvale"},
                             Game{Api::sunqueen, Package::SunqueenDownloadSize, "sunqueen"}}) {
        SCOPED_TRACE(game.name);
        const int frames = static_cast<int>(game.size / Package::DownloadBytesPerFrame);
        room.container->PlaySlotGame(game.id);
        room.f.driver.StepFrames(frames / 2);
        ASSERT_TRUE(room.container->IsSlotGameLoading());
        EXPECT_TRUE(sign.ActiveInHierarchy());
        EXPECT_EQ(loadedGame(), nullptr);
        room.SetRoundAwake(true);
        const Engine::Camera& camera = *Engine::Camera::Main(room.f.world);
        const Engine::Rect backdrop = RectOnScreen(camera, *slots.Find("IMG_CardsPlaceBackdrop"));
        const Engine::Rect shown = RectOnScreen(camera, sign);
        const Engine::Rect back = RectOnScreen(camera, room.container->_backToCardsButton->Object());
        const Engine::Rect heading = RectOnScreen(
            camera, MiniGameRoomComposition::FindNextRoundHeading(room.f.scene)->_text->Object());
        room.SetRoundAwake(false);
        EXPECT_TRUE(shown.XMin() >= backdrop.XMin() && shown.XMax() <= backdrop.XMax() &&
                    shown.YMin() > heading.YMax() && shown.YMax() < back.YMin())
            << "the sign (" << Describe(shown) << ") on the backdrop (" << Describe(backdrop)
            << ") between the heading (" << Describe(heading) << ") and BACK TO CARDS (" << Describe(back)
            << ")";
        room.Shoot(std::string("mini-game-room-") + game.name + "-loading");

        room.f.driver.StepFrames(frames - frames / 2 + 1);
        Slots::ABaseSlotGameService* opened = loadedGame();
        ASSERT_NE(opened, nullptr);
        EXPECT_FALSE(sign.ActiveInHierarchy());
        EXPECT_FALSE(room.container->IsSlotGameLoading());
        room.f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
        EXPECT_EQ(opened->SlotGameState(), Slots::SlotGameState::Idle);
        room.Shoot(std::string("mini-game-room-") + game.name);
        opened->Close();
        room.f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
        EXPECT_EQ(loadedGame(), nullptr);
        EXPECT_FALSE(sign.ActiveInHierarchy());

        // The package is on the device now: the next opening shows the game's reels in the next frames,
        // with no loading sign between.
        room.container->PlaySlotGame(game.id);
        room.f.driver.StepFrames(2);
        Slots::ABaseSlotGameService* reopened = loadedGame();
        ASSERT_NE(reopened, nullptr);
        EXPECT_FALSE(sign.ActiveInHierarchy());
        EXPECT_FALSE(room.container->IsSlotGameLoading());
        EXPECT_FALSE(reopened->Object().GetComponentsInChildren<Slots::SlotReelView>(false).empty());
        room.Shoot(std::string("mini-game-room-") + game.name + "-reopened");
        room.f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
        EXPECT_EQ(reopened->SlotGameState(), Slots::SlotGameState::Idle);
        reopened->Close();
        room.f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
        EXPECT_EQ(loadedGame(), nullptr);
    }
    EXPECT_TRUE(room.popUps->shown.empty());
}

}  // namespace
}  // namespace Tovak::Application
