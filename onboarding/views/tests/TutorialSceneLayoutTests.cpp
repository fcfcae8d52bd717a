/*
 * Plays the tutorial through TutorialSceneWalk and measures what ends up on the 1080 x 1920
 * screen. World sprites go through the main camera and the speech bubble through its canvas
 * corners, so both become pixel boxes with y up that can be compared directly. One test checks the
 * called balls at four moments of a single walk. The other starts a fresh scene for each state of
 * the chat bar, then reads the rendered pixels, whose rows count from the top, so y has to be
 * flipped there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bingo/views/info/BallView.h"
#include "bingo/views/info/BingoCallsLeftView.h"
#include "bingo/views/tutorial/TutorialBallCallsHistoryView.h"
#include "framework/ui/ViewKit.h"
#include "lobby/contracts/views/TopHudLayout.h"
#include "net/BaseClientConfig.h"
#include "onboarding/views/TutorialSceneView.h"
#include "onboarding/views/tests/TutorialSceneWalk.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Rect.h"
#include "protocol/common/Card.pb.h"

namespace Tovak::Application::Testing {
namespace {

using Views::TutorialSceneView;

using Box = Engine::Rect;

std::string Text(const Box& box) {
    std::ostringstream out;
    out << "(" << box.XMin() << ", " << box.YMin() << ")-(" << box.XMax() << ", " << box.YMax() << ")";
    return out.str();
}

// A world box on the 1080 x 1920 screen, in pixels with y up.
Box OnScreen(const Engine::Bounds& bounds, const Engine::Camera& camera) {
    // Projecting two opposite corners is enough for an upright box. The minimum and maximum are
    // taken again afterwards, so the result stays well formed even if the projection swaps the
    // corners.
    const Engine::Vector3 a = camera.WorldToScreenPoint(bounds.Min());
    const Engine::Vector3 b = camera.WorldToScreenPoint(bounds.Max());
    return Box::MinMaxRect(std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmax(a.x, b.x),
                           std::fmax(a.y, b.y));
}

// The box around every sprite drawn under the object.
Box SpritesBox(const Engine::SceneObject& object, const Engine::Camera& camera) {
    // The limits start inside out, so the first sprite replaces all four and later ones can only
    // widen the box.
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
    for (const Engine::SpriteRenderer* sprite : object.GetComponentsInChildren<Engine::SpriteRenderer>()) {
        const Box box = OnScreen(sprite->WorldBounds(), camera);
        left = std::fmin(left, box.XMin());
        bottom = std::fmin(bottom, box.YMin());
        right = std::fmax(right, box.XMax());
        top = std::fmax(top, box.YMax());
    }
    return Box::MinMaxRect(left, bottom, right, top);
}

// Corners 0 and 2 are diagonal opposites. They are used without a camera, so the canvas's world
// units are taken to be screen pixels, as OnScreen's results are.
Box BubbleBox(const Engine::RectTransform& bubble) {
    const auto corners = bubble.WorldCorners();
    return Box::MinMaxRect(std::fmin(corners[0].x, corners[2].x), std::fmin(corners[0].y, corners[2].y),
                           std::fmax(corners[0].x, corners[2].x), std::fmax(corners[0].y, corners[2].y));
}

// The called balls lie under the top bar (whose menu button is in its lower row), clear of the bingos-left
// counter, and the host's speech bubble under the balls, at every step that shows both.
void ExpectTheBallsClear(TutorialSceneWalk& walk, const char* step) {
    // The fatal assertion needs a void function and leaves only this helper; the calling test
    // carries on with its walk.
    const Engine::Camera* camera = Engine::Camera::Main(walk.world);
    ASSERT_NE(camera, nullptr);
    // With y up, the bar takes the top TopHudHeight pixels, so its lower edge is that far below
    // 1920. A ball that just touches the edge passes.
    const float barBottom = 1920 - Views::TopHudHeight;
    const bool bubbleShown = walk.view->_bubbleRect->Object().ActiveInHierarchy();
    const Box bubble = BubbleBox(*walk.view->_bubbleRect);
    // The reference cast throws if the scene holds another kind of counter, so a wrong view cannot
    // be measured by mistake.
    const Box counter = SpritesBox(
        dynamic_cast<BingoClient::BingoCallsLeftView&>(*walk.view->_bingoCallsLeftView).Object(), *camera);
    int shown = 0;
    for (const auto& ball : walk.Strip().Balls()) {
        if (!ball || !ball->Object().ActiveInHierarchy()) {
            continue;
        }
        // Counting the balls checked keeps the test from passing on an empty strip, where the loop
        // would compare nothing.
        ++shown;
        const Box box = OnScreen(ball->_sprite->WorldBounds(), *camera);
        EXPECT_LE(box.YMax(), barBottom)
            << step << ": ball " << ball->Object().Name() << " " << Text(box) << " under the top bar";
        EXPECT_FALSE(box.Overlaps(counter)) << step << ": ball " << ball->Object().Name() << " " << Text(box)
                                            << ", counter " << Text(counter);
        if (bubbleShown) {
            EXPECT_FALSE(box.Overlaps(bubble)) << step << ": ball " << ball->Object().Name() << " "
                                               << Text(box) << ", bubble " << Text(bubble);
        }
    }
    EXPECT_GT(shown, 0) << step;
}

// The walk is measured at steps 4, 7, 8 and 10, since balls are added and the bubble changes
// between them. The first 3.6 second wait outlasts step 3, which moves on by itself.
TEST(TutorialSceneLayout, TheCalledBallsLieClearOfTheTopBarAndTheSpeechBubble) {
    TutorialSceneWalk f;
    f.Start();
    f.Run(0.5);
    f.TapBuy();
    f.Run(0.5);
    f.ClosePatterns();
    f.Run(3.6);
    ASSERT_EQ(f.view->CurrentStep(), 4);
    ExpectTheBallsClear(f, "first ball");
    f.TapWorld(f.Cell(TutorialSceneView::Cell50));
    f.Run(1);
    f.TapWorld(f.Cell(TutorialSceneView::Cell1));
    f.Run(1);
    ExpectTheBallsClear(f, "third ball");
    f.TapWorld(f.Cell(TutorialSceneView::Cell21));
    f.Run(1);
    ExpectTheBallsClear(f, "power-up");
    f.TapPowerUp();
    // The bingo button takes no tap until the power-up has landed, so without this wait the walk
    // would stay at step 9.
    f.Run(2);
    f.TapBingo();
    f.Run(1);
    ASSERT_EQ(f.view->CurrentStep(), 10);
    ExpectTheBallsClear(f, "the win");
    f.Shoot("tutorial-balls-and-bubble");
}

// The chat bar at the foot, open or locked by level, lies whole under the round screen's band and inside the
// screen, and is drawn whole: each of its rows is the bar's colour beside its text, no seam through it.
TEST(TutorialSceneLayout, TheChatBarLiesUnderTheRoundsBandAndIsDrawnWhole) {
    struct Case {
        const char* name;
        int unlockLevel;
        const char* text;
    };
    // The player is set to level 10 below, so an unlock level of 0 gives the open bar and 15 the
    // locked one.
    for (const Case& c :
         {Case{"open", 0, "Say hi to the room"}, Case{"locked", 15, "Reach Level 15 to Unlock!"}}) {
        SCOPED_TRACE(c.name);
        TutorialSceneWalk f;
        auto config = std::make_shared<Net::BaseClientConfig>();
        config->ChatUnlockLevel = c.unlockLevel;
        // The config and the level go in before Start, so the scene comes up in the state under
        // test.
        f.api->baseClientConfig = config;
        f.inventory->level.SetValue(10);
        f.Start();
        f.Run(0.5);
        // The text proves which state is on screen; with the wrong one, the measurements below
        // would say nothing about this case.
        ASSERT_EQ(f.view->_placeholderText->Text(), c.text);
        const Engine::Camera* camera = Engine::Camera::Main(f.world);
        ASSERT_NE(camera, nullptr);
        // The band is looked up by object name under the camera's parent, so renaming or moving it
        // fails here and not in the geometry.
        const Engine::SceneObject* band = camera->Object().Parent()->Find("IMG_Band");
        ASSERT_NE(band, nullptr);
        const Box bandBox = OnScreen(band->GetComponent<Engine::SpriteRenderer>()->WorldBounds(), *camera);
        const auto* bar = f.view->_placeholderText->Object().Parent();
        const Box barBox = BubbleBox(bar->TransformAs<Engine::RectTransform>());
        EXPECT_LE(barBox.YMax(), bandBox.YMin()) << "bar " << Text(barBox) << ", band " << Text(bandBox);
        EXPECT_GE(barBox.YMin(), 0) << Text(barBox);

        const std::vector<std::uint8_t> pixels = f.screen.Pixels();
        const Engine::Color panel = Framework::ViewKit::Palette::Panel;
        // Colour channels run from 0 to 1 and the pixels from 0 to 255, so a channel of 0.5
        // becomes 127.5 and rounds to 128.
        const int want[] = {static_cast<int>(std::lround(panel.r * 255)),
                            static_cast<int>(std::lround(panel.g * 255)),
                            static_cast<int>(std::lround(panel.b * 255))};
        // Columns past the round ends and clear of the centred placeholder; rows inside the bar's edges.
        int wrong = 0;
        for (const float x : {barBox.XMin() + 50, barBox.XMax() - 50}) {
            // Flips y up into rows from the top and skips three rows at each edge. A bar from y 20
            // to 120 is read from row 1803 to row 1896.
            for (int y = static_cast<int>(1920 - barBox.YMax()) + 3;
                 y < static_cast<int>(1920 - barBox.YMin()) - 3; ++y) {
                // Pixels lie row by row, 1080 to a row and four bytes each. The fourth byte is not
                // compared.
                const std::uint8_t* at =
                    &pixels[(static_cast<std::size_t>(y) * 1080 + static_cast<std::size_t>(x)) * 4];
                const bool same = std::abs(at[0] - want[0]) <= 3 && std::abs(at[1] - want[1]) <= 3 &&
                                  std::abs(at[2] - want[2]) <= 3;
                // The count rises only for a pixel that differs, because of the short circuit. The
                // first three are printed and the rest just counted, so a broken bar does not
                // flood the log.
                if (!same && ++wrong <= 3) {
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") from the top reads " << int{at[0]}
                                  << ", " << int{at[1]} << ", " << int{at[2]};
                }
            }
        }
        EXPECT_EQ(wrong, 0);
        f.Shoot(std::string("tutorial-chat-bar-") + c.name);
    }
}

}  // namespace
}  // namespace Tovak::Application::Testing
