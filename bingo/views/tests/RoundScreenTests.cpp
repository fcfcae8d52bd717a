/*
 * Builds the bare round screen and checks its camera and that the group pointers it returns are
 * the same objects found under the root by path.
 */
#include <gtest/gtest.h>

#include "bingo/views/RoundScreen.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/SceneFixture.h"

namespace Tovak::BingoClient {
namespace {

TEST(RoundScreen, ACameraOverTheReferenceAndTheGroupsByTheirPaths) {
    Engine::Testing::SceneFixture f;
    RoundScreen screen = RoundScreen::Build(f.scene);
    EXPECT_EQ(screen.root->Name(), "Screen_Bingo");
    // An orthographic size is half the height seen, so the next check doubles it: 9.6 * 2 = 19.2
    // world units, or 1920 at 0.01 for each layout unit.
    EXPECT_TRUE(screen.camera->Orthographic());
    // 1920 layout units high: 19.2 world units.
    EXPECT_FLOAT_EQ(screen.camera->OrthographicSize() * 2 / RoundScreen::UnitsPerLayoutUnit, 1920);
    EXPECT_EQ(screen.camera->Object().Tag(), Engine::Camera::MainCameraTag);
    EXPECT_EQ(screen.root->Find("GRP_Info"), screen.info);
    EXPECT_EQ(screen.root->Find("GRP_CardsPanel"), screen.cards);
    EXPECT_EQ(screen.root->Find("GRP_Boosters"), screen.boosters);
    EXPECT_EQ(screen.root->Find("GRP_BuyCards"), screen.buyCards);
}

}  // namespace
}  // namespace Tovak::BingoClient
