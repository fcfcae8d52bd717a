#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "bingo/views/info/BallView.h"
#include "bingo/views/info/BingoCallsLeftView.h"
#include "bingo/views/tutorial/TutorialBallCallsHistoryView.h"
#include "lobby/contracts/views/TopHudLayout.h"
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
    const Engine::Vector3 a = camera.WorldToScreenPoint(bounds.Min());
    const Engine::Vector3 b = camera.WorldToScreenPoint(bounds.Max());
    return Box::MinMaxRect(std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmax(a.x, b.x),
                           std::fmax(a.y, b.y));
}

// The box around every sprite drawn under the object.
Box SpritesBox(const Engine::SceneObject& object, const Engine::Camera& camera) {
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

Box BubbleBox(const Engine::RectTransform& bubble) {
    const auto corners = bubble.WorldCorners();
    return Box::MinMaxRect(std::fmin(corners[0].x, corners[2].x), std::fmin(corners[0].y, corners[2].y),
                           std::fmax(corners[0].x, corners[2].x), std::fmax(corners[0].y, corners[2].y));
}

// The called balls lie under the top bar (whose menu button is in its lower row), clear of the bingos-left
// counter, and the host's speech bubble under the balls, at every step that shows both.
void ExpectTheBallsClear(TutorialSceneWalk& walk, const char* step) {
    const Engine::Camera* camera = Engine::Camera::Main(walk.world);
    ASSERT_NE(camera, nullptr);
    const float barBottom = 1920 - Views::TopHudHeight;
    const bool bubbleShown = walk.view->_bubbleRect->Object().ActiveInHierarchy();
    const Box bubble = BubbleBox(*walk.view->_bubbleRect);
    const Box counter = SpritesBox(
        dynamic_cast<BingoClient::BingoCallsLeftView&>(*walk.view->_bingoCallsLeftView).Object(), *camera);
    int shown = 0;
    for (const auto& ball : walk.Strip().Balls()) {
        if (!ball || !ball->Object().ActiveInHierarchy()) {
            continue;
        }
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
    f.Run(2);
    f.TapBingo();
    f.Run(1);
    ASSERT_EQ(f.view->CurrentStep(), 10);
    ExpectTheBallsClear(f, "the win");
    f.Shoot("tutorial-balls-and-bubble");
}

}  // namespace
}  // namespace Tovak::Application::Testing
