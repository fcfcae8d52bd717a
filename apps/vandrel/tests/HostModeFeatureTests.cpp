// Host mode's scenes as the game hands them to host mode: both scenes with the strip and the message box over
// the round screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "apps/vandrel/GameFeatures.h"
#include "host/views/mode/HostModeHudView.h"
#include "host/views/mode/HostModeMessageView.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/testing/SceneFixture.h"

namespace Tovak::Apps {
namespace {

using BingoClient::HostModeMessageView;

// Looks for the views in scenes built from the game's own feature list, because the strip and the
// message box are laid over a round screen and all of it has to arrive in one scene.
TEST(HostModeFeatureTests, TheGameBuildsBothHostModeScenesWithTheStripAndTheMessageBox) {
    const Application::Features features = GameFeatures();
    const auto found =
        std::find_if(features.begin(), features.end(),
                     [](const Application::Feature& feature) { return feature.name == "host mode"; });
    // Must stop the test here, since found is dereferenced in the loop below.
    ASSERT_NE(found, features.end());
    for (const char* name : {"HostGameMode", "HostGameMode43"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(found->scenes.count(name), 1u);
        const Application::FeatureScene& scene = found->scenes.find(name)->second;
        EXPECT_TRUE(scene.install);
        // A new fixture for each name, so the second scene cannot pass on objects built for the
        // first.
        Engine::Testing::SceneFixture f;
        scene.build(f.scene);
        // The strip and the message box each have their own root canvas, so each is looked up and
        // checked for null before its view is searched for.
        const Engine::SceneObject* strip = f.scene.FindRoot("Canvas_HostMode");
        ASSERT_NE(strip, nullptr);
        EXPECT_NE(strip->GetComponentInChildren<BingoClient::HostModeHudView>(), nullptr);
        const Engine::SceneObject* messages = f.scene.FindRoot("Canvas_HostModeMessages");
        ASSERT_NE(messages, nullptr);
        EXPECT_NE(messages->GetComponentInChildren<HostModeMessageView>(), nullptr);
        EXPECT_NE(f.scene.FindRoot("Game_Bingo"), nullptr) << "the round screen";
    }
}

}  // namespace
}  // namespace Tovak::Apps
